/*
 * Tests Histogram1, which turns a frequency table into bar heights over the bin edges of a slot,
 * and drawNormal, which lays a normal curve into slot 3. The table is gMinPoss, gIntWidth, gNumInt
 * and the shares in gDPVar. The edges are points gFirstObs to gLastObs of gXToGraph, and the
 * heights land in gYToGraph of the same slot. Histogram1 then sets the y axis from the heights,
 * leaves the x axis to the caller and ends by calling drawNormal on the slot. drawNormal copies
 * the host's axes into slot 3 and fills its 100 points from gMean and gSD.
 */
#include "charts/histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "state/state.h"
#include "stats/number_text.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

class HistogramTest : public testing::LessonStateTest {
 protected:
  // The curve that Histogram1 ends by drawing reads gMean and gSD: a standard normal unless a test
  // changes them.
  void SetUp() override {
    LessonStateTest::SetUp();
    gMean = 0.0;
    gSD = 1.0;
  }

  // The frequency table: entry i is the share of the value first + (i - 1) * step.
  void Table(Double first, Double step, const std::vector<Double>& shares) {
    gMinPoss = first;
    gIntWidth = step;
    gNumInt = static_cast<Integer>(shares.size());
    for (Integer i = 1; i <= gNumInt; ++i)
      gDPVar(i) = shares[static_cast<std::size_t>(i - 1)];
  }

  // Bin edges of the slot, and its x axis.
  void Edges(Integer slot, const std::vector<Double>& edges, Double minX, Double maxX,
             Integer marks) {
    // With n edges there are n - 1 bins, and point n repeats the last bin's height.
    gFirstObs = 1;
    gLastObs = static_cast<Integer>(edges.size());
    for (Integer j = 1; j <= gLastObs; ++j)
      gXToGraph(j, slot) = edges[static_cast<std::size_t>(j - 1)];
    gMinPlotX(slot) = minX;
    gMaxPlotX(slot) = maxX;
    gMajorXMarks(slot) = marks;
  }

  std::vector<String> YLabels(Integer slot) {
    std::vector<String> labels;
    // The label text of each major y tick, in equal steps up from the bottom.
    for (Integer k = 0; k <= gMajorYMarks(slot); ++k) {
      Double value = (gMaxPlotY(slot) - gMinPlotY(slot)) * static_cast<Double>(k) /
                         static_cast<Double>(gMajorYMarks(slot)) +
                     gMinPlotY(slot);
      labels.push_back(axisValue(value, gYDecimals(slot)));
    }
    return labels;
  }
};

TEST_F(HistogramTest, DiceRollSums) {
  // Ways of rolling each sum 4..24 with four dice, out of 1296.
  const Integer ways[] = {1,   4,   10,  20, 35, 56, 80, 104, 125, 140, 146,
                          140, 125, 104, 80, 56, 35, 20, 10,  4,   1};
  std::vector<Double> shares(24, 0.0);
  for (Integer sum = 4; sum <= 24; ++sum)
    shares[sum - 1] = ways[sum - 4] / 1296.0;
  // The table starts at 1 with step 1, so entry s holds the share of sum s, and entries 1 .. 3
  // stay 0.
  Table(1, 1, shares);
  std::vector<Double> edges;
  for (Integer j = 1; j <= 23; ++j)
    edges.push_back(2.5 + j);
  // Edges 3.5 .. 25.5 make 22 unit bins, and bin j holds the sum j + 3.
  Edges(1, edges, 3, 25, 22);

  Histogram1(1);

  for (Integer sum = 4; sum <= 24; ++sum) {
    SCOPED_TRACE(sum);
    EXPECT_DOUBLE_EQ(gYToGraph(sum - 3, 1), shares[sum - 1]);
  }
  // Point 23, the last edge, repeats bin 22's height.
  EXPECT_EQ(gYToGraph(23, 1), gYToGraph(22, 1));
  EXPECT_EQ(gMinPlotY(1), 0.0);
  // The tallest share, 146 / 1296 ≈ 0.1127, gets a step of 0.04 and a top of 0.12 in 3 intervals.
  EXPECT_DOUBLE_EQ(gMaxPlotY(1), 0.12);
  EXPECT_EQ(gMajorYMarks(1), 3);
  EXPECT_EQ(gYDecimals(1), 2);
  EXPECT_EQ(YLabels(1), (std::vector<String>{"0.00", "0.04", "0.08", "0.12"}));
  EXPECT_EQ(gXDecimals(1), 0);
  // The x axis is the caller's.
  EXPECT_EQ(gMinPlotX(1), 3.0);
  EXPECT_EQ(gMaxPlotX(1), 25.0);
  EXPECT_EQ(gMajorXMarks(1), 22);
}

TEST_F(HistogramTest, WideBinsHalveTheHeights) {
  Table(1, 2, {0.05, 0.02});  // values 1 and 3
  Edges(2, {0, 2, 4}, 0, 4, 2);
  // The shares are halved here, where the step and each bin are 2 wide: 0.05 / 2 = 0.025, and the
  // top 0.03 holds the taller bar.
  Histogram1(2);
  EXPECT_DOUBLE_EQ(gYToGraph(1, 2), 0.025);
  EXPECT_DOUBLE_EQ(gYToGraph(2, 2), 0.01);
  EXPECT_DOUBLE_EQ(gMaxPlotY(2), 0.03);
  EXPECT_EQ(gMajorYMarks(2), 3);
  EXPECT_EQ(gYDecimals(2), 2);
}

TEST_F(HistogramTest, AValueOnAnEdgeBelongsToTheBinThatStartsThere) {
  Table(3, 1, {0.25, 0.5, 0.25});  // values 3, 4 and 5
  Edges(1, {4, 5, 6}, 4, 6, 2);
  Histogram1(1);
  EXPECT_EQ(gYToGraph(1, 1), 0.25 + 0.5);  // 3 lies below the first edge: bin 1
  EXPECT_EQ(gYToGraph(2, 1), 0.25);
}

TEST_F(HistogramTest, ValuesAtOrPastTheLastEdgeCountInTheLastBin) {
  Table(1, 1, {0.1, 0.2, 0.3, 0.4});  // values 1 to 4
  Edges(1, {1, 2, 3}, 1, 3, 2);
  Histogram1(1);
  EXPECT_EQ(gYToGraph(1, 1), 0.1);
  // Value 2 starts bin 2, and values 3 and 4 lie at or past the last edge, 3, so all three add
  // into bin 2. Point 3 repeats that height, and point 4, past the edges, is set to 0.
  EXPECT_DOUBLE_EQ(gYToGraph(2, 1), 0.2 + 0.3 + 0.4);
  EXPECT_EQ(gYToGraph(3, 1), gYToGraph(2, 1));
  EXPECT_EQ(gYToGraph(4, 1), 0.0);
}

TEST_F(HistogramTest, TheBinSearchStaysInsideAFullSlot) {
  // A single value far past 1000 edges must end in bin 999 without reading point 1001.
  Table(5000, 1, {1.0});
  std::vector<Double> edges;
  for (Integer j = 1; j <= 1000; ++j)
    edges.push_back(static_cast<Double>(j));
  Edges(1, edges, 1, 1000, 10);
  Histogram1(1);  // the fixture fails the test on any index outside the arrays
  EXPECT_EQ(gYToGraph(999, 1), 1.0);
  EXPECT_EQ(gYToGraph(1000, 1), 1.0);
}

TEST_F(HistogramTest, ZeroEntriesChangeNothingAndOldHeightsAreCleared) {
  for (Integer j = 1; j <= 5; ++j)
    gYToGraph(j, 1) = 9.0;
  // Zero and negative shares add nothing, and every height from point 1 to 6 is rewritten, so none
  // of the 9s remain.
  Table(1, 1, {0.0, 0.5, 0.0, -0.2, 0.5});
  Edges(1, {0.5, 1.5, 2.5, 3.5, 4.5, 5.5}, 0, 6, 6);
  Histogram1(1);
  const Double expected[] = {0.0, 0.5, 0.0, 0.0, 0.5, 0.5};
  for (Integer j = 1; j <= 6; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(gYToGraph(j, 1), expected[j - 1]);
  }
}

TEST_F(HistogramTest, AnEmptyTableStillGetsADrawableAxis) {
  Table(1, 1, {0.0, 0.0, 0.0});
  Edges(1, {0.5, 1.5, 2.5, 3.5}, 0, 4, 4);
  // With every height 0, the y axis becomes 0 .. 1 in one interval rather than an empty range.
  Histogram1(1);
  EXPECT_EQ(gMinPlotY(1), 0.0);
  EXPECT_EQ(gMaxPlotY(1), 1.0);
  EXPECT_EQ(gMajorYMarks(1), 1);
  EXPECT_EQ(YLabels(1), (std::vector<String>{"0", "1"}));
}

TEST_F(HistogramTest, DegenerateEdgesEndWithoutLeavingTheArrays) {
  Table(1, 1, {0.5, 0.5});
  // The zero-width first bin gets no share, yet the y axis keeps a positive range.
  Edges(1, {1, 1, 3}, 1, 3, 2);  // a bin without width
  Histogram1(1);
  EXPECT_EQ(gYToGraph(1, 1), 0.0);
  EXPECT_GT(gMaxPlotY(1), gMinPlotY(1));

  for (Integer last : {0, 1}) {
    SCOPED_TRACE(last);
    // With fewer than two edges there is no bin at all.
    gLastObs = last;
    Histogram1(1);
    EXPECT_GT(gMaxPlotY(1), gMinPlotY(1));
  }
}

TEST_F(HistogramTest, EndsByLayingTheNormalCurveOverTheSlot) {
  gMean = 2.0;
  gSD = 0.5;
  Table(1, 1, {0.25, 0.5, 0.25});
  Edges(1, {0.5, 1.5, 2.5, 3.5}, 0, 4, 4);
  gXAxisLabel(1) = "value";
  Histogram1(1);
  // The overlay spans the slot's x axis, 0 at point 1 and 4 at point 100, and shares its top.
  EXPECT_EQ(gXToGraph(1, 3), 0.0);
  EXPECT_EQ(gXToGraph(100, 3), 4.0);
  EXPECT_EQ(gMaxPlotY(3), gMaxPlotY(1));
  EXPECT_EQ(gXAxisLabel(3), "value");
}

class NormalCurveTest : public testing::LessonStateTest {};

TEST_F(NormalCurveTest, HundredPointsAcrossTheHostsXAxis) {
  gMean = 14.0;
  gSD = 2.5;
  gMinPlotX(1) = 3.0;
  gMaxPlotX(1) = 25.0;
  // Slot 3 gets 100 points from the host's low x to its high x in 99 equal steps.
  drawNormal(1);
  EXPECT_EQ(gXToGraph(1, 3), 3.0);
  EXPECT_DOUBLE_EQ(gXToGraph(2, 3), 3.0 + 22.0 / 99.0);
  EXPECT_EQ(gXToGraph(100, 3), 25.0);
  for (Integer i : {1, 2, 50, 100}) {
    SCOPED_TRACE(i);
    Double z = (gXToGraph(i, 3) - gMean) / gSD;
    // The normal density with gMean and gSD, where 0.3989422804014327 is 1 / sqrt(2π).
    EXPECT_DOUBLE_EQ(gYToGraph(i, 3), 0.3989422804014327 / gSD * std::exp(-z * z / 2.0));
  }
}

TEST_F(NormalCurveTest, CopiesTheHostsAxisSettingsIntoTheOverlay) {
  gSD = 1.0;
  gMinPlotX(2) = -3;
  gMaxPlotX(2) = 3;
  gMajorXMarks(2) = 6;
  gXDecimals(2) = 1;
  gMinPlotY(2) = 0;
  gMaxPlotY(2) = 0.5;
  gMajorYMarks(2) = 5;
  gYDecimals(2) = 2;
  gMinorXMarks(2) = 1;
  gMinorYMarks(2) = 2;
  gXAxisLabel(2) = "value";
  gYAxisLabel(2) = "density";
  gGraphTitle(3) = "old title";
  gGraphLeft(3) = 17;
  gYToGraph(101, 3) = 7.0;

  // The host's axes and labels are copied to slot 3, its type becomes 2 and its title is emptied.
  drawNormal(2);

  EXPECT_EQ(gMinPlotX(3), -3);
  EXPECT_EQ(gMaxPlotX(3), 3);
  EXPECT_EQ(gMajorXMarks(3), 6);
  EXPECT_EQ(gXDecimals(3), 1);
  EXPECT_EQ(gMinPlotY(3), 0);
  EXPECT_EQ(gMaxPlotY(3), 0.5);
  EXPECT_EQ(gMajorYMarks(3), 5);
  EXPECT_EQ(gYDecimals(3), 2);
  EXPECT_EQ(gMinorXMarks(3), 1);
  EXPECT_EQ(gMinorYMarks(3), 2);
  EXPECT_EQ(gXAxisLabel(3), "value");
  EXPECT_EQ(gYAxisLabel(3), "density");
  EXPECT_EQ(gChartType(2, 3), 2);
  EXPECT_EQ(gGraphTitle(3), "");
  EXPECT_EQ(gGraphLeft(3), 17);       // the rectangle is the caller's
  EXPECT_EQ(gYToGraph(101, 3), 7.0);  // points past 100 are not touched
  EXPECT_EQ(gGraphTitle(2), "");      // the host is not changed
}

TEST_F(NormalCurveTest, OverlayAsItsOwnHostKeepsItsAxes) {
  gMean = 6.0;
  gSD = std::sqrt(3.0);
  gMinPlotX(3) = 0.5;
  gMaxPlotX(3) = 12.5;
  gMaxPlotY(3) = 0.3;
  gMajorXMarks(3) = 12;
  gXAxisLabel(3) = "bin";
  gGraphTitle(3) = "Galton";
  // With slot 3 as its own host the copy changes none of its axes, but the title is still cleared.
  drawNormal(3);
  EXPECT_EQ(gMinPlotX(3), 0.5);
  EXPECT_EQ(gMaxPlotX(3), 12.5);
  EXPECT_EQ(gMaxPlotY(3), 0.3);
  EXPECT_EQ(gMajorXMarks(3), 12);
  EXPECT_EQ(gXAxisLabel(3), "bin");
  EXPECT_EQ(gChartType(2, 3), 2);
  EXPECT_EQ(gGraphTitle(3), "");

  // A second call with the same inputs gives the same overlay.
  std::vector<Double> first;
  for (Integer i = 1; i <= 100; ++i)
    first.push_back(gYToGraph(i, 3));
  // A second call must give the same curve.
  drawNormal(3);
  for (Integer i = 1; i <= 100; ++i)
    EXPECT_EQ(gYToGraph(i, 3), first[i - 1]);
}

TEST_F(NormalCurveTest, NoStandardDeviationLeavesTheOverlayAlone) {
  gMean = 5.0;
  gMinPlotX(1) = 0.0;
  gMaxPlotX(1) = 10.0;
  gGraphTitle(3) = "untouched";
  // A zero, negative or NaN SD gives no curve: neither the points nor the title are touched.
  for (Double sd : {0.0, -1.0, std::nan("")}) {
    SCOPED_TRACE(sd);
    gSD = sd;
    gYToGraph(1, 3) = 0.25;
    drawNormal(1);
    EXPECT_EQ(gYToGraph(1, 3), 0.25);
    EXPECT_EQ(gGraphTitle(3), "untouched");
  }
}

}  // namespace
}  // namespace quillomat
