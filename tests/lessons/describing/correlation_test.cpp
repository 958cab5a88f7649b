/*
 * Tests the correlation lesson in two layers: the free function CorrelationCoefficient on fixed
 * paired values, then the lesson run through the main window. Each fixture test installs a
 * scripted random source whose four draws set the target interval and both axis ranges. It then
 * clicks pixels in the content widget and presses the play button. Results are read back from the
 * lesson's globals (gLastObs, gChoice, gType, gName, chart slot 1) and from the calls a recording
 * graphics context gets on paint. The draws are used up as soon as the menu item is chosen, so the
 * source must be in place before Choose.
 */
#include "lessons/describing/correlation.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "lessons/describing/chart_slot.h"
#include "shell/main_window.h"
#include "stats/number_text.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"

namespace quillomat {
namespace {

using testing::ProgramTest;

// ---- the coefficient -------------------------------------------------------------

TEST(CorrelationCoefficient, OfPairedValues) {
  // Worked case for the first row: x has mean 3 and y mean 4, so Sxy = 4+0+0+0+2 = 6, Sxx = 10 and
  // Syy = 6, giving r = 6/sqrt(60).
  const struct {
    std::vector<Double> x, y;
    Double r;
  } cases[] = {
      {{1, 2, 3, 4, 5}, {2, 4, 5, 4, 5}, 6.0 / std::sqrt(60.0)},
      {{1, 2, 3, 4, 5}, {10, 8, 6, 4, 2}, -1.0},
      {{1, 2, 3, 4, 5}, {3, 1, 4, 1, 5}, 4.0 / std::sqrt(128.0)},
      {{0, 10}, {5, 7}, 1.0},
  };
  for (const auto& c : cases) {
    const std::optional<Double> r = CorrelationCoefficient(c.x, c.y);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(*r, c.r, 1e-12);
  }
}

// The pairs are the graph values of clicks at pixel column 131+11i and row 245-13i, so they lie
// exactly on one line. Expecting exactly 1.0 means the result is limited to the range -1 to 1.
TEST(CorrelationCoefficient, StaysWithinMinusOneAndOne) {
  // Clicks on a rising line whose quotient comes out a rounding step above 1.
  std::vector<Double> x, y;
  for (int i = 0; i < 5; ++i) {
    x.push_back(60.0 * (1 + 11 * i) / 390);
    y.push_back(60.0 * (1 + 13 * i) / 166);
  }
  const std::optional<Double> r = CorrelationCoefficient(x, y);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, 1.0);

  // Reversing y turns the same points into a falling line, whose coefficient must not drop below
  // -1.
  std::vector<Double> falling(y.rbegin(), y.rend());
  EXPECT_GE(*CorrelationCoefficient(x, falling), -1.0);
}

// No value is given when either column has zero spread, including two equal points, one point or
// none.
TEST(CorrelationCoefficient, NoneWithoutSpreadOrWithTooFewPoints) {
  const struct {
    std::vector<Double> x, y;
  } cases[] = {
      {{3.3, 3.3, 3.3, 3.3, 3.3}, {1, 2, 3, 4, 5}},  // one column
      {{1, 2, 3, 4, 5}, {0.7, 0.7, 0.7, 0.7, 0.7}},  // one row
      {{4, 4}, {4, 4}},
      {{4}, {5}},
      {{}, {}},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(CorrelationCoefficient(c.x, c.y).has_value());
}

// ---- the lesson in the window --------------------------------------------------------

class CorrelationTest : public ProgramTest {
 protected:
  // Draws: u1, u2 (the target interval), then k and m (the axes).
  void Open(std::vector<Double> draws) {
    // Starting the program and passing the splash both come before the random source is set and
    // the lesson is chosen.
    Start();
    SkipSplash();
    // The fixture owns the scripted source, so the pointer handed to SetRandomSource stays valid
    // for the whole test.
    scripted_ = std::make_unique<platform::ScriptedRandom>(std::move(draws));
    platform::SetRandomSource(scripted_.get());
    ASSERT_TRUE(Choose("InferenceCorrelation"));
  }
  // Target 0.9 to 1.0, both axes 0 to 60.
  void OpenHighTarget() { Open({0.95, 0.5, 0.0, 0.0}); }

  // Coordinates are relative to the content widget, the same frame the plot-area checks below use.
  void Click(int x, int y) {
    QTest::mouseClick(Window().ContentWidget(), Qt::LeftButton, {}, QPoint(x, y));
  }
  void PressPlay() { Window().PlayButton().Press(); }

  std::unique_ptr<platform::ScriptedRandom> scripted_;
};

TEST_F(CorrelationTest, TargetIntervalsAndAxes) {
  const struct {
    std::vector<Double> draws;
    Double low, high, maxX, maxY;
    Integer marksX, marksY;
  } cases[] = {
      {{0.0, 0.5, 0.0, 0.99}, 0.0, 0.1, 60, 100, 3, 5},
      {{0.95, 0.5, 0.5, 0.5}, 0.9, 1.0, 80, 80, 4, 4},
      {{0.95, 0.1, 0.99, 0.0}, -0.1, 0.0, 100, 60, 5, 3},
      {{0.0, 0.24, 0.0, 0.0}, -1.0, -0.9, 60, 60, 3, 3},
      {{0.15, 0.25, 0.0, 0.0}, 0.1, 0.2, 60, 60, 3, 3},
  };
  for (const auto& c : cases) {
    Open(c.draws);
    SCOPED_TRACE(::testing::Message() << "draws " << c.draws[0] << ", " << c.draws[1]);
    EXPECT_EQ(gResult, kCorrelationScreen);
    EXPECT_NEAR(gTarget1, c.low, 1e-12);
    EXPECT_NEAR(gTarget2, c.high, 1e-12);
    EXPECT_EQ(gMaxPlotX(1), c.maxX);
    EXPECT_EQ(gMaxPlotY(1), c.maxY);
    EXPECT_EQ(gMajorXMarks(1), c.marksX);
    EXPECT_EQ(gMajorYMarks(1), c.marksY);
    // A freshly opened lesson has no points, type 1 and choice 0. Its button is captioned but
    // hidden until enough points exist.
    EXPECT_EQ(gLastObs, 0);
    EXPECT_EQ(gType, 1);
    EXPECT_EQ(gChoice, 0);
    EXPECT_EQ(Window().PlayButton().Caption(), "Correlation");
    EXPECT_EQ(Window().PlayButton().Left(), 550);
    EXPECT_EQ(Window().PlayButton().Width(), 80);
    EXPECT_FALSE(Window().PlayButton().Visible());
    // Exactly the four scripted draws are consumed by opening, none later.
    EXPECT_EQ(scripted_->Used(), 4u);
  }
}

// The plot area accepts only pixels strictly inside columns 130 to 520 and rows 80 to 246. Clicks
// on those edges or outside add no point and ask for no repaint.
TEST_F(CorrelationTest, ClicksCountOnlyInsideThePlotArea) {
  OpenHighTarget();
  Window().ClearRepaintRequests();
  for (const auto& [x, y] : {std::pair{130, 160}, {520, 160}, {300, 80}, {300, 246}, {20, 20}})
    Click(x, y);
  EXPECT_EQ(gLastObs, 0);
  EXPECT_TRUE(Window().RepaintRequests().empty());

  // The lowest-left accepted pixel maps to x = 60·1/390 and y = 60·(246-245)/166. The click
  // repaints only the rectangle at (130, 80), 390 wide and 166 high.
  Click(131, 245);
  ASSERT_EQ(gLastObs, 1);
  EXPECT_DOUBLE_EQ(gXToGraph(1, 1), 60.0 / 390);
  EXPECT_DOUBLE_EQ(gYToGraph(1, 1), 60.0 / 166);
  const std::vector<platform::Rect> plotArea = {{130, 80, 390, 166}};
  EXPECT_EQ(Window().RepaintRequests(), plotArea);

  // The top-right accepted pixel maps to 389/390 and 165/166 of the axis maximum 60.
  Click(519, 81);
  ASSERT_EQ(gLastObs, 2);
  EXPECT_DOUBLE_EQ(gXToGraph(2, 1), 60.0 * 389 / 390);
  EXPECT_DOUBLE_EQ(gYToGraph(2, 1), 60.0 * 165 / 166);
}

// Four points leave the button hidden; the fifth shows it.
TEST_F(CorrelationTest, TheButtonShowsFromTheFifthPoint) {
  OpenHighTarget();
  for (int i = 0; i < 4; ++i)
    Click(150 + 20 * i, 200);
  EXPECT_FALSE(Window().PlayButton().Visible());
  Click(250, 150);
  EXPECT_TRUE(Window().PlayButton().Visible());
}

// Each case clicks five points on one line inside the plot area. Pressing the button then gives
// choice 2 and type 0, the coefficient text to three decimals, and an "Another" button.
TEST_F(CorrelationTest, AStraightLineReachesTheIntervalAtTheEnd) {
  // Both ends of the interval are included; points on a line give 1 or -1 (the
  // rising one a rounding step above 1 before it is limited).
  const struct {
    std::vector<Double> draws;
    int firstY, stepY;  // the clicks' rows
    const char* shown;
  } cases[] = {
      {{0.95, 0.5, 0.0, 0.0}, 245, -13, "1.000"},  // 0.9 to 1.0
      {{0.0, 0.1, 0.0, 0.0}, 81, 13, "-1.000"},    // -1.0 to -0.9
  };
  for (const auto& c : cases) {
    Open(c.draws);
    SCOPED_TRACE(c.shown);
    for (int i = 0; i < 5; ++i)
      Click(131 + 11 * i, c.firstY + c.stepY * i);
    PressPlay();
    EXPECT_EQ(gChoice, 2);
    EXPECT_EQ(gType, 0);
    EXPECT_EQ(gName, c.shown);
    EXPECT_EQ(Window().PlayButton().Caption(), "Another");
    EXPECT_TRUE(Window().PlayButton().Visible());

    // Solved: further clicks add nothing.
    Click(300, 200);
    // Once solved, a click outside the line still leaves the count at five.
    EXPECT_EQ(gLastObs, 5);

    // "Another" restarts the exercise with no points, choice 0 and type 1, the same state as a
    // fresh opening.
    PressPlay();  // "Another"
    EXPECT_EQ(gLastObs, 0);
    EXPECT_EQ(gChoice, 0);
    EXPECT_EQ(gType, 1);
    EXPECT_EQ(Window().PlayButton().Caption(), "Correlation");
    EXPECT_FALSE(Window().PlayButton().Visible());
  }
}

// The accepted pixel range, 130 to 520 across and 80 to 246 down, lies inside this frame, 40 in
// from each side and 20 in from top and bottom.
TEST_F(CorrelationTest, ChartSlotOfTheScatterPlot) {
  OpenHighTarget();
  EXPECT_EQ(gDataSet, 1);
  EXPECT_EQ(gFirstObs, 1);
  EXPECT_EQ(gXaxis, 40);
  EXPECT_EQ(gYaxis, 20);
  // Dots on axes from 0 to 60 labelled every 20, without minor ticks or titles.
  const testing::ChartSlot chart = {90, 60, 560, 266, kDotsChart, 0, 60, 3,  0,
                                    0,  0,  60,  3,   0,          0, "", "", ""};
  EXPECT_EQ(testing::ChartSlotOf(1), chart);
}

// Each dot is a 4 by 4 filled oval whose top-left corner is 2 pixels up and left of its centre.
// Adding 2 back must recover the clicked pixel for every tested pair of axis ranges, with dots
// painted in click order.
TEST_F(CorrelationTest, EachDotIsDrawnOnThePixelClicked) {
  // Every pair of axis ranges, with clicks at the plot area's corners and inside.
  const std::pair<int, int> clicks[] = {{131, 245}, {519, 81}, {131, 81}, {519, 245}, {333, 177}};
  for (Double xDraw : {0.0, 0.5, 0.9}) {
    for (Double yDraw : {0.0, 0.5, 0.9}) {
      Open({0.5, 0.5, xDraw, yDraw});
      for (const auto& [x, y] : clicks)
        Click(x, y);
      testing::RecordingGraphics g;
      MainWindow().Event_Paint(g);
      std::vector<std::pair<Integer, Integer>> dots;
      for (const testing::DrawCall& dot : g.CallsOf(testing::DrawOp::FillOval)) {
        EXPECT_EQ(dot.state.color, platform::RGB(23, 33, 204));
        EXPECT_EQ(dot.x2, 4);
        EXPECT_EQ(dot.y2, 4);
        dots.emplace_back(dot.x1 + 2, dot.y1 + 2);
      }
      std::vector<std::pair<Integer, Integer>> expected;
      for (const auto& [x, y] : clicks)
        expected.emplace_back(x, y);
      EXPECT_EQ(dots, expected) << "axes to " << gMaxPlotX(1) << " and " << gMaxPlotY(1);
    }
  }
}

// Six rising points against a 0.9 to 1.0 target give choice 1, a miss with the button still shown.
// Choosing the menu item again must clear the points and hide the button.
TEST_F(CorrelationTest, TheMenuItemStartsAfreshDuringAnExercise) {
  OpenHighTarget();
  for (int i = 0; i < 6; ++i)
    Click(150 + 20 * i, 100 + 15 * i);
  PressPlay();
  ASSERT_EQ(gChoice, 1);
  ASSERT_TRUE(Window().PlayButton().Visible());
  ASSERT_TRUE(Choose("InferenceCorrelation"));
  EXPECT_EQ(gLastObs, 0);
  EXPECT_EQ(gChoice, 0);
  EXPECT_EQ(gType, 1);
  EXPECT_FALSE(Window().PlayButton().Visible());
}

// The expected coefficient is built with the same pixel-to-graph mapping the lesson uses:
// 60·(px-130)/390 across and 60·(246-py)/166 up.
TEST_F(CorrelationTest, AMissKeepsTheExerciseGoing) {
  OpenHighTarget();
  const std::pair<int, int> clicks[] = {{150, 100}, {200, 220}, {260, 130}, {320, 200}, {400, 150}};
  std::vector<Double> x, y;
  for (const auto& [px, py] : clicks) {
    Click(px, py);
    x.push_back(60.0 * (px - 130) / 390);
    y.push_back(60.0 * (246 - py) / 166);
  }
  PressPlay();
  const Double r = *CorrelationCoefficient(x, y);
  EXPECT_LT(r, 0.9);
  EXPECT_EQ(gChoice, 1);
  EXPECT_EQ(gType, 1);
  // The verdict text is whatever axisValue gives for r with 3, so the test matches the lesson's
  // formatting exactly.
  EXPECT_EQ(gName, axisValue(r, 3));
  EXPECT_EQ(Window().PlayButton().Caption(), "Correlation");

  // Pressing again without new points gives the same verdict.
  PressPlay();
  EXPECT_EQ(gChoice, 1);
  EXPECT_EQ(gName, axisValue(r, 3));

  // Points can still be added.
  Click(450, 100);
  EXPECT_EQ(gLastObs, 6);
}

// Five clicks in one column have no spread across, so the coefficient has no value and the lesson
// shows a fixed message instead of a number.
TEST_F(CorrelationTest, PointsWithoutSpreadGiveAPlainMessage) {
  OpenHighTarget();
  for (int i = 0; i < 5; ++i)
    Click(200, 100 + 20 * i);
  PressPlay();
  EXPECT_EQ(gChoice, 1);
  EXPECT_EQ(gType, 1);
  EXPECT_EQ(gName, "undefined (the points must vary both across and up)");
  EXPECT_EQ(Window().PlayButton().Caption(), "Correlation");
}

// Points are stored in 100 slots. Clicks run from column 131 to 428 and rows 245 down to 87, all
// inside the plot area.
TEST_F(CorrelationTest, The101stPointReplacesThe100th) {
  OpenHighTarget();
  for (int i = 0; i < 100; ++i)
    Click(131 + 3 * i, 245 - (i % 80) * 2);
  ASSERT_EQ(gLastObs, 100);
  const Double x99 = gXToGraph(99, 1);
  // The 101st click overwrites slot 100 and leaves slot 99 as it was: 500-130 = 370 across and
  // 246-90 = 156 up.
  Click(500, 90);
  EXPECT_EQ(gLastObs, 100);
  EXPECT_EQ(gXToGraph(99, 1), x99);
  EXPECT_DOUBLE_EQ(gXToGraph(100, 1), 60.0 * 370 / 390);
  EXPECT_DOUBLE_EQ(gYToGraph(100, 1), 60.0 * 156 / 166);

  std::vector<Double> x, y;
  for (Integer i = 1; i <= 100; ++i) {
    x.push_back(gXToGraph(i, 1));
    y.push_back(gYToGraph(i, 1));
  }
  // The coefficient is computed over exactly the 100 stored points, the overwritten one included.
  PressPlay();
  EXPECT_EQ(gName, axisValue(*CorrelationCoefficient(x, y), 3));
}

// After Help or About has changed the title away from "Boxplots", choosing the lesson must still
// set its own title.
TEST_F(CorrelationTest, TitledCorrelationWhenChosenFromHelpOrAbout) {
  for (const char* item : {"HelpwithWindow", "AppleAboutQuillomat"}) {
    Start();
    SkipSplash();
    ASSERT_TRUE(Choose("DescribingBoxplots"));
    ASSERT_TRUE(Choose(item));
    ASSERT_NE(Window().Title(), "Boxplots");
    ASSERT_TRUE(Choose("InferenceCorrelation"));
    EXPECT_EQ(Window().Title(), "Correlation") << "chosen from " << item;
  }
}

// The texts the screen draws now, with their start and baseline.
std::vector<testing::DrawCall> ScreenTexts() {
  // Only 12-point strings are kept, so chart labels drawn at other sizes drop out.
  testing::RecordingGraphics g;
  MainWindow().Event_Paint(g);
  std::vector<testing::DrawCall> texts;
  for (const testing::DrawCall& call : g.CallsOf(testing::DrawOp::String))
    if (call.state.size == 12) texts.push_back(call);  // not the chart's labels
  return texts;
}

TEST_F(CorrelationTest, TheScreenShowsTheGoalAndTheLastCoefficient) {
  const String instruction =
      "Click where you want a point. The button computes the correlation coefficient.";
  const String lowGoal =
      "Your goal: plot at least 5 points with a correlation between -0.1 and 0.0.";
  const String highGoal =
      "Your goal: plot at least 5 points with a correlation between 0.9 and 1.0.";
  const auto texts = [] {
    std::vector<String> lines;
    for (const testing::DrawCall& call : ScreenTexts())
      lines.push_back(call.text);
    return lines;
  };
  using Lines = std::vector<String>;

  // Before any press only the goal and the instruction are drawn, in that order.
  Open({0.95, 0.1, 0.0, 0.0});  // target -0.1 to 0
  EXPECT_EQ(texts(), (Lines{lowGoal, instruction}));

  OpenHighTarget();
  for (int i = 0; i < 5; ++i)
    Click(200, 100 + 20 * i);
  PressPlay();
  EXPECT_EQ(texts(), (Lines{highGoal, instruction,
                            "Correlation: undefined (the points must vary both across and up).  "
                            "Keep trying."}));

  // A sixth point off the column gives the points spread, so the verdict becomes a number. It is
  // drawn starting at x 10 on baseline 288.
  Click(300, 100);
  PressPlay();
  const String missed = "Correlation: " + gName + ".  Keep trying.";
  EXPECT_EQ(texts(), (Lines{highGoal, instruction, missed}));
  EXPECT_EQ(ScreenTexts().back().x1, 10);
  EXPECT_EQ(ScreenTexts().back().y1, 288);

  // On success the goal and instruction give way to the congratulation line, drawn first on
  // baseline 22, followed by the coefficient.
  OpenHighTarget();
  for (int i = 0; i < 5; ++i)
    Click(131 + 11 * i, 245 - 13 * i);
  PressPlay();
  EXPECT_EQ(texts(),
            (Lines{"CONGRATULATIONS! The correlation coefficient is now between 0.9 and 1.0. ",
                   "Correlation: 1.000."}));
  EXPECT_EQ(ScreenTexts().front().y1, 22);
}

}  // namespace
}  // namespace quillomat
