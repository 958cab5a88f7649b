#include "lessons/describing/boxplots.h"
#include "lessons/describing/describing.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterBoxplots() {
  ScreenRoutes routes;
  routes.paint = paintBoxPlots;
  routes.click = boxPlotsClick;
  routes.steps = {{"Okay", boxPlotsOkay}, {"Another", OpenBoxPlots}};
  // The second button starts a new exercise whatever its caption.
  routes.histogramButton = [](const String&) { OpenBoxPlots(); };
  SetScreenRoutes(kBoxplotsScreen, std::move(routes));
  SetMenuHandler("DescribingBoxplots", DescribingBoxplots_Action);
}

}  // namespace quillomat
