// The window's paint and timer events, routed by gResult to the screen shown.
#include <gtest/gtest.h>

#include "shell/main_window.h"
#include "state/state.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"
#include "window/screen_routes.h"

namespace quillomat {
namespace {

using testing::RecordingGraphics;

// Each test starts the program and skips the splash, so it begins on the home screen.
class PaintTimerRoutingTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    SkipSplash();
  }
};

TEST_F(PaintTimerRoutingTest, ScreensWithoutAPaintingDrawNothing) {
  // These screen numbers, including the out-of-range 99 and -1, have no painting registered.
  for (Integer screen : {4, 5, 6, 25, 26, 99, -1}) {
    gResult = screen;
    RecordingGraphics g;
    Window().Event_Paint(g);
    EXPECT_TRUE(g.Calls().empty()) << "screen " << screen;
  }
}

TEST_F(PaintTimerRoutingTest, SplashAndHomeArePaintedFromState) {
  RecordingGraphics g;
  Window().Event_Paint(g);
  // After SetUp the home screen is shown, which paints exactly two calls.
  EXPECT_EQ(g.Calls().size(), 2u) << "the home screen's two lines";

  gResult = kSplashScreen;
  g.Clear();
  Window().Event_Paint(g);
  EXPECT_TRUE(g.FindString("Quillomat").has_value());
}

// A screen that counts its paints and draws one red line across the window.
class CountingScreenTest : public PaintTimerRoutingTest {
 protected:
  void SetUp() override {
    PaintTimerRoutingTest::SetUp();
    ScreenRoutes routes;
    // The lambdas capture `this`, so the counters belong to the running test.
    routes.paint = [this](platform::Graphics& g) {
      ++paints;
      if (!drawLine) return;
      g.SetForeColor(platform::RGB(237, 23, 31));
      // The horizontal line at y 150 spans the 640-pixel width.
      g.DrawLine(0, 150, 639, 150);
    };
    routes.timer = [this] { ++ticks; };
    SetScreenRoutes(kPickDoorScreen, std::move(routes));
    gResult = kPickDoorScreen;
  }

  bool IsRed(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == QColor(237, 23, 31);
  }

  int paints = 0;
  int ticks = 0;
  bool drawLine = true;
};

TEST_F(CountingScreenTest, ARectangleRepaintRunsTheWholePaintOnceAndShowsOnlyTheRectangle) {
  Window().Refresh();
  Window().Flush();
  ASSERT_EQ(paints, 1);
  const QImage full = Screenshot();
  EXPECT_TRUE(IsRed(full, 10, 150));
  EXPECT_TRUE(IsRed(full, 600, 150));

  // Now the screen draws nothing; a rectangle repaint erases only its rectangle.
  drawLine = false;
  // The rectangle covers x 100 to 149 and y 140 to 159, so it contains (120, 150) but neither x 10
  // nor x 600.
  Window().RefreshRect(100, 140, 50, 20);
  Window().Flush();
  EXPECT_EQ(paints, 2);
  const QImage partly = Screenshot();
  EXPECT_FALSE(IsRed(partly, 120, 150)) << "erased to the background inside";
  // Inside the rectangle, the erased pixel shows the window's background colour.
  EXPECT_EQ(partly.pixelColor(120, 150), QColor(254, 254, 255));
  EXPECT_TRUE(IsRed(partly, 10, 150)) << "untouched outside";
  EXPECT_TRUE(IsRed(partly, 600, 150));
}

TEST_F(CountingScreenTest, TimerTicksGoToTheScreenShownOnly) {
  // gResult is still kPickDoorScreen from SetUp, so the tick reaches the counting route.
  Window().splashTimer_Action();
  EXPECT_EQ(ticks, 1);

  gResult = kHomeScreen;
  Window().ClearRepaintRequests();
  // Snapshots of gH(1) and gM show that a tick on the home screen changes no state.
  const Integer h1 = gH(1), m = gM;
  Window().splashTimer_Action();
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(Window().RepaintRequests().empty());
  EXPECT_EQ(gH(1), h1);
  EXPECT_EQ(gM, m);

  // Neither About, Help nor the route-less numbers receive ticks or ask for repaints.
  for (Integer screen : {Integer{kAboutScreen}, Integer{kHelpScreen}, Integer{4}, Integer{99}}) {
    gResult = screen;
    Window().splashTimer_Action();
    EXPECT_EQ(ticks, 1) << "screen " << screen;
    EXPECT_TRUE(Window().RepaintRequests().empty()) << "screen " << screen;
  }
}

}  // namespace
}  // namespace quillomat
