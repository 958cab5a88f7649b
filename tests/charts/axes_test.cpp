/*
 * Tests DrawAxis, and drawGraph's axes, against the recording graphics of the chart fixture. Each
 * test sets the chart globals of slot 1, draws, then picks recorded Line and String calls by their
 * coordinates. The y axis runs along column 130 from row 80 to 246, and the x axis along row 246
 * from column 130 to 520. Major ticks reach further out than minor ones: y ticks start at 125 or
 * 127, and x ticks end at 251 or 249. The expected label positions assume text 5 pixels wide per
 * character.
 */
#include "charts/axes.h"
#include "state/state.h"

#include <gtest/gtest.h>

#include <set>

#include "charts/graphs.h"
#include "platform/format.h"
#include "stats/number_text.h"
#include "support/chart_fixture.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;

// The chart of the fixture with 5 major and 1 minor interval on both axes and
// whole-number labels.
class DrawAxisTest : public testing::ChartTest {
 protected:
  // Every test starts from this slot 1: a dots chart with labels 0, 20, ... 100 on both axes and
  // one minor tick per interval.
  void SetUp() override {
    ChartTest::SetUp();
    SetUpSlot(1, kDotsChart);
    gMajorXMarks(1) = 5;
    gMajorYMarks(1) = 5;
    gMinorXMarks(1) = 1;
    gMinorYMarks(1) = 1;
  }

  // Lines whose ends satisfy the test.
  template <typename Test>
  std::vector<DrawCall> LinesWhere(Test test) const {
    // Recorded line calls, filtered in the order they were drawn.
    std::vector<DrawCall> found;
    for (const DrawCall& call : g.CallsOf(DrawOp::Line))
      if (test(call)) found.push_back(call);
    return found;
  }

  // Rows of horizontal lines from x to the y axis, in drawing order.
  std::vector<Integer> YTickRows(Integer fromX) const {
    // Major y ticks start at column 125 and minor ones at 127; both end on the y axis at 130, so
    // fromX picks which kind.
    std::vector<Integer> rows;
    for (const DrawCall& line : LinesWhere(
             [&](const DrawCall& c) { return c.x1 == fromX && c.x2 == 130 && c.y1 == c.y2; }))
      rows.push_back(line.y1);
    return rows;
  }

  // Columns of vertical lines from the x axis down to y.
  std::vector<Integer> XTickColumns(Integer toY) const {
    // Major x ticks reach row 251 and minor ones 249, below the x axis at 246.
    std::vector<Integer> columns;
    for (const DrawCall& line :
         LinesWhere([&](const DrawCall& c) { return c.y1 == 246 && c.y2 == toY && c.x1 == c.x2; }))
      columns.push_back(line.x1);
    return columns;
  }

  std::vector<DrawCall> Strings() const { return g.CallsOf(DrawOp::String); }
  // The label width the expectations assume: 5 pixels per character, so "Flips" is 25.
  static Integer Width(const String& text) { return 5 * static_cast<Integer>(text.size()); }
};

TEST_F(DrawAxisTest, AxisLinesMeetAtTheOrigin) {
  // 166 and 390 are the plot's height and width: 246 - 166 = 80 and 130 + 390 = 520.
  DrawAxis(g, 1, 166, 390);
  const std::vector<DrawCall> lines = g.CallsOf(DrawOp::Line);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
            std::make_tuple(Integer{130}, Integer{80}, Integer{130}, Integer{246}));
  EXPECT_EQ(std::tie(lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2),
            std::make_tuple(Integer{130}, Integer{246}, Integer{520}, Integer{246}));
}

TEST_F(DrawAxisTest, YTicksAreTruncatedAndLabelledRightAligned) {
  DrawAxis(g, 1, 166, 390);
  // The spacing is 166 / 5 = 33.2 and rows are truncated, not rounded: 246 - 33.2 = 212.8 gives
  // 212, and 246 - 66.4 = 179.6 gives 179.
  const std::vector<Integer> majors = {246, 212, 179, 146, 113, 80};
  EXPECT_EQ(YTickRows(125), majors);
  // Minor ticks lie halfway between majors: 246 - 16.6 = 229.4 gives 229.
  EXPECT_EQ(YTickRows(127), std::vector<Integer>({229, 196, 163, 129, 96}));

  // The labels, one per major tick, end at column 124, 4 pixels below their tick.
  const std::vector<DrawCall> strings = Strings();
  ASSERT_GE(strings.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const DrawCall& label = strings[i];
    // Label i reads 20 * i, the range 0 .. 100 split into five.
    EXPECT_EQ(label.text, axisValue(20.0 * static_cast<Double>(i), 0));
    EXPECT_EQ(label.x1 + Width(label.text), 124);
    EXPECT_EQ(label.y1, majors[i] + 4);
  }
}

TEST_F(DrawAxisTest, XTicksAreTruncatedAndLabelsCentredInTheirCells) {
  DrawAxis(g, 1, 166, 390);
  // The spacing 390 / 5 = 78 is whole, so no truncation shows, and minor ticks lie 39 past each
  // major.
  EXPECT_EQ(XTickColumns(251), std::vector<Integer>({130, 208, 286, 364, 442, 520}));
  EXPECT_EQ(XTickColumns(249), std::vector<Integer>({169, 247, 325, 403, 481}));

  // Each label is centred in a cell one spacing wide around its tick, as in 130 - 39 = 91 to 169.
  const Integer cells[][2] = {{91, 169},  {169, 247}, {247, 325},
                              {325, 403}, {403, 481}, {481, 559}};
  const std::vector<DrawCall> strings = Strings();
  ASSERT_GE(strings.size(), 12u);
  for (std::size_t i = 0; i < 6; ++i) {
    const DrawCall& label = strings[6 + i];
    EXPECT_EQ(label.text, axisValue(20.0 * static_cast<Double>(i), 0));
    const Integer twice = cells[i][0] + cells[i][1] - Width(label.text);
    // (a + b - w) / 2 with the half rounded away from zero.
    EXPECT_EQ(label.x1, (twice + (twice >= 0 ? 1 : -1)) / 2) << "label " << i;
    EXPECT_EQ(label.y1, 260);
  }
}

TEST_F(DrawAxisTest, LabelsAndTitlePlacedOnTheChartRectangle) {
  gXAxisLabel(1) = "Flips";
  gYAxisLabel(1) = "Percent";
  gGraphTitle(1) = "Heads so far";
  DrawAxis(g, 1, 166, 390);
  const DrawCall xLabel = *g.FindString("Flips");
  EXPECT_EQ(xLabel.x1, (90 + 560 - 25) / 2 + 1);  // 312.5 rounds to 313
  EXPECT_EQ(xLabel.y1, 271);
  const DrawCall yLabel = *g.FindString("Percent");
  // The y label lies at column 100, on row 73 above the plot, level with the title.
  EXPECT_EQ(std::tie(yLabel.x1, yLabel.y1), std::make_tuple(Integer{100}, Integer{73}));
  const DrawCall title = *g.FindString("Heads so far");
  // The title is centred over the same span as the x label: (90 + 560 - 60) / 2 = 295 for its 12
  // characters.
  EXPECT_EQ(std::tie(title.x1, title.y1), std::make_tuple(Integer{295}, Integer{73}));
  EXPECT_EQ(g.TextSize(), 9);
  EXPECT_EQ(g.TextFont(), "arial");
}

TEST_F(DrawAxisTest, DrawGraphPassesThePlotSizes) {
  // With no points, drawGraph still draws the axes, and it must derive the same 166 by 390 plot
  // from the slot's rectangle.
  drawGraph(g, 1, 1, 0);
  EXPECT_EQ(YTickRows(125), std::vector<Integer>({246, 212, 179, 146, 113, 80}));
  EXPECT_EQ(XTickColumns(251), std::vector<Integer>({130, 208, 286, 364, 442, 520}));
  for (const DrawCall& call : g.Calls())
    EXPECT_EQ(call.state.color, testing::kChartBlack);
}

TEST_F(DrawAxisTest, NoMajorIntervalsMeansNoTicksOrTickLabels) {
  gMajorXMarks(1) = 0;
  gMajorYMarks(1) = 0;
  DrawAxis(g, 1, 166, 390);
  EXPECT_EQ(g.CallsOf(DrawOp::Line).size(), 2u) << "only the axis lines";
  EXPECT_EQ(Strings().size(), 3u) << "only the x label, y label and title";
}

TEST_F(DrawAxisTest, MinorTicksLieOnlyBetweenMajorTicks) {
  gMajorXMarks(1) = 4;
  gMinorXMarks(1) = 3;
  gMajorYMarks(1) = 2;
  gMinorYMarks(1) = 4;
  DrawAxis(g, 1, 166, 390);
  const std::vector<Integer> minorX = XTickColumns(249);
  // Four intervals with 3 minor ticks each give 12, and two with 4 give 8; none of them falls on
  // an end of an axis.
  EXPECT_EQ(minorX.size(), 12u);
  for (Integer x : minorX) {
    EXPECT_GT(x, 130);
    EXPECT_LT(x, 520);
  }
  const std::vector<Integer> minorY = YTickRows(127);
  EXPECT_EQ(minorY.size(), 8u);
  for (Integer y : minorY) {
    EXPECT_GT(y, 80);
    EXPECT_LT(y, 246);
  }
}

TEST_F(DrawAxisTest, AnXLabelStaysUnderItsTickAndMovesOnlyAsFarAsTheWindowNeeds) {
  // Five intervals across the plot; the first tick stands gXaxis pixels from the
  // window's edge.
  gGraphLeft(1) = 0;
  gGraphRight(1) = 336;
  // A spacing of 300 / 5 = 60 with the first tick at 18 gives the cell -12 .. 48, where the
  // centred label still begins right of column 0.
  gXaxis = 18;  // ticks 60 pixels apart: the first label fits centred under its tick
  DrawAxis(g, 1, 166, 300);
  std::vector<DrawCall> strings = Strings();
  const DrawCall first = strings.at(6);
  // The same half-up rounding as the cells above, here with positive sums.
  EXPECT_EQ(first.x1, (-12 + 48 - Width(first.text) + 1) / 2);
  const DrawCall second = strings.at(7);  // the next cell, (48, 108)
  EXPECT_EQ(second.x1, (48 + 108 - Width(second.text) + 1) / 2);

  g.Clear();
  gXaxis = 2;  // centred under its tick the first label would begin left of the window
  DrawAxis(g, 1, 166, 300);
  strings = Strings();
  // The label is pushed to column 0, the window's edge, and no further.
  EXPECT_EQ(strings.at(6).x1, 0);
}

TEST_F(DrawAxisTest, BoxPlotChartsNameTheirBoxesInsteadOfAYAxis) {
  // The chart type of slot 1 is read from gChartType(2, 1).
  gChartType(2, 1) = kBoxPlotChart;
  gMaxPlotY(1) = 7.0;
  gMajorYMarks(1) = 0;
  gYAxisLabel(1) = "unused";
  gBarName(1) = "Target";
  gBarName(2) = "Yours";
  // The box heights in data units; with gMaxPlotY at 7 they set the rows of the names.
  gYToGraph(1, 1) = 1.0;
  gYToGraph(2, 1) = 4.0;

  // With one box, neither the y axis nor any box name is drawn.
  gNumBoxes = 1;
  DrawAxis(g, 1, 166, 390);
  EXPECT_TRUE(LinesWhere([](const DrawCall& c) {
                return c.x1 == 130 && c.x2 == 130 && c.y1 == 80;
              }).empty())
      << "no y axis line";
  EXPECT_FALSE(g.FindString("unused").has_value());
  EXPECT_FALSE(g.FindString("Target").has_value()) << "a single box has no name";

  gNumBoxes = 2;
  g.Clear();
  DrawAxis(g, 1, 166, 390);
  const DrawCall target = *g.FindString("Target");
  // The names end at column 125: "Target" is 30 pixels wide and "Yours" 25.
  EXPECT_EQ(std::tie(target.x1, target.y1), std::make_tuple(Integer{125 - 30}, Integer{203}));
  const DrawCall yours = *g.FindString("Yours");
  EXPECT_EQ(std::tie(yours.x1, yours.y1), std::make_tuple(Integer{125 - 25}, Integer{131}));
}

// These read the finished number text routines: the labels of 1,000 to 1,999
// lose their grouping comma, other labels keep it.
TEST_F(DrawAxisTest, ThousandsBelowTwoThousandLoseTheirComma) {
  if (axisValue(1000.0, 0) != "1,000" || platform::Format(1000.0, "####") != "1000")
    GTEST_SKIP() << "needs the number text routines";
  // Ten intervals of 200 label 0, 200, ... 2000, so 1000 to 1800 fall in the span without a comma.
  gMaxPlotX(1) = 2000.0;
  gMajorXMarks(1) = 10;
  DrawAxis(g, 1, 166, 390);
  std::set<String> texts;
  for (const String& text : g.Texts())
    texts.insert(text);
  EXPECT_TRUE(texts.count("1000"));
  EXPECT_TRUE(texts.count("1800"));
  EXPECT_TRUE(texts.count("2,000"));
  EXPECT_FALSE(texts.count("1,000"));

  // With one decimal the comma stays, even on 1,000.
  gXDecimals(1) = 1;
  g.Clear();
  DrawAxis(g, 1, 166, 390);
  EXPECT_TRUE(g.FindString("1,000.0").has_value());
}

}  // namespace
}  // namespace quillomat
