/*
 * Sets the chart fixture's lesson globals: arial text of height 9 in all three slots, one slot's
 * fixed geometry, ranges and chart type, and single points.
 */
#include "support/chart_fixture.h"
#include "state/state.h"

namespace quillomat::testing {

void ChartTest::SetUp() {
  LessonStateTest::SetUp();
  gFont = "arial";
  for (Integer slot = 1; slot <= 3; ++slot)
    gGraphTextHeight(slot) = 9;
}

void ChartTest::SetUpSlot(Integer slot, Integer chartType) {
  gGraphLeft(slot) = 90;
  gGraphTop(slot) = 60;
  gGraphRight(slot) = 560;
  gGraphBottom(slot) = 266;
  gXaxis = 40;
  gYaxis = 20;
  gMinPlotX(slot) = 0.0;
  gMaxPlotX(slot) = 100.0;
  gMinPlotY(slot) = 0.0;
  gMaxPlotY(slot) = 100.0;
  gChartType(2, slot) = chartType;
}

void ChartTest::Point(Integer slot, Integer i, Double x, Double y) {
  gXToGraph(i, slot) = x;
  gYToGraph(i, slot) = y;
}

// Matches both op and colour exactly, keeping the recorded order.
std::vector<DrawCall> ChartTest::CallsOf(DrawOp op, platform::Color color) const {
  std::vector<DrawCall> found;
  for (const DrawCall& call : g.Calls())
    if (call.op == op && call.state.color == color) found.push_back(call);
  return found;
}

}  // namespace quillomat::testing
