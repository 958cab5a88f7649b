// Mean and spread of a sample of values counted in whole units.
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

// The summary of values given in whole units, `perValue` units to a value (a
// time in ticks, 60 to a second). The sums are whole numbers, and the mean and
// the variance are one division each: a mean of exactly 0.275 is the real
// nearest to it, so it prints as 0.28, where adding fractions 1/60 can leave it
// a hair below; equal values have a variance of exactly 0.
SampleSummary SummarizeUnits(const std::vector<Integer>& units, Integer perValue);

}  // namespace quillomat
