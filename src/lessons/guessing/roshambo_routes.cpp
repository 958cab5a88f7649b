/*
 * Binds the Roshambo screen's painter, its move buttons and its two step rows, and the menu item
 * that opens a new match.
 */
#include "lessons/guessing/guessing.h"
#include "lessons/guessing/roshambo.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterRoshambo() {
  ScreenRoutes routes;
  routes.paint = paintRoshambo;
  routes.colorButton = roshamboMove;
  // "Another" reruns the whole set-up, clearing the match record before the next game.
  routes.steps = {
      {"Results", roshamboResultsStep},
      {"Another", OpenRoshambo},
  };
  SetScreenRoutes(kRoshamboScreen, std::move(routes));
  SetMenuHandler("InferenceRoshambo", InferenceRoshambo_Action);
}

}  // namespace quillomat
