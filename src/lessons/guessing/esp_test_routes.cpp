#include "lessons/guessing/guessing.h"

namespace quillomat {

// The lesson is not built yet: it registers nothing, so its menu item stays disabled.
void RegisterESPTest() {}

}  // namespace quillomat
