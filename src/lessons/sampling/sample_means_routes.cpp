/*
 * Registers the Sample Means painter, grid clicks, Play steps, Histogram button and menu handler.
 */
#include "lessons/sampling/sample_means.h"
#include "lessons/sampling/sampling.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterSampleMeans() {
  ScreenRoutes routes;
  routes.paint = paintMeans;
  routes.click = meansMouseDown;
  // The two Okay steps are told apart by their third value, the gType each runs under: 1 before
  // the quiz, 2 after it.
  routes.steps = {
      {"Okay", meansQuizStep, 1},
      {"Okay", meansAnswerStep, 2},
      {"Data", meansDataStep},
      {"Another", OpenMeans},
  };
  routes.histogramButton = [](const String&) { meansHistogramStep(); };
  SetScreenRoutes(kSampleMeansScreen, std::move(routes));
  SetMenuHandler("UncertaintySampleMeans", UncertaintySampleMeans_Action);
}

}  // namespace quillomat
