/*
 * Registers the ESP test and Roshambo lessons' routes and handlers.
 */
#include "lessons/guessing/guessing.h"

namespace quillomat {

void RegisterGuessingLessons() {
  RegisterESPTest();
  RegisterRoshambo();
}

}  // namespace quillomat
