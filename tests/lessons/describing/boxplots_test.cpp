/*
 * Checks the boxplot lesson in two ways: pure helpers (FiveNumberSummary, VerdictFor,
 * BoxPlotAxisFor, MatchDistance) against hand-worked cases, and the running lesson through the
 * BoxplotsTest fixture, which starts the program, opens the lesson and clicks its grid and
 * buttons. The fixture and the tests read and write the lesson's globals directly. Population
 * cells sit at gPopulation(1..gNumPop), the hidden target at 101 onward and the user's picks at
 * 201 onward, while gSelected and gNumSelected track clicks. UseExercise is called after Open so
 * that it replaces the exercise the lesson drew. Scripted random sources stand in for the
 * fixture's random_ only around the lesson's setup, and painting is checked with a 7-pixel
 * fixed-width RecordingGraphics or by comparing rendered screens against repaint requests.
 */
#include "lessons/describing/boxplots.h"
#include "state/state.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <map>
#include <numeric>

#include "lessons/describing/chart_slot.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"

namespace quillomat {
namespace {

using testing::ProgramTest;
using testing::RenderScreen;

// Returns first, first + 1, ..., last inclusive; Range(1, 11) has 11 values, the smallest sample
// size the lesson draws.
std::vector<Integer> Range(Integer first, Integer last) {
  std::vector<Integer> values(static_cast<std::size_t>(last - first + 1));
  std::iota(values.begin(), values.end(), first);
  return values;
}

// ---- five-number summary, verdict and axis ----------------------------------------

struct SummaryCase {
  // Raw sample; FiveNumberSummary is expected to sort it itself, as the unsorted case shows.
  std::vector<Integer> values;
  // Braced in field order minimum, maximum, first quartile, median, third quartile, which is also
  // the order of gBoxplot's columns 1 to 5.
  FiveNumbers expected;
};

// Quartiles are the medians of the lower and upper halves, with the median left out of both when
// the count is odd. For 1..13 the median is 7, the lower half 1..6 gives 3.5 and the upper half
// 8..13 gives 10.5; for 1..14 the median is 7.5 and the halves 1..7 and 8..14 give 4 and 11.
TEST(BoxplotsSummary, FiveNumbersOfEachSampleSizeAndOfTies) {
  const std::vector<SummaryCase> cases = {
      {Range(1, 11), {1, 11, 3, 6, 9}},
      {Range(1, 12), {1, 12, 3.5, 6.5, 9.5}},
      {Range(1, 13), {1, 13, 3.5, 7, 10.5}},
      {Range(1, 14), {1, 14, 4, 7.5, 11}},
      {Range(1, 15), {1, 15, 4, 8, 12}},
      // Unsorted input is sorted first.
      {{11, 3, 7, 1, 9, 5, 2, 10, 4, 8, 6}, {1, 11, 3, 6, 9}},
      // Ties: the median equals the first quartile.
      {{5, 5, 5, 5, 5, 5, 5, 8, 9, 10, 12}, {5, 12, 5, 5, 9}},
      // Ties between the halves' middle values of an even count.
      {{2, 2, 3, 3, 3, 3, 7, 7, 7, 9, 9, 9, 9, 40}, {2, 40, 3, 7, 9}},
  };
  for (const SummaryCase& c : cases) {
    const FiveNumbers s = FiveNumberSummary(c.values);
    // Only the size is traced, so cases sharing n = 11 or 14 are told apart by their expected
    // values.
    SCOPED_TRACE(::testing::Message() << "n = " << c.values.size());
    EXPECT_EQ(s.minimum, c.expected.minimum);
    EXPECT_EQ(s.maximum, c.expected.maximum);
    EXPECT_EQ(s.firstQuartile, c.expected.firstQuartile);
    EXPECT_EQ(s.median, c.expected.median);
    EXPECT_EQ(s.thirdQuartile, c.expected.thirdQuartile);
  }
}

// VerdictFor maps the match distance to a message and a screen. 0 gives the exact verdict and up
// to 1 the near-perfect one, both on window 2; up to 2 gives pretty close, up to 3 fairly close
// and anything above that poor, all on window 3. The cases sit on and halfway between these steps,
// so 1, 2 and 3 each fall in the kinder band.
TEST(BoxplotsVerdict, ByTheLargestDifference) {
  // Only the verdict's first line is compared; its continuation about changing numbers and
  // clicking Okay is painted after it, as the paragraph check in EachScreenShowsItsText shows.
  const String pretty = "Your boxplot is pretty close to the target boxplot. You can change your";
  const String fairly = "Your boxplot is fairly close to the target boxplot. You can change your";
  const String poor =
      "Your boxplot doesn't match the target boxplot very well. You can change your";
  const String almost =
      "CONGRATULATIONS!  Your boxplot matches the target boxplot almost perfectly.";
  const struct {
    Double d;
    String text;
    Integer window;
  } cases[] = {
      {0, "PERFECT!  Your boxplot matches the target boxplot exactly.", 2},
      {0.5, almost, 2},
      {1, almost, 2},
      {1.5, pretty, 3},
      {2, pretty, 3},
      {2.5, fairly, 3},
      {3, fairly, 3},
      {3.5, poor, 3},
      {40, poor, 3},
  };
  for (const auto& c : cases) {
    const BoxPlotVerdict verdict = VerdictFor(c.d);
    EXPECT_EQ(verdict.text, c.text) << "d = " << c.d;
    EXPECT_EQ(verdict.window, c.window) << "d = " << c.d;
  }
}

// BoxPlotAxisFor rounds a span of 10 or more out to multiples of ten with one major mark per ten:
// 3..96 becomes 0..100 with 10 marks, and 19..99 becomes 10..100 with 9. A span under 10 keeps the
// values as its ends with one mark per unit, so 42..50 gets 8 marks and the single value 7..7 gets
// none.
TEST(BoxplotsAxis, EndsOnTensOrOnTheValuesThemselves) {
  const struct {
    Integer minVal, maxVal;
    Double minimum, maximum;
    Integer marks;
  } cases[] = {
      {3, 96, 0, 100, 10},       {10, 90, 10, 90, 8}, {9, 81, 0, 90, 9}, {0, 78, 0, 80, 8},
      {19, 20 + 79, 10, 100, 9}, {20, 30, 20, 30, 1},  // a range of exactly 10 is laid out in tens
      {42, 50, 42, 50, 8},                             // under 10: a tick at every value
      {7, 7, 7, 7, 0},
  };
  for (const auto& c : cases) {
    const BoxPlotAxis axis = BoxPlotAxisFor(c.minVal, c.maxVal);
    SCOPED_TRACE(::testing::Message() << c.minVal << ".." << c.maxVal);
    EXPECT_EQ(axis.minimum, c.minimum);
    EXPECT_EQ(axis.maximum, c.maximum);
    EXPECT_EQ(axis.majorMarks, c.marks);
  }
}

// ---- the lesson in the window --------------------------------------------------------

class BoxplotsTest : public ProgramTest {
 protected:
  // Starts the program with the given seed, passes the splash screen and chooses the lesson, which
  // draws a fresh population and target.
  void Open(std::uint64_t seed = 1) {
    Start(seed);
    SkipSplash();
    ASSERT_TRUE(Choose("DescribingBoxplots"));
  }

  // Replaces the drawn exercise by a population 1..popSize and the given target.
  void UseExercise(Integer popSize, const std::vector<Integer>& target) {
    // Cells 1..popSize hold their own number, so clicking cell k picks value k in every test that
    // uses this.
    gNumPop = popSize;
    for (Integer k = 1; k <= popSize; ++k)
      gPopulation(k) = k;
    // Target values go to slots 101 onward, where the lesson keeps its hidden sample.
    gNumSample = static_cast<Integer>(target.size());
    for (Integer i = 1; i <= gNumSample; ++i)
      gPopulation(100 + i) = target[static_cast<std::size_t>(i - 1)];
    // Rebuilds the lesson's results from the replaced globals so that later boxes and verdicts use
    // this target.
    boxPlotResults();
  }

  // Centre of grid cell k in window pixels: 16 columns of 30 by 15 pixel cells from x = gXpixel
  // and y = 58. Cell 18 is column 1, row 1, so its centre is (80 + 30 + 15, 58 + 15 + 7) = (125,
  // 80).
  static QPoint CellCentre(Integer k) {
    return QPoint(static_cast<int>(gXpixel + 30 * ((k - 1) % 16) + 15),
                  static_cast<int>(58 + 15 * ((k - 1) / 16) + 7));
  }
  // Clicks go to the content widget with no modifiers, at coordinates in that widget's own space.
  void Click(QPoint at) { QTest::mouseClick(Window().ContentWidget(), Qt::LeftButton, {}, at); }
  void ClickCells(const std::vector<Integer>& cells) {
    for (Integer k : cells)
      Click(CellCentre(k));
  }
  // The first button carries "Okay" or "Another" depending on the screen.
  void PressPlay() { Window().PlayButton().Press(); }

  // Picks, for every target value, a cell holding it.
  void SelectTargetCells() {
    // Counts how often each target value is needed, so duplicate values get as many cells.
    std::map<Integer, Integer> wanted;
    for (Integer i = 1; i <= gNumSample; ++i)
      ++wanted[gPopulation(100 + i)];
    // Walks the cells in order and clicks the first unused cells holding a needed value; the picks
    // then form the same multiset as the target, so the two summaries match exactly.
    for (Integer k = 1; k <= gNumPop; ++k) {
      auto it = wanted.find(gPopulation(k));
      if (it == wanted.end() || it->second == 0) continue;
      --it->second;
      Click(CellCentre(k));
    }
  }
};

// Runs setup under eight seeds and checks what every draw must keep, rather than exact values.
TEST_F(BoxplotsTest, SetUpDrawsAPopulationAndAHiddenTargetSample) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    Open(seed);
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    EXPECT_EQ(gResult, kBoxplotsScreen);
    EXPECT_EQ(Window().Title(), "Boxplots");
    EXPECT_EQ(gWindow, 1);
    // Window 1 is the picking screen, with the grid's left edge at x 80.
    EXPECT_EQ(gXpixel, 80);
    EXPECT_GE(gNumPop, 49);
    EXPECT_LE(gNumPop, 64);
    EXPECT_GE(gNumSample, 11);
    EXPECT_LE(gNumSample, 15);

    std::vector<Integer> population;
    for (Integer k = 1; k <= gNumPop; ++k) {
      population.push_back(gPopulation(k));
      EXPECT_EQ(gSelected(k), 0);
    }
    // The population is stored sorted, so gMinVal and gMaxVal are its first and last cells.
    EXPECT_TRUE(std::is_sorted(population.begin(), population.end()));
    EXPECT_EQ(gMinVal, population.front());
    EXPECT_EQ(gMaxVal, population.back());

    // The target is a sub-multiset of the population, and its summary is box 1.
    std::vector<Integer> target;
    for (Integer i = 1; i <= gNumSample; ++i)
      target.push_back(gPopulation(100 + i));
    std::sort(target.begin(), target.end());
    // std::includes on sorted ranges counts repeats, so each target value needs its own population
    // cell.
    EXPECT_TRUE(std::includes(population.begin(), population.end(), target.begin(), target.end()));
    const FiveNumbers s = FiveNumberSummary(target);
    EXPECT_EQ(gBoxplot(1, 1), s.minimum);
    EXPECT_EQ(gBoxplot(1, 2), s.maximum);
    EXPECT_EQ(gBoxplot(1, 3), s.firstQuartile);
    EXPECT_EQ(gBoxplot(1, 4), s.median);
    EXPECT_EQ(gBoxplot(1, 5), s.thirdQuartile);

    // The axis comes from the whole population's range, not the target's, so it spans any values
    // the user can pick.
    const BoxPlotAxis axis = BoxPlotAxisFor(gMinVal, gMaxVal);
    EXPECT_EQ(gMinPlotX(1), axis.minimum);
    EXPECT_EQ(gMaxPlotX(1), axis.maximum);
    EXPECT_EQ(gMajorXMarks(1), axis.majorMarks);
    EXPECT_EQ(gNumBoxes, 1);
    EXPECT_EQ(gLastObs, 1);
    // The y range 0 to 4 leaves room above the target's box, which is placed at y 1 and at x equal
    // to the axis minimum.
    EXPECT_EQ(gMaxPlotY(1), 4.0);
    EXPECT_EQ(gYToGraph(1, 1), 1.0);
    EXPECT_EQ(gXToGraph(1, 1), gMinPlotX(1));

    // Neither button shows on a fresh exercise.
    EXPECT_EQ(Window().PlayButton().Caption(), "Okay");
    EXPECT_FALSE(Window().PlayButton().Visible());
    EXPECT_EQ(Window().HistogramButton().Caption(), "Another");
    EXPECT_FALSE(Window().HistogramButton().Visible());
  }
}

// The lowest draw 0.0 gives the smallest sizes 49 and 11, and 0.999 the largest, 64 and 15. Each
// target draw (i - 0.5) / popSize names cell i, so no cell repeats and no draw is refused, and
// Used() must equal the whole script.
TEST_F(BoxplotsTest, SmallestAndLargestExercises) {
  // Draws: population size, sample size, lowest value, spread, shape; then one per
  // population value; then the target cells 1..n in turn.
  for (const auto& [popDraw, sampleDraw, popSize, sampleSize] :
       {std::tuple{0.0, 0.0, 49, 11}, std::tuple{0.999, 0.999, 64, 15}}) {
    std::vector<Double> draws = {popDraw, sampleDraw, 0.0, 0.0, 0.0};
    for (Integer k = 1; k <= popSize; ++k)
      draws.push_back(0.5);
    for (Integer i = 1; i <= sampleSize; ++i)
      draws.push_back((i - 0.5) / popSize);
    Start();
    SkipSplash();
    // Installed after the splash is skipped and before the lesson is chosen, so the script feeds
    // only the setup's draws.
    platform::ScriptedRandom scripted(draws);
    platform::SetRandomSource(&scripted);
    ASSERT_TRUE(Choose("DescribingBoxplots"));
    EXPECT_EQ(gNumPop, popSize);
    EXPECT_EQ(gNumSample, sampleSize);
    EXPECT_EQ(scripted.Used(), draws.size());
    // Restores the fixture's own source before the next pass.
    platform::SetRandomSource(random_.get());
  }
}

TEST_F(BoxplotsTest, SetUpTakesItsDrawsInOrder) {
  // Population size 49, sample size 11, lowest bound Floor(11 * 0.5) = 5, highest
  // 5 + 78 + Floor(12 * 0.999) = 94, shape 2 (rising).
  std::vector<Double> draws = {0.0, 0.0, 0.5, 0.999, 0.25};
  // The values: 5 + 89 * sqrt(u), rounded: 94, 5, then 47 times 68.
  draws.push_back(0.999);
  draws.push_back(0.0);
  for (Integer k = 3; k <= 49; ++k)
    draws.push_back(0.5);
  // The target cells: 1, 1 again (refused, yet it takes a draw), 49, then 2 to 10.
  const auto cellDraw = [](Integer cell) { return (static_cast<Double>(cell) - 0.5) / 49; };
  // The repeated cell 1 is refused but still consumed, so twelve cell draws yield eleven target
  // values.
  for (Integer cell : {1, 1, 49, 2, 3, 4, 5, 6, 7, 8, 9, 10})
    draws.push_back(cellDraw(cell));

  Start();
  SkipSplash();
  platform::ScriptedRandom scripted(draws);
  platform::SetRandomSource(&scripted);
  ASSERT_TRUE(Choose("DescribingBoxplots"));
  // Restores the fixture's source once setup has taken its draws.
  platform::SetRandomSource(random_.get());

  // Used() equal to the script's length shows that the refused repeat consumed a draw and that no
  // draw went unused.
  EXPECT_EQ(scripted.Used(), draws.size());
  EXPECT_EQ(gNumPop, 49);
  EXPECT_EQ(gNumSample, 11);
  // The values came as 94, 5, then 68s, yet cell 1 holds 5 and cell 49 holds 94. The population is
  // sorted before the target cells are drawn, which is why cell 1 yields 5.
  EXPECT_EQ(gPopulation(1), 5);
  EXPECT_EQ(gPopulation(2), 68);
  EXPECT_EQ(gPopulation(48), 68);
  EXPECT_EQ(gPopulation(49), 94);
  EXPECT_EQ(gMinVal, 5);
  EXPECT_EQ(gMaxVal, 94);
  // The x axis ends on tens around 5 to 94, with a minor tick between labels; the
  // y range leaves room for the user's box above the target's.
  const testing::ChartSlot chart = {10, 150, 630, 271, kBoxPlotChart, 0, 100, 10, 1, 0, 0, 4, 0, 0,
                                    0,  "",  "",  ""};
  // 5..94 rounds out to 0..100 in ten marks, the same as the 3..96 axis case.
  EXPECT_EQ(testing::ChartSlotOf(1), chart);

  // The target keeps the order in which its cells were drawn.
  std::vector<Integer> target;
  for (Integer i = 1; i <= 11; ++i)
    target.push_back(gPopulation(100 + i));
  // The target follows the accepted draws, cell 1, cell 49, then cells 2 to 10, and is not sorted.
  const std::vector<Integer> drawn = {5, 94, 68, 68, 68, 68, 68, 68, 68, 68, 68};
  EXPECT_EQ(target, drawn);
  // Drawing the target marks no cells, so the user starts with nothing selected.
  for (Integer k = 1; k <= 49; ++k)
    EXPECT_EQ(gSelected(k), 0) << "cell " << k;
  EXPECT_EQ(gNumSelected, 0);
}

// Checks where the boxes and their names land, with the plot area's left edge at x 50.
TEST_F(BoxplotsTest, BoxesStandOnTheirRows) {
  Open();
  EXPECT_EQ(gDataSet, 1);
  EXPECT_EQ(gFirstObs, 1);
  EXPECT_EQ(gXaxis, 40);
  EXPECT_EQ(gYaxis, 20);
  EXPECT_EQ(Window().PlayButton().Left(), 570);
  EXPECT_EQ(Window().PlayButton().Width(), 60);
  EXPECT_EQ(Window().HistogramButton().Left(), 470);
  EXPECT_EQ(Window().HistogramButton().Width(), 80);

  // The boxes: the target on rows 1 to 3 inside the plot area, after "Okay" the
  // user's on rows 4 to 6 above it (the y range stays 0 to 4), named at their middles.
  UseExercise(64, Range(1, 11));
  using Rows = std::vector<std::pair<Integer, Integer>>;
  // The top and height of each box drawn.
  const auto boxRows = [](const testing::RecordingGraphics& g) {
    Rows rows;
    for (const testing::DrawCall& rect : g.CallsOf(testing::DrawOp::Rect))
      rows.emplace_back(rect.y1, rect.y2);
    return rows;
  };
  // Each character is 7 pixels wide in this recorder, and the label positions below rely on that.
  testing::RecordingGraphics g(testing::RecordingGraphics::FixedWidth(7));
  paintBoxPlots(g);
  EXPECT_EQ(boxRows(g), (Rows{{190, 41}}));
  // Before Okay only the target box is drawn, and it carries no name.
  EXPECT_FALSE(g.FindString("target").has_value());

  // Cells 2..12 hold the values 2..12, eleven picks, so Okay becomes available.
  ClickCells(Range(2, 12));
  PressPlay();
  EXPECT_EQ(gMaxPlotY(1), 4.0);
  g.Clear();
  paintBoxPlots(g);
  // The user's box top, 129, is about 251 − 6 × 20.25: three rows higher, with the same height.
  EXPECT_EQ(boxRows(g), (Rows{{190, 41}, {129, 41}}));
  const auto target = g.FindString("target");
  const auto yours = g.FindString("yours");
  ASSERT_TRUE(target.has_value());
  ASSERT_TRUE(yours.has_value());
  // Baselines 4 below the middle rows 2 and 5 of 20.25 pixels each above 251.
  EXPECT_EQ(target->y1, 211 + 4);
  EXPECT_EQ(yours->y1, 150 + 4);
  // "target" is 6 characters of 7 pixels, so its left edge is 5 + 42 pixels left of 50, at 3.
  EXPECT_EQ(target->x1, 50 - 5 - 6 * 7);  // right end 5 left of the plot area
}

// With 49 cells the grid spans x 80..560 and y 58..118. Pixels on the outer lines select nothing.
// 559,117 (row 4, column 16) would be cell 64 and is empty, while 559,102 is row 3, column 16,
// cell 48.
TEST_F(BoxplotsTest, ClickBoundsOfTheGrid) {
  Open();
  UseExercise(49, Range(1, 11));
  const struct {
    int x, y;
    Integer cell;  // 0: nothing selected
  } cases[] = {
      {80, 65, 0},    {560, 65, 0},  {100, 58, 0}, {100, 118, 0},  // on the border
      {110, 65, 1},   {95, 73, 1},   {81, 59, 1},  {559, 117, 0},  // 559,117: empty place
      {559, 102, 48}, {81, 117, 49},
  };
  for (const auto& c : cases) {
    // Clears every selection before each click, so a cell toggled in the last case is neither
    // turned off again nor counted twice.
    for (Integer k = 1; k <= 64; ++k)
      gSelected(k) = 0;
    gNumSelected = 0;
    Click(QPoint(c.x, c.y));
    Integer selected = 0;
    for (Integer k = 1; k <= 64; ++k)
      if (gSelected(k) == 1) selected = k;
    EXPECT_EQ(selected, c.cell) << "click at " << c.x << "," << c.y;
    EXPECT_EQ(gNumSelected, c.cell == 0 ? 0 : 1);
  }
}

// Cell 50 is beyond the 49 filled cells: the click still stores 50 in gN but selects nothing and
// asks for no repaint.
TEST_F(BoxplotsTest, ClickOnAnEmptyPlaceSetsOnlyTheCellNumber) {
  Open();
  UseExercise(49, Range(1, 11));
  gN = 0;
  Window().ClearRepaintRequests();
  Click(CellCentre(50));
  EXPECT_EQ(gN, 50);
  EXPECT_EQ(gNumSelected, 0);
  EXPECT_TRUE(Window().RepaintRequests().empty());
}

// Cell 18's top-left is (80 + 30, 58 + 15) = (110, 73). The click repaints that cell and the
// counter band from (10, 9), which is 630 by 22 pixels.
TEST_F(BoxplotsTest, ClickTogglesACellAndRepaintsItAndTheCounter) {
  Open();
  Window().ClearRepaintRequests();
  Click(CellCentre(18));  // row 2, column 2
  EXPECT_EQ(gSelected(18), 1);
  EXPECT_EQ(gNumSelected, 1);
  EXPECT_EQ(gLeft, 110);
  EXPECT_EQ(gTop, 73);
  const std::vector<platform::Rect> expected = {{110, 73, 30, 15}, {10, 9, 630, 22}};
  EXPECT_EQ(Window().RepaintRequests(), expected);

  // A second click on the same cell unselects it and brings the count back to zero.
  Click(CellCentre(18));
  EXPECT_EQ(gSelected(18), 0);
  EXPECT_EQ(gNumSelected, 0);
}

// The sample size here is 11: Okay shows at exactly 11 picks, hides at 12, and shows again once
// the 12th is unpicked.
TEST_F(BoxplotsTest, OkayShowsOnlyWhileTheCountIsRight) {
  Open();
  UseExercise(64, Range(1, 11));
  ClickCells(Range(1, 10));
  EXPECT_FALSE(Window().PlayButton().Visible());
  ClickCells({11});
  EXPECT_TRUE(Window().PlayButton().Visible());
  ClickCells({12});
  EXPECT_FALSE(Window().PlayButton().Visible());
  ClickCells({12});
  EXPECT_TRUE(Window().PlayButton().Visible());
}

// Each case reopens the lesson so no selection carries over, then compares the five-number
// summaries of target and picks.
TEST_F(BoxplotsTest, OkayRatesTheMatch) {
  const String perfect = "PERFECT!  Your boxplot matches the target boxplot exactly.";
  const String almost =
      "CONGRATULATIONS!  Your boxplot matches the target boxplot almost perfectly.";
  const String pretty = "Your boxplot is pretty close to the target boxplot. You can change your";
  const String poor =
      "Your boxplot doesn't match the target boxplot very well. You can change your";
  // Odd numbers 1..21 summarise to 1, 21, 5, 11, 17. The second case's picks differ elsewhere but
  // keep those five values, so its distance is 0.
  const std::vector<Integer> odd = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
  const struct {
    std::vector<Integer> target;
    std::vector<Integer> picked;
    // The largest absolute difference between the two five-number summaries, as MatchDistance
    // reports it.
    Double distance;
    String verdict;
    Integer window;
    const char* caption;
  } cases[] = {
      {Range(1, 11), Range(1, 11), 0, perfect, 2, "Another"},  // the same numbers
      // Other numbers with the same five-number summary.
      {odd, {1, 2, 5, 8, 10, 11, 12, 14, 17, 20, 21}, 0, perfect, 2, "Another"},
      {Range(1, 11), Range(2, 12), 1, almost, 2, "Another"},  // everything one higher
      // Only the maximum differs, by 4.
      {Range(1, 11), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}, 4, poor, 3, "Okay"},
      {Range(1, 11), Range(3, 13), 2, pretty, 3, "Okay"},  // everything two higher
      // An even count: quartiles halfway between two values.
      {Range(1, 12), {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 1, almost, 2, "Another"},
  };
  // In the even case the picks give Q1 (3 + 5) / 2 = 4, median 7.5, Q3 10.5 and maximum 13,
  // against the target's 3.5, 6.5, 9.5 and 12. The largest difference is 1, hence "almost".
  for (const auto& c : cases) {
    Open();
    UseExercise(64, c.target);
    ClickCells(c.picked);
    ASSERT_TRUE(Window().PlayButton().Visible());
    PressPlay();
    SCOPED_TRACE(::testing::Message() << "picked up to " << c.picked.back());
    EXPECT_EQ(gNumBoxes, 2);
    EXPECT_EQ(gLastObs, 2);
    // The user's box is placed at y 4, above the target's at y 1.
    EXPECT_EQ(gYToGraph(2, 1), 4.0);
    EXPECT_EQ(gBarName(1), "target");
    EXPECT_EQ(gBarName(2), "yours");
    EXPECT_EQ(MatchDistance(), c.distance);
    EXPECT_EQ(gName, c.verdict);
    // A distance of 1 or less moves to window 2 and changes the caption to "Another"; larger
    // distances stay on window 3 with "Okay" for another try.
    EXPECT_EQ(gWindow, c.window);
    EXPECT_EQ(Window().PlayButton().Caption(), c.caption);
    // Pressing Okay copies the picked values into slots 201 onward in the listed order.
    for (std::size_t i = 0; i < c.picked.size(); ++i)
      EXPECT_EQ(gPopulation(201 + static_cast<Integer>(i)), c.picked[i]);
  }
}

// Seed 3 keeps the drawn target, and picking its own values gives an exact match.
TEST_F(BoxplotsTest, MatchingTheDrawnTargetWinsAndAnotherStartsAgain) {
  Open(3);
  SelectTargetCells();
  ASSERT_TRUE(Window().PlayButton().Visible());
  PressPlay();
  EXPECT_EQ(gName, "PERFECT!  Your boxplot matches the target boxplot exactly.");
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");

  // Unpicking a number hides "Another"; picking it again shows it.
  const Integer picked = gN;
  Click(CellCentre(picked));
  EXPECT_FALSE(Window().PlayButton().Visible());
  Click(CellCentre(picked));
  EXPECT_TRUE(Window().PlayButton().Visible());

  // On window 2 the same button starts a new exercise: back to window 1 with one box, no
  // selections and a hidden "Okay".
  PressPlay();
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gNumBoxes, 1);
  EXPECT_EQ(gNumSelected, 0);
  EXPECT_EQ(Window().PlayButton().Caption(), "Okay");
  EXPECT_FALSE(Window().PlayButton().Visible());
  EXPECT_EQ(gN, picked);  // the counter stays on from the start
  // The user's box keeps its name even though only one box is now counted.
  EXPECT_EQ(gBarName(2), "yours");
}

// Reaches window 3, forces the second button visible so it can be pressed, and expects a fresh
// exercise on window 1.
TEST_F(BoxplotsTest, SecondButtonStartsANewExercise) {
  Open();
  UseExercise(64, Range(1, 11));
  ClickCells(Range(3, 13));
  PressPlay();
  ASSERT_EQ(gWindow, 3);
  Window().HistogramButton().SetVisible(true);
  Window().HistogramButton().Press();
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gNumSelected, 0);
}

// Every pixel a click changes on the screen's text lies in a requested repaint.
void ExpectChangesInside(const QImage& before, const QImage& after,
                         const std::vector<platform::Rect>& rects) {
  // Compares the two renders pixel by pixel over the first image's size and counts changes outside
  // every rectangle. Each rectangle covers left to left + width − 1 and top to top + height − 1.
  Integer outside = 0;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) == after.pixel(x, y)) continue;
      const bool covered = std::any_of(rects.begin(), rects.end(), [&](const platform::Rect& r) {
        return r.left <= x && x < r.left + r.width && r.top <= y && y < r.top + r.height;
      });
      if (!covered) ++outside;
    }
  }
  EXPECT_EQ(outside, 0) << "changed pixels outside every repaint request";
}

// The counter's place depends on the text before it, so the check runs on screen 1 and under each
// verdict on screen 3.
TEST_F(BoxplotsTest, RepaintsCoverTheCounterWhereverItWraps) {
  Open();
  UseExercise(64, Range(1, 11));
  gN = 0;
  // Screen 1: the counter first appears with the first click.
  for (Integer cell : {Integer{20}, Integer{21}}) {
    const QImage before = RenderScreen();
    Window().ClearRepaintRequests();
    Click(CellCentre(cell));
    ExpectChangesInside(before, RenderScreen(), Window().RepaintRequests());
  }
  // Screen 3, with each verdict: the counter ends the verdict paragraph.
  for (const std::vector<Integer>& picked : {Range(3, 13), Range(4, 14), Range(30, 40)}) {
    // Clears earlier picks so that exactly eleven cells are chosen.
    for (Integer k = 1; k <= 64; ++k)
      gSelected(k) = 0;
    gNumSelected = 0;
    ClickCells(picked);
    PressPlay();
    ASSERT_EQ(gWindow, 3);
    // Cell 50 is clicked twice, toggling it on then off, and then cell 60 on, so both rising and
    // falling counts are checked.
    for (Integer cell : {Integer{50}, Integer{50}, Integer{60}}) {
      const QImage before = RenderScreen();
      Window().ClearRepaintRequests();
      Click(CellCentre(cell));
      ExpectChangesInside(before, RenderScreen(), Window().RepaintRequests());
    }
  }
}

// 49 cells fill three rows of 16 and one cell of a fourth row.
TEST_F(BoxplotsTest, GridOfFortyNineNumbersAndTheGoalWithItsCounter) {
  Open();
  UseExercise(49, Range(1, 11));
  gN = 0;
  testing::RecordingGraphics g(testing::RecordingGraphics::FixedWidth(7));
  paintBoxPlots(g);
  const String goal = "Your goal: select 11 numbers that will give the boxplot below.";
  ASSERT_TRUE(g.FindString(goal).has_value());
  EXPECT_EQ(g.FindString(goal)->y1, 22);

  // Blue grid lines: the last row holds one cell.
  std::vector<std::vector<Integer>> lines;
  // Keeps only the blue lines within the grid's rows, in drawing order.
  for (const testing::DrawCall& line : g.CallsOf(testing::DrawOp::Line))
    if (line.state.color == platform::RGB(23, 33, 204) && line.y1 >= 58 && line.y2 <= 118)
      lines.push_back({line.x1, line.y1, line.x2, line.y2});
  // Vertical lines run every 30 pixels from x 80 to 560 and horizontal lines every 15 pixels from
  // y 58 to 103. Only the lines at x 80 and 110, and the bottom edge from 80 to 110, reach y 118,
  // enclosing cell 49.
  const std::vector<std::vector<Integer>> grid = {
      {80, 58, 80, 118},   {110, 58, 110, 118}, {140, 58, 140, 103}, {170, 58, 170, 103},
      {200, 58, 200, 103}, {230, 58, 230, 103}, {260, 58, 260, 103}, {290, 58, 290, 103},
      {320, 58, 320, 103}, {350, 58, 350, 103}, {380, 58, 380, 103}, {410, 58, 410, 103},
      {440, 58, 440, 103}, {470, 58, 470, 103}, {500, 58, 500, 103}, {530, 58, 530, 103},
      {560, 58, 560, 103}, {80, 58, 560, 58},   {80, 73, 560, 73},   {80, 88, 560, 88},
      {80, 103, 560, 103}, {80, 118, 110, 118},
  };
  EXPECT_EQ(lines, grid);
  // Cell 49 shows its number, 14 pixels wide, centred in the cell of row 4, column 1.
  const auto cell = g.FindString("49");
  ASSERT_TRUE(cell.has_value());
  // "49" is 2 × 7 = 14 pixels wide, so it starts at 80 + (30 − 14) / 2 = 88, with its baseline 13
  // below row 4's top at 103.
  EXPECT_EQ(cell->y1, 58 + 45 + 13);
  EXPECT_EQ(cell->x1, 88);

  ClickCells({3, 4, 5});
  g.Clear();
  paintBoxPlots(g);
  // After three picks the counter follows the goal after five spaces.
  EXPECT_TRUE(g.FindString(goal + "     Numbers: 3").has_value());
}

TEST_F(BoxplotsTest, EachScreenShowsItsText) {
  const String instruction = "Select a number by clicking on it; unselect it by clicking again.";
  const platform::Color blue = platform::RGB(23, 33, 204);
  // A banner is a blue fill recorded from (0, 0) with corner values 640 and 34.
  const auto hasBanner = [&](const testing::RecordingGraphics& g) {
    for (const testing::DrawCall& fill : g.CallsOf(testing::DrawOp::FillRect))
      if (fill.state.color == blue && fill.x1 == 0 && fill.y1 == 0 && fill.x2 == 640 &&
          fill.y2 == 34)
        return true;
    return false;
  };
  Open();
  UseExercise(64, Range(1, 11));
  testing::RecordingGraphics g(testing::RecordingGraphics::FixedWidth(7));
  // Picks the cells, then, when given the screen the picks lead to, presses "Okay";
  // then paints the screen afresh.
  const auto pickAndPaint = [&](const std::vector<Integer>& cells, Integer okayScreen) {
    ClickCells(cells);
    if (okayScreen > 0) {
      PressPlay();
      EXPECT_EQ(gWindow, okayScreen);
    }
    g.Clear();
    paintBoxPlots(g);
  };

  // Screen 1: the goal in the banner, the instruction below it, picked cells filled.
  pickAndPaint({18}, 0);
  EXPECT_TRUE(hasBanner(g));
  const auto line = g.FindString(instruction);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->x1, 10);
  EXPECT_EQ(line->y1, 50);
  std::vector<std::vector<Integer>> filled;
  // Picked cells are filled a lighter blue one pixel inside the grid lines: cell 18's box at (110,
  // 73) becomes (111, 74), 29 by 14.
  for (const testing::DrawCall& fill : g.CallsOf(testing::DrawOp::FillRect))
    if (fill.state.color == platform::RGB(92, 135, 242))
      filled.push_back({fill.x1, fill.y1, fill.x2, fill.y2});
  EXPECT_EQ(filled, (std::vector<std::vector<Integer>>{{111, 74, 29, 14}}));
  // Unpicks cell 18 so that the next eleven picks reach exactly the sample size.
  ClickCells({18});

  // Screen 3: no banner; the verdict, its continuation and the instruction with
  // the counter form one paragraph from baseline 18, 16 pixels a line.
  pickAndPaint(Range(3, 13), 3);
  EXPECT_FALSE(hasBanner(g));
  String paragraph;
  Integer baseline = 18;
  for (const testing::DrawCall& text : g.CallsOf(testing::DrawOp::String)) {
    // The loop relies on the paragraph being drawn before the grid's numbers, which start at y 58.
    if (text.y1 >= 58) break;  // the grid
    EXPECT_EQ(text.x1, 10);
    EXPECT_EQ(text.y1, baseline);
    baseline += 16;
    paragraph += text.text;
  }
  EXPECT_EQ(paragraph,
            "Your boxplot is pretty close to the target boxplot. You can change your numbers and "
            "click Okay when ready, or try different data. " +
                instruction + "          Numbers: 11 ");

  // Screen 2: the verdict alone, centred in the banner.
  for (Integer k : Range(3, 13))
    gSelected(k) = 0;
  // Cells 3..13 are cleared by hand while window 3 stays open, so 1..11 can be picked next for an
  // exact match.
  gNumSelected = 0;
  pickAndPaint(Range(1, 11), 2);
  EXPECT_TRUE(hasBanner(g));
  const std::vector<testing::DrawCall> texts = g.CallsOf(testing::DrawOp::String);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, gName);
  // Centred across 640 pixels: x is (640 − 7 × length) / 2, rounded.
  EXPECT_EQ(texts.front().y1, 21);
  EXPECT_EQ(texts.front().x1, platform::Round((640 - 7.0 * static_cast<Double>(gName.size())) / 2));
  EXPECT_FALSE(g.FindString(instruction).has_value());
}

}  // namespace
}  // namespace quillomat
