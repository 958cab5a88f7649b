// Probability games: Pick a Door, 3-Card Monte, Tank Fight.
#pragma once

namespace quillomat {

void RegisterGameLessons();

void RegisterPickADoor();
void RegisterCardMonte();
void RegisterTankFight();

}  // namespace quillomat
