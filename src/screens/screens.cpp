#include "screens/screens.h"

namespace quillomat {

void RegisterHelpScreens() {}

}  // namespace quillomat
