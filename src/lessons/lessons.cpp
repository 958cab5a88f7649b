#include "lessons/lessons.h"

#include "lessons/describing/describing.h"
#include "lessons/games/games.h"

namespace quillomat {

void RegisterLessons() {
  RegisterDescribingLessons();
  RegisterGameLessons();
}

}  // namespace quillomat
