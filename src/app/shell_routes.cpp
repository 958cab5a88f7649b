/*
 * Fills the route tables of the splash and home screens: the splash paints, closes on any click or
 * key, and runs splash on each timer tick, while home only paints.
 */
#include "app/shell_routes.h"

#include "shell/main_window.h"
#include "shell/shell_screens.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterShellScreens() {
  ScreenRoutes splashRoutes;
  splashRoutes.paint = paintSplash;
  splashRoutes.click = [](Integer, Integer) { MainWindow().closeSplash(); };
  splashRoutes.key = [] { MainWindow().closeSplash(); };
  splashRoutes.timer = splash;
  SetScreenRoutes(kSplashScreen, std::move(splashRoutes));

  ScreenRoutes homeRoutes;
  homeRoutes.paint = paintHome;
  SetScreenRoutes(kHomeScreen, std::move(homeRoutes));
}

}  // namespace quillomat
