/*
 * Registers Stroop Effect: kStroopScreen gets the shared colour-trial routes built around its
 * painter and answer handler, and the menu item runs its set-up.
 */
#include "lessons/reaction/colour_trials.h"
#include "lessons/reaction/reaction.h"
#include "lessons/reaction/stroop_effect.h"
#include "state/screen_id.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterStroopEffect() {
  SetScreenRoutes(kStroopScreen, colourTrialRoutes(paintStroop, stroopAnswer));
  SetMenuHandler("InferenceStroopEffect", InferenceStroopEffect_Action);
}

}  // namespace quillomat
