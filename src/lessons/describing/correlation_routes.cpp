/*
 * Registers the Correlation screen's painter and click handler, with "Correlation" testing the
 * points and "Another" opening a new exercise, and binds its menu item.
 */
#include "lessons/describing/correlation.h"
#include "lessons/describing/describing.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterCorrelation() {
  ScreenRoutes routes;
  routes.paint = paintCorrelation;
  routes.click = correlationClick;
  routes.steps = {{"Correlation", correlationButton}, {"Another", OpenCh11}};
  SetScreenRoutes(kCorrelationScreen, std::move(routes));
  SetMenuHandler("InferenceCorrelation", InferenceCorrelation_Action);
}

}  // namespace quillomat
