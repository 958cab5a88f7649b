// Guessing games: ESP Test, Roshambo.
#pragma once

namespace quillomat {

void RegisterGuessingLessons();

// Each lesson's routes and menu handlers.
void RegisterESPTest();
void RegisterRoshambo();

}  // namespace quillomat
