// The parts of a chart that are not data: axis lines, tick marks, tick labels,
// axis labels or box names, and the title.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Draws the axes of slot 1 or 2 in the surface's current colour; leaves the
// surface's font at gFont and its text size at the chart's.
void DrawAxis(platform::Graphics& g, Integer slot, Integer plotHeight, Integer plotWidth);

}  // namespace quillomat
