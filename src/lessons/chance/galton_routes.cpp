/*
 * Registers the Galton screen's painter, timer and button steps by caption, where "Another"
 * reopens the lesson at the introduction, and binds its menu item to the menu action.
 */
#include "lessons/chance/chance.h"
#include "lessons/chance/galton.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterGalton() {
  ScreenRoutes routes;
  routes.paint = paintGalton;
  routes.timer = galtonTimer;
  routes.steps = {
      {"Okay", galtonOkayStep},
      {"Start", galtonStartStep},
      {"Another", OpenGalton},
  };
  SetScreenRoutes(kGaltonScreen, std::move(routes));
  SetMenuHandler("UncertaintyGaltonsApparatus", UncertaintyGaltonsApparatus_Action);
}

}  // namespace quillomat
