// A fixture that starts the whole program afresh for each test, on a fake clock
// and a seeded random source, and helpers to act on it as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "platform/clock.h"
#include "platform/random.h"
#include "shell/main_window.h"

namespace quillomat::testing {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the program (state, menus, window, open events) on the fake clock.
  void Start(std::uint64_t seed = 1);
  // Passes the splash with a key press, as a user would.
  void SkipSplash();
  // Chooses a menu item by name; returns whether its handler ran.
  bool Choose(const String& itemName);
  // A left click on the window's content at (x, y), through Qt's event path.
  void ClickAt(Integer x, Integer y);
  // Lets Qt deliver pending events (paints, timers).
  void ProcessEvents();
  // The window's content as the user sees it now (screen and visible controls).
  QImage Screenshot();
  // Saves a screenshot into the gallery folder of the build as `name`.png. On
  // a lesson screen it then also checks that Help and About, opened there and
  // left again, leave every lesson variable as it was: every screen that the
  // gallery shows is checked that way.
  void SaveToGallery(const std::string& name);
  // Opens Help, then About, on the screen shown, acts on each as a user might
  // and leaves it by its "Okay" (Help) or the Return key (About). Returns the
  // lesson variables either one left changed, "" when none.
  std::string HelpAndAboutChanges();

  LessonWindow& Window() { return MainWindow(); }
  // The results scroll bar hidden at its place along the window's right edge.
  void ExpectResultsScrollBarPlacedAndHidden();

  platform::FakeClock clock_;
  std::unique_ptr<platform::SeededRandom> random_;
};

// Renders the current screen's paint routine alone onto a fresh 640x306 image.
QImage RenderScreen();

// The gallery folder under the build folder (created on demand).
std::string GalleryDir();

}  // namespace quillomat::testing
