#include "lessons/games/games.h"

namespace quillomat {

void RegisterPickADoor() {}

}  // namespace quillomat
