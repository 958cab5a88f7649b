#include "lessons/lessons.h"

namespace quillomat {

void RegisterLessons() {}

}  // namespace quillomat
