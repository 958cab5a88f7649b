/*
 * Tests the evasive balloons lesson in three layers: the plain measures (radius, pixels per tick,
 * popping time, hit test), then the lesson driven through the program window, then what its paint
 * routine draws on each screen. Window tests start on the lesson's introduction and move time with
 * a scripted clock, firing the lesson's timer once per tick while its mode is nonzero, so flight
 * and shrinking run as they would live. The lesson and the tests share globals such as gLeft,
 * gTop, gM and gPopulation, where entries 1–20 hold speeds, 21–40 sizes and 41–60 popping times in
 * hundredths. The Flight snapshot compares those globals to show that a click, firing or screen
 * change left the balloon untouched.
 */
#include "lessons/reaction/evasive_balloons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/math.h"
#include "screens/help_about.h"
#include "state/state.h"
#include "support/lesson_state_test.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingGraphics;

// Exact colours the lesson paints, matched against screenshot pixels and the recorded draw state.
constexpr platform::Color kSky = platform::RGB(92, 135, 242);
constexpr platform::Color kBalloon = platform::RGB(235, 33, 23);
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

// ---- Balloon sizes, speeds, times and the hit test ------------------------------

TEST(BalloonMeasures, SizesGiveRadiiAndSpeedsGivePixelsPerTick) {
  // Each 5 of size adds 2 pixels of radius, from 16 at size 15; pixels per tick are speed times
  // 0.012, so speed 250 gives 3.0.
  const std::pair<Integer, Integer> radii[] = {{15, 16}, {20, 18}, {25, 20}, {30, 22}};
  for (const auto& [size, radius] : radii)
    EXPECT_EQ(balloonRadius(size), radius) << "size " << size;
  const std::pair<Integer, Double> speeds[] = {
      {100, 1.2}, {150, 1.8}, {200, 2.4}, {250, 3.0}, {300, 3.6}};
  for (const auto& [speed, pixels] : speeds)
    EXPECT_DOUBLE_EQ(balloonPixelsPerTick(speed), pixels) << "speed " << speed;
}

// The time is ticks times 1.67 rounded to the nearest hundredth; 1 tick gives 1.67, which rounds
// to 2, and 0 ticks give 0.
TEST(BalloonMeasures, PoppingTimesAreHundredthsByTheFactorOnePointSixSeven) {
  // 50 ticks make 83.5, which rounds up; 1.67, not 100 / 60, so 60 ticks make 100.2.
  const std::pair<Integer, Integer> times[] = {{60, 100}, {50, 84}, {30, 50}, {1, 2}, {0, 0}};
  for (const auto& [ticks, hundredths] : times)
    EXPECT_EQ(balloonPoppingTime(ticks), hundredths) << ticks << " ticks";
}

class BalloonHitTest : public testing::LessonStateTest {};

// The balloon's square starts at (gLeft, gTop) with side 2 × radius. A click hits only when its
// squared distance from the centre is strictly below radius squared (256 here): (11, 11) gives 242
// and hits, (12, 12) gives 288 and misses, and (16, 0) gives exactly 256 and misses.
TEST_F(BalloonHitTest, OnlyClicksStrictlyInsideTheDiscCount) {
  gLeft = 100;
  gTop = 50;
  gRadius1 = 16;  // centre (116, 66)
  struct Case {
    Integer dx, dy;
    bool hit;
  };
  const Case cases[] = {
      {0, 0, true},      {15, 0, true},   {0, -15, true}, {11, 11, true},
      {16, 0, false},    {-16, 0, false}, {0, 16, false}, {12, 12, false},  // on the rim or past it
      {-16, -16, false}, {15, 15, false},                                   // corners of the square
  };
  for (const Case& c : cases)
    EXPECT_EQ(balloonHit(116 + c.dx, 66 + c.dy), c.hit) << "offset " << c.dx << ", " << c.dy;
}

// ---- The lesson in the window ---------------------------------------------------

class EvasiveBalloonsTest : public testing::ProgramTest {
 protected:
  // Every window test begins on the lesson's introduction screen, with the balloon order already
  // drawn.
  void SetUp() override {
    ProgramTest::SetUp();
    Start(5);
    SkipSplash();
    ASSERT_TRUE(Choose("InferenceEvasiveBalloons"));
  }

  // The lesson reuses the window's splash timer; the tests show mode 0 while stopped and 2 while a
  // game runs.
  platform::Timer& Timer() { return Window().splashTimer(); }

  // The clock moves on tick by tick; the timer fires once a tick while it runs.
  void Tick(Integer ticks = 1) {
    // Advancing the clock before firing matters: the lesson steps only when at least one whole
    // tick has passed since its last step.
    for (Integer i = 0; i < ticks; ++i) {
      clock_.Advance(1);
      if (Timer().Mode() > 0) Timer().Fire();
    }
  }

  // The centre of the square is inside the disc for any radius, so this always hits a balloon in
  // flight.
  void ClickBalloon() { ClickAt(gLeft + gRadius1, gTop + gRadius1); }

  void PressPlay() { Window().PlayButton().Press(); }

  // Pops the balloon in flight `ticks` after its release, then lets it shrink
  // away; returns the ticks the shrink took.
  Integer PopAfter(Integer ticks) {
    // gK holds the release tick, so this tops the ticks since release up to exactly `ticks`. If
    // more have already passed, the count is zero or negative and no tick passes.
    Tick(ticks - (clock_.Ticks() - gK));
    ClickBalloon();
    EXPECT_TRUE(gBalloonShrinking);
    Integer shrink = 0;
    // The 100-tick cap makes a shrink that never ends fail the test rather than hang it.
    while (gBalloonShrinking && shrink < 100) {
      Tick();
      ++shrink;
    }
    return shrink;
  }

  // Plays balloon i in 20 + 2i ticks; ends on the data table.
  void PlayGame() {
    PressPlay();
    for (Integer i = 1; i <= 20; ++i)
      PopAfter(20 + 2 * i);
  }

  // The balloon's flight state, to see that something changed nothing.
  struct Flight {
    // Defaulted equality compares every field, so any change to position, direction, diameter,
    // moves, release or turn tick, timer mode or shrink flag shows.
    Integer left, top, dx, dy, m, moves, k, mode;
    Double timeStart;
    bool shrinking;
    friend bool operator==(const Flight&, const Flight&) = default;
  };
  Flight State() {
    return {gLeft, gTop, gDX, gDY, gM, gMoves, gK, Timer().Mode(), gTimeStart, gBalloonShrinking};
  }

  // Puts the balloon in flight at (left, top) with the given speed and
  // directions, its last step and change of direction now.
  void Place(Integer left, Integer top, Double speed, Integer dx, Integer dy) {
    // Setting the lag equal to the position makes the first repaint cover the old square. gMax
    // records the last change of direction, so no turn comes for the next nine ticks, and
    // gTimeStart makes the next step count ticks from now.
    gLeft = gLagX = left;
    gTop = gLagY = top;
    gSpeed = speed;
    gDX = dx;
    gDY = dy;
    gMax = clock_.Ticks();
    gTimeStart = static_cast<Double>(clock_.Ticks());
  }

  // Balloon 1 gets this size and speed before "Play".
  static void FirstBalloon(Integer size, Integer speed) {
    // Entry 21 is balloon 1's size and entry 1 its speed; Play reads them when it releases balloon
    // 1.
    gPopulation(21) = size;
    gPopulation(1) = speed;
  }

  // Pixels of a square of the screen that are not sky: the balloon, its
  // smoothed edge and its number.
  Integer BalloonPixels(Integer left, Integer top, Integer side) {
    // Points outside the image are skipped, so a square running past the screen edge counts only
    // what is shown.
    const QImage image = Screenshot();
    Integer count = 0;
    for (Integer y = top; y < top + side; ++y)
      for (Integer x = left; x < left + side; ++x)
        if (image.valid(static_cast<int>(x), static_cast<int>(y)) &&
            image.pixelColor(static_cast<int>(x), static_cast<int>(y)) !=
                QColor(kSky.r, kSky.g, kSky.b))
          ++count;
    return count;
  }

  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() {
    return testing::RecordDrawing(paintBalloons);
  }
};

// The leftover controls and the running timer must all be reset by choosing the lesson.
TEST_F(EvasiveBalloonsTest, SetUpPlacesTheControlsAndDrawsEveryPairingOnce) {
  // Traces of another lesson and of an earlier game.
  Window().ColorButton(1).SetVisible(true);
  Window().ChoiceButton(3).SetVisible(true);
  Window().ResultsScrollBar().SetHeight(0);
  Window().PlayButton().SetLeft(12);
  Window().SetMouseCursor(platform::Cursor::Pin);
  Timer().SetMode(2);
  // Across five games every order should differ; the check relies on the live random source.
  std::set<std::vector<Integer>> orders;
  for (Integer game = 1; game <= 5; ++game) {
    ASSERT_TRUE(Choose("InferenceEvasiveBalloons"));
    std::multiset<Integer> speeds, sizes;
    std::set<std::pair<Integer, Integer>> pairs;
    std::vector<Integer> order;
    for (Integer i = 1; i <= 20; ++i) {
      speeds.insert(gPopulation(i));
      sizes.insert(gPopulation(20 + i));
      pairs.insert({gPopulation(i), gPopulation(20 + i)});
      // Sizes are below 100, so 100 × speed + size encodes each pairing uniquely, for example
      // 30015 for speed 300 and size 15.
      order.push_back(100 * gPopulation(i) + gPopulation(20 + i));
      EXPECT_EQ(gSelected(i), 1);
    }
    // Five speeds four times each and four sizes five times each, with 20 distinct pairs, means
    // each of the 5 × 4 pairings appears exactly once.
    for (Integer speed : {100, 150, 200, 250, 300})
      EXPECT_EQ(speeds.count(speed), 4u) << "speed " << speed;
    for (Integer size : {15, 20, 25, 30})
      EXPECT_EQ(sizes.count(size), 5u) << "size " << size;
    EXPECT_EQ(pairs.size(), 20u);
    orders.insert(order);
  }
  EXPECT_EQ(orders.size(), 5u) << "each game has its own order";

  EXPECT_EQ(gResult, kBalloonsScreen);
  EXPECT_EQ(Window().Title(), "Evasive Balloons");
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gNumPop, 20);
  EXPECT_EQ(gXpixel, 154);
  EXPECT_EQ(Timer().Mode(), 0);
  EXPECT_EQ(Window().MouseCursor(), platform::Cursor::Arrow);
  auto& play = Window().PlayButton();
  EXPECT_TRUE(play.Visible());
  EXPECT_EQ(play.Caption(), "Play");
  EXPECT_EQ(play.Left(), 570);
  EXPECT_EQ(play.Width(), 60);
  auto& data = Window().HistogramButton();
  EXPECT_FALSE(data.Visible());
  EXPECT_EQ(data.Caption(), "Data");
  EXPECT_EQ(data.Left(), 490);
  EXPECT_EQ(data.Width(), 60);
  // The Play button sits at 570 and the hidden Data button at 490, both 60 wide.
  ExpectResultsScrollBarPlacedAndHidden();
  EXPECT_FALSE(Window().ColorButton(1).Visible());
  EXPECT_FALSE(Window().ChoiceButton(3).Visible());
}

// A draw d picks pairing floor(20d) + 1, so (k − 0.5) / 20 picks k and 0.96 picks 20 again. The
// draw is made over all 20 pairings and repeated when the pairing is taken, which costs exactly
// one extra draw: 21 in all.
TEST_F(EvasiveBalloonsTest, SetUpRedrawsAPairingAlreadyGiven) {
  // Pairings 20, 19, ..., 1, with pairing 20 drawn a second time in between.
  std::vector<Double> draws = {0.999};
  draws.push_back(0.96);  // 20 again: drawn anew
  for (Integer k = 19; k >= 1; --k)
    draws.push_back((static_cast<Double>(k) - 0.5) / 20.0);
  platform::ScriptedRandom random(draws);
  platform::SetRandomSource(&random);
  ASSERT_TRUE(Choose("InferenceEvasiveBalloons"));
  EXPECT_EQ(random.Used(), 21u);
  for (Integer i = 1; i <= 20; ++i) {
    const Integer k = 21 - i;
    EXPECT_EQ(gPopulation(i), balloonPairSpeed(k)) << "balloon " << i;
    EXPECT_EQ(gPopulation(20 + i), balloonPairSize(k)) << "balloon " << i;
  }
  // Pairing 20 is speed 300 with size 30, and pairing 1 is speed 100 with size 15.
  EXPECT_EQ(gPopulation(1), 300);
  EXPECT_EQ(gPopulation(21), 30);
  EXPECT_EQ(gPopulation(20), 100);
  EXPECT_EQ(gPopulation(40), 15);
}

// Play uses five draws: two for the left (the first is rejected as too near the last place), one
// for the top and one for each direction. A direction draw d gives floor(3d) − 1, so 0.0 gives −1
// and 0.5 gives 0.
TEST_F(EvasiveBalloonsTest, PlayReleasesTheFirstBalloonAwayFromTheLastPlace) {
  FirstBalloon(15, 100);
  gLeft = 300;
  gTop = 100;
  // Left: 0.5 gives 305, too near 300, then 0.0 gives the leftmost, 35 (centre 51).
  // Top: 0.999999 gives 240 (centre 256, the lowest). Directions: 0.0 and 0.5, -1 and 0.
  platform::ScriptedRandom random({0.5, 0.0, 0.999999, 0.0, 0.5});
  platform::SetRandomSource(&random);
  clock_.SetTicks(5000);
  Window().ClearRepaintRequests();
  PressPlay();

  EXPECT_EQ(random.Used(), 5u);
  // Play moves to screen 2, counts balloon 1 as move 1, sets the diameter to 2 × radius, and
  // stamps release, turn and step times all with the current tick.
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(gRadius1, 16);
  EXPECT_EQ(gM, 32);
  EXPECT_DOUBLE_EQ(gSpeed, 1.2);
  EXPECT_EQ(gLeft, 35);
  EXPECT_EQ(gTop, 240);
  EXPECT_EQ(gLagX, 35);
  EXPECT_EQ(gLagY, 240);
  EXPECT_EQ(gDX, -1);
  EXPECT_EQ(gDY, 0);
  EXPECT_EQ(gK, 5000);
  EXPECT_EQ(gMax, 5000);
  EXPECT_EQ(gTimeStart, 5000.0);
  EXPECT_EQ(Timer().Mode(), 2);
  EXPECT_EQ(Window().MouseCursor(), platform::Cursor::Pin);
  EXPECT_FALSE(Window().PlayButton().Visible());
  // Releasing the first balloon repaints the whole content area once.
  EXPECT_EQ(Window().RepaintRequests(), std::vector<platform::Rect>{Window().ContentRect()});
}

// Each step adds speed × direction to the position and cuts it toward zero. At 1.2 this moves
// right or down by 1 (101.2 → 101) but left or up by 2 (98.8 → 98). A step that would leave the
// 640 × 306 area puts the balloon flush against that edge and reverses the direction in the same
// tick: 272 + 3.6 cuts to 275, and 275 + 32 = 307 passes 306, so the balloon is set to 274.
TEST_F(EvasiveBalloonsTest, FlightStepsCutTowardZeroAndBounceFlushOffTheEdges) {
  FirstBalloon(15, 100);  // diameter 32
  PressPlay();
  struct Step {
    Integer left, top;
  };
  struct Case {
    const char* name;
    Integer left, top;
    Double speed;
    Integer dx, dy;
    std::vector<Step> steps;  // one a tick
    Integer endDX, endDY;
  };
  const Case cases[] = {
      {"slow: right and down 1, left and up 2",
       100,
       100,
       1.2,
       1,
       1,
       {{101, 101}, {102, 102}},
       1,
       1},
      {"slow up and left", 100, 100, 1.2, -1, -1, {{98, 98}, {96, 96}}, -1, -1},
      {"3.0 both ways", 100, 100, 3.0, 1, -1, {{103, 97}, {106, 94}}, 1, -1},
      // 608 + 32 = 640 is flush: the balloon turns only when the next step carries it past.
      {"flush at the right edge", 607, 100, 1.2, 1, 0, {{608, 100}, {608, 100}}, -1, 0},
      // 1 - 1.2 = -0.2 cuts to 0 without a bounce; the next step bounces.
      {"a hair past the left edge", 1, 100, 1.2, -1, 0, {{0, 100}, {0, 100}}, 1, 0},
      {"past the bottom", 100, 272, 3.6, 0, 1, {{100, 274}, {100, 270}}, 0, -1},
      {"past the top", 100, 2, 3.6, 0, -1, {{100, 0}, {100, 3}}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Place(c.left, c.top, c.speed, c.dx, c.dy);
    for (const Step& step : c.steps) {
      const Integer lagX = gLeft, lagY = gTop;
      Window().ClearRepaintRequests();
      Tick();
      EXPECT_EQ(gLeft, step.left);
      EXPECT_EQ(gTop, step.top);
      // The old place and the new one, never the whole window.
      const std::vector<platform::Rect> squares = {{lagX, lagY, 32, 32}, {gLeft, gTop, 32, 32}};
      EXPECT_EQ(Window().RepaintRequests(), squares);
      EXPECT_EQ(gLagX, gLeft);
      EXPECT_EQ(gLagY, gTop);
      // Each step also stamps the step time, so the next one counts from this tick.
      EXPECT_EQ(gTimeStart, static_cast<Double>(clock_.Ticks()));
    }
    EXPECT_EQ(gDX, c.endDX);
    EXPECT_EQ(gDY, c.endDY);
  }
}

// Two firings within one tick must neither move the balloon nor ask for a repaint.
TEST_F(EvasiveBalloonsTest, AStepWaitsForAWholeTickAndThenCoversEveryTickSince) {
  FirstBalloon(15, 300);  // 3.6 pixels a tick
  PressPlay();
  Place(300, 100, 3.6, 1, 0);
  const Flight before = State();
  Window().ClearRepaintRequests();
  Timer().Fire();
  Timer().Fire();
  EXPECT_EQ(State(), before) << "no tick has passed";
  EXPECT_TRUE(Window().RepaintRequests().empty());

  // Five ticks without a firing: one step of 18 pixels, no turn yet.
  clock_.Advance(5);
  Timer().Fire();
  EXPECT_EQ(gLeft, 318);
  EXPECT_EQ(gDX, 1);
}

// Draws: left 305, top 138, then directions 0 and +1. The turn after nine ticks uses two more
// draws, 0.9 and 0.0, giving +1 and −1.
TEST_F(EvasiveBalloonsTest, DirectionsChangeAfterNineTicksAndThenAlwaysDiagonally) {
  FirstBalloon(15, 100);
  // Place 305, 138; directions 0 and +1; later turns: +1 and -1.
  platform::ScriptedRandom random({0.5, 0.5, 0.5, 0.9, 0.9, 0.0});
  platform::SetRandomSource(&random);
  PressPlay();
  ASSERT_EQ(gDX, 0);
  ASSERT_EQ(gDY, 1);
  const Integer left = gLeft, top = gTop;
  Tick(8);
  EXPECT_EQ(gLeft, left) << "at rest across";
  // Moving down at 1.2 gains exactly 1 pixel a tick.
  EXPECT_EQ(gTop, top + 8);
  EXPECT_EQ(random.Used(), 4u) << "no new direction within eight ticks";
  // On the ninth tick the turn comes before the step: left gains 1.2, cut to 1, and the top goes
  // from top + 8 down by 1.2, cut to top + 6.
  Tick();
  EXPECT_EQ(random.Used(), 6u);
  EXPECT_EQ(gMax, clock_.Ticks());
  EXPECT_EQ(gDX, 1);
  EXPECT_EQ(gDY, -1);
  EXPECT_EQ(gLeft, left + 1);
  EXPECT_EQ(gTop, top + 8 - 2);
}

// 606 + 3.6 cuts to 609, and 609 + 32 passes 640, so the balloon is set flush at 608. A bounce
// reverses dx but is not a turn, so gMax stays unchanged.
TEST_F(EvasiveBalloonsTest, ABounceKeepsTheTimeOfTheLastTurn) {
  FirstBalloon(15, 300);
  PressPlay();
  Place(606, 100, 3.6, 1, 1);
  const Integer lastTurn = gMax;
  Tick();
  EXPECT_EQ(gLeft, 608);
  EXPECT_EQ(gDX, -1);
  EXPECT_EQ(gMax, lastTurn);
}

// Size 20 gives radius 18 and a 36-pixel square. (1, 1) lies (−17, −17) from the centre, outside
// the disc, and (36, 18) lies exactly one radius away on the rim; neither counts as a hit.
TEST_F(EvasiveBalloonsTest, ClicksOffTheDiscDoNothingAndAHitTimesThePop) {
  FirstBalloon(20, 100);  // radius 18
  PressPlay();
  Tick(49);
  Window().ClearRepaintRequests();
  const Flight before = State();
  const Integer unpopped = gPopulation(41);  // still the splash's table
  ClickAt(gLeft + 1, gTop + 1);              // a corner of the square
  ClickAt(gLeft + 36, gTop + 18);            // the rim
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(Window().RepaintRequests().empty());
  EXPECT_EQ(gPopulation(41), unpopped);

  // 50 ticks times 1.67 is 83.5, which is stored as 84. The hit stops the balloon and leaves its
  // diameter unchanged until the next tick.
  Tick();  // 50 ticks since the release
  const Integer left = gLeft, top = gTop;
  ClickAt(gLeft + 18, gTop + 18 + 3);  // on the balloon's number
  EXPECT_EQ(gPopulation(41), 84);
  EXPECT_TRUE(gBalloonShrinking);
  EXPECT_EQ(gLeft, left) << "the balloon stops where it was hit";
  EXPECT_EQ(gTop, top);
  EXPECT_EQ(gM, 36);

  // A second click while it shrinks is no pop.
  ClickAt(gLeft + 18, gTop + 18);
  EXPECT_EQ(gPopulation(41), 84);
  EXPECT_EQ(gMoves, 1);
}

// A disc of radius 16 covers about 804 of the square's 1024 pixels, well above 700.
TEST_F(EvasiveBalloonsTest, APoppedBalloonShrinksATickAtATimeOnScreenThenTheNextIsReleased) {
  FirstBalloon(15, 100);
  PressPlay();
  Tick(30);
  Screenshot();
  ClickBalloon();
  const Integer left = gLeft, top = gTop;
  Integer shown = BalloonPixels(left, top, 32);
  EXPECT_GT(shown, 700);

  // A firing within the tick of the pop changes nothing.
  Timer().Fire();
  EXPECT_EQ(gM, 32);

  std::vector<Integer> diameters;
  // Each tick takes 3 off the diameter and moves the corner 1 pixel right and down. The repaint
  // square, one pixel out with side gM + 3, is exactly the previous tick's square, so it wipes the
  // larger balloon.
  for (Integer step = 1; step <= 11; ++step) {
    Window().ClearRepaintRequests();
    Tick();
    if (step < 11) {
      diameters.push_back(gM);
      EXPECT_EQ(gLeft, left + step);
      EXPECT_EQ(gTop, top + step);
      EXPECT_EQ(Window().RepaintRequests(),
                std::vector<platform::Rect>({{gLeft - 1, gTop - 1, gM + 3, gM + 3}}));
      // Each step shows before the next: less balloon on the screen every tick.
      const Integer now = BalloonPixels(left, top, 32);
      EXPECT_LT(now, shown) << "step " << step;
      EXPECT_GT(now, 0) << "step " << step;
      shown = now;
    }
  }
  EXPECT_EQ(diameters, std::vector<Integer>({29, 26, 23, 20, 17, 14, 11, 8, 5, 2}));
  // The eleventh step ends the shrink (its square still repainted) and releases balloon 2.
  EXPECT_EQ(Window().RepaintRequests().front(), (platform::Rect{left + 10, top + 10, 3, 3}));
  EXPECT_EQ(BalloonPixels(left, top, 32), 0);
  EXPECT_FALSE(gBalloonShrinking);
  EXPECT_EQ(gMoves, 2);
  // Balloon 2 is released in the same tick, with its own diameter, release tick and a running
  // timer, at least 50 pixels from where balloon 1 vanished on each axis.
  EXPECT_EQ(gM, 2 * gRadius1);
  EXPECT_EQ(gK, clock_.Ticks());
  EXPECT_EQ(Timer().Mode(), 2);
  EXPECT_GE(std::abs(gLeft - (left + 11)), 50) << "away from where balloon 1 vanished";
  EXPECT_GE(std::abs(gTop - (top + 11)), 50);
}

TEST_F(EvasiveBalloonsTest, LargerBalloonsTakeLongerToShrinkAway) {
  // The shrink takes one tick per 3 pixels of diameter, rounded up: 32 gives 11, 36 gives 12, 40
  // gives 14 and 44 gives 15.
  const std::pair<Integer, Integer> sizes[] = {{15, 11}, {20, 12}, {25, 14}, {30, 15}};
  for (const auto& [size, ticks] : sizes) {
    ASSERT_TRUE(Choose("InferenceEvasiveBalloons"));
    FirstBalloon(size, 150);
    PressPlay();
    EXPECT_EQ(PopAfter(10), ticks) << "size " << size;
    EXPECT_EQ(gMoves, 2);
  }
}

TEST_F(EvasiveBalloonsTest, TimeOnTheHelpScreenCountsAndTheFirstStepBackCoversIt) {
  FirstBalloon(15, 300);
  PressPlay();
  Place(200, 100, 3.6, -1, 0);
  // Pushing gMax ahead keeps a random turn from changing the path being checked.
  gMax = clock_.Ticks() + 100;  // no turn during this test
  ASSERT_TRUE(Choose("HelpwithWindow"));
  const Flight away = State();
  // State() matches the snapshot taken once Help shows, so 90 ticks there change no field, the
  // timer mode included.
  Tick(90);
  EXPECT_EQ(State(), away) << "the balloon waits while Help shows";
  restoreWindow();
  EXPECT_EQ(Timer().Mode(), 2);
  Tick();
  // 91 ticks at 3.6 pixels carry it past the left edge: it comes to rest against it.
  EXPECT_EQ(gLeft, 0);
  EXPECT_EQ(gDX, 1);
  const Integer released = gK;
  ClickBalloon();
  // Place left the release tick at Play, so the time covers 91 ticks: 91 × 1.67 = 151.97, stored
  // as 152.
  EXPECT_EQ(gPopulation(41), balloonPoppingTime(clock_.Ticks() - released));
  EXPECT_EQ(gPopulation(41), 152);  // 91 ticks
}

TEST_F(EvasiveBalloonsTest, ChoosingTheLessonDuringAGameStartsANewOne) {
  PressPlay();
  Tick(20);
  const std::vector<Integer> oldOrder = {gPopulation(1), gPopulation(21), gPopulation(2)};
  // The same reset must hold whether the balloon is flying or shrinking when the lesson is chosen.
  for (bool shrinking : {false, true}) {
    SCOPED_TRACE(shrinking ? "while a balloon shrinks" : "while a balloon flies");
    if (shrinking) {
      PressPlay();
      Tick(5);
      ClickBalloon();
      ASSERT_TRUE(gBalloonShrinking);
    }
    ASSERT_TRUE(Choose("InferenceEvasiveBalloons"));
    EXPECT_EQ(gWindow, 1);
    EXPECT_EQ(Timer().Mode(), 0);
    EXPECT_FALSE(gBalloonShrinking);
    EXPECT_EQ(Window().MouseCursor(), platform::Cursor::Arrow);
    EXPECT_TRUE(Window().PlayButton().Visible());
    const Flight resting = State();
    Tick(5);
    EXPECT_EQ(State(), resting) << "nothing moves on the introduction";
  }
  // Choosing the lesson draws a new order; the check relies on the live random source.
  EXPECT_NE(oldOrder, (std::vector<Integer>{gPopulation(1), gPopulation(21), gPopulation(2)}));
}

TEST_F(EvasiveBalloonsTest, AWholeGameRecordsEveryTimeAndMovesThroughTheResultScreens) {
  // Clicks before the first release do nothing.
  const Flight resting = State();
  const Integer unpopped = gPopulation(41);
  // gXpixel is 154, so this clicks (379, 185), the centre of the preview balloon drawn at (364,
  // 170) with a diameter of 31.
  ClickAt(gXpixel + 225, 185);  // on the preview's balloon
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(State(), resting);
  EXPECT_EQ(gPopulation(41), unpopped);
  SaveToGallery("evasive_balloons_1_introduction");

  PressPlay();
  Tick(12);
  SaveToGallery("evasive_balloons_2_game");
  ClickBalloon();
  // Four ticks into the shrink, so the gallery shows a part-shrunk balloon.
  Tick(4);
  SaveToGallery("evasive_balloons_2_pop");
  while (gBalloonShrinking)
    Tick();
  for (Integer i = 2; i <= 19; ++i)
    PopAfter(20 + 2 * i);
  // Balloon 20 was released as balloon 19's shrink ended, so this pops it 60 ticks after release,
  // giving a time of 100.
  Tick(20 + 2 * 20);
  ClickBalloon();
  EXPECT_EQ(gWindow, 2) << "the last balloon shrinks before the table shows";
  while (gBalloonShrinking)
    Tick();

  // Times land in entries 41–60 in balloon order.
  EXPECT_EQ(gPopulation(41), balloonPoppingTime(12));
  for (Integer i = 2; i <= 20; ++i)
    EXPECT_EQ(gPopulation(40 + i), balloonPoppingTime(20 + 2 * i)) << "balloon " << i;
  EXPECT_EQ(gWindow, 3);
  EXPECT_EQ(Timer().Mode(), 0);
  EXPECT_EQ(Window().MouseCursor(), platform::Cursor::Arrow);
  EXPECT_TRUE(Window().PlayButton().Visible());
  EXPECT_EQ(Window().PlayButton().Caption(), "Test");
  EXPECT_FALSE(Window().HistogramButton().Visible());
  EXPECT_EQ(gNumEF1, 36) << "the page is written, not yet laid out";
  SaveToGallery("evasive_balloons_3_data");

  // No click does anything after the last pop.
  const Flight over = State();
  ClickAt(gLeft + gRadius1, gTop + gRadius1);
  ClickAt(320, 150);
  EXPECT_EQ(State(), over);

  // The lesson acts on the Play button by its caption: "Test" lays out the results, "Graphs" shows
  // the charts.
  Window().PlayButton().Press();  // "Test"
  EXPECT_EQ(gWindow, 4);
  EXPECT_EQ(Window().PlayButton().Caption(), "Graphs");
  EXPECT_TRUE(Window().HistogramButton().Visible());
  const Integer lines = gNumEF1;
  EXPECT_GT(lines, 13);
  EXPECT_LE(lines, 50);
  auto& bar = Window().ResultsScrollBar();
  EXPECT_TRUE(bar.Visible());
  // The scroll bar's maximum is the line count minus 11.
  EXPECT_EQ(bar.Maximum(), lines - 11);
  std::vector<String> laidOut;
  for (Integer i = 1; i <= lines; ++i)
    laidOut.push_back(gMsg1(i));
  SaveToGallery("evasive_balloons_4_results");
  bar.SetValue(bar.Maximum());
  SaveToGallery("evasive_balloons_4_results_end");
  ClickAt(320, 150);
  EXPECT_EQ(State(), over);

  Window().PlayButton().Press();  // "Graphs"
  EXPECT_EQ(gWindow, 5);
  EXPECT_EQ(Window().PlayButton().Caption(), "Test");
  EXPECT_FALSE(bar.Visible());
  EXPECT_TRUE(Window().HistogramButton().Visible());
  SaveToGallery("evasive_balloons_5_charts");
  ClickAt(320, 150);
  EXPECT_EQ(State(), over);

  // "Test" from the charts and from the table shows the same page, back at its top.
  for (const char* from : {"charts", "table"}) {
    SCOPED_TRACE(from);
    if (String(from) == "table") {
      Window().HistogramButton().Press();  // "Data"
      EXPECT_EQ(gWindow, 3);
      EXPECT_FALSE(Window().HistogramButton().Visible());
      EXPECT_FALSE(bar.Visible());
      EXPECT_EQ(Window().PlayButton().Caption(), "Test");
    }
    bar.SetValue(bar.Maximum());
    Window().PlayButton().Press();
    EXPECT_EQ(gWindow, 4);
    ASSERT_EQ(gNumEF1, lines);
    for (Integer i = 1; i <= lines; ++i)
      EXPECT_EQ(gMsg1(i), laidOut[static_cast<std::size_t>(i - 1)]) << "line " << i;
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Value(), bar.Minimum());
    if (String(from) == "charts") Window().PlayButton().Press();  // back to the charts
  }

  // A caption the lesson does not know does nothing.
  Window().PlayButton().SetCaption("Another");
  Window().PlayButton().Press();
  EXPECT_EQ(gWindow, 4);
}

TEST_F(EvasiveBalloonsTest, HelpOnEveryScreenGivesTheScreenBackAsItWas) {
  // Records the screen, flight state, button visibility and caption, goes through Help and its
  // "Okay" button, and checks that every recorded value comes back.
  auto helpAndBack = [&](const char* name) {
    SCOPED_TRACE(name);
    const Integer window = gWindow;
    const Flight before = State();
    const bool playShown = Window().PlayButton().Visible();
    const bool dataShown = Window().HistogramButton().Visible();
    const bool barShown = Window().ResultsScrollBar().Visible();
    const String caption = Window().PlayButton().Caption();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    SaveToGallery(String("evasive_balloons_help_") + name);
    Window().PlayButton().Press();  // "Okay"
    EXPECT_EQ(gResult, kBalloonsScreen);
    EXPECT_EQ(gWindow, window);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Window().Title(), "Evasive Balloons");
    EXPECT_EQ(Window().PlayButton().Visible(), playShown);
    EXPECT_EQ(Window().HistogramButton().Visible(), dataShown);
    EXPECT_EQ(Window().ResultsScrollBar().Visible(), barShown);
    EXPECT_EQ(Window().PlayButton().Caption(), caption);
  };
  helpAndBack("1_introduction");
  PressPlay();
  helpAndBack("2_game");
  // PopAfter moves on once each shrink ends, so after 20 pops the lesson is on the data table.
  for (Integer i = 1; i <= 20; ++i)
    PopAfter(20 + i);
  helpAndBack("3_data");
  Window().PlayButton().Press();
  helpAndBack("4_results");
  Window().PlayButton().Press();
  helpAndBack("5_charts");
}

// ---- What each screen draws -----------------------------------------------------

TEST_F(EvasiveBalloonsTest, TheIntroductionShowsTheGoalAndAPreviewBalloon) {
  // For both rectangles and ovals the recording keeps the width and height in x2 and y2.
  auto g = Paint();
  const auto goal = g->FindString("Your goal: Use the mouse to pop balloons as quickly as you can");
  ASSERT_TRUE(goal.has_value());
  EXPECT_EQ(goal->y1, 22);
  EXPECT_EQ(goal->state.color, kBlack);
  bool instructions = false;
  for (const DrawCall& c : g->CallsOf(DrawOp::String))
    instructions |= c.x1 == 10 && c.y1 == 52 && c.text.rfind("After you click Play", 0) == 0;
  EXPECT_TRUE(instructions);
  bool panel = false, balloon = false;
  for (const DrawCall& c : g->Calls()) {
    // The sky panel starts at gXpixel (154) and is 331 × 146; the preview balloon is a 31-pixel
    // disc at (364, 170).
    panel |= c.op == DrawOp::FillRect && c.x1 == 154 && c.y1 == 120 && c.x2 == 331 && c.y2 == 146 &&
             c.state.color == kSky;
    balloon |= c.op == DrawOp::FillOval && c.x1 == 364 && c.y1 == 170 && c.x2 == 31 && c.y2 == 31 &&
               c.state.color == kBalloon;
  }
  EXPECT_TRUE(panel);
  EXPECT_TRUE(balloon);
}

// The sky always comes first, filling 640 × 306, then the balloon as a disc of diameter gM at
// (gLeft, gTop). The move number is drawn only while the diameter is at least 16, so it vanishes
// late in a shrink.
TEST_F(EvasiveBalloonsTest, TheGameShowsTheSkyAndTheBalloonWithItsNumberWhileLarge) {
  gWindow = 2;
  gLeft = 100;
  gTop = 60;
  gMoves = 12;
  for (const auto& [diameter, numbered] :
       std::vector<std::pair<Integer, bool>>{{32, true}, {44, true}, {16, true}, {15, false}}) {
    gM = diameter;
    auto g = Paint();
    const std::vector<DrawCall>& calls = g->Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, DrawOp::FillRect);
    EXPECT_EQ(calls[0].state.color, kSky);
    EXPECT_EQ(calls[0].x2, 640);
    EXPECT_EQ(calls[0].y2, 306);
    EXPECT_EQ(calls[1].op, DrawOp::FillOval);
    EXPECT_EQ(calls[1].state.color, kBalloon);
    EXPECT_EQ(std::vector<Integer>({calls[1].x1, calls[1].y1, calls[1].x2, calls[1].y2}),
              std::vector<Integer>({100, 60, diameter, diameter}));
    const auto number = g->FindString("12");
    ASSERT_EQ(number.has_value(), numbered) << "diameter " << diameter;
    if (numbered) {
      // "12" is 14 pixels wide: centred in the square, its baseline half the
      // diameter and 6 pixels below the top.
      EXPECT_EQ(number->x1, 100 + platform::Round((diameter - 14) / 2.0));
      // With diameter 32 the number starts at 100 + round(9) = 109, on baseline 60 + round(22) =
      // 82.
      EXPECT_EQ(number->y1, 60 + platform::Round((diameter + 12) / 2.0));
      EXPECT_EQ(number->state.color, kBlack);
      EXPECT_EQ(number->state.size, 12);
    }
  }
}

// Balloons 1–10 fill the left block and 11–20 the right, each row giving size, speed and time.
// Values are shown divided by 100 with two decimals, so size 15 reads "0.15", speed 110 "1.10" and
// time 1001 "10.01".
TEST_F(EvasiveBalloonsTest, TheTableShowsSizeSpeedAndTimeInTwoBlocks) {
  gWindow = 3;
  for (Integer i = 1; i <= 20; ++i) {
    gPopulation(i) = 100 + 10 * i;
    gPopulation(20 + i) = 15;
    gPopulation(40 + i) = 1000 + i;
  }
  gPopulation(61) = 77777;  // not part of the table
  auto g = Paint();
  // Headings right-aligned at 145, 205, 265 and 360, 420, 480 on baseline 105.
  const std::vector<std::pair<String, Integer>> headings = {
      {"Size", 145}, {"Speed", 205}, {"Time", 265}, {"Size", 360}, {"Speed", 420}, {"Time", 480}};
  std::vector<std::pair<String, Integer>> drawn;
  for (const DrawCall& c : g->CallsOf(DrawOp::String))
    if (c.y1 == 105) drawn.push_back({c.text, c.x1 + 7 * static_cast<Integer>(c.text.size())});
  EXPECT_EQ(drawn, headings);

  auto at = [&](const String& text) {
    const auto c = g->FindString(text);
    return c ? std::pair<Integer, Integer>{c->x1 + 7 * static_cast<Integer>(text.size()), c->y1}
             : std::pair<Integer, Integer>{-1, -1};
  };
  EXPECT_EQ(at("1.10"), (std::pair<Integer, Integer>{205, 121}));   // speed of balloon 1
  EXPECT_EQ(at("10.01"), (std::pair<Integer, Integer>{265, 121}));  // time of balloon 1
  // Rows are 16 pixels apart: balloon 10 sits 9 rows below balloon 1, at 121 + 144 = 265.
  EXPECT_EQ(at("10.10"), (std::pair<Integer, Integer>{265, 265}));  // time of balloon 10
  EXPECT_EQ(at("2.10"), (std::pair<Integer, Integer>{420, 121}));   // speed of balloon 11
  EXPECT_EQ(at("3.00"), (std::pair<Integer, Integer>{420, 265}));   // speed of balloon 20
  EXPECT_EQ(at("10.11"), (std::pair<Integer, Integer>{480, 121}));  // time of balloon 11
  EXPECT_EQ(at("0.15"), (std::pair<Integer, Integer>{145, 121}));
  // Only entries 1–60 belong to the table, so entry 61 must not be drawn.
  EXPECT_FALSE(g->FindString("777.77").has_value());
}

}  // namespace
}  // namespace quillomat
