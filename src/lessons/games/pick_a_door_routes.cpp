/*
 * Binds Pick a Door's painter, door clicks and PlayButton steps to its screen. It sets no
 * colour-button handler, since every pick is a click on a door.
 */
#include "lessons/games/games.h"
#include "lessons/games/pick_a_door.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterPickADoor() {
  ScreenRoutes routes;
  routes.paint = paintDoors;
  routes.click = doorMouseDown;
  routes.steps = {
      {"Play", doorPlayStep},
      {"Analysis", doorAnalysisStep},
      {"Another", OpenDoor},
  };
  SetScreenRoutes(kPickDoorScreen, std::move(routes));
  SetMenuHandler("UncertaintyPickaDoor", UncertaintyPickaDoor_Action);
}

}  // namespace quillomat
