/*
 * Connects screen kDescribingScreen's painting, clicks and PlayButton steps to the Mean, Median
 * and Standard Deviation exercise, and connects its three menu items.
 */
#include "lessons/describing/describing.h"
#include "lessons/describing/mean_median_sd.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterMeanMedianSD() {
  ScreenRoutes routes;
  routes.paint = paintCh3;
  routes.click = ch3MouseDown;
  // "Another" starts afresh; any other caption ("Add", "Delete", "Change") moves.
  routes.steps = {{"Another", ch3Another}};
  routes.otherStep = ch3Move;
  SetScreenRoutes(kDescribingScreen, std::move(routes));

  // The three handlers differ only in the gType they start with: 1 mean, 2 median, 3 standard
  // deviation.
  SetMenuHandler("DescribingMean", DescribingMean_Action);
  SetMenuHandler("DescribingMedian", DescribingMedian_Action);
  SetMenuHandler("DescribingStandardDev", DescribingStandardDev_Action);
}

}  // namespace quillomat
