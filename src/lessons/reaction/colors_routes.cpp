/*
 * Registers the colours screen with the shared trial routes, built from its painter and answer
 * handler, and hooks the menu command to its set-up.
 */
#include "lessons/reaction/colors.h"
#include "lessons/reaction/colour_trials.h"
#include "lessons/reaction/reaction.h"
#include "state/screen_id.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterColors() {
  SetScreenRoutes(kColorsScreen, colourTrialRoutes(paintColors, colorsAnswer));
  SetMenuHandler("InferenceColors", InferenceColors_Action);
}

}  // namespace quillomat
