#include "charts/histogram.h"

#include <cmath>

#include "charts/scaling.h"
#include "platform/math.h"
#include "state/state.h"

namespace quillomat {

namespace {

// 1/sqrt(2 pi), the standard normal density at 0.
constexpr Double kInvSqrtTwoPi = 0.3989422804014327;
// The slot the normal curve is laid into.
constexpr Integer kBellSlot = 3;
constexpr Integer kBellPoints = 100;

// The bin of `value`: the first bin whose right edge lies above it. A value below
// the first edge counts in bin 1, one at or past the last edge in the last bin.
Integer binOf(Double value, Integer slot) {
  Integer lastBin = gLastObs - 1;
  Integer m = 1;
  while (m < lastBin && !(gXToGraph(m + 1, slot) > value))
    m = m + 1;
  return m;
}

}  // namespace

void Histogram1(Integer slot) {
  histogramBars(slot);
  drawNormal(slot);
}

void countsToShares(Integer entries, Integer total) {
  for (Integer i = 1; i <= entries; ++i)
    gDPVar(i) = gDPVar(i) / static_cast<Double>(total);
}

void histogramBars(Integer slot) {
  for (Integer j = gFirstObs; j <= gLastObs; ++j)
    gYToGraph(j, slot) = 0.0;

  // Shares into bins, then share per unit of value; the closing point repeats the
  // last bin. Without two edges there is no bin.
  if (gLastObs >= 2) {
    for (Integer i = 1; i <= gNumInt; ++i) {
      if (gDPVar(i) > 0.0) {
        Double value = static_cast<Double>(i - 1) * gIntWidth + gMinPoss;
        Integer m = binOf(value, slot);
        gYToGraph(m, slot) = gYToGraph(m, slot) + gDPVar(i);
      }
    }
    for (Integer j = 1; j <= gLastObs - 1; ++j) {
      Double width = gXToGraph(j + 1, slot) - gXToGraph(j, slot);
      // A bin without width has no area to show a density in.
      gYToGraph(j, slot) = width > 0.0 ? gYToGraph(j, slot) / width : 0.0;
    }
    gYToGraph(gLastObs, slot) = gYToGraph(gLastObs - 1, slot);
  }

  gXDecimals(slot) = initPlaces(gMaxPlotX(slot));
  gXDecimals(slot) =
      trimDecimals(gMinPlotX(slot), gMaxPlotX(slot), gMajorXMarks(slot), gXDecimals(slot));

  Double highest = gYToGraph(gFirstObs, slot);
  for (Integer j = gFirstObs; j <= gLastObs; ++j) {
    if (gYToGraph(j, slot) > highest) highest = gYToGraph(j, slot);
  }
  if (!std::isfinite(highest)) highest = 0.0;  // no step could ever reach it
  Double step = setIntervalWidth(highest, 0.0);
  gMaxPlotY(slot) = step * static_cast<Double>(platform::Floor(highest / step));
  while (highest > gMaxPlotY(slot))
    gMaxPlotY(slot) = gMaxPlotY(slot) + step;
  // An empty table still gets an axis of one step, so that the chart can be drawn.
  if (!(gMaxPlotY(slot) > 0.0)) gMaxPlotY(slot) = step;
  gMinPlotY(slot) = 0.0;
  gMajorYMarks(slot) = platform::Round((gMaxPlotY(slot) - gMinPlotY(slot)) / step);
  gYDecimals(slot) = initPlaces(gMaxPlotY(slot));
  gYDecimals(slot) =
      trimDecimals(gMinPlotY(slot), gMaxPlotY(slot), gMajorYMarks(slot), gYDecimals(slot));
}

void drawNormal(Integer slot) {
  // A standard deviation of 0 (or none) has no curve: leave the curve's slot as it is.
  if (!(gSD > 0.0) || !std::isfinite(gSD)) return;
  Double c = kInvSqrtTwoPi / gSD;
  for (Integer i = 1; i <= kBellPoints; ++i) {
    Double x = (gMaxPlotX(slot) - gMinPlotX(slot)) * static_cast<Double>(i - 1) /
                   static_cast<Double>(kBellPoints - 1) +
               gMinPlotX(slot);
    gXToGraph(i, kBellSlot) = x;
    Double z = (x - gMean) / gSD;
    gYToGraph(i, kBellSlot) = c / std::exp(0.5 * z * z);
  }
  setBell(slot);
}

void setBell(Integer slot) {
  gMaxPlotX(kBellSlot) = gMaxPlotX(slot);
  gMinPlotX(kBellSlot) = gMinPlotX(slot);
  gMajorXMarks(kBellSlot) = gMajorXMarks(slot);
  gXDecimals(kBellSlot) = gXDecimals(slot);
  gMaxPlotY(kBellSlot) = gMaxPlotY(slot);
  gMinPlotY(kBellSlot) = gMinPlotY(slot);
  gMajorYMarks(kBellSlot) = gMajorYMarks(slot);
  gYDecimals(kBellSlot) = gYDecimals(slot);
  gMinorXMarks(kBellSlot) = gMinorXMarks(slot);
  gMinorYMarks(kBellSlot) = gMinorYMarks(slot);
  gChartType(2, kBellSlot) = 2;  // polyline
  gXAxisLabel(kBellSlot) = gXAxisLabel(slot);
  gYAxisLabel(kBellSlot) = gYAxisLabel(slot);
  gGraphTitle(kBellSlot) = "";
}

}  // namespace quillomat
