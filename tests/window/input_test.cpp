// Clicks and keys: any of them ends the splash; afterwards a key does nothing
// but Return, which presses PlayButton only while it is shown; a click reaches
// only a screen that takes clicks.
#include <QTest>

#include "state/state.h"
#include "window/routing_fixture.h"
#include "window/screen_routes.h"
#include "window/window_state.h"

namespace quillomat::testing {
namespace {

// Sends a press and release of the key to the main window's content widget. Tests that need a key
// inside a child field, such as the number field, send it to that widget instead.
void Key(Qt::Key key) {
  QTest::keyClick(MainWindow().ContentWidget(), key);
}

// Each case calls Start() before its key or click, so every input meets a fresh splash rather than
// the screen left by the previous case.
class SplashInputTest : public ProgramTest {
 protected:
  // Ending the splash must switch gResult to the home screen and ask for a repaint of the whole
  // window. The ASSERT stops the test before back() is read on an empty list.
  void ExpectHomeScreen() {
    EXPECT_EQ(gResult, kHomeScreen);
    ASSERT_FALSE(Window().RepaintRequests().empty());
    EXPECT_EQ(Window().RepaintRequests().back(),
              (platform::Rect{0, 0, kWindowWidth, kWindowHeight}));
  }
};

TEST_F(SplashInputTest, AnyKeyEndsTheSplash) {
  // Return is included because, after the splash, it is the only key with a meaning of its own; on
  // the splash it must act like any other key.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Return}) {
    Start();
    // Clearing after Start() drops the start's own repaints, so the last request checked is the
    // one the key asked for.
    Window().ClearRepaintRequests();
    Key(key);
    ExpectHomeScreen();
  }
}

TEST_F(SplashInputTest, AClickAnywhereEndsTheSplashAndDoesNothingElse) {
  Start();
  // The two corners check that the window's last pixel, at width minus one and height minus one,
  // still counts as a click in the window.
  const std::vector<std::pair<Integer, Integer>> points = {
      {0, 0}, {kWindowWidth - 1, kWindowHeight - 1}, {gH(1) + 3, gV(1) - 5}, {gXpixel, 210}};
  for (auto [x, y] : points) {
    Start();
    Window().ClearRepaintRequests();
    ClickAt(x, y);
    ExpectHomeScreen();
    // The home screen takes no click: a second one changes nothing.
    Window().ClearRepaintRequests();
    // The state is captured after the clear, so the second click is compared against the home
    // screen with the splash's repaint already forgotten.
    const WindowState home = CaptureWindowState();
    ClickAt(x, y);
    EXPECT_EQ(CaptureWindowState(), home);
  }
}

// The return value stays false whether or not the event acts. The click is sent once where no
// route exists and once where the pick-door screen's click route runs.
TEST_F(SplashInputTest, TheMouseAndKeyEventsAlwaysReportFalse) {
  Start();
  EXPECT_FALSE(Window().Event_KeyDown("x"));
  EXPECT_FALSE(Window().Event_KeyDown("x"));
  Start();
  EXPECT_FALSE(Window().Event_MouseDown(5, 5));
  ScreenRoutes doors;
  doors.click = [](Integer, Integer) { gWindow = 3; };
  SetScreenRoutes(kPickDoorScreen, doors);
  gResult = kPickDoorScreen;
  EXPECT_FALSE(Window().Event_MouseDown(5, 5));
  // gWindow becoming 3 proves the click reached the route even though Event_MouseDown returned
  // false.
  EXPECT_EQ(gWindow, 3);
}

// The pick-door screen's otherStep records "step", so each press of PlayButton adds one entry to
// ran, and ran's size counts the presses.
class PlayKeyTest : public RoutingTest {
 protected:
  void SetUp() override {
    RoutingTest::SetUp();
    ScreenRoutes doors;
    doors.otherStep = Record("step");
    SetScreenRoutes(kPickDoorScreen, doors);
    gResult = kPickDoorScreen;
  }
};

// Three states are checked in order: hidden as the fixture leaves it, shown but disabled, then
// shown and enabled. Key_Enter, the keypad key, must count the same as Return.
TEST_F(PlayKeyTest, ReturnPressesPlayButtonOnlyWhileItIsShownAndEnabled) {
  platform::PushButton& play = Window().PlayButton();
  Key(Qt::Key_Return);
  EXPECT_TRUE(ran.empty()) << "hidden";

  play.SetVisible(true);
  play.Widget()->setEnabled(false);
  Key(Qt::Key_Return);
  EXPECT_TRUE(ran.empty()) << "disabled";

  play.Widget()->setEnabled(true);
  Key(Qt::Key_Return);
  EXPECT_EQ(ran.size(), 1u);
  Key(Qt::Key_Enter);
  EXPECT_EQ(ran.size(), 2u);
}

// Return is sent to the number field itself. It must press PlayButton exactly once, not once from
// the field and again from the window, and must leave the typed "12" in the field.
TEST_F(PlayKeyTest, ReturnInTheNumberFieldPressesPlayButtonOnce) {
  Window().PlayButton().SetVisible(true);
  Window().addBox().SetVisible(true);
  Window().addBox().SetFocus();
  QTest::keyClicks(Window().addBox().Widget(), "12");
  QTest::keyClick(Window().addBox().Widget(), Qt::Key_Return);
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_EQ(Window().addBox().Text(), "12");
}

TEST_F(PlayKeyTest, OtherKeysDoNotPressPlayButton) {
  Window().PlayButton().SetVisible(true);
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_P, Qt::Key_Escape})
    Key(key);
  EXPECT_TRUE(ran.empty());
}

// Screens that take no click or key: nothing changes and no repaint is asked for.
TEST_F(RoutingTest, ClicksAndKeysOnScreensThatTakeNoneChangeNothing) {
  // An empty ScreenRoutes gives the coin flips screen no click or key route, so it joins the
  // screens that take none.
  SetScreenRoutes(kCoinFlipsScreen, ScreenRoutes{});
  for (Integer screen : {Integer{kHomeScreen}, Integer{kHelpScreen}, Integer{kNoScreen},
                         Integer{kCoinFlipsScreen}, Integer{kUnusedScreen}}) {
    gResult = screen;
    Window().ClearRepaintRequests();
    const WindowState before = CaptureWindowState();
    // Two clicks and two keys are sent before one comparison, so a change caused by any one of
    // them fails the case.
    ClickAt(320, 150);
    ClickAt(1, 1);
    Key(Qt::Key_Space);
    Key(Qt::Key_Q);
    EXPECT_EQ(CaptureWindowState(), before) << "screen " << screen;
  }
}

}  // namespace
}  // namespace quillomat::testing
