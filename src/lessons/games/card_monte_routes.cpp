/*
 * Binds 3-Card Monte's painter, click handler, guess-button handler and PlayButton steps to its
 * screen, and its menu entry to UncertaintyCardMonte_Action.
 */
#include "lessons/games/card_monte.h"
#include "lessons/games/games.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterCardMonte() {
  ScreenRoutes routes;
  routes.paint = paintMonte;
  routes.click = monteMouseDown;
  routes.colorButton = monteColorButton;
  routes.steps = {
      {"Play", MontePlay},
      {"Analysis", monteAnalysisStep},
      {"Another", OpenMonte},
  };
  SetScreenRoutes(kCardMonteScreen, std::move(routes));
  SetMenuHandler("UncertaintyCardMonte", UncertaintyCardMonte_Action);
}

}  // namespace quillomat
