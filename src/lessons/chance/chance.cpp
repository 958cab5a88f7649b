/*
 * Registers the three chance lessons' routes and menu handlers in turn.
 */
#include "lessons/chance/chance.h"

namespace quillomat {

void RegisterChanceLessons() {
  RegisterCoinFlips();
  RegisterDiceRolls();
  RegisterGalton();
}

}  // namespace quillomat
