#include <cstdlib>

#include "charts/graphs.h"
#include "lessons/chance/coin_flips.h"
#include "platform/math.h"
#include "platform/random.h"
#include "state/state.h"

namespace quillomat {

namespace {

// The flips are points 1 to kFlipPoints of both charts.
constexpr Integer kFlipPoints = 1000;

// The settings both charts share: flips across, major ticks every 200 with one
// minor tick between, whole-number labels, a polyline.
void frameFlipChart(Integer slot, Double minY, Double maxY, Integer yIntervals,
                    const String& yLabel, const String& title) {
  gMinPlotX(slot) = 0;
  gMaxPlotX(slot) = kFlipPoints;
  gMajorXMarks(slot) = 5;
  gMinorXMarks(slot) = 1;
  gMinPlotY(slot) = minY;
  gMaxPlotY(slot) = maxY;
  gMajorYMarks(slot) = yIntervals;
  gMinorYMarks(slot) = 1;
  // Whole numbers, whatever the last chart drawn used.
  gXDecimals(slot) = 0;
  gYDecimals(slot) = 0;
  gChartType(2, slot) = kPolylineChart;
  gXAxisLabel(slot) = "Number of Flips";
  gYAxisLabel(slot) = yLabel;
  gGraphTitle(slot) = title;
}

}  // namespace

Integer coinFlipHalfRange(Integer largestDifference) {
  for (Integer range : {20, 40, 100, 200, 400})
    if (largestDifference <= range) return range;
  return 1000;
}

Integer headsAfter(Integer i) {
  // Element 0 of gPopulation is not part of the run.
  return i >= 1 ? gPopulation(i) : 0;
}

void coinFlipResults() {
  gMax = 0;
  Integer heads = 0;
  for (Integer i = 1; i <= gNum; ++i) {
    gN = i;
    const Integer r = platform::Floor(1 + 2 * platform::Rnd());
    if (r == 1) heads += 1;
    const Integer difference = std::abs(2 * heads - i);
    if (difference > gMax) gMax = difference;
    gPopulation(i) = heads;
  }
  gMax = coinFlipHalfRange(gMax);

  frameFlipChart(1, 0, 100, 5, "% Heads",
                 "1000 Electronic Coin Flips, Each With 0.5 Probability of Heads");
  frameFlipChart(2, static_cast<Double>(-gMax), static_cast<Double>(gMax), 4, "Heads - Tails", "");
  for (Integer i = 1; i <= kFlipPoints; ++i) {
    const Double flips = static_cast<Double>(i);
    const Double headsSoFar = static_cast<Double>(gPopulation(i));
    gXToGraph(i, 1) = flips;
    gYToGraph(i, 1) = 100.0 * headsSoFar / flips;
    gXToGraph(i, 2) = flips;
    gYToGraph(i, 2) = 2.0 * headsSoFar - flips;
  }
  gFirstObs = 1;
  gLastObs = kFlipPoints;
  gXaxis = 40;
  gYaxis = 20;
}

}  // namespace quillomat
