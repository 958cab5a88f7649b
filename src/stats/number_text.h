// Numbers as the lessons print them.
#pragma once

#include "state/types.h"

namespace quillomat {

// x with at least `places` decimals, more when needed to show its first
// significant digit (at most 10).
String Value(Double x, Integer places);
// A probability: clamped to 0..1, in scientific notation when tiny, else Value.
String formatProb(Double p, Integer places);
// A tick label with exactly `decimals` decimals (0 to 8).
String axisValue(Double x, Integer decimals);

}  // namespace quillomat
