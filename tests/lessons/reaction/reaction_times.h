// Reaction times for the tests of Colors and Stroop Effect.
#pragma once

#include <vector>

#include "state/types.h"

namespace quillomat::testing {

// Ten times of a and ten of b.
inline std::vector<Double> Halves(Double a, Double b) {
  std::vector<Double> times(10, a);
  times.insert(times.end(), 10, b);
  return times;
}

// Times in whole ticks, as the trials record them: ten of a ticks and ten of b.
inline std::vector<Double> TickHalves(Integer a, Integer b) {
  return Halves(static_cast<Double>(a) / 60.0, static_cast<Double>(b) / 60.0);
}

}  // namespace quillomat::testing
