/*
 * Registers the routes and menu handlers of the three probability games.
 */
#include "lessons/games/games.h"

namespace quillomat {

void RegisterGameLessons() {
  RegisterPickADoor();
  RegisterCardMonte();
  RegisterTankFight();
}

}  // namespace quillomat
