// Mean and spread of a sample of real values.
#pragma once

#include <vector>

#include "state/types.h"

namespace quillomat {

struct SampleSummary {
  Integer n = 0;
  Double mean = 0.0;
  Double variance = 0.0;  // n - 1 divisor; 0 for fewer than two values
  Double sd() const;
};

// The mean, then the variance from the deviations about it (two passes), so the
// variance is never negative; a spread no larger than the rounding noise of the
// mean counts as none, so a sample of equal values has a variance of exactly 0.
SampleSummary Summarize(const std::vector<Double>& values);

}  // namespace quillomat
