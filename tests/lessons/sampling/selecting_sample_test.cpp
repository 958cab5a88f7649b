/*
 * Tests the selecting-a-sample lesson in two ways. The grid hit test and the results text are
 * driven directly by setting the lesson's globals. The window tests choose the lesson from the
 * menu, click cells, press the Okay/Another button and paint through a recording graphics object.
 * The lesson's phase is read from gType and gWindow: hand-picking on a sorted grid (type 1),
 * random picking on a shuffled, hidden grid (type 2), then the report (window 2), whose Another
 * button builds a new population. Each window test starts from a freshly chosen lesson built in
 * SetUp.
 */
#include "lessons/sampling/selecting_sample.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "platform/format.h"
#include "platform/math.h"
#include "platform/random.h"
#include "screens/help_about.h"
#include "screens/help_text.h"
#include "support/lesson_state_test.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawOp;
using testing::RecordingGraphics;
using testing::TextsAt;

// Fill colour of a picked cell, drawn one pixel inside the cell's grid lines.
constexpr platform::Color kLightBlue = platform::RGB(92, 135, 242);

// ---- The grid's hit test ---------------------------------------------------------

struct HitCase {
  // Click position in window pixels and the expected cell, numbered row by row from 1.
  Integer x, y, cell;  // cell 0: the click misses the grid
};

class Ch4GridHit : public testing::LessonStateTest,
                   public ::testing::WithParamInterface<HitCase> {};

TEST_P(Ch4GridHit, StrictlyInsideTheGridALineBelongsToTheCellAboveOrLeft) {
  const HitCase c = GetParam();
  // 17 columns of 28-pixel cells from x 82 give 272 / 17 = 16 rows of 14 pixels, so the grid spans
  // x 82..558 and y 40..264.
  gXpixel = 82, gDX = 17, gNumPop = 272;
  EXPECT_EQ(GridCellAt(ch4Grid(), c.x, c.y), c.cell) << "x " << c.x << ", y " << c.y;
}

// x 110 and y 54 lie on internal lines and still go to cell 1; one pixel further right or down
// gives cell 2 or 18, while the outer lines at x 82, x 558, y 40 and y 264 miss.
INSTANTIATE_TEST_SUITE_P(Borders, Ch4GridHit,
                         ::testing::Values(HitCase{82, 100, 0}, HitCase{83, 41, 1},
                                           HitCase{557, 41, 17}, HitCase{558, 100, 0},
                                           HitCase{100, 40, 0}, HitCase{110, 54, 1},
                                           HitCase{111, 54, 2}, HitCase{110, 55, 18},
                                           HitCase{557, 263, 272}, HitCase{100, 264, 0}),
                         [](const ::testing::TestParamInfo<HitCase>& info) {
                           // Names such as X110Y55Cell18 or X82Y100Misses identify each case in
                           // the test output.
                           const HitCase& c = info.param;
                           return "X" + std::to_string(c.x) + "Y" + std::to_string(c.y) +
                                  (c.cell == 0 ? std::string("Misses")
                                               : "Cell" + std::to_string(c.cell));
                         });

// ---- The report ----------------------------------------------------------------------

const char kVerdict1a[] = "Congratulations. This time, your handpicked sample's mean happened to";
const char kVerdict2a[] = "This time, the mean of the random sample and the mean of your";
const char kVerdict3a[] = "This time, the mean of the random sample happened to be closer to";
const char kVerdict4[] = "Your handpicked sample's mean was very far from the population mean.";

// A population of mean 50 and SD 20 against a random sample of mean 48.
struct ReportCase {
  // Returned by the name generator as the test's name.
  const char* name;
  Double userMean, userSD, randomSD;
  const char* verdict;  // the first entry after the table
  const char* sd;       // the SD sentence's first fragment, nullptr for none
  // Expected gNumEF1: the table ends at entry 24, the verdict adds one entry (kVerdict4) or two,
  // and an SD sentence adds two more.
  Integer entries;
};

class Ch4Results : public testing::LessonStateTest,
                   public ::testing::WithParamInterface<ReportCase> {
 protected:
  // Fixes everything the report reads except the hand-picked mean and both SDs; the random mean 48
  // lies 2 from the population mean 50.
  static void SetExperiment(Double userMean, Double userSD, Double randomSD) {
    gNumPop = 272, gNumSample = 25;
    gPopMean = 50.0, gPopSD = 20.0;
    gRndMean = 48.0, gRndSD = randomSD;
    gUserMean = userMean, gUserSD = userSD;
  }
};

TEST_P(Ch4Results, MeanVerdictThenTheStandardDeviationSentence) {
  const ReportCase c = GetParam();
  SetExperiment(c.userMean, c.userSD, c.randomSD);
  ch4Results();
  // Entry 25 is the first after TABLE4 at entry 24.
  EXPECT_EQ(gMsg1(25), c.verdict);
  ASSERT_EQ(gNumEF1, c.entries);
  const Integer verdictEntries = String(c.verdict) == kVerdict4 ? 1 : 2;
  if (c.sd == nullptr) {
    EXPECT_EQ(gNumEF1, 24 + verdictEntries);
    return;
  }
  // A one-entry verdict moves the SD sentence up from entry 27 to 26.
  const Integer sdEntry = 25 + verdictEntries;
  // The SD sentence begins with a carriage return and an indent of 25; its continuation is back at
  // the indent of 10.
  EXPECT_EQ(gMsg1(sdEntry), String("\r") + c.sd);
  EXPECT_EQ(gLeft1(sdEntry), 25);
  EXPECT_FALSE(gMsg1(sdEntry + 1).empty());
  EXPECT_EQ(gLeft1(sdEntry + 1), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, Ch4Results,
    ::testing::Values(
        // dU 5.2 - dR 2 = 3.2 < s 4: the random mean is closer.
        ReportCase{"RandomCloserHandPickedSDCloser", 55.2, 19.0, 25.0, kVerdict3a,
                   "However, your handpicked sample's standard deviation was closer to", 28},
        ReportCase{"RandomCloserRandomSDMuchCloser", 55.2, 28.0, 21.0, kVerdict3a,
                   "Also, the random sample's standard deviation was much closer to the", 28},
        ReportCase{"RandomCloserRandomSDCloser", 55.2, 22.5, 21.0, kVerdict3a,
                   "In addition, the random sample's standard deviation was closer to the", 28},
        // dU - dR = 6 >= 4: one entry, the SD sentence from entry 26.
        ReportCase{"HandPickedVeryFar", 58.0, 28.0, 21.0, kVerdict4,
                   "Also, the random sample's standard deviation was much closer to the", 27},
        ReportCase{"HandPickedVeryFarEqualSDs", 58.0, 22.0, 18.0, kVerdict4,
                   "The standard deviations of the random sample and your handpicked", 27},
        // 52 and 48 lie equally far from 50.
        ReportCase{"EqualMeansRandomSDCloser", 52.0, 28.0, 21.0, kVerdict2a, nullptr, 26},
        ReportCase{"EqualMeansHandPickedSDCloser", 52.0, 19.0, 25.0, kVerdict2a,
                   "However, your handpicked sample's standard deviation was closer to", 28},
        ReportCase{"HandPickedCloserSDAlsoCloser", 49.0, 19.0, 25.0, kVerdict1a,
                   "Your handpicked sample's standard deviation was also closer to the", 28},
        ReportCase{"HandPickedCloserRandomSDCloser", 49.0, 22.5, 21.0, kVerdict1a,
                   "However, the random sample's standard deviation was closer to the", 28},
        ReportCase{"HandPickedCloserRandomSDMuchCloser", 49.0, 28.0, 21.0, kVerdict1a,
                   "However, the random sample's standard deviation was much closer to", 28}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

TEST_F(Ch4Results, RangesOfTheRandomMeanAndTheTable) {
  SetExperiment(55.2, 19.0, 25.0);
  // Filling 99 first shows that ch4Results rewrites the indent of every entry up to 50, not just
  // the 28 it fills.
  for (Integer i = 0; i <= 50; ++i)
    gLeft1(i) = 99;
  ch4Results();
  // s = 4, f = sqrt(247/271): half-widths 2.5777 and 7.4848.
  EXPECT_EQ(gMsg1(14), "between 47.4 and 52.6 and a 95% chance of being between 42.5 and 57.5.");
  EXPECT_EQ(gMsg1(12), "\rWe can use probabilities with random samples. For example, the mean of");
  EXPECT_EQ(gMsg1(8).rfind("\rEven when you see the entire population, you must exercise care "
                           "to keep",
                           0),
            0u);
  EXPECT_EQ(gMsg1(1).rfind("This exercise illustrates some advantages of random sampling.", 0), 0u);
  // Entries 19 to 24 hold markers, not prose: LINE, the heading, then TABLE1 to TABLE4.
  EXPECT_EQ(gMsg1(19), "LINE");
  EXPECT_EQ(gMsg1(20), "Here are the results for this particular experiment:");
  for (Integer i = 1; i <= 4; ++i)
    EXPECT_EQ(gMsg1(20 + i), "TABLE" + platform::Str(i));
  // Indented: the second and third paragraphs and the SD sentence (entry 27).
  ASSERT_EQ(gNumEF1, 28);
  for (Integer i = 1; i <= 50; ++i)
    EXPECT_EQ(gLeft1(i), i == 8 || i == 12 || i == 27 ? 25 : 10) << "entry " << i;
  // The 18 prose entries each fit 78 characters, and only entries 8 and 12 start with a carriage
  // return.
  for (Integer i = 1; i <= 18; ++i) {
    EXPECT_LE(gMsg1(i).size(), 78u) << "entry " << i;
    EXPECT_EQ(gMsg1(i)[0] == '\r', i == 8 || i == 12) << "entry " << i;
  }

  // Each of gTable1 to gTable4 is one column: labels, then population, hand-picked and random
  // values, printed with one decimal.
  EXPECT_EQ((std::vector<String>{gTable1(1), gTable1(2), gTable1(3)}),
            (std::vector<String>{"", "Mean", "Standard Deviation"}));
  EXPECT_EQ((std::vector<String>{gTable2(1), gTable2(2), gTable2(3)}),
            (std::vector<String>{"Population", "50.0", "20.0"}));
  EXPECT_EQ((std::vector<String>{gTable3(1), gTable3(2), gTable3(3)}),
            (std::vector<String>{"Your sample", "55.2", "19.0"}));
  EXPECT_EQ((std::vector<String>{gTable4(1), gTable4(2), gTable4(3)}),
            (std::vector<String>{"Random sample", "48.0", "25.0"}));
}

// ---- The lesson in the window ------------------------------------------------------

class SelectingSampleTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(14);
    SkipSplash();
    // Every window test begins on the hand-picking screen.
    ASSERT_TRUE(Choose("UncertaintySelectingaSample"));
  }

  // The middle of cell k.
  void ClickCell(Integer k) { ClickAt(ch4Grid().CellLeft(k) + 14, ch4Grid().CellTop(k) + 7); }
  // Clicks cells from..to inclusive, in ascending order.
  void ClickCells(Integer from, Integer to) {
    for (Integer k = from; k <= to; ++k)
      ClickCell(k);
  }
  // Okay moves between phases; on the report the same button reads Another.
  void PressPlay() { Window().PlayButton().Press(); }

  // The mean of gPopulation(index) over the indices.
  static Double MeanOf(const std::vector<Integer>& indices) {
    Double total = 0.0;
    // Indices are 1-based draw positions, as gPopulation and gOrder use them.
    for (Integer i : indices)
      total += static_cast<Double>(gPopulation(i));
    return total / static_cast<Double>(indices.size());
  }

  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() { return testing::RecordDrawing(paintCh4); }
};

TEST_F(SelectingSampleTest, SetUpDrawsBoundsShapeThenEveryValueAndSortsTheGrid) {
  // 0.5: minimum 10, maximum 10 + 70, shape 3 (falling); then 272 values.
  std::vector<Double> draws = {0.5, 0.5, 0.5};
  for (Integer k = 1; k <= 272; ++k)
    draws.push_back(static_cast<Double>((k * 37) % 272) / 272.0);
  platform::ScriptedRandom scripted(draws);
  // Choosing the lesson again below reruns its set-up, so every draw it takes comes from this
  // list.
  platform::SetRandomSource(&scripted);
  // Setting these first checks that the set-up hides the colour button and moves the scroll bar
  // back to x 624.
  Window().ColorButton(1).SetVisible(true);
  Window().ResultsScrollBar().SetLeft(559);
  ASSERT_TRUE(Choose("UncertaintySelectingaSample"));

  // Three draws for bounds and shape, then exactly one per value.
  EXPECT_EQ(scripted.Used(), 3u + 272u);
  EXPECT_EQ(gResult, kSelectingSampleScreen);
  EXPECT_EQ(Window().Title(), "Representative Numbers");
  EXPECT_EQ((std::vector<Integer>{gWindow, gType, gOrderData, gNumPop, gNumSample, gNumSelected}),
            (std::vector<Integer>{1, 1, 1, 272, 25, 0}));
  EXPECT_EQ((std::vector<Integer>{gDX, gDY, gLagX, gXpixel}),
            (std::vector<Integer>{17, 16, 17, 82}));
  EXPECT_EQ(gMinVal, 10);
  EXPECT_EQ(gMaxVal, 80);

  // The values in the order drawn, their statistics over all 272 (divisor 271).
  std::vector<Integer> values;
  for (Integer k = 1; k <= 272; ++k) {
    const Double u = draws[static_cast<std::size_t>(k + 2)];
    // u = 0 gives 10; for k = 1, 80 - 70 * sqrt(0.864) = 80 - 65.07 = 14.93, which rounds to 15.
    EXPECT_EQ(gPopulation(k), platform::Round(80.0 - 70.0 * std::sqrt(1.0 - u))) << "value " << k;
    values.push_back(gPopulation(k));
  }
  const Double mean = std::accumulate(values.begin(), values.end(), 0.0) / 272.0;
  Double squares = 0.0;
  for (Integer v : values)
    squares += (v - mean) * (v - mean);
  EXPECT_NEAR(gPopMean, mean, 1e-9);
  // The sample SD, dividing by 271, not 272.
  EXPECT_NEAR(gPopSD, std::sqrt(squares / 271.0), 1e-9);

  // The cells show the values ascending; equal values keep the order drawn.
  for (Integer k = 2; k <= 272; ++k) {
    // gOrder(k) is the draw index shown in cell k, so sorting permutes gOrder and leaves
    // gPopulation in draw order.
    const Integer before = gPopulation(gOrder(k - 1));
    const Integer now = gPopulation(gOrder(k));
    EXPECT_LE(before, now) << "cell " << k;
    if (before == now) {
      EXPECT_LT(gOrder(k - 1), gOrder(k)) << "cell " << k;
    }
  }
  // No cell starts picked.
  for (Integer k = 1; k <= 272; ++k)
    EXPECT_EQ(gSelected(k), 0);

  auto& play = Window().PlayButton();
  EXPECT_FALSE(play.Visible());
  EXPECT_EQ(play.Caption(), "Okay");
  EXPECT_EQ((std::vector<Integer>{play.Left(), play.Width()}), (std::vector<Integer>{570, 60}));
  auto& bar = Window().ResultsScrollBar();
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ((std::vector<Integer>{bar.Left(), bar.Top(), bar.Height()}),
            (std::vector<Integer>{624, 0, 260}));
  EXPECT_FALSE(Window().ColorButton(1).Visible());
  EXPECT_FALSE(Window().HistogramButton().Visible());
}

TEST_F(SelectingSampleTest, HandPickingHasNoLimitAndOkayShowsOnlyAtExactly25) {
  ClickCells(1, 24);
  EXPECT_FALSE(Window().PlayButton().Visible());
  ClickCell(25);
  EXPECT_TRUE(Window().PlayButton().Visible());
  // The 26th pick is accepted and hides Okay again.
  ClickCell(26);
  EXPECT_EQ(gNumSelected, 26);
  EXPECT_EQ(gSelected(26), 1);
  EXPECT_FALSE(Window().PlayButton().Visible());
  ClickCell(3);  // unpick
  EXPECT_EQ(gNumSelected, 25);
  EXPECT_EQ(gSelected(3), 0);
  EXPECT_TRUE(Window().PlayButton().Visible());
}

TEST_F(SelectingSampleTest, AClickRepaintsTheCellThenTheGoalLineEvenWhenNothingChanges) {
  // Cell 19 is row 2, column 2: left 82 + 28, top 40 + 14, 28 by 14; then the goal line's strip
  // across the top.
  const std::vector<platform::Rect> expected = {{82 + 28, 40 + 14, 28, 14}, {10, 9, 630, 16}};
  Window().ClearRepaintRequests();
  ClickCell(19);  // row 2, column 2
  EXPECT_EQ(Window().RepaintRequests(), expected);
  // gN, gLeft and gTop keep the last cell hit.
  EXPECT_EQ((std::vector<Integer>{gN, gLeft, gTop}), (std::vector<Integer>{19, 110, 54}));

  // Clicks outside the grid change nothing and repaint nothing.
  Window().ClearRepaintRequests();
  // Both points lie on outer lines (left edge x 82, bottom edge y 264), which miss.
  ClickAt(82, 100);
  ClickAt(300, 264);
  EXPECT_TRUE(Window().RepaintRequests().empty());
  EXPECT_EQ(gNumSelected, 1);
}

TEST_F(SelectingSampleTest, RandomPicksAreFinalAndStopAt25) {
  ClickCells(1, 25);
  PressPlay();
  // Okay starts the random phase: cells show values in draw order (gOrder is the identity,
  // gOrderData 0) and the hand-picked selection is cleared.
  ASSERT_EQ(gType, 2);
  EXPECT_EQ(gOrderData, 0);
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gNumSelected, 0);
  EXPECT_FALSE(Window().PlayButton().Visible());
  EXPECT_EQ(Window().PlayButton().Caption(), "Okay");
  for (Integer k = 1; k <= 272; ++k) {
    EXPECT_EQ(gOrder(k), k);
    EXPECT_EQ(gSelected(k), 0);
  }

  ClickCell(100);
  // A second click on a random pick leaves it picked.
  ClickCell(100);
  EXPECT_EQ(gSelected(100), 1) << "a random pick cannot be undone";
  EXPECT_EQ(gNumSelected, 1);
  ClickCells(101, 124);
  EXPECT_EQ(gNumSelected, 25);
  EXPECT_TRUE(Window().PlayButton().Visible());
  Window().ClearRepaintRequests();
  ClickCell(200);
  EXPECT_EQ(gSelected(200), 0) << "the 26th click changes nothing";
  EXPECT_EQ(gNumSelected, 25);
  // Two repaints: the cell's rectangle and the goal line.
  EXPECT_EQ(Window().RepaintRequests().size(), 2u) << "but still repaints the cell and the count";
  EXPECT_TRUE(Window().PlayButton().Visible());
}

TEST_F(SelectingSampleTest, HandPickedStatisticsUseTheShownValuesRandomOnesTheOrderDrawn) {
  // The 25 smallest values, then the first 25 values drawn.
  std::vector<Integer> smallest;
  // Before Okay, cells 1..25 hold gOrder(1..25), the draw indices of the 25 smallest values.
  for (Integer k = 1; k <= 25; ++k)
    smallest.push_back(gOrder(k));
  ClickCells(1, 25);
  PressPlay();
  EXPECT_NEAR(gUserMean, MeanOf(smallest), 1e-9);
  // The 25 smallest of the 272 values cannot average more than all of them.
  EXPECT_LE(gUserMean, gPopMean);

  std::vector<Integer> first(25);
  std::iota(first.begin(), first.end(), 1);
  // gOrder is now the identity, so cells 1..25 are draws 1..25; the second Okay opens the report.
  ClickCells(1, 25);
  PressPlay();
  EXPECT_NEAR(gRndMean, MeanOf(first), 1e-9);
  EXPECT_EQ(gWindow, 2);
}

TEST_F(SelectingSampleTest, PickingScreenGoalLineStaysPutAndCellsShowWhatThePhaseAllows) {
  const String handGoal = "Your goal: click on 25 numbers representative of this population.";
  auto goalLine = [](const RecordingGraphics& g) { return TextsAt(g, 22); };
  // With 7-pixel characters the line is centred on the text ending in "0".
  const Integer width = static_cast<Integer>((handGoal + "     Numbers: 0").size()) * 7;
  // handGoal has 65 characters; with "     Numbers: 0" that makes 80, 560 pixels, so x = (640 -
  // 560) / 2 = 40.
  const Integer x = platform::Round((640.0 - static_cast<Double>(width)) / 2.0);

  auto log = Paint();
  // TextsAt gathers the strings drawn on the goal line's y of 22.
  ASSERT_EQ(goalLine(*log), std::vector<String>{handGoal + "     Numbers: 0"});
  EXPECT_EQ(log->FindString(handGoal + "     Numbers: 0")->x1, x);
  // The blue banner across the top of the picking screen.
  EXPECT_TRUE(testing::Drew(*log, DrawOp::FillRect, 0, 0, 640, 34, platform::RGB(23, 33, 204)));
  // Cell 1 holds the smallest value, cell 272 the largest, each centred on its width.
  const String smallest = platform::Str(gPopulation(gOrder(1)));
  const auto first = log->FindString(smallest);
  ASSERT_TRUE(first.has_value());
  // A two-digit value is 14 pixels wide and starts at 82 + 7 = 89; y 53 is 13 below the grid top
  // at 40.
  EXPECT_EQ(first->x1, 82 + platform::Floor((28.0 - 7.0 * smallest.size()) / 2.0));
  EXPECT_EQ(first->y1, 53);
  // 272 cell values plus the goal line.
  EXPECT_EQ(log->CallsOf(DrawOp::String).size(), 273u);

  ClickCells(1, 25);
  log = Paint();
  ASSERT_EQ(goalLine(*log), std::vector<String>{handGoal + "     Numbers: 25"});
  // "25" is one character longer, yet x stays where it was for "0".
  EXPECT_EQ(log->FindString(handGoal + "     Numbers: 25")->x1, x);
  // Cell 1's fill sits inside its lines: 83, 41, 27 by 13.
  EXPECT_TRUE(testing::Drew(*log, DrawOp::FillRect, 83, 41, 27, 13, kLightBlue));

  PressPlay();
  log = Paint();
  EXPECT_EQ(
      goalLine(*log),
      std::vector<String>{"The original numbers are now shuffled and hidden; select 25 cells.     "
                          "Numbers: 0"});
  // Only the goal line is drawn; hidden cells show no value.
  EXPECT_EQ(log->CallsOf(DrawOp::String).size(), 1u) << "every cell is blank";
  ClickCell(30);
  log = Paint();
  // Cell 30 is in row 2 (cells 18 to 34), column 13, and with gOrder the identity it shows draw
  // 30.
  const auto revealed = log->FindString(platform::Str(gPopulation(30)));
  ASSERT_TRUE(revealed.has_value()) << "a picked cell shows the 30th value drawn";
  // The text's y is 13 below the cell's top at 54.
  EXPECT_EQ(revealed->y1, 40 + 14 + 13);
  // Column 13 starts at 82 + 12 * 28 = 418, and the fill is inset by one to 419, 55.
  EXPECT_TRUE(testing::Drew(*log, DrawOp::FillRect, 82 + 12 * 28 + 1, 55, 27, 13, kLightBlue));
  EXPECT_EQ(log->CallsOf(DrawOp::String).size(), 2u);
}

TEST_F(SelectingSampleTest, GridLinesAreBlueAndSpanTheWholeGrid) {
  auto log = Paint();
  std::vector<testing::DrawCall> lines = log->CallsOf(DrawOp::Line);
  // 17 columns need 18 vertical lines and 16 rows need 17 horizontal ones; the vertical lines come
  // first.
  ASSERT_EQ(lines.size(), 18u + 16u + 1u);
  for (const auto& line : lines)
    EXPECT_EQ(line.state.color, platform::RGB(23, 33, 204));
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
            std::make_tuple(82, 40, 82, 264));
  EXPECT_EQ(std::tie(lines[17].x1, lines[17].y2), std::make_tuple(558, 264));
  // The first horizontal line is the grid's top edge.
  EXPECT_EQ(std::tie(lines[18].x1, lines[18].y1, lines[18].x2), std::make_tuple(82, 40, 558));
  // The last one is the bottom edge at y 264.
  EXPECT_EQ(std::tie(lines[34].x1, lines[34].y1, lines[34].x2, lines[34].y2),
            std::make_tuple(82, 264, 558, 264));
}

TEST_F(SelectingSampleTest, WholeExerciseThroughTheWindowToTheReportAndAnother) {
  SaveToGallery("selecting_sample_1_hand_picking");
  // A hand-picked sample from the middle of the sorted population.
  ClickCells(124, 148);
  SaveToGallery("selecting_sample_2_hand_picked_25");
  PressPlay();
  SaveToGallery("selecting_sample_3_hidden");
  // Cells 5, 16, 27, ... step by 11; the 25th is 5 + 24 * 11 = 269, so all 25 picks fall inside
  // the grid.
  for (Integer k = 5; k <= 272 && gNumSelected < 25; k += 11)
    ClickCell(k);
  ASSERT_EQ(gNumSelected, 25);
  SaveToGallery("selecting_sample_4_random_picked_25");

  PressPlay();
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(gType, 2);
  // At least the fixed report text and table, whatever the verdict.
  EXPECT_GE(gNumEF1, 14);
  auto& play = Window().PlayButton();
  EXPECT_TRUE(play.Visible());
  EXPECT_EQ(play.Caption(), "Another");
  EXPECT_FALSE(Window().HistogramButton().Visible());
  auto& bar = Window().ResultsScrollBar();
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ((std::vector<Integer>{bar.Left(), bar.Top(), bar.Height(), bar.Maximum()}),
            (std::vector<Integer>{624, 0, 260, gNumEF1 - 11}));
  auto log = Paint();
  EXPECT_FALSE(testing::Drew(*log, DrawOp::FillRect, 0, 0, 640, 34, platform::RGB(23, 33, 204)))
      << "no banner on the report";
  // No FillRect at all: neither the banner nor any cell fill is drawn on the report.
  EXPECT_TRUE(log->CallsOf(DrawOp::FillRect).empty()) << "no grid on the report";
  SaveToGallery("selecting_sample_5_report");
  // Scrolls to the end of the report.
  bar.SetValue(bar.Maximum());
  SaveToGallery("selecting_sample_6_report_end");

  // A click where the grid was changes nothing on the report.
  const Integer picked = gNumSelected;
  ClickCell(1);
  EXPECT_EQ(gNumSelected, picked);
  EXPECT_TRUE(play.Visible());

  // Kept so the new population can be told apart from the old.
  const Integer oldMin = gMinVal, oldMax = gMaxVal;
  const Double oldMean = gPopMean;
  PressPlay();
  EXPECT_EQ((std::vector<Integer>{gWindow, gType, gNumSelected}), (std::vector<Integer>{1, 1, 0}));
  EXPECT_FALSE(play.Visible());
  EXPECT_EQ(play.Caption(), "Okay");
  EXPECT_FALSE(bar.Visible());
  // Another reruns the set-up with new draws, so the bounds or the mean are expected to change.
  EXPECT_TRUE(gMinVal != oldMin || gMaxVal != oldMax || gPopMean != oldMean) << "a new population";
}

TEST_F(SelectingSampleTest, HelpOnEveryStepAndBackUnchanged) {
  // Records phase, picks and Okay visibility, opens help, counts its text fragments, presses Okay
  // and checks that the lesson returns unchanged.
  auto helpAndBack = [&](Integer helpFragments) {
    const Integer window = gWindow, type = gType, picked = gNumSelected;
    const bool playShown = Window().PlayButton().Visible();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    EXPECT_EQ(ChooseHelpText().count, helpFragments);
    Window().PlayButton().Press();  // "Okay"
    EXPECT_EQ(gResult, kSelectingSampleScreen);
    EXPECT_EQ((std::vector<Integer>{gWindow, gType, gNumSelected}),
              (std::vector<Integer>{window, type, picked}));
    EXPECT_EQ(Window().PlayButton().Visible(), playShown);
    EXPECT_EQ(Window().Title(), "Representative Numbers");
  };
  // Seven fragments on either hand-picking screen, five for random picking, four for the report.
  helpAndBack(7);
  ClickCells(1, 25);
  helpAndBack(7);
  PressPlay();
  helpAndBack(5);
  ClickCells(1, 25);
  PressPlay();
  const bool barShown = Window().ResultsScrollBar().Visible();
  helpAndBack(4);
  EXPECT_EQ(Window().ResultsScrollBar().Visible(), barShown);
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
}

}  // namespace
}  // namespace quillomat
