/*
 * Binds the Technical Analysis screen to its painter, click handler and button handlers, and hooks
 * its menu item to the lesson's opening.
 */
#include "lessons/technical/technical.h"
#include "lessons/technical/technical_analysis.h"
#include "state/screen_id.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterTechnicalAnalysis() {
  ScreenRoutes routes;
  routes.paint = paintTechnical;
  routes.click = technicalMouseDown;
  // The PlayButton caption picks the step: "Begin" and "Okay" both run TechnicalPlay, and
  // "Another" reopens the lesson.
  routes.steps = {
      {"Begin", TechnicalPlay},
      {"Okay", TechnicalPlay},
      {"Another", OpenTechnical},
  };
  routes.colorButton = technicalExampleButton;
  routes.choiceButton = technicalReasonButton;
  SetScreenRoutes(kTechnicalScreen, std::move(routes));
  SetMenuHandler("InferenceTechnicalAnalysis", InferenceTechnicalAnalysis_Action);
}

}  // namespace quillomat
