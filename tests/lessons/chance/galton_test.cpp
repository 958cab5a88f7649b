/*
 * Checks the Galton apparatus lesson. A run drops balls one at a time through twelve rows of 78
 * pegs into 13 bins; each bounce takes one draw, and a draw below 0.5 sends the ball left, any
 * other right. The run moves by galtonStep, called directly here or by the window's timer action,
 * which takes kGaltonStepsPerTick steps only when the fake clock has moved. The tests script the
 * draws, read the state left in gGaltonRun and the lesson globals, record paintGalton with
 * six-pixel characters, and compare screenshots. The run ends when a bin receives its 102nd ball;
 * the button then reads Another and input works again.
 */
#include "lessons/chance/galton.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "screens/help_about.h"
#include "screens/help_text.h"
#include "shell/menu_bar.h"
#include "state/state.h"
#include "support/keyboard.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingGraphics;

// Colours as paintGalton uses them: black balls, blue pegs and walls, a red curve, and kField for
// the background that shows where a ball has moved from.
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);
constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
constexpr platform::Color kRed = platform::RGB(237, 23, 31);
constexpr platform::Color kField = platform::RGB(204, 199, 194);

// Draws that send the ball left (below 0.5) or right.
constexpr Double kLeft = 0.2;
constexpr Double kRight = 0.7;

// Twelve bounces of one ball, `rights` of them to the right, the rights first.
std::vector<Double> Ball(Integer rights) {
  std::vector<Double> draws;
  // Rightward draws come first, so Ball(6) bounces right six times and then left six times. The
  // bin depends only on the count of rightward bounces.
  for (Integer i = 0; i < 12; ++i)
    draws.push_back(i < rights ? kRight : kLeft);
  return draws;
}

// The draws of `balls` balls that bounce alike.
std::vector<Double> Repeated(Integer balls, const std::vector<Double>& ball) {
  std::vector<Double> draws;
  for (Integer i = 0; i < balls; ++i)
    draws.insert(draws.end(), ball.begin(), ball.end());
  return draws;
}

class GaltonTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(5);
    SkipSplash();
    ASSERT_TRUE(Choose("UncertaintyGaltonsApparatus"));
  }

  void PressPlay() { Window().PlayButton().Press(); }

  // From the introduction to the run's first moment: empty bins, the first
  // ball placed, no step taken yet.
  void StartRun() {
    PressPlay();
    // The press on Okay leads to the theory screen, whose button reads Start; the second press
    // begins the run.
    ASSERT_EQ(Window().PlayButton().Caption(), "Start");
    PressPlay();
    ASSERT_TRUE(galtonRunning());
  }

  // One timer tick `ticks` ticks after the last.
  void Tick(Integer ticks = 1) {
    // The timer action steps only when the clock has moved, so the clock is advanced first.
    clock_.Advance(ticks);
    Window().splashTimer_Action();
  }

  // Takes steps while the run goes on and `more` holds; returns the steps taken.
  template <typename More>
  Integer StepWhile(More more) {
    Integer steps = 0;
    // galtonRunning is checked first, so `more` is never asked after the run ends and no caller
    // can step past it.
    while (galtonRunning() && more()) {
      galtonStep();
      ++steps;
    }
    return steps;
  }
  // Steps to the end of the current ball: until the next ball shows at the top,
  // or the run ends.
  void FinishBall() {
    // The first loop runs the ball through its fall until it is Settling. The second ends when the
    // next ball starts falling, or when the run ends.
    StepWhile([] { return gGaltonRun.phase != GaltonPhase::Settling; });
    StepWhile([] { return gGaltonRun.phase == GaltonPhase::Settling; });
  }

  Integer Balls() const {
    Integer balls = 0;
    // Bins 1 to 14 are summed although balls only reach 1 to 13; bin 14 is checked below to stay
    // empty.
    for (Integer bin = 1; bin <= 14; ++bin)
      balls += gPopulation(bin);
    return balls;
  }

  // The screen painted into a recording surface.
  static std::unique_ptr<RecordingGraphics> Paint() {
    // Six pixels per character, so text widths in the log are fixed.
    auto g = std::make_unique<RecordingGraphics>(RecordingGraphics::FixedWidth(6));
    paintGalton(*g);
    return g;
  }

  static platform::Color PixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return platform::RGB(c.red(), c.green(), c.blue());
  }
};

// ---- The ball's path ------------------------------------------------------------

// The gTop at which each bounce of the current ball happens (the step that
// draws a random number), up to the ball's landing.
std::vector<Integer> BounceTops(const platform::ScriptedRandom& draws) {
  // Used counts the draws taken so far, so a step that raised it was a bounce.
  const auto drawsUsed = [&draws] { return static_cast<Integer>(draws.Used()); };
  std::vector<Integer> tops;
  // Stops once the ball reaches the last row's line. With gM at 4 and gDY at 197, gTop may go up
  // to 196.
  while (galtonRunning() && gGaltonRun.phase == GaltonPhase::Falling && gTop + gM / 2 <= gDY + 1) {
    const Integer top = gTop;
    const Integer before = drawsUsed();
    galtonStep();
    if (drawsUsed() > before) tops.push_back(top);
  }
  return tops;
}

TEST_F(GaltonTest, TheFirstBallOfARunTurnsTwoPixelsHigherThanEveryLaterOne) {
  platform::ScriptedRandom draws(Repeated(3, Ball(6)));
  platform::SetRandomSource(&draws);
  StartRun();
  // The first ball's first gap is 12 pixels, and after it come eleven gaps of 17. Later balls have
  // a first gap of 14.
  EXPECT_EQ(BounceTops(draws),
            (std::vector<Integer>{2, 14, 31, 48, 65, 82, 99, 116, 133, 150, 167, 184}));
  FinishBall();
  for (int ball = 2; ball <= 3; ++ball) {
    SCOPED_TRACE(ball);
    EXPECT_EQ(BounceTops(draws),
              (std::vector<Integer>{2, 16, 33, 50, 67, 84, 101, 118, 135, 152, 169, 186}));
    EXPECT_EQ(gTop, 197) << "the ball falls to the last row's line and lands";
    FinishBall();
  }
  // 36 = 3 balls × 12 bounces.
  EXPECT_EQ(draws.Used(), 36u) << "one draw per bounce, none elsewhere";
}

TEST_F(GaltonTest, ABouncedBallShowsAgainAtItsNextStepThreePixelsLowerAndToTheSide) {
  platform::ScriptedRandom draws({kLeft, kRight, kRight});
  platform::SetRandomSource(&draws);
  StartRun();
  EXPECT_FALSE(gGaltonRun.ballShown) << "nothing draws the first ball at the top";
  // 78 pegs are 1 + 2 + … + 12, one more in each row, and no ball oval is among the ovals.
  EXPECT_EQ(Paint()->CallsOf(DrawOp::FillOval).size(), 78u) << "the pegs alone";

  galtonStep();  // the first bounce, at once
  EXPECT_FALSE(gGaltonRun.ballShown);
  // The ball shows one step after its bounce, at 311, 5. That is left of its start at 318, 2, as
  // the left draw sends it.
  galtonStep();
  EXPECT_TRUE(gGaltonRun.ballShown);
  EXPECT_EQ(gLagX, 311);
  EXPECT_EQ(gLagY, 5);

  StepWhile([] { return gTop < 14; });  // the fall to the second row
  // Where the ball showed before the second bounce, so the move can be measured from it.
  const Integer shownX = gLagX, shownY = gLagY;
  galtonStep();  // the second bounce: to the right
  EXPECT_FALSE(gGaltonRun.ballShown);
  for (const DrawCall& c : Paint()->CallsOf(DrawOp::FillOval))
    EXPECT_EQ(c.state.color, kBlue) << "no ball on the screen during a bounce";
  galtonStep();
  EXPECT_TRUE(gGaltonRun.ballShown);
  EXPECT_EQ(gLagY - shownY, 3);
  EXPECT_EQ(gLagX - shownX, 9) << "3115 to 3200 tenths: 311 to 320";

  // A later ball shows at the top as soon as the one before has settled.
  FinishBall();
  EXPECT_EQ(gGaltonRun.phase, GaltonPhase::Falling);
  EXPECT_TRUE(gGaltonRun.ballShown);
  // 318, 2 is where each ball starts: the gLeft and gTop that the Start press sets.
  EXPECT_EQ(gLagX, 318);
  EXPECT_EQ(gLagY, 2);
}

struct PathCase {
  const char* name;
  std::vector<Double> draws;
  Integer rights;
  friend void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }
};

class GaltonPath : public GaltonTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(GaltonPath, TheBinCountsTheRightwardBouncesPlusOne) {
  const PathCase c = GetParam();
  platform::ScriptedRandom draws(c.draws);
  platform::SetRandomSource(&draws);
  StartRun();
  StepWhile([] { return gGaltonRun.phase == GaltonPhase::Falling; });
  EXPECT_EQ(draws.Used(), 12u);
  // Each rightward bounce moves the ball one bin over, so Ball(0) lands in bin 1 and Ball(12) in
  // bin 13.
  const Integer bin = c.rights + 1;
  EXPECT_EQ(gGaltonRun.bin, bin);
  EXPECT_EQ(gPopulation(bin), 1);
  EXPECT_EQ(Balls(), 1);
  // Bins are 17 pixels apart from 211, so bin 13 begins at 211 + 17 × 12 = 415.
  EXPECT_EQ(gLeft, 211 + 17 * c.rights) << "the first place of the bin, as the run counts it";
  EXPECT_EQ(gTop, 199);
  // Steps while the ball is above its rest line; for the first ball in a bin, that line is the
  // floor row at y 301.
  StepWhile([] { return gGaltonRun.restLine > gTop + gM / 2; });
  EXPECT_EQ(gLagY, 301) << "the first ball rests on the floor";
}

INSTANTIATE_TEST_SUITE_P(Paths, GaltonPath,
                         ::testing::Values(PathCase{"AllLeft", Ball(0), 0},
                                           PathCase{"AllRight", Ball(12), 12},
                                           PathCase{"OneRightFirst", Ball(1), 1},
                                           PathCase{"OneRightLast",
                                                    {kLeft, kLeft, kLeft, kLeft, kLeft, kLeft,
                                                     kLeft, kLeft, kLeft, kLeft, kLeft, kRight},
                                                    1},
                                           PathCase{"Alternating",
                                                    {kRight, kLeft, kRight, kLeft, kRight, kLeft,
                                                     kRight, kLeft, kRight, kLeft, kRight, kLeft},
                                                    6},
                                           // A draw of exactly 0.5 goes right.
                                           PathCase{"Halves", std::vector<Double>(12, 0.5), 12},
                                           PathCase{"ElevenRights", Ball(11), 11}),
                         [](const ::testing::TestParamInfo<PathCase>& info) {
                           return info.param.name;
                         });

TEST_F(GaltonTest, BallsStackFourToARowFromTheLeftAndAFullRowLiftsTheNext) {
  platform::ScriptedRandom draws(Ball(0));
  platform::SetRandomSource(&draws);
  StartRun();
  // Resting place of the nth ball in bin 1, as the run stacks it.
  const std::vector<std::pair<Integer, Integer>> expected = {{211, 301}, {215, 301}, {219, 301},
                                                             {223, 301}, {211, 297}, {215, 297}};
  // Four balls 4 pixels apart fill a row from the left, and the next row starts 4 pixels higher.
  for (std::size_t n = 0; n < expected.size(); ++n) {
    StepWhile([] { return gGaltonRun.phase != GaltonPhase::Settling; });
    // Settling, up to the step that ends the ball.
    StepWhile([] { return gGaltonRun.restLine > gTop + gM / 2; });
    EXPECT_EQ(std::make_pair(gLagX, gLagY), expected[n]) << "ball " << n + 1;
    EXPECT_EQ(gPopulation(1), static_cast<Integer>(n) + 1);
    // One more step ends this ball and starts the next, so the run goes on.
    galtonStep();
    ASSERT_TRUE(galtonRunning());
  }
  // The paint draws the settled balls where the run left them while the run goes on.
  auto log = Paint();
  for (const auto& [x, y] : expected) {
    bool found = false;
    for (const DrawCall& c : log->CallsOf(DrawOp::FillOval))
      found = found || (c.x1 == x && c.y1 == y && c.state.color == kBlack);
    EXPECT_TRUE(found) << x << "," << y;
  }
}

TEST_F(GaltonTest, A101stBallStopsNothingAndTheRunEndsExactlyOnABins102ndBall) {
  // 101 balls into bin 13, then every ball into bin 1: bin 13 stays at 101.
  std::vector<Double> script = Repeated(101, Ball(12));
  const std::vector<Double> leftBalls = Repeated(102, Ball(0));
  script.insert(script.end(), leftBalls.begin(), leftBalls.end());
  platform::ScriptedRandom draws(script);
  platform::SetRandomSource(&draws);
  StartRun();

  // Each FinishBall call finishes one ball, so these loops count balls into their bins.
  while (gPopulation(13) < 101)
    FinishBall();
  EXPECT_TRUE(galtonRunning());
  while (gPopulation(1) < 101)
    FinishBall();
  EXPECT_TRUE(galtonRunning()) << "a bin's 101st ball does not end the run";
  EXPECT_FALSE(Window().PlayButton().Visible());

  // Cleared first, so that the last repaint request can be read as the run's final one.
  Window().ClearRepaintRequests();
  FinishBall();
  EXPECT_FALSE(galtonRunning());
  EXPECT_EQ(gPopulation(1), 102);
  EXPECT_EQ(gPopulation(13), 101);
  EXPECT_EQ(Balls(), 203);
  EXPECT_EQ(gPopulation(14), 0);
  // 102 balls at four to a row end in row 26, which holds two balls at 301 - 4 × 25 = 201.
  EXPECT_EQ(gTop, 201) << "the 102nd ball rests at the top of the walls";
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
  EXPECT_TRUE(Window().PlayButton().Visible());
  EXPECT_EQ(Window().RepaintRequests().back(), Window().ContentRect());
  // Timer mode 0 after the run, against 2 while it runs.
  EXPECT_EQ(Window().splashTimer().Mode(), 0);
  EXPECT_TRUE(MenuBar1().Enabled());
  // Every bounce of every ball took exactly one draw: 12 × 203.
  EXPECT_EQ(draws.Used(), 12u * 203u);
}

// ---- The run on the clock -----------------------------------------------------

TEST_F(GaltonTest, TheClockPacesTheRunAndEachTickRepaintsOnlyWhatMoved) {
  StartRun();
  EXPECT_EQ(Window().splashTimer().Mode(), 2);
  Window().ClearRepaintRequests();
  // The clock has not moved since StartRun, so the timer action does nothing.
  Window().splashTimer_Action();
  EXPECT_EQ(gGaltonRun.steps, 0) << "no step before the clock moves";
  EXPECT_TRUE(Window().RepaintRequests().empty());

  Tick();
  EXPECT_EQ(gGaltonRun.steps, kGaltonStepsPerTick);
  // Two bounces and fourteen pixels of fall: the ball shows at y 20.
  EXPECT_EQ(gLagY, 20);
  ASSERT_EQ(Window().RepaintRequests().size(), 1u);
  const platform::Rect area = Window().RepaintRequests()[0];
  // The repaint covers the ball's path from its start near y 2 down past its shown place at 20, to
  // y 24.
  EXPECT_LE(area.top, 2);
  EXPECT_EQ(area.top + area.height, 24);
  EXPECT_LT(area.width, 40) << "a narrow area round the ball's path, not the window";

  // The same tick again, and a timer that fires several times a tick: no step.
  Window().splashTimer_Action();
  EXPECT_EQ(gGaltonRun.steps, kGaltonStepsPerTick);

  // Ticks 2 to 60, one per call, each taking the same number of steps.
  for (Integer tick = 2; tick <= 60; ++tick)
    Tick();
  EXPECT_EQ(gGaltonRun.steps, 60 * kGaltonStepsPerTick) << "a second of the run";
}

TEST_F(GaltonTest, AStallDelaysTheRunInsteadOfDroppingBallsUnseen) {
  StartRun();
  for (Integer tick = 1; tick <= 1800; ++tick)
    Tick();
  const Integer steps = gGaltonRun.steps, balls = Balls();
  ASSERT_GT(balls, 0);

  // Five seconds without a frame, then one: it takes one tick's steps, not the
  // 300 ticks' worth, so no ball lands in a bin that nobody saw fall.
  Window().ClearRepaintRequests();
  Tick(300);
  EXPECT_EQ(gGaltonRun.steps, steps + kGaltonStepsPerTick);
  EXPECT_LE(Balls(), balls + 1);
  EXPECT_EQ(Window().RepaintRequests().size(), 1u);

  // The run then goes on at its usual pace from where it stood.
  Tick();
  EXPECT_EQ(gGaltonRun.steps, steps + 2 * kGaltonStepsPerTick);
}

TEST_F(GaltonTest, TheFakeClockDrivesAWholeRunToTheCurveWhileNoInputActs) {
  StartRun();
  Integer ticks = 0;
  // The cap on ticks keeps a run that never ends from hanging the test.
  while (galtonRunning() && ticks < 20000) {
    Tick();
    ++ticks;
    if (ticks % 60 == 0) Window().Flush();
    if (ticks == 600) {
      // Ten seconds in: no menu item, click, key or Return leaves the run.
      const Integer steps = gGaltonRun.steps, balls = Balls();
      EXPECT_FALSE(MenuBar1().Enabled());
      for (platform::MenuItem* item : MenuBar1().Items()) {
        if (item->Role() != platform::MenuRole::Separator) {
          // Every item except separators refuses to be chosen while the run goes on.
          EXPECT_FALSE(Choose(item->Name())) << item->Name();
        }
      }
      QTest::mouseClick(Window().ContentWidget(), Qt::LeftButton, {}, QPoint(320, 150));
      QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
      QTest::keyClick(Window().ContentWidget(), Qt::Key_Space);
      // Space on the hidden button, which keeps the focus after a click on "Start".
      QTest::keyClick(Window().PlayButton().Widget(), Qt::Key_Space);
      EXPECT_EQ(gResult, kGaltonScreen);
      EXPECT_EQ(Window().Title(), "Galton's Apparatus");
      EXPECT_EQ(gGaltonRun.steps, steps);
      EXPECT_EQ(Balls(), balls);
      EXPECT_FALSE(Window().PlayButton().Visible());
      EXPECT_EQ(Window().splashTimer().Mode(), 2);
    }
  }
  ASSERT_FALSE(galtonRunning());
  // Between one and three minutes at 60 ticks a second.
  EXPECT_GT(ticks, 60 * 60);
  EXPECT_LT(ticks, 180 * 60);
  Integer fullest = 0;
  for (Integer bin = 1; bin <= 13; ++bin)
    fullest = std::max(fullest, gPopulation(bin));
  // The run ends on some bin's 102nd ball, so the fullest bin holds exactly 102.
  EXPECT_EQ(fullest, 102);
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
  EXPECT_TRUE(Window().PlayButton().Visible());
  EXPECT_TRUE(MenuBar1().Enabled());
  EXPECT_EQ(Window().splashTimer().Mode(), 0);

  // The timer's later ticks (if any arrive) change nothing.
  const Integer balls = Balls();
  Tick(100);
  EXPECT_EQ(Balls(), balls);
}

TEST_F(GaltonTest, TheBallsOldPlaceShowsTheFieldPixelForPixel) {
  StartRun();
  Tick();
  ASSERT_TRUE(gGaltonRun.ballShown);
  const Integer oldX = gLagX, oldY = gLagY;
  QImage before = Screenshot();
  // x + 1, y + 1 lies inside the ball's oval.
  EXPECT_EQ(PixelAt(before, static_cast<int>(oldX + 1), static_cast<int>(oldY + 1)), kBlack);

  Tick();
  ASSERT_TRUE(gGaltonRun.ballShown);
  ASSERT_GE(gLagY, oldY + gM) << "the ball has left its old place";
  const QImage after = Screenshot();
  // Every pixel of the old square, gM wide and high from its corner, now shows the field colour.
  for (Integer y = oldY; y < oldY + gM; ++y)
    for (Integer x = oldX; x < oldX + gM; ++x)
      EXPECT_EQ(PixelAt(after, static_cast<int>(x), static_cast<int>(y)), kField)
          << "at " << x << "," << y;
  EXPECT_EQ(PixelAt(after, static_cast<int>(gLagX + 1), static_cast<int>(gLagY + 1)), kBlack);
}

// ---- Steps, screens and help ----------------------------------------------------

TEST_F(GaltonTest, EachStepLeavesTheStateItsScreenNeeds) {
  auto& play = Window().PlayButton();
  // Checks the lesson screen, gWindow, gType and the Play button's caption and visibility
  // together.
  auto expect = [&](Integer window, Integer type, const char* caption, bool shown) {
    EXPECT_EQ(gResult, kGaltonScreen);
    EXPECT_EQ(gWindow, window);
    EXPECT_EQ(gType, type);
    EXPECT_EQ(play.Caption(), caption);
    EXPECT_EQ(play.Visible(), shown);
  };
  EXPECT_EQ(Window().Title(), "Galton's Apparatus");
  EXPECT_EQ(gXpixel, 320);
  EXPECT_EQ(play.Left(), 570);
  EXPECT_EQ(play.Width(), 60);
  EXPECT_EQ(gM, 4);
  EXPECT_EQ(gN, 4);
  EXPECT_EQ(gLeft, 318);
  EXPECT_EQ(gTop, 2);
  expect(1, 0, "Okay", true);

  // "Okay" frames the curve the same way whatever ran before.
  gGraphLeft(3) = 1, gMaxPlotY(3) = 99, gXaxis = 3, gMajorXMarks(3) = 5, gGraphTitle(3) = "t";
  Window().ClearRepaintRequests();
  PressPlay();
  expect(2, 0, "Start", true);
  EXPECT_EQ(Window().RepaintRequests(), std::vector<platform::Rect>{Window().ContentRect()});
  EXPECT_EQ(gGraphLeft(3), 178);
  EXPECT_EQ(gGraphRight(3), 462);
  EXPECT_EQ(gGraphTop(3), 183);
  EXPECT_EQ(gGraphBottom(3), 325);
  EXPECT_EQ(gXaxis, 40);
  EXPECT_EQ(gYaxis, 20);
  EXPECT_EQ(gMinPlotX(3), 0.0);
  EXPECT_EQ(gMaxPlotX(3), 12.0);
  EXPECT_EQ(gMinPlotY(3), 0.0);
  EXPECT_EQ(gMaxPlotY(3), 0.23033);
  EXPECT_EQ(gMajorXMarks(3), 0);
  EXPECT_EQ(gChartType(2, 3), 2);
  EXPECT_EQ(gGraphTitle(3), "");

  for (Integer bin = 1; bin <= 14; ++bin)
    gPopulation(bin) = 50;  // another lesson's data
  Window().ClearRepaintRequests();
  PressPlay();
  expect(3, 1, "Start", false);
  EXPECT_EQ(Window().RepaintRequests(), std::vector<platform::Rect>{Window().ContentRect()});
  EXPECT_EQ(Balls(), 0);
  // Twelve fair bounces give mean 12 × 0.5 = 6 and variance 12 × 0.25 = 3.
  EXPECT_EQ(gMean, 6.0);
  EXPECT_DOUBLE_EQ(gSD * gSD, 3.0);
  // The curve's 100th point sits at 12, the right end of the 0-to-12 axis that Okay set.
  EXPECT_EQ(gXToGraph(100, 3), 12.0);
  EXPECT_EQ(gLeft, 318);
  EXPECT_EQ(gTop, 2);
  EXPECT_EQ(gLagX, 318);
  EXPECT_EQ(gLagY, 2);
  EXPECT_EQ(gDX, 3200);
  EXPECT_EQ(gDY, 197);
  EXPECT_EQ(gK, 3);
  EXPECT_EQ(gGaltonRun.origin, 210);

  while (galtonRunning())
    galtonStep();
  expect(3, 1, "Another", true);

  // Another goes back to the introduction without starting a run.
  PressPlay();
  expect(1, 0, "Okay", true);
  EXPECT_FALSE(galtonRunning());
}

TEST_F(GaltonTest, ReturnActsLikeTheButtonAndChoosingTheLessonAgainStartsOver) {
  // Return on screen 1 acts as a press on Okay.
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(gWindow, 2);
  ASSERT_TRUE(Choose("UncertaintyGaltonsApparatus"));
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(Window().PlayButton().Caption(), "Okay");

  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  ASSERT_TRUE(galtonRunning());
  while (galtonRunning())
    galtonStep();
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(gWindow, 1) << "Return on \"Another\" starts again";
  EXPECT_GT(Balls(), 0) << "the counts stay until the next \"Start\"";
  EXPECT_FALSE(Paint()->Calls().empty());
  for (const DrawCall& c : Paint()->CallsOf(DrawOp::FillOval))
    EXPECT_EQ(c.state.color, kBlue) << "screen 1 shows pegs but no balls";
}

TEST_F(GaltonTest, AnAltDuringTheRunLeavesTheMenusAnsweringTheKeyboardAfterIt) {
  QWidget* frame = Window().TopLevelWidget();
  // The frame's menu bar, needed to check that the menus open after the run.
  QMenuBar* menuBar = testing::ActivateWithMenuBar(frame);
  ASSERT_NE(menuBar, nullptr);

  StartRun();
  Tick();
  // The user reaches for a menu while the balls drop, and gives up.
  for (Qt::Key key : {Qt::Key_Alt, Qt::Key_Return, Qt::Key_Escape})
    QTest::keyClick(frame, key);
  ASSERT_TRUE(galtonRunning());
  StepWhile([] { return true; });
  ASSERT_FALSE(galtonRunning());
  const QImage picture = Screenshot();
  const Integer balls = Balls();

  // After the run the menus answer Alt and Return as on any other screen;
  // "Another" is not pressed.
  ASSERT_TRUE(testing::AltThenReturnOpensAMenu(frame, menuBar));
  EXPECT_EQ(gResult, kGaltonScreen);
  EXPECT_EQ(gWindow, 3);
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
  EXPECT_EQ(Balls(), balls);
  EXPECT_EQ(Screenshot(), picture) << "the run's picture stays";
}

struct ApparatusCase {
  const char* name;
  Integer window;
  // The middles of the top peg and of the last row's first and last pegs, the x of the outer
  // walls, and the top of the walls.
  Integer topPegY, lastRowY, lastRowLeft, lastRowRight;
  Integer wallLeft, wallRight, wallTop;
  friend void PrintTo(const ApparatusCase& c, std::ostream* os) { *os << c.name; }
};

class GaltonApparatus : public GaltonTest, public ::testing::WithParamInterface<ApparatusCase> {};

TEST_P(GaltonApparatus, PegsWallsAndFloorLieWhereTheTableSays) {
  const ApparatusCase c = GetParam();
  // Screen 2 is one press away, and screen 3 is two.
  if (c.window >= 2) PressPlay();
  if (c.window == 3) PressPlay();
  auto log = Paint();
  std::vector<DrawCall> pegs;
  for (const DrawCall& call : log->CallsOf(DrawOp::FillOval))
    if (call.state.color == kBlue) pegs.push_back(call);
  ASSERT_EQ(pegs.size(), 78u);
  // The peg's middle is 2 pixels right of and below its oval's corner.
  EXPECT_EQ(pegs[0].x1 + 2, 320);
  EXPECT_EQ(pegs[0].y1 + 2, c.topPegY);
  // Pegs are listed row by row, so index 66, which is 1 + … + 11, is the first peg of the twelfth
  // row and index 77 its last.
  EXPECT_EQ(pegs[66].y1 + 2, c.lastRowY);
  EXPECT_EQ(pegs[66].x1 + 2, c.lastRowLeft);
  EXPECT_EQ(pegs[77].x1 + 2, c.lastRowRight);
  for (const DrawCall& peg : pegs) {
    // x2 and y2 hold 4 for every peg, the size of its oval.
    EXPECT_EQ(peg.x2, 4);
    EXPECT_EQ(peg.y2, 4);
  }

  std::vector<DrawCall> walls, floors;
  for (const DrawCall& line : log->CallsOf(DrawOp::Line)) {
    // Only blue lines count: vertical ones are bin walls, and any other is the floor.
    if (line.state.color != kBlue) continue;
    (line.x1 == line.x2 ? walls : floors).push_back(line);
  }
  ASSERT_EQ(walls.size(), 14u);
  EXPECT_EQ(walls.front().x1, c.wallLeft);
  EXPECT_EQ(walls.back().x1, c.wallRight);
  // Walls are evenly spaced: (372 - 268) / 13 = 8 on the small apparatus and (430 - 209) / 13 = 17
  // on the large one.
  const Integer spacing = (c.wallRight - c.wallLeft) / 13;
  for (std::size_t j = 0; j < walls.size(); ++j) {
    EXPECT_EQ(walls[j].x1, c.wallLeft + spacing * static_cast<Integer>(j));
    EXPECT_EQ(walls[j].y1, c.wallTop);
    EXPECT_EQ(walls[j].y2, 305);
  }
  ASSERT_EQ(floors.size(), 1u);
  EXPECT_EQ(floors[0].x1, c.wallLeft);
  EXPECT_EQ(floors[0].x2, c.wallRight);
  EXPECT_EQ(floors[0].y1, 305);
  EXPECT_EQ(floors[0].y2, 305);
}

// Screens 1 and 2 draw the same small apparatus under their text; screen 3 draws the large one.
INSTANTIATE_TEST_SUITE_P(
    Screens, GaltonApparatus,
    ::testing::Values(ApparatusCase{"SmallOnTheIntroduction", 1, 200, 288, 276, 364, 268, 372, 294},
                      ApparatusCase{"SmallOnTheTheory", 2, 200, 288, 276, 364, 268, 372, 294},
                      ApparatusCase{"LargeOnTheRun", 3, 10, 197, 227, 414, 209, 430, 203}),
    [](const ::testing::TestParamInfo<ApparatusCase>& info) { return info.param.name; });

TEST_F(GaltonTest, TextScreensShowTheirParagraphsAboveTheSmallApparatus) {
  auto intro = Paint();
  ASSERT_TRUE(intro->FindString(
      "Your goal: anticipate the results when balls drop through the apparatus below"));
  EXPECT_EQ(
      intro
          ->FindString("Your goal: anticipate the results when balls drop through the apparatus "
                       "below")
          ->y1,
      22);
  // A blue band 640 by 34 from the top-left corner.
  EXPECT_TRUE(std::any_of(intro->Calls().begin(), intro->Calls().end(), [](const DrawCall& c) {
    return c.op == DrawOp::FillRect && c.x1 == 0 && c.y1 == 0 && c.x2 == 640 && c.y2 == 34 &&
           c.state.color == kBlue;
  })) << "the goal banner";

  // Each screen's texts: the first baseline, the line step, and the first words
  // of each paragraph; every line ends above the pegs (top peg row at 198).
  std::vector<DrawCall> introLines;
  // Only strings below the banner count as the introduction's paragraph lines.
  for (const DrawCall& c : intro->CallsOf(DrawOp::String))
    if (c.y1 > 34) introLines.push_back(c);
  PressPlay();
  auto theory = Paint();
  const std::vector<DrawCall> theoryLines = theory->CallsOf(DrawOp::String);

  struct Expected {
    const std::vector<DrawCall>& lines;
    Integer first, step;
    const char* firstWords;
    const char* secondWords;
  };
  for (const Expected& e :
       {Expected{introLines, 52, 19, "The scientist after whom",
                 "Although we do not know where a ball will end up"},
        Expected{theoryLines, 22, 20, "The ball's final location is the cumulative result",
                 "Although we are adding the results of only twelve bounces"}}) {
    ASSERT_GE(e.lines.size(), 4u);
    EXPECT_EQ(e.lines[0].y1, e.first);
    EXPECT_EQ(e.lines[0].x1, 10);
    EXPECT_EQ(e.lines[0].text.rfind(e.firstWords, 0), 0u) << e.lines[0].text;
    bool secondFound = false;
    for (std::size_t i = 1; i < e.lines.size(); ++i) {
      // Every line, the paragraph break included, sits one step below the line before it.
      EXPECT_EQ(e.lines[i].y1 - e.lines[i - 1].y1, e.step) << e.lines[i].text;
      if (e.lines[i].text.rfind(e.secondWords, 0) == 0) {
        secondFound = true;
        EXPECT_EQ(e.lines[i].x1, 25) << "the second paragraph is indented";
      } else {
        EXPECT_EQ(e.lines[i].x1, 10) << e.lines[i].text;
      }
    }
    EXPECT_TRUE(secondFound) << e.secondWords;
    EXPECT_LT(e.lines.back().y1, 194) << "the text stays clear of the pegs";
  }
  EXPECT_EQ(theory->CallsOf(DrawOp::FillRect).size(), 0u) << "no banner on the theory screen";
}

TEST_F(GaltonTest, AfterTheRunTheCurveLiesOverTheBallsAndUnderTheApparatus) {
  StartRun();
  auto start = Paint();
  ASSERT_FALSE(start->Calls().empty());
  // The first call fills the field, 640 by 306, so everything after it is drawn over the field.
  const DrawCall field = start->Calls()[0];
  EXPECT_EQ(field.op, DrawOp::FillRect);
  EXPECT_EQ(field.state.color, kField);
  EXPECT_EQ(field.x2, 640);
  EXPECT_EQ(field.y2, 306);
  for (const DrawCall& c : start->Calls())
    EXPECT_NE(c.state.color, kRed) << "no curve before the run ends";

  while (galtonRunning())
    galtonStep();
  auto log = Paint();
  const auto& calls = log->Calls();
  Integer left = 10000, right = -1, top = 10000, lastBall = -1, firstCurve = -1, lastCurve = -1,
          firstPeg = -1, lastY = 0;
  // Walks the calls in order, noting the last ball, the first peg, and the curve's first and last
  // segments and its bounds.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    const auto at = static_cast<Integer>(i);
    if (c.op == DrawOp::FillOval && c.state.color == kBlack) lastBall = at;
    if (c.op == DrawOp::FillOval && c.state.color == kBlue && firstPeg < 0) firstPeg = at;
    if (c.op != DrawOp::Line || c.state.color != kRed) continue;
    if (firstCurve < 0) firstCurve = at;
    lastCurve = at;
    left = std::min({left, c.x1, c.x2});
    right = std::max({right, c.x1, c.x2});
    top = std::min({top, c.y1, c.y2});
    lastY = c.y1;
  }
  // The curve spans 218 to 422, inside the walls from 209 to 430.
  EXPECT_EQ(left, 218);
  EXPECT_EQ(right, 422);
  EXPECT_EQ(top, 203) << "the peak at the top of the bin walls";
  EXPECT_EQ(lastY, 305) << "the curve ends on the floor";
  EXPECT_EQ(lastCurve - firstCurve + 1, 99) << "99 segments join the 100 points";
  // Balls come first, then the curve over them, then the pegs over the curve.
  EXPECT_LT(lastBall, firstCurve);
  EXPECT_LT(lastCurve, firstPeg);
}

TEST_F(GaltonTest, TheFinalRepaintMovesTheStacksOnePixelLeftOfWhereTheRunPutThem) {
  platform::ScriptedRandom draws(Repeated(102, Ball(6)));  // every ball to bin 7
  platform::SetRandomSource(&draws);
  StartRun();
  FinishBall();
  FinishBall();
  auto balls = [](const RecordingGraphics& log) {
    std::vector<std::pair<Integer, Integer>> found;
    for (const DrawCall& c : log.CallsOf(DrawOp::FillOval))
      if (c.state.color == kBlack) found.emplace_back(c.x1, c.y1);
    return found;
  };
  // Two balls stacked and the third at the top.
  EXPECT_EQ(balls(*Paint()),
            (std::vector<std::pair<Integer, Integer>>{{313, 301}, {317, 301}, {318, 2}}));
  while (galtonRunning())
    galtonStep();
  const auto last = balls(*Paint());
  ASSERT_EQ(last.size(), 102u);
  // After the run the row starts at 312, one pixel left, and steps by 4, so the fourth ball is at
  // 312 + 12 = 324.
  EXPECT_EQ(last.front(), (std::pair<Integer, Integer>{312, 301}));
  EXPECT_EQ(last[3], (std::pair<Integer, Integer>{324, 301}));
  // Ball 102 is the second in row 26: x is 312 + 4 and y is 301 - 4 × 25.
  EXPECT_EQ(last.back(), (std::pair<Integer, Integer>{316, 201}))
      << "two balls in the 26th row reach y 201";
}

TEST_F(GaltonTest, HelpOnEveryStepShowsItsTextAndOkayGivesTheStepBack) {
  // Opens help from the current step, checks the help text's fragment count and its first words,
  // and checks that Okay restores the step and its caption.
  auto helpAndBack = [&](const char* firstWords, Integer fragments) {
    const Integer window = gWindow;
    const String caption = Window().PlayButton().Caption();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    const HelpText text = ChooseHelpText();
    EXPECT_EQ(text.count, fragments);
    EXPECT_EQ(text.fragment(1).rfind(firstWords, 0), 0u) << text.fragment(1);
    Window().PlayButton().Press();  // "Okay"
    EXPECT_EQ(gResult, kGaltonScreen);
    EXPECT_EQ(gWindow, window);
    EXPECT_EQ(Window().Title(), "Galton's Apparatus");
    EXPECT_EQ(Window().PlayButton().Caption(), caption);
    EXPECT_TRUE(Window().PlayButton().Visible());
  };
  helpAndBack("Once you have answers", 2);
  PressPlay();
  helpAndBack("Were you able to answer", 4);
  PressPlay();
  EXPECT_FALSE(Choose("HelpwithWindow")) << "no help while the balls drop";
  while (galtonRunning())
    galtonStep();
  helpAndBack("Each ball bounces off 12 posts", 11);
  PressPlay();
  EXPECT_EQ(gWindow, 1);
}

TEST_F(GaltonTest, GalleryOfEveryScreen) {
  SaveToGallery("galton_1_introduction");
  PressPlay();
  SaveToGallery("galton_2_theory");
  PressPlay();
  SaveToGallery("galton_3_empty_apparatus");
  for (Integer tick = 1; tick <= 1800; ++tick)  // half a minute in
    Tick();
  ASSERT_TRUE(galtonRunning());
  SaveToGallery("galton_4_mid_run");
  // Ticks to the end, so the curve is reached on the clock as a user would see it.
  while (galtonRunning())
    Tick();
  SaveToGallery("galton_5_curve");
  ASSERT_TRUE(Choose("HelpwithWindow"));
  SaveToGallery("galton_6_help_on_the_result");
}

}  // namespace
}  // namespace quillomat
