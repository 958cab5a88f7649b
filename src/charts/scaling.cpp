#include "charts/scaling.h"

#include <cmath>

#include "platform/math.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

// One axis: its ends and its number of major intervals.
struct Axis {
  Double bottom = 0.0;
  Double top = 0.0;
  Integer intervals = 0;
};

// The axis that encloses the data from a (smallest) to b (largest) in whole steps.
// The order of the steps matters: the ends are reached by repeated additions.
Axis axisFor(Double a, Double b) {
  Axis axis;
  Double step = 1.0;
  if (b == a) {
    axis.top = static_cast<Double>(platform::Floor(b) + 1);
    axis.bottom = static_cast<Double>(platform::Floor(a) - 1);
  } else {
    step = setIntervalWidth(b, a);
    axis.top = step * static_cast<Double>(platform::Floor(b / step));
    while (b > axis.top)
      axis.top = axis.top + step;
    axis.bottom = step * static_cast<Double>(platform::Floor((1.0 + a) / step));
    while (axis.bottom > a)
      axis.bottom = axis.bottom - step;
  }
  axis.intervals = platform::Floor(0.5 + (axis.top - axis.bottom) / step);
  return axis;
}

// A third of the range, rounded at the first decimal place that leaves it above zero.
Double decimalStep(Double range) {
  Double r = range / 3.0;
  for (int d = 1; d <= 308; ++d) {
    Double w = std::pow(0.1, d) * std::floor(std::pow(10.0, d) * r + 0.5);
    if (w > 0.0) return w;
  }
  return 1.0;  // a range too small for any decimal place
}

}  // namespace

Integer initPlaces(Double x) {
  if (x > 9999.5) return 0;
  if (x > 999.5) return 1;
  if (x > 99.5) return 2;
  if (x > 9.5) return 3;
  if (x > 0.5) return 4;
  if (x > 0.05) return 5;
  if (x > 0.005) return 6;
  if (x > 0.0005) return 7;
  return 8;
}

Double setIntervalWidth(Double high, Double low) {
  // A range that is empty, reversed or not finite has no step of its own; a unit
  // step (as for all-equal data) keeps every caller's loops finite.
  if (!std::isfinite(high) || !std::isfinite(low)) return 1.0;
  if (high < low) return setIntervalWidth(low, high);
  if (high == low) return 1.0;

  // The whole numbers that enclose the data (a fraction below 0.0001 is dropped).
  Double span = std::floor(high + 0.9999) - std::floor(low);
  // The smallest whole step that covers the span in at most five intervals.
  if (span > 2.0) return std::ceil(span / 5.0);
  return decimalStep(high - low);
}

Integer trimDecimals(Double bottom, Double top, Integer intervals, Integer decimals) {
  if (intervals <= 0 || decimals < 1) return decimals;
  Integer d = decimals + 1;
  while (true) {
    d = d - 1;
    if (d == 0) return d;
    for (Integer k = 0; k <= intervals; ++k) {
      Double value =
          (top - bottom) * static_cast<Double>(k) / static_cast<Double>(intervals) + bottom;
      String label = axisValue(value, d);
      if (!label.empty() && label.back() != '0') return d;
    }
  }
}

void minMax(Integer slot, Integer first, Integer last) {
  Double minX = gXToGraph(first, slot);
  Double maxX = minX;
  Double minY = gYToGraph(first, slot);
  Double maxY = minY;
  for (Integer i = first; i <= last; ++i) {
    Double x = gXToGraph(i, slot);
    Double y = gYToGraph(i, slot);
    if (x > maxX) maxX = x;
    if (x < minX) minX = x;
    if (y > maxY) maxY = y;
    if (y < minY) minY = y;
  }

  Axis y = axisFor(minY, maxY);
  gMaxPlotY(slot) = y.top;
  gMinPlotY(slot) = y.bottom;
  gMajorYMarks(slot) = y.intervals;
  gYDecimals(slot) = initPlaces(gMaxPlotY(slot));
  gYDecimals(slot) = trimDecimals(y.bottom, y.top, y.intervals, gYDecimals(slot));

  Axis x = axisFor(minX, maxX);
  gMaxPlotX(slot) = x.top;
  gMinPlotX(slot) = x.bottom;
  gMajorXMarks(slot) = x.intervals;
  gXDecimals(slot) = initPlaces(gMaxPlotX(slot));
  if (gChartType(2, slot) == 2) gXDecimals(slot) = 0;  // a polyline's x values are counts
  gXDecimals(slot) = trimDecimals(x.bottom, x.top, x.intervals, gXDecimals(slot));
}

}  // namespace quillomat
