/*
 * Maps chart values to pixel columns and rows for slot 1 or 2. FrameOf reads the slot's box and
 * plot range from the shared state, insets the box by the axis margins and derives pixels per
 * unit. Column and Row then place a value, with Row counting upward from the bottom axis: for x0
 * 60, minX 0 and xs 2.5, the value 10 lands in column 85.
 */
#include "charts/chart_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/math.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Pixel results are held within ±2^30, so a value far outside the plot still gives a bounded
// coordinate.
constexpr Integer kFar = Integer{1} << 30;

Integer HoldNear(Integer v) {
  return std::clamp(v, -kFar, kFar);
}

}  // namespace

Integer PixelRound(Double v) {
  return HoldNear(platform::Round(v));
}

Integer PixelTruncate(Double v) {
  return HoldNear(platform::Truncate(v));
}

ChartFrame FrameOf(Integer slot) {
  ChartFrame f;
  f.x0 = gGraphLeft(slot) + gXaxis;
  f.y0 = gGraphBottom(slot) - gYaxis;
  f.right = gGraphRight(slot) - gXaxis;
  f.top = gGraphTop(slot) + gYaxis;
  f.plotWidth = gGraphRight(slot) - gGraphLeft(slot) - 2 * gXaxis;
  f.plotHeight = gGraphBottom(slot) - gGraphTop(slot) - 2 * gYaxis;
  f.minX = gMinPlotX(slot);
  f.minY = gMinPlotY(slot);
  // An empty range divides by zero and gives an infinite or NaN scale, and a reversed one gives a
  // negative scale; Drawable rejects both.
  f.xs = static_cast<Double>(f.plotWidth) / (gMaxPlotX(slot) - gMinPlotX(slot));
  f.ys = static_cast<Double>(f.plotHeight) / (gMaxPlotY(slot) - gMinPlotY(slot));
  return f;
}

Integer ChartFrame::Column(Double x) const {
  return x0 + PixelRound((x - minX) * xs);
}

Integer ChartFrame::Row(Double y) const {
  return y0 - PixelRound((y - minY) * ys);
}

bool ChartFrame::Drawable() const {
  return plotWidth > 0 && plotHeight > 0 && xs > 0.0 && ys > 0.0 && std::isfinite(xs) &&
         std::isfinite(ys) && std::isfinite(minX) && std::isfinite(minY);
}

void SetChartFrame(Integer slot, Integer left, Integer top, Integer right, Integer bottom) {
  gGraphLeft(slot) = left;
  gGraphTop(slot) = top;
  gGraphRight(slot) = right;
  gGraphBottom(slot) = bottom;
}

}  // namespace quillomat
