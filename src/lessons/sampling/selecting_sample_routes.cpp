/*
 * Registers the Selecting a Sample painter, grid clicks, Play-button steps and menu handler.
 */
#include "lessons/sampling/sampling.h"
#include "lessons/sampling/selecting_sample.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterSelectingASample() {
  ScreenRoutes routes;
  routes.paint = paintCh4;
  routes.click = ch4MouseDown;
  // The two Okay steps share a caption; the third value, 1 or 2, is the gType phase each one runs
  // in.
  routes.steps = {
      {"Okay", ch4HandPickedStep, 1},
      {"Okay", ch4RandomStep, 2},
      {"Another", OpenCh4},
  };
  SetScreenRoutes(kSelectingSampleScreen, std::move(routes));
  SetMenuHandler("UncertaintySelectingaSample", UncertaintySelectingaSample_Action);
}

}  // namespace quillomat
