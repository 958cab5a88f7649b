#include "stats/sample_summary.h"

#include <cmath>

namespace quillomat {

Double SampleSummary::sd() const {
  return std::sqrt(variance);
}

SampleSummary SummarizeUnits(const std::vector<Integer>& units, Integer perValue) {
  SampleSummary s;
  s.n = static_cast<Integer>(units.size());
  if (s.n == 0) return s;
  Integer sum = 0;
  Integer squares = 0;
  for (Integer u : units) {
    sum += u;
    squares += u * u;
  }
  s.mean = static_cast<Double>(sum) / static_cast<Double>(s.n * perValue);
  if (s.n < 2) return s;
  // n times the sum of squared deviations, in units squared: whole and never below 0.
  const Integer spread = s.n * squares - sum * sum;
  s.variance =
      static_cast<Double>(spread) / static_cast<Double>(s.n * (s.n - 1) * perValue * perValue);
  return s;
}

}  // namespace quillomat
