// Whole numbers from reals, as the lessons use them.
#pragma once

#include <cmath>

#include "platform/types.h"

namespace platform {

// Nearest whole number, halves away from zero. Not-a-number and values past the
// Integer range give 0 and the nearest end of the range, never undefined behaviour.
inline Integer ToInteger(Double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9.2e18) return INT64_MAX;
  if (x <= -9.2e18) return INT64_MIN;
  return static_cast<Integer>(x);
}
inline Integer Round(Double x) {
  return ToInteger(std::round(x));
}
inline Integer Floor(Double x) {
  return ToInteger(std::floor(x));
}
inline Integer Ceil(Double x) {
  return ToInteger(std::ceil(x));
}
// Cut toward zero.
inline Integer Truncate(Double x) {
  return ToInteger(std::trunc(x));
}

}  // namespace platform
