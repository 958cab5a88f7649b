/*
 * Tests the opening animation and the home screen that follows it: three digits travel along an
 * arc between two hands, taking their x positions from a path table. SplashTest starts the program
 * at tick kT with repaint requests cleared, then drives the timer through StepAt, which sets the
 * fake clock before firing the timer action. Each step moves a digit by the ticks elapsed since
 * its begin tick. Tests check the shared globals, the areas asked to repaint, the recorded drawing
 * calls, and screenshots of the hand tilt. The splash ends on the first step more than 480 ticks
 * in, or at once on a key or click.
 */
#include "shell/shell_screens.h"
#include "state/state.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QTest>
#include <QWidget>

#include "shell/menu_bar.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"
#include "window/screen_routes.h"

namespace quillomat {
namespace {

using platform::Rect;
using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingGraphics;

constexpr Integer kT = 1000;  // the fake clock's tick when the program starts

// Repaint areas the splash asks for: the arc the digits travel and each hand; RequestsOf counts
// only exact matches, so these must equal the rectangles the window passes.
const Rect kArcArea{250, 82, 140, 120};
const Rect kLeftHandArea{268, 170, 20, 50};
const Rect kRightHandArea{370, 170, 25, 50};

class SplashTest : public testing::ProgramTest {
 protected:
  // Clearing the requests after Start means each test counts only the requests its own steps
  // cause.
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    Window().ClearRepaintRequests();
  }

  // One timer tick of the splash at the given tick.
  void StepAt(Integer tick) {
    // The clock is set first because the timer action reads the tick to work out how far each
    // digit has travelled.
    clock_.SetTicks(tick);
    Window().splashTimer_Action();
  }

  // The state after the splash ends: home screen result, timer mode back to 0 from the splash's 2,
  // the home title, and each lesson item enabled exactly when it has a handler.
  void ExpectHomeScreenWithMenus() {
    EXPECT_EQ(gResult, kHomeScreen);
    EXPECT_EQ(Window().splashTimer().Mode(), 0);
    EXPECT_EQ(Window().Title(), "How to Use Quillomat");
    for (const String& name : LessonItemNames())
      EXPECT_EQ(MenuBar1().Item(name)->Enabled(), HasMenuHandler(name)) << name;
    EXPECT_TRUE(MenuBar1().Item("AppleAboutQuillomat")->Enabled());
    EXPECT_FALSE(MenuBar1().Item("HelpwithWindow")->Enabled());
  }

  // A request that only overlaps the area, rather than equalling it, is not counted.
  Integer RequestsOf(const Rect& area) {
    Integer n = 0;
    for (const Rect& r : Window().RepaintRequests())
      n += r == area ? 1 : 0;
    return n;
  }
};

// The expected entries fit a wave repeating every 82 entries: 270 + 2.5k rounded half up for k 0
// to 40, 370 held at 40 and 41, then the same steps down to 270, held at 81 and 82; entry 1000 is
// 16 into a cycle (1000 − 12 × 82), so 270 + 40 = 310.
TEST_F(SplashTest, PathTableIsATriangleWaveBetweenTheHands) {
  const std::vector<std::pair<Integer, Integer>> entries = {
      {0, 270},  {1, 273},  {2, 275},  {3, 278},  {4, 280},  {5, 283},  {38, 365},  {39, 368},
      {40, 370}, {41, 370}, {42, 368}, {43, 365}, {44, 363}, {45, 360}, {78, 278},  {79, 275},
      {80, 273}, {81, 270}, {82, 270}, {83, 273}, {84, 275}, {85, 278}, {1000, 310}};
  for (const auto& [k, x] : entries)
    EXPECT_EQ(gPopulation(k), x) << "entry " << k;
  // Every entry up to 1000 stays between the two hands' x positions.
  for (Integer k = 0; k <= 1000; ++k) {
    ASSERT_GE(gPopulation(k), 270) << "entry " << k;
    ASSERT_LE(gPopulation(k), 370) << "entry " << k;
  }
}

// Digits 1 and 3 start on the left hand and digit 2 on the right, all at height 192; the start
// counts are their path entries, and their begin ticks are 0, 10 and 30 after kT.
TEST_F(SplashTest, DigitsStartInTheHands) {
  EXPECT_EQ(gResult, kSplashScreen);
  EXPECT_EQ(Window().splashTimer().Mode(), 2);
  EXPECT_EQ(gXpixel, 270);
  const Integer h[] = {270, 370, 270}, start[] = {0, 40, 0}, begin[] = {kT, kT + 10, kT + 30};
  for (Integer i = 1; i <= 3; ++i) {
    EXPECT_EQ(gH(i), h[i - 1]);
    EXPECT_EQ(gV(i), 192);
    EXPECT_EQ(gLagH(i), gH(i));
    EXPECT_EQ(gStartCount(i), start[i - 1]);
    EXPECT_EQ(gBeginTime(i), begin[i - 1]);
  }
}

// Both hands sit at y 210 and the arc peaks at y 110 at x 320, midway between them.
TEST_F(SplashTest, ArcRunsThroughBothHands) {
  const std::pair<Integer, Integer> points[] = {
      {270, 210}, {370, 210}, {273, 198}, {300, 126}, {320, 110}};
  for (const auto& [x, y] : points)
    EXPECT_EQ(SplashArcY(x), y) << "x " << x;
}

// A digit moves only once the tick is later than its begin tick; gM still takes the step's tick.
TEST_F(SplashTest, ADigitStartsOnlyAfterItsStartTick) {
  StepAt(kT);  // equal to digit 1's start tick: nothing moves
  EXPECT_EQ(std::tie(gH(1), gV(1)), std::make_tuple(Integer{270}, Integer{192}));
  EXPECT_EQ(std::tie(gK, gN), std::make_tuple(Integer{0}, Integer{0})) << "no hand flicked";
  EXPECT_EQ(gM, kT);

  // One tick in, digit 1 is at entry 0 + 1 = 1 (x 273) and the arc's y there, 198, and its lagging
  // x follows; digits 2 and 3 have not begun.
  StepAt(kT + 1);
  EXPECT_EQ(std::tie(gH(1), gV(1)), std::make_tuple(Integer{273}, Integer{198}));
  EXPECT_EQ(gLagH(1), 273);
  EXPECT_EQ(std::tie(gH(2), gV(2)), std::make_tuple(Integer{370}, Integer{192}));
  EXPECT_EQ(std::tie(gH(3), gV(3)), std::make_tuple(Integer{270}, Integer{192}));
}

// The step that takes a digit off a hand tilts that hand and repaints the arc and that hand only.
TEST_F(SplashTest, FirstMoveFlicksTheHandTheDigitRestsIn) {
  StepAt(kT + 1);
  EXPECT_EQ(gK, 1) << "the left hand tilts as digit 1 leaves it";
  EXPECT_EQ(gN, 0);
  EXPECT_EQ(RequestsOf(kArcArea), 1);
  EXPECT_EQ(RequestsOf(kLeftHandArea), 1);
  EXPECT_EQ(RequestsOf(kRightHandArea), 0);

  // The hand stays tilted for 6 ticks, then the next step levels it.
  Window().ClearRepaintRequests();
  // Ticks 2 to 6 keep the tilt without repainting the hand; tick 7, six after the flick, levels it
  // and repaints it once.
  for (Integer t = kT + 2; t <= kT + 6; ++t) {
    StepAt(t);
    EXPECT_EQ(gK, 1) << "tick " << t - kT;
  }
  EXPECT_EQ(RequestsOf(kLeftHandArea), 0);
  StepAt(kT + 7);
  EXPECT_EQ(gK, 0);
  EXPECT_EQ(RequestsOf(kLeftHandArea), 1);
}

TEST_F(SplashTest, AHandStaysTiltedSixTicksFromItsLastFlick) {
  // Digit 2 leaves the right hand along the arc towards the left. The step that
  // finds it still at the hand (each end of the path takes two entries) and the
  // one after it both flick the hand.
  struct Step {
    Integer tick;
    Integer x;
    Integer tilted;
    Integer handRequests;
  };
  // Digit 2 begins at kT + 10 on entry 40: tick 11 gives entry 41, still 370, and tick 12 gives
  // 368, both flicks; from the last flick at 12 the hand stays tilted through tick 17 and levels
  // at 18.
  const Step steps[] = {
      {kT + 11, 370, 1, 1},
      {kT + 12, 368, 1, 1},
      {kT + 13, 365, 1, 0},
      {kT + 17, gPopulation(47), 1, 0},
      {kT + 18, gPopulation(48), 0, 1},
  };
  for (const Step& step : steps) {
    // Cleared before each step so handRequests counts that step's requests alone.
    Window().ClearRepaintRequests();
    StepAt(step.tick);
    SCOPED_TRACE(::testing::Message() << "tick " << step.tick - kT);
    EXPECT_EQ(gH(2), step.x);
    EXPECT_EQ(gV(2), SplashArcY(step.x));
    EXPECT_EQ(gN, step.tilted);
    EXPECT_EQ(RequestsOf(kRightHandArea), step.handRequests);
  }
}

TEST_F(SplashTest, DigitsMoveByElapsedTicksNotBySteps) {
  // Each digit sits at its start count plus the ticks since its begin: 0 + 50, 40 + 40 and 0 + 20.
  StepAt(kT + 50);
  EXPECT_EQ(gH(1), gPopulation(50));
  EXPECT_EQ(gH(2), gPopulation(80));
  EXPECT_EQ(gH(3), gPopulation(20));
  const Integer h1 = gH(1), v1 = gV(1);

  // Another step in the same tick moves nothing and asks for no repaint.
  Window().ClearRepaintRequests();
  // No ticks have passed since the last step, so positions hold and nothing is repainted.
  StepAt(kT + 50);
  EXPECT_EQ(std::tie(gH(1), gV(1)), std::tie(h1, v1));
  EXPECT_TRUE(Window().RepaintRequests().empty());

  // A jump of 150 ticks sends the digits straight to entries 200 and 170, with nothing drawn for
  // the entries in between.
  StepAt(kT + 200);
  EXPECT_EQ(gH(1), gPopulation(200));
  EXPECT_EQ(gH(3), gPopulation(170));
  EXPECT_EQ(gResult, kSplashScreen);
}

TEST_F(SplashTest, EndsAtTheFirstStepMoreThan480TicksIn) {
  // The end test is strictly greater than 480, so this step keeps the splash running.
  StepAt(kT + 480);
  EXPECT_EQ(gResult, kSplashScreen);
  EXPECT_EQ(Window().splashTimer().Mode(), 2);

  StepAt(kT + 481);
  EXPECT_EQ(gH(1), gPopulation(481)) << "the digits move before the end";
  ExpectHomeScreenWithMenus();

  // The splash's values stay until a lesson overwrites them.
  EXPECT_EQ(gPopulation(1000), 310);
  EXPECT_EQ(gM, kT + 481);
  EXPECT_EQ(gXpixel, 270);

  // A tick that was already due finds the home screen and does nothing.
  Window().ClearRepaintRequests();
  StepAt(kT + 600);
  EXPECT_TRUE(Window().RepaintRequests().empty());
  EXPECT_EQ(gH(1), gPopulation(481));
}

TEST_F(SplashTest, ALateStepNeverReadsPastThePathTable) {
  // Past 970 ticks digit 2 would need an entry beyond 1000.
  for (Integer late : {971, 1000, 1031, 5000, 1000000}) {
    // Resetting the clock and calling Start again replays the splash from kT for each lateness;
    // one step that late must end the splash without reading an entry past 1000.
    clock_.SetTicks(kT);
    Start();
    StepAt(kT + late);
    EXPECT_EQ(gResult, kHomeScreen) << "late by " << late;
    EXPECT_EQ(Window().splashTimer().Mode(), 0);
  }
  // The fixture fails if any index left the table.
}

TEST_F(SplashTest, AKeyEndsTheSplashAtOnce) {
  SkipSplash();
  ExpectHomeScreenWithMenus();
}

TEST_F(SplashTest, AClickEndsTheSplashAtOnce) {
  StepAt(kT + 5);
  // A left click in the content widget at (600, 290), five ticks into the splash.
  QTest::mouseClick(Window().ContentWidget(), Qt::LeftButton, {}, QPoint(600, 290));
  ExpectHomeScreenWithMenus();
}

// Paints after 25 ticks with the tilt flags set by hand, so the hands drawn follow gK and gN
// rather than the step.
TEST_F(SplashTest, SplashPaintsTitleDigitsAndHands) {
  RecordingGraphics g;
  StepAt(kT + 25);
  gK = 1;  // the left hand tilted, the right one level
  gN = 0;
  Window().Event_Paint(g);

  const DrawCall title = *g.FindString("Quillomat");
  EXPECT_EQ(title.y1, 56);
  EXPECT_EQ(title.state.color, platform::RGB(23, 33, 204));
  EXPECT_EQ(title.state.font, "Times");
  EXPECT_EQ(title.state.size, 36);

  const std::vector<DrawCall> strings = g.CallsOf(DrawOp::String);
  ASSERT_EQ(strings.size(), 5u);
  const DrawCall& copyright = strings[1];
  EXPECT_EQ(copyright.y1, 282);
  EXPECT_EQ(copyright.state.size, 12);
  EXPECT_EQ(copyright.state.color, platform::RGB(0, 0, 0));
  for (Integer i = 1; i <= 3; ++i) {
    const DrawCall& digit = strings[static_cast<std::size_t>(1 + i)];
    EXPECT_EQ(digit.text, std::to_string(i));
    EXPECT_EQ(std::tie(digit.x1, digit.y1), std::tie(gH(i), gV(i)));
    EXPECT_TRUE(digit.state.bold);
    EXPECT_EQ(digit.state.size, 18);
    EXPECT_EQ(digit.state.font, gFont);
  }

  // The tilted left hand runs from (270, 202) to (280, 210) and the level right hand lies along y
  // 210 from 370 to 380, both drawn with a 2 by 2 pen.
  const std::vector<DrawCall> hands = g.CallsOf(DrawOp::Line);
  ASSERT_EQ(hands.size(), 2u);
  EXPECT_EQ(std::tie(hands[0].x1, hands[0].y1, hands[0].x2, hands[0].y2),
            std::make_tuple(Integer{270}, Integer{202}, Integer{280}, Integer{210}));
  EXPECT_EQ(std::tie(hands[1].x1, hands[1].y1, hands[1].x2, hands[1].y2),
            std::make_tuple(Integer{370}, Integer{210}, Integer{380}, Integer{210}));
  for (const DrawCall& hand : hands) {
    EXPECT_EQ(hand.state.penWidth, 2);
    EXPECT_EQ(hand.state.penHeight, 2);
  }
  // Painting leaves the pen at 1 by 1 and text not bold, so later drawing is not thickened.
  EXPECT_EQ(g.PenWidth(), 1);
  EXPECT_EQ(g.PenHeight(), 1);
  EXPECT_FALSE(g.Bold());
}

// After the splash only two text lines are painted, at y 100 and 120, each centred between x 10
// and 630.
TEST_F(SplashTest, HomeScreenShowsTwoCentredLinesAndNoControls) {
  SkipSplash();
  RecordingGraphics g;
  Window().Event_Paint(g);
  const std::vector<DrawCall> calls = g.Calls();
  ASSERT_EQ(calls.size(), 2u);
  const String lines[] = {"Use the Describing Data, Uncertainty, and Statistical Inference menus",
                          "to choose a program.  Use Help With This Window for assistance."};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(calls[i].text, lines[i]);
    EXPECT_EQ(calls[i].y1, 100 + 20 * static_cast<Integer>(i));
    EXPECT_EQ(calls[i].state.size, 12);
    EXPECT_EQ(calls[i].state.font, gFont);
    EXPECT_EQ(calls[i].state.color, platform::RGB(0, 0, 0));
    // Measures with the font and size the lines were drawn in, so w matches the drawn width.
    g.SetTextFont(gFont);
    g.SetTextSize(12);
    const Integer w = static_cast<Integer>(g.StringWidth(lines[i]));
    // The left margin (x1 − 10) and the right margin (630 − x1 − w) may differ by one pixel from
    // rounding.
    EXPECT_LE(std::abs((calls[i].x1 - 10) - (630 - calls[i].x1 - w)), 1) << "centred";
  }
  EXPECT_FALSE(Window().PlayButton().Visible());
  EXPECT_FALSE(Window().HistogramButton().Visible());
  EXPECT_FALSE(Window().ResultsScrollBar().Visible());
}

// A pixel counts as ink when its lightness (0 to 255) is under 100, so dark strokes pass and a
// white background does not.
bool IsInk(const QImage& image, int x, int y) {
  return image.pixelColor(x, y).lightness() < 100;
}

// The tilted left hand runs from (270, 202) down to (280, 210); level, it lies on
// rows 210 and 211.
bool LeftHandTiltedOnScreen(const QImage& image) {
  return IsInk(image, 271, 203) && !IsInk(image, 272, 211);
}
bool LeftHandLevelOnScreen(const QImage& image) {
  return !IsInk(image, 271, 203) && IsInk(image, 272, 211);
}

TEST_F(SplashTest, TheTiltedHandShowsOnScreenThenLevelsAgain) {
  // The window is shown and events processed so the screenshots hold painted pixels; both the
  // flick at tick 1 and the levelling at tick 7 must reach the screen.
  Window().Show();
  ProcessEvents();
  StepAt(kT + 1);
  EXPECT_TRUE(LeftHandTiltedOnScreen(Screenshot()));
  SaveToGallery("splash_left_hand_tilted");
  StepAt(kT + 7);
  EXPECT_TRUE(LeftHandLevelOnScreen(Screenshot()));
}

// Ending the splash mid-flick clears both tilt flags, so neither hand is left tilted.
TEST_F(SplashTest, AKeyDuringAFlickEndsTheSplashWithLevelHands) {
  Window().Show();
  ProcessEvents();
  StepAt(kT + 1);
  ASSERT_EQ(gK, 1);
  SkipSplash();
  ExpectHomeScreenWithMenus();
  EXPECT_EQ(std::tie(gK, gN), std::make_tuple(Integer{0}, Integer{0}));
}

}  // namespace
}  // namespace quillomat
