#include "stats/sample_summary.h"

#include <cmath>

namespace quillomat {

namespace {

// A standard deviation below this fraction of the mean is rounding noise: summing
// n values loses a few units in the last place of the mean, far less than this.
constexpr Double kNoiseFraction = 1e-12;

}  // namespace

Double SampleSummary::sd() const {
  return std::sqrt(variance);
}

SampleSummary Summarize(const std::vector<Double>& values) {
  SampleSummary s;
  s.n = static_cast<Integer>(values.size());
  if (s.n == 0) return s;
  Double sum = 0.0;
  for (Double x : values)
    sum += x;
  s.mean = sum / static_cast<Double>(s.n);
  if (s.n < 2) return s;
  Double squares = 0.0;
  for (Double x : values)
    squares += (x - s.mean) * (x - s.mean);
  s.variance = squares / static_cast<Double>(s.n - 1);
  const Double noise = kNoiseFraction * s.mean;
  if (s.variance <= noise * noise) s.variance = 0.0;
  return s;
}

}  // namespace quillomat
