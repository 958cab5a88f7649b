// Chart settings the data-construction exercises share.
#pragma once

#include "charts/chart_frame.h"
#include "lessons/lesson_common.h"
#include "state/types.h"

namespace quillomat {

// A chart slot's type and minor x ticks, with no minor y ticks, no axis titles
// and no chart title.
void SetChartStyle(Integer slot, Integer chartType, Integer minorXMarks);

}  // namespace quillomat
