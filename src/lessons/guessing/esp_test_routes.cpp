/*
 * Registers the ESP test's screen routes: its painter, the Results and Data steps, the guess
 * buttons' handler, and its menu entry.
 */
#include "lessons/guessing/esp_test.h"
#include "lessons/guessing/guessing.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterESPTest() {
  ScreenRoutes routes;
  routes.paint = paintESP;
  routes.steps = {
      {"Results", espResultsStep},
      {"Data", espDataStep},
  };
  routes.colorButton = espGuessButton;
  SetScreenRoutes(kESPScreen, std::move(routes));
  SetMenuHandler("InferenceESPTest", InferenceESPTest_Action);
}

}  // namespace quillomat
