/*
 * Registers the Evasive Balloons lesson: one ScreenRoutes set for kBalloonsScreen carries its
 * painter, handlers and steps, and the menu item runs the set-up handler.
 */
#include "lessons/reaction/evasive_balloons.h"
#include "lessons/reaction/reaction.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterEvasiveBalloons() {
  ScreenRoutes routes;
  routes.paint = paintBalloons;
  routes.click = balloonMouseDown;
  routes.timer = balloonTimer;
  routes.steps = {
      {"Play", balloonPlayStep},
      {"Test", balloonTestStep},
      {"Graphs", balloonGraphsStep},
  };
  // The caption argument is ignored, so every press goes to balloonDataStep.
  routes.histogramButton = [](const String&) { balloonDataStep(); };
  SetScreenRoutes(kBalloonsScreen, std::move(routes));
  SetMenuHandler("InferenceEvasiveBalloons", InferenceEvasiveBalloons_Action);
}

}  // namespace quillomat
