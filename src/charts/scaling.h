// Choosing a chart's axis ranges, tick intervals and label decimals from its data.
#pragma once

#include "state/types.h"

namespace quillomat {

// Scales both axes of a slot to the range of its points first..last.
void minMax(Integer slot, Integer first, Integer last);
// The step between major ticks for a data range.
Double setIntervalWidth(Double high, Double low);
// The starting number of label decimals (0..8) for an axis's top value.
Integer initPlaces(Double x);
// The label decimals of an axis from bottom to top in `intervals` steps, cut from
// `decimals` down to the highest count at which some label still ends in a digit
// other than 0 (0 when none does). Axes without intervals or decimals keep theirs.
Integer trimDecimals(Double bottom, Double top, Integer intervals, Integer decimals);

}  // namespace quillomat
