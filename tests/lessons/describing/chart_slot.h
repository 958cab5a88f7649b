// The settings of one chart slot, read from the chart model at once, so that a
// test can compare a lesson's whole chart set-up with what it expects.
#pragma once

#include <ostream>

#include "charts/graphs.h"
#include "state/state.h"

namespace quillomat::testing {

struct ChartSlot {
  Integer left, top, right, bottom;
  Integer chartType;
  Double minX, maxX;
  Integer majorX, minorX, xDecimals;
  Double minY, maxY;
  Integer majorY, minorY, yDecimals;
  String xLabel, yLabel, title;

  friend bool operator==(const ChartSlot&, const ChartSlot&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ChartSlot& s) {
    return out << "frame (" << s.left << ", " << s.top << ", " << s.right << ", " << s.bottom
               << ") type " << s.chartType << "; x " << s.minX << " to " << s.maxX << ", "
               << s.majorX << " major, " << s.minorX << " minor, " << s.xDecimals << " decimals; y "
               << s.minY << " to " << s.maxY << ", " << s.majorY << " major, " << s.minorY
               << " minor, " << s.yDecimals << " decimals; labels \"" << s.xLabel << "\", \""
               << s.yLabel << "\", title \"" << s.title << "\"";
  }
};

inline ChartSlot ChartSlotOf(Integer slot) {
  return {gGraphLeft(slot),    gGraphTop(slot),    gGraphRight(slot), gGraphBottom(slot),
          gChartType(2, slot), gMinPlotX(slot),    gMaxPlotX(slot),   gMajorXMarks(slot),
          gMinorXMarks(slot),  gXDecimals(slot),   gMinPlotY(slot),   gMaxPlotY(slot),
          gMajorYMarks(slot),  gMinorYMarks(slot), gYDecimals(slot),  gXAxisLabel(slot),
          gYAxisLabel(slot),   gGraphTitle(slot)};
}

}  // namespace quillomat::testing
