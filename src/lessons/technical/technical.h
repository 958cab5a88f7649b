// The Technical Analysis game.
#pragma once

namespace quillomat {

void RegisterTechnicalLessons();

// Each lesson's routes and menu handlers.
void RegisterTechnicalAnalysis();

}  // namespace quillomat
