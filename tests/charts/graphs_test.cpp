/*
 * Tests drawGraph for each chart type against the recording graphics of the chart fixture. Slots
 * start at 0 .. 100 on both axes, over a plot 390 pixels wide from column 130 and 166 high up from
 * row 246. The cases cover dots, polyline segments, histogram bars, box plots and high-low-close
 * bars. They also cover the overlay slot 3, the lines that only some screens draw, and the pen,
 * colour and text settings left behind. Recorded calls are compared as Box tuples after filtering
 * by operation and colour.
 */
#include "charts/graphs.h"
#include "state/state.h"

#include <gtest/gtest.h>

#include <cmath>

#include <tuple>

#include "support/chart_fixture.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::kChartBlack;
using testing::kChartBlue;
using testing::kChartRed;

using Box = std::tuple<Integer, Integer, Integer, Integer>;

// For ovals and rects the fixture records left, top, width and height in these fields; for lines
// it records the two ends.
Box BoxOf(const DrawCall& call) {
  return {call.x1, call.y1, call.x2, call.y2};
}

std::vector<Box> BoxesOf(const std::vector<DrawCall>& calls) {
  std::vector<Box> boxes;
  for (const DrawCall& call : calls)
    boxes.push_back(BoxOf(call));
  return boxes;
}

class DrawGraphTest : public testing::ChartTest {};

TEST_F(DrawGraphTest, MapsDataValuesToRoundedPixels) {
  struct Case {
    Double x, y;
    Integer column, row;
  };
  // The offsets from the axes are rounded, not the pixels: 246 - 42 = 204, where rounding 204.5
  // would give 205.
  const Case cases[] = {
      {25, 25, 228, 204},  // 97.5 and 41.5 round away from zero
      {100, 100, 520, 80}, {0, 0, 130, 246}, {20, 20, 208, 213}, {10, 10, 169, 229},
  };
  SetUpSlot(1, kDotsChart);
  Integer n = 0;
  for (const Case& c : cases)
    Point(1, ++n, c.x, c.y);
  drawGraph(g, 1, 1, n);

  const std::vector<DrawCall> dots = CallsOf(DrawOp::FillOval, kChartBlue);
  ASSERT_EQ(dots.size(), std::size(cases));
  for (std::size_t i = 0; i < dots.size(); ++i) {
    // Each dot is a 4 by 4 oval whose box starts 2 pixels left of and above the point.
    EXPECT_EQ(BoxOf(dots[i]), Box(cases[i].column - 2, cases[i].row - 2, 4, 4))
        << "point (" << cases[i].x << ", " << cases[i].y << ")";
  }
}

TEST_F(DrawGraphTest, DrawsOnlyPointsInsideTheRangesBoundsIncluded) {
  SetUpSlot(1, kDotsChart);
  Point(1, 1, 100.0, 100.0);
  Point(1, 2, 100.0000001, 50.0);
  Point(1, 3, 50.0, -1e-9);
  Point(1, 4, 0.0, 0.0);
  Point(1, 5, -0.5, 50.0);
  Point(1, 6, 50.0, 100.5);
  drawGraph(g, 1, 1, 6);
  // Only the points on the bounds, (100, 100) and (0, 0), are drawn; the least overshoot on any
  // side drops a point.
  EXPECT_EQ(BoxesOf(CallsOf(DrawOp::FillOval, kChartBlue)),
            std::vector<Box>({{518, 78, 4, 4}, {128, 244, 4, 4}}));
}

TEST_F(DrawGraphTest, WithoutPointsStillDrawsTheAxes) {
  SetUpSlot(1, kDotsChart);
  gXAxisLabel(1) = "x";
  gYAxisLabel(1) = "y";
  gGraphTitle(1) = "title";
  drawGraph(g, 1, 1, 0);
  EXPECT_TRUE(CallsOf(DrawOp::FillOval, kChartBlue).empty());
  EXPECT_TRUE(g.FindString("title").has_value());
  EXPECT_TRUE(g.FindString("x").has_value());
  EXPECT_TRUE(g.FindString("y").has_value());
  EXPECT_EQ(g.ForeColor(), kChartBlack);
}

TEST_F(DrawGraphTest, PolylineSkipsSegmentsToPointsOutsideButLeavesFromThem) {
  SetUpSlot(1, kPolylineChart);
  Point(1, 1, 0, 0);
  Point(1, 2, 10, 10);
  Point(1, 3, 20, 150);  // above the y range: row 246 - 249
  Point(1, 4, 25, 25);
  drawGraph(g, 1, 1, 4);
  // Each segment is recorded from the newer point back to the older. The segment into point 3 is
  // skipped, while the one from point 3 to point 4 is drawn up to row -3.
  EXPECT_EQ(BoxesOf(CallsOf(DrawOp::Line, kChartBlue)),
            std::vector<Box>({{169, 229, 130, 246}, {228, 204, 208, -3}}));

  // The first point of the range starts the line without a segment.
  g.Clear();
  // Starting at point 2 leaves only the segment from point 3 to point 4.
  drawGraph(g, 1, 2, 4);
  EXPECT_EQ(BoxesOf(CallsOf(DrawOp::Line, kChartBlue)), std::vector<Box>({{228, 204, 208, -3}}));
}

TEST_F(DrawGraphTest, HistogramBarsRiseFromTheAxisAndTallBarsAreMissing) {
  SetUpSlot(1, kHistogramChart);
  Point(1, 1, 0, 50);
  Point(1, 2, 20, 120);  // taller than the range: not drawn at all
  Point(1, 3, 40, 30);
  Point(1, 4, 60, 30);  // the right edge of the last bar
  drawGraph(g, 1, 1, 4);
  // Each bar runs from its point's column to the next point's: x 0 and 20 give 130 and 208, so 78
  // wide. Height 50 is 83 pixels, so the top is 163. The last point only closes the third bar,
  // whose height of 30 is 50 pixels.
  EXPECT_EQ(BoxesOf(CallsOf(DrawOp::Rect, kChartBlue)),
            std::vector<Box>({{130, 163, 78, 83}, {286, 196, 78, 50}}));
}

TEST_F(DrawGraphTest, BoxPlotsDrawBoxMedianWhiskersAndCaps) {
  SetUpSlot(1, kBoxPlotChart);
  gMaxPlotY(1) = 7.0;  // rows: y 1 -> 222, 1.5 -> 210, 2 -> 199, 2.5 -> 187, 3 -> 175
  gNumBoxes = 1;
  Point(1, 1, 0.0, 1.0);
  const Double summary[] = {10, 90, 30, 50, 70};  // minimum, maximum, quartiles, median
  for (Integer k = 1; k <= 5; ++k)
    gBoxplot(1, k) = summary[k - 1];
  drawGraph(g, 1, 1, 1);

  // The box spans entries 3 and 5, columns 247 to 403, and rows 175 to 222 of the mapping above.
  EXPECT_EQ(BoxesOf(CallsOf(DrawOp::Rect, kChartBlue)), std::vector<Box>({{247, 175, 156, 47}}));
  const std::vector<DrawCall> lines = CallsOf(DrawOp::Line, kChartBlue);
  // First comes the line at entry 4 across the box. Then come the whiskers on the middle row out
  // to entries 1 and 2, then the caps from 210 to 187.
  EXPECT_EQ(BoxesOf(lines), std::vector<Box>({{325, 222, 325, 175},
                                              {169, 199, 247, 199},
                                              {403, 199, 481, 199},
                                              {169, 210, 169, 187},
                                              {481, 210, 481, 187}}));
  ASSERT_EQ(lines.size(), 5u);
  // Only the line inside the box is 2 wide, and the pen is put back to 1.
  EXPECT_EQ(lines[0].state.penWidth, 2);
  EXPECT_EQ(lines[1].state.penWidth, 1);
  EXPECT_EQ(g.PenWidth(), 1);
}

TEST_F(DrawGraphTest, PriceBarsReadTheSlotsHighsAndLowsInCents) {
  SetUpSlot(2, kHighLowCloseChart);
  gPopulation(301) = 6000;  // slot 2, day 1: high $60.00
  gPopulation(401) = 4000;  // low $40.00
  gPopulation(1) = 9900;    // slot 1's day 1, not read
  Point(2, 1, 1.0, 50.0);   // day 1, close $50
  drawGraph(g, 2, 1, 1);
  // Day 1 lies at column 134, 3.9 rounded. The bar spans $60 at row 146 to $40 at 180, and the
  // close of $50 is a tick one pixel to the right on row 163.
  EXPECT_EQ(BoxesOf(CallsOf(DrawOp::Line, kChartBlue)),
            std::vector<Box>({{134, 146, 134, 180}, {134, 163, 135, 163}}));
}

TEST_F(DrawGraphTest, OverlaySlotHasNoAxesAndIsRedOnlyOnGaltonsScreen) {
  SetUpSlot(3, kPolylineChart);
  for (Integer i = 1; i <= 100; ++i)
    Point(3, i, i - 1.0, 50.0);
  // For each screen, 100 points make 99 segments and nothing else is drawn.
  for (Integer screen : {kDiceRollsScreen, kSampleMeansScreen, kGaltonScreen}) {
    gResult = screen;
    g.Clear();
    drawGraph(g, 3, 1, 100);
    const platform::Color curve = screen == kGaltonScreen ? kChartRed : kChartBlue;
    EXPECT_EQ(CallsOf(DrawOp::Line, curve).size(), 99u) << "screen " << screen;
    EXPECT_EQ(g.Calls().size(), 99u) << "screen " << screen << ": no axis, label or title";
    EXPECT_EQ(g.ForeColor(), kChartBlack);
    EXPECT_EQ(g.TextSize(), 12) << "the text settings are left alone";
  }
}

TEST_F(DrawGraphTest, CoinFlipsScreenDrawsReferenceLinesOverTheAxes) {
  gResult = kCoinFlipsScreen;
  SetUpSlot(1, kPolylineChart);
  SetUpSlot(2, kPolylineChart);
  gMinPlotY(2) = -20.0;
  gMaxPlotY(2) = 80.0;

  drawGraph(g, 1, 1, 0);  // no points yet: the line is drawn all the same
  // Slot 1's line lies at y 50, row 163, across the whole plot.
  EXPECT_EQ(BoxesOf(CallsOf(DrawOp::Line, kChartRed)), std::vector<Box>({{130, 163, 520, 163}}));
  EXPECT_EQ(g.Calls().back().state.color, kChartRed) << "drawn after the axes";
  EXPECT_EQ(g.ForeColor(), kChartBlack);

  g.Clear();
  drawGraph(g, 2, 1, 0);
  // Slot 2 spans -20 .. 80 and its line lies at y 0: 246 - 166 * 20 / 100 = 212.8, rounded to 213.
  EXPECT_EQ(BoxesOf(CallsOf(DrawOp::Line, kChartRed)), std::vector<Box>({{130, 213, 520, 213}}));

  gResult = kHomeScreen;
  g.Clear();
  drawGraph(g, 1, 1, 0);
  // The home screen draws no such line.
  EXPECT_TRUE(CallsOf(DrawOp::Line, kChartRed).empty());
}

TEST_F(DrawGraphTest, BalloonsFittedLineEndsAtTheYRange) {
  struct Case {
    Integer slot;
    Double alpha, beta;
    std::vector<Box> line;
  };
  // The line y = alpha + beta x is cut where it leaves the y range. With alpha 150 and beta -2 it
  // is 100 at x 25 (column 227.5, so 228) and 0 at x 75 (422.5, so 423).
  const Case cases[] = {
      {1, 10.0, 0.5, {{130, 229, 520, 146}}},   // inside the range: end to end
      {1, 0.0, 2.0, {{130, 246, 325, 80}}},     // meets the top at x 50
      {2, 150.0, -2.0, {{228, 80, 423, 246}}},  // enters at the top, leaves at the bottom
      {2, 40.0, 0.0, {{130, 180, 520, 180}}},   // level, inside
      {1, 140.0, 0.0, {}},                      // level above the range: no crossing
      {2, 100.0, 0.0, {{130, 80, 520, 80}}},    // level on the top of the range
      {1, 200.0, 0.5, {}},                      // wholly above the range, rising
      {2, -10.0, -1.0, {}},                     // wholly below, falling
      {1, std::nan(""), 1.0, {}},               // no line to draw
  };
  gResult = kBalloonsScreen;
  for (const Case& c : cases) {
    SetUpSlot(c.slot, kDotsChart);
    // Slot 1 takes alpha and beta from the random mean and SD, and slot 2 from the user's;
    // drawGraph copies them into gAlpha and gBeta.
    gRndMean = gUserMean = gRndSD = gUserSD = 0.0;
    (c.slot == 1 ? gRndMean : gUserMean) = c.alpha;
    (c.slot == 1 ? gRndSD : gUserSD) = c.beta;
    g.Clear();
    drawGraph(g, c.slot, 1, 0);
    EXPECT_EQ(BoxesOf(CallsOf(DrawOp::Line, kChartRed)), c.line)
        << "slot " << c.slot << " alpha " << c.alpha << " beta " << c.beta;
    // A NaN never compares equal, so for that case only beta is checked.
    if (!std::isnan(c.alpha)) {
      EXPECT_EQ(gAlpha, c.alpha);
    }
    EXPECT_EQ(gBeta, c.beta);
    EXPECT_EQ(g.ForeColor(), kChartBlack);
  }

  // Only scatter charts get the line.
  SetUpSlot(1, kPolylineChart);
  gRndMean = 10.0;
  gRndSD = 0.5;
  g.Clear();
  drawGraph(g, 1, 1, 0);
  EXPECT_TRUE(CallsOf(DrawOp::Line, kChartRed).empty());
}

TEST_F(DrawGraphTest, LeavesBlackAndTheChartsTextSettings) {
  for (Integer type :
       {kDotsChart, kPolylineChart, kHistogramChart, kBoxPlotChart, kHighLowCloseChart}) {
    SetUpSlot(1, type);
    Point(1, 1, 1, 1);
    Point(1, 2, 2, 2);
    // Non-zero box plot entries give that chart type something to draw.
    gBoxplot(1, 2) = 10.0;
    gBoxplot(2, 2) = 10.0;
    // Text settings that drawGraph must replace with 9-point arial.
    g.SetTextSize(14);
    g.SetTextFont("Times");
    drawGraph(g, 1, 1, 2);
    EXPECT_EQ(g.ForeColor(), kChartBlack) << "type " << type;
    EXPECT_EQ(g.TextSize(), 9) << "type " << type;
    EXPECT_EQ(g.TextFont(), "arial") << "type " << type;
    EXPECT_EQ(g.PenWidth(), 1) << "type " << type;
  }
}

TEST_F(DrawGraphTest, SlotsThatCannotBeDrawnDrawNothing) {
  SetUpSlot(1, kDotsChart);
  Point(1, 1, 50, 50);

  // Slots outside 1 .. 3 draw nothing.
  for (Integer slot : {-1, 0, 4}) {
    g.Clear();
    drawGraph(g, slot, 1, 1);
    EXPECT_TRUE(g.Calls().empty()) << "slot " << slot;
  }

  gMaxPlotX(1) = gMinPlotX(1);  // an empty x range
  g.Clear();
  drawGraph(g, 1, 1, 1);
  EXPECT_TRUE(g.Calls().empty());

  SetUpSlot(1, kDotsChart);
  // A rectangle only 2 * gYaxis tall leaves the plot no height.
  gGraphBottom(1) = gGraphTop(1) + 2 * gYaxis;  // a plot area without height
  g.Clear();
  drawGraph(g, 1, 1, 1);
  EXPECT_TRUE(g.Calls().empty());
  EXPECT_EQ(g.ForeColor(), kChartBlack);
}

TEST_F(DrawGraphTest, PointsPastTheArraysAreNotRead) {
  for (Integer type : {kDotsChart, kHistogramChart, kBoxPlotChart, kHighLowCloseChart}) {
    SetUpSlot(3, type);
    // A first index below 1 and a last far past the arrays must be held in bounds by every chart
    // type that reads points.
    drawGraph(g, 3, -5, 2000);  // the fixture fails on any index out of bounds
  }
}

}  // namespace
}  // namespace quillomat
