#include "lessons/chance/chance.h"

namespace quillomat {

// The lesson is not built yet: it registers nothing, so its menu item stays disabled.
void RegisterDiceRolls() {}

}  // namespace quillomat
