// Drawing a chart slot: its points by chart type, then its axes.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Chart types held in gChartType(2, slot).
inline constexpr Integer kDotsChart = 0;
inline constexpr Integer kPolylineChart = 2;
inline constexpr Integer kHistogramChart = 3;
inline constexpr Integer kBoxPlotChart = 4;
inline constexpr Integer kHighLowCloseChart = 5;

// Draws points first..last of the slot by its chart type, then (slots 1 and 2)
// its axes, ticks, labels and title.
void drawGraph(platform::Graphics& g, Integer slot, Integer first, Integer last);

}  // namespace quillomat
