/*
 * Resets a chart slot's style: chart type, minor x ticks, no minor y ticks, and blank axis and
 * chart titles.
 */
#include "lessons/describing/exercise_common.h"
#include "state/state.h"

namespace quillomat {

void SetChartStyle(Integer slot, Integer chartType, Integer minorXMarks) {
  gChartType(2, slot) = chartType;
  gMinorXMarks(slot) = minorXMarks;
  gMinorYMarks(slot) = 0;
  gXAxisLabel(slot) = "";
  gYAxisLabel(slot) = "";
  gGraphTitle(slot) = "";
}

}  // namespace quillomat
