// Helpers shared by the Mean, Median and Standard Deviation tests.
#pragma once

#include <vector>

#include "state/types.h"
#include "stats/descriptive.h"

namespace quillomat::testing {

// Puts the values into cells 1..n (cell k holds values[k - 1]), all present, and
// computes their statistics as the exercise does.
inline void LoadNumbers(const std::vector<Integer>& values) {
  gNumPop = static_cast<Integer>(values.size());
  for (Integer k = 1; k <= gNumPop; ++k) {
    gPopulation(k) = values[static_cast<std::size_t>(k - 1)];
    gOrder(k) = k;
    gSelected(k) = 1;
  }
  MeanMedianSD();
}

// first, first + 1, ..., last.
inline std::vector<Integer> Range(Integer first, Integer last) {
  std::vector<Integer> values;
  for (Integer v = first; v <= last; ++v)
    values.push_back(v);
  return values;
}

}  // namespace quillomat::testing
