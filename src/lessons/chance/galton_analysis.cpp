#include <cmath>

#include "charts/graphs.h"
#include "charts/histogram.h"
#include "lessons/chance/galton.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

constexpr Integer kCurveSlot = 3;
constexpr Integer kFrameWidth = 284;

}  // namespace

void galtonCurveFrame() {
  // The plot area (the frame less 40 pixels left and right and 20 above and
  // below) spans x 218 to 422, the middles of bins 1 and 13, and y 305 (the
  // floor) to 203 (the top of the bin walls). The frame's bottom lies below the
  // window; only the curve is ever drawn.
  gGraphLeft(kCurveSlot) = (MainWindow().Width() - kFrameWidth) / 2;
  gGraphTop(kCurveSlot) = 183;
  gGraphRight(kCurveSlot) = gGraphLeft(kCurveSlot) + kFrameWidth;
  gGraphBottom(kCurveSlot) = 325;
  gXaxis = 40;
  gYaxis = 20;
  gMinPlotX(kCurveSlot) = 0;
  gMaxPlotX(kCurveSlot) = 12;
  gMinPlotY(kCurveSlot) = 0;
  // The peak of the curve, 1 / sqrt(6 pi), to five places.
  gMaxPlotY(kCurveSlot) = 0.23033;
  gMajorXMarks(kCurveSlot) = 0;
  gMinorXMarks(kCurveSlot) = 0;
  gMajorYMarks(kCurveSlot) = 0;
  gMinorYMarks(kCurveSlot) = 0;
  gXDecimals(kCurveSlot) = 0;
  gYDecimals(kCurveSlot) = 0;
  gChartType(2, kCurveSlot) = kPolylineChart;
  gXAxisLabel(kCurveSlot) = "";
  gYAxisLabel(kCurveSlot) = "";
  gGraphTitle(kCurveSlot) = "";
}

void galtonCurve() {
  gMean = 6;
  gSD = std::sqrt(3.0);
  drawNormal(kCurveSlot);
}

}  // namespace quillomat
