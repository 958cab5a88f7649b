// Where a chart slot's plot area lies in the window, and how its data values map
// onto pixels. Shared by drawGraph (the data) and DrawAxis (the axes).
#pragma once

#include "state/types.h"

namespace quillomat {

struct ChartFrame {
  Integer x0 = 0;          // column of gMinPlotX: gGraphLeft + gXaxis
  Integer y0 = 0;          // row of gMinPlotY: gGraphBottom - gYaxis
  Integer right = 0;       // right end of the x axis: gGraphRight - gXaxis
  Integer top = 0;         // top of the y axis: gGraphTop + gYaxis
  Integer plotWidth = 0;   // right - x0
  Integer plotHeight = 0;  // y0 - top
  Double minX = 0.0;
  Double minY = 0.0;
  Double xs = 0.0;  // pixels per x unit
  Double ys = 0.0;  // pixels per y unit

  // The pixel of a data value, rounded (halves away from zero) from the origin.
  Integer Column(Double x) const;
  Integer Row(Double y) const;
  // True when the ranges and the plot area are not empty, so the scales are finite.
  bool Drawable() const;
};

ChartFrame FrameOf(Integer slot);

// The rectangle of a chart slot in window pixels.
void SetChartFrame(Integer slot, Integer left, Integer top, Integer right, Integer bottom);

// A real rounded to whole pixels, held within a range far beyond any window so
// that a value far off the chart never overflows the pixel arithmetic.
Integer PixelRound(Double v);
// The same, cut toward zero.
Integer PixelTruncate(Double v);

}  // namespace quillomat
