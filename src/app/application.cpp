#include "app/application.h"

#include "app/shell_routes.h"
#include "lessons/lessons.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/system.h"
#include "screens/screens.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "shell/shell_screens.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

App& app() {
  static App instance;
  return instance;
}

Integer WarmUpDraws(Integer dateSeconds) {
  Integer remainder = dateSeconds % 1000;
  if (remainder < 0) remainder += 1000;
  return remainder + 1;
}

Integer CentredOrigin(Integer screenExtent, Integer windowExtent) {
  return platform::Floor(static_cast<Double>(screenExtent - windowExtent) / 2.0);
}

bool App::fontAvailable(const String& name) {
  const std::vector<String> fonts = platform::InstalledFontNames();
  for (std::size_t i = 0; i < fonts.size(); ++i)
    if (platform::SameText(fonts[i], name)) return true;
  return false;
}

void App::Event_Open() {
  gFont = "geneva";
  if (!fontAvailable("geneva")) {
    gFont = "arial";
    if (!fontAvailable("arial")) {
      gFont = "palatino";
      if (!fontAvailable("palatino")) gFont = "roman";
    }
  }

  const Integer draws = WarmUpDraws(platform::DateSeconds());
  for (Integer i = 1; i <= draws; ++i)
    platform::Rnd();

  gResult = kSplashScreen;
  gBaseballGames = 0;
  gESPGames = 0;
  gNumTankPlays = 0;
  for (Integer j = 1; j <= 3; ++j)
    gGraphTextHeight(j) = 9;
  gSpeed = 2.5;
  gXpixel = platform::Round(static_cast<Double>(MainWindow().Width() - 100) / 2.0);
  gK = 0;
  gN = 0;
  SetUpSplash();
}

void App::Event_EnableMenuItems() {
  platform::MenuBar& bar = MenuBar1();
  auto enable = [&bar](const String& name, bool enabled) {
    if (platform::MenuItem* item = bar.Item(name)) item->SetEnabled(enabled);
  };
  if (gResult > 0) {
    enable("AppleAboutQuillomat", true);
    // A lesson's item works only once its lesson has registered its handler.
    for (const String& name : LessonItemNames())
      enable(name, HasMenuHandler(name));
  }
  if (gResult == kAboutScreen) enable("AppleAboutQuillomat", false);
  if (gResult == kHelpScreen) enable("AppleAboutQuillomat", false);
  enable("HelpwithWindow", gResult > 3);
}

void LessonWindow::Event_Open() {
  const platform::ScreenSize screen = platform::MainScreenSize();
  SetTop(CentredOrigin(screen.height, Height()));
  SetLeft(CentredOrigin(screen.width, Width()));
  splashTimer().SetMode(2);
}

void StartProgram() {
  ResetLessonState();

  ClearRoutes();
  RegisterShellScreens();
  RegisterHelpScreens();
  RegisterLessons();

  platform::MenuBar& bar = MenuBar1();
  for (platform::MenuItem* item : bar.Items()) {
    if (item->Role() == platform::MenuRole::Separator) continue;
    const String name = item->Name();
    // Every item leaves the screen shown, so the motion there stops first: a
    // lesson's set-up starts afresh, and Help and About resume it on "Okay".
    bar.SetHandler(name, [name] {
      MainWindow().splashTimer().Hold();
      return RunMenuHandler(name);
    });
  }
  bar.SetEnableMenuItemsHandler([] { app().Event_EnableMenuItems(); });
  // While the splash runs the lessons and About wait; the enabling pass leaves
  // them alone on the splash, and the end of the splash enables them.
  for (const String& name : LessonItemNames())
    bar.Item(name)->SetEnabled(false);
  bar.Item("AppleAboutQuillomat")->SetEnabled(false);
  bar.Item("HelpwithWindow")->SetEnabled(false);

  LessonWindow& window = MainWindow();
  window.SetMenuBar(bar);

  // Both open events finish before the window is shown, painted or timed.
  app().Event_Open();
  window.Event_Open();
  window.Show();
  window.Refresh();
}

void StopProgram() {
  if (MainWindowExists()) MainWindow().splashTimer().SetMode(0);
  DestroyMainWindow();
  DestroyMenuBar();
  ClearRoutes();
}

}  // namespace quillomat
