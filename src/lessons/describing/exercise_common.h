// Chart settings the data-construction exercises share.
#pragma once

#include "lessons/lesson_common.h"
#include "state/types.h"

namespace quillomat {

// The rectangle of a chart slot in window pixels.
void SetChartFrame(Integer slot, Integer left, Integer top, Integer right, Integer bottom);
// A chart slot's type and minor x ticks, with no minor y ticks, no axis titles
// and no chart title.
void SetChartStyle(Integer slot, Integer chartType, Integer minorXMarks);

}  // namespace quillomat
