#include "screens/screens.h"

#include "screens/about_screen.h"
#include "screens/help_about.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterHelpScreens() {
  // "Okay" (the only button shown) restores the screen that was left, whatever
  // its caption; keys and timer ticks do nothing here.
  ScreenRoutes about;
  about.paint = paintAbout;
  about.click = aboutClick;
  about.otherStep = restoreWindow;
  SetScreenRoutes(kAboutScreen, std::move(about));

  ScreenRoutes help;
  help.paint = paintHelp;
  help.otherStep = restoreWindow;
  SetScreenRoutes(kHelpScreen, std::move(help));

  SetMenuHandler("HelpwithWindow", HelpwithWindow_Action);
  SetMenuHandler("AppleAboutQuillomat", AppleAboutQuillomat_Action);
}

}  // namespace quillomat
