/*
 * Registers all four reaction-time lessons, one call each.
 */
#include "lessons/reaction/reaction.h"

namespace quillomat {

void RegisterReactionLessons() {
  RegisterBattingPractice();
  RegisterEvasiveBalloons();
  RegisterColors();
  RegisterStroopEffect();
}

}  // namespace quillomat
