#include "lessons/games/games.h"

namespace quillomat {

void RegisterGameLessons() {
  RegisterPickADoor();
}

}  // namespace quillomat
