// Reaction-time experiments: Batting Practice, Evasive Balloons, Colors, Stroop Effect.
#pragma once

namespace quillomat {

void RegisterReactionLessons();

// Each lesson's routes and menu handlers.
void RegisterBattingPractice();
void RegisterEvasiveBalloons();
void RegisterColors();
void RegisterStroopEffect();

}  // namespace quillomat
