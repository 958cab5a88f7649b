#include "lessons/chance/chance.h"
#include "lessons/chance/coin_flips.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

// The answer buttons only record a choice, which "Okay" reads: they need no route.
void RegisterCoinFlips() {
  ScreenRoutes routes;
  routes.paint = paintCoinFlips;
  routes.steps = {
      {"Okay", coinFlipOkayStep},
      {"Flips", coinFlipFlipsStep},
      {"Graphs", coinFlipGraphsStep},
      {"Data", coinFlipDataStep},
  };
  SetScreenRoutes(kCoinFlipsScreen, std::move(routes));
  SetMenuHandler("UncertaintyCoinFlips", UncertaintyCoinFlips_Action);
}

}  // namespace quillomat
