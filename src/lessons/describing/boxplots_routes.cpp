#include "lessons/describing/describing.h"

namespace quillomat {

void RegisterBoxplots() {}

}  // namespace quillomat
