#include "charts/scaling.h"

#include <algorithm>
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

// Steps toward the data, far more than any chart needs (a step of 0.001 taken
// from 1.001 down to 0 is a thousand of them).
constexpr Integer kMostSteps = 1000000;

// An axis without ticks that just encloses the data, for data that whole steps
// cannot enclose (a step lost in rounding beside values of that size).
Axis unticked(Double a, Double b) {
  if (a < b) return Axis{a, b, 0};
  const Double half = std::fabs(a) / 2.0;
  return Axis{a - half, a + half, 0};
}

// Adds `step` to `end` while `beyond(end)` holds; false when a step is lost in
// rounding or the steps run out before the end gets there.
template <typename Beyond>
bool stepWhile(Double& end, Double step, Beyond beyond) {
  for (Integer taken = 0; beyond(end); ++taken) {
    const Double next = end + step;
    if (next == end || taken == kMostSteps) return false;
    end = next;
  }
  return true;
}

// The axis that encloses the data from a (smallest) to b (largest) in whole steps.
// The order of the steps matters: the ends are reached by repeated additions.
Axis axisFor(Double a, Double b) {
  Axis axis;
  Double step = 1.0;
  if (b == a) {
    axis.top = std::floor(b) + 1.0;
    axis.bottom = std::floor(a) - 1.0;
  } else {
    step = setIntervalWidth(b, a);
    axis.top = step * static_cast<Double>(platform::Floor(b / step));
    if (!stepWhile(axis.top, step, [b](Double top) { return b > top; })) return unticked(a, b);
    axis.bottom = step * static_cast<Double>(platform::Floor((1.0 + a) / step));
    // A step far below 1 would take too many steps down from 1 + a: start from
    // the multiple of the step just above a instead.
    if ((axis.bottom - a) / step > static_cast<Double>(kMostSteps))
      axis.bottom = step * (std::floor(a / step) + 1.0);
    if (!stepWhile(axis.bottom, -step, [a](Double bottom) { return bottom > a; }))
      return unticked(a, b);
  }
  axis.intervals = platform::Floor(0.5 + (axis.top - axis.bottom) / step);
  // Values too large for whole numbers leave the ends short of the data.
  if (!(axis.bottom <= a && b <= axis.top && axis.bottom < axis.top)) return unticked(a, b);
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

namespace {

// The smallest and largest finite values of one axis of points first..last (or
// of point first alone when last is below it); none when no value is finite.
struct Extremes {
  Double low = 0.0;
  Double high = 0.0;
  bool found = false;
};

template <typename ValueOf>
Extremes extremesOf(Integer first, Integer last, ValueOf value) {
  Extremes e;
  for (Integer i = first; i <= std::max(first, last); ++i) {
    const Double v = value(i);
    if (!std::isfinite(v)) continue;  // such a point is never drawn
    if (!e.found) e = Extremes{v, v, true};
    if (v > e.high) e.high = v;
    if (v < e.low) e.low = v;
  }
  return e;
}

// An axis for the extremes; with no finite value, an axis from 0 to 1 without ticks.
Axis axisOf(const Extremes& e) {
  return e.found ? axisFor(e.low, e.high) : Axis{0.0, 1.0, 0};
}

}  // namespace

void minMax(Integer slot, Integer first, Integer last) {
  const Extremes xs = extremesOf(first, last, [slot](Integer i) { return gXToGraph(i, slot); });
  const Extremes ys = extremesOf(first, last, [slot](Integer i) { return gYToGraph(i, slot); });

  Axis y = axisOf(ys);
  gMaxPlotY(slot) = y.top;
  gMinPlotY(slot) = y.bottom;
  gMajorYMarks(slot) = y.intervals;
  gYDecimals(slot) = initPlaces(gMaxPlotY(slot));
  gYDecimals(slot) = trimDecimals(y.bottom, y.top, y.intervals, gYDecimals(slot));

  Axis x = axisOf(xs);
  gMaxPlotX(slot) = x.top;
  gMinPlotX(slot) = x.bottom;
  gMajorXMarks(slot) = x.intervals;
  gXDecimals(slot) = initPlaces(gMaxPlotX(slot));
  if (gChartType(2, slot) == 2) gXDecimals(slot) = 0;  // a polyline's x values are counts
  gXDecimals(slot) = trimDecimals(x.bottom, x.top, x.intervals, gXDecimals(slot));
}

}  // namespace quillomat
