/*
 * Registers the batting practice screen: its painter, its timer step, the handler behind each
 * named step button (Another reopens the lesson from the start), the histogram button's handler,
 * and the menu command that opens the lesson.
 */
#include "lessons/reaction/batting_practice.h"
#include "lessons/reaction/reaction.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterBattingPractice() {
  ScreenRoutes routes;
  routes.paint = paintBaseball;
  routes.timer = baseballTimerStep;
  routes.steps = {
      {"Play", baseballPlayStep},       {"Pitch", BaseballStartPitch}, {"Bat", baseballStartBat},
      {"Results", baseballResultsStep}, {"Test", baseballTestStep},    {"More", baseballMoreStep},
      {"Another", OpenBaseball},
  };
  routes.histogramButton = baseballHistogramStep;
  SetScreenRoutes(kBattingScreen, std::move(routes));
  SetMenuHandler("InferenceBattingPractice", InferenceBattingPractice_Action);
}

}  // namespace quillomat
