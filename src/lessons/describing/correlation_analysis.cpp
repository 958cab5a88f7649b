// The correlation coefficient of the plotted points.
#include <algorithm>
#include <cmath>

#include "lessons/describing/correlation.h"

namespace quillomat {

namespace {

bool AllEqual(const std::vector<Double>& values) {
  // This compares each value to the first one.
  return std::all_of(values.begin(), values.end(), [&](Double v) { return v == values.front(); });
}

}  // namespace

std::optional<Double> CorrelationCoefficient(const std::vector<Double>& x,
                                             const std::vector<Double>& y) {
  const std::size_t count = x.size();
  // Mismatched lengths also give no coefficient.
  if (count < 2 || y.size() != count || AllEqual(x) || AllEqual(y)) return std::nullopt;

  Double sumX = 0.0, sumXX = 0.0, sumY = 0.0, sumYY = 0.0, sumXY = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    sumX += x[i];
    sumXX += std::pow(x[i], 2);
    sumY += y[i];
    sumYY += std::pow(y[i], 2);
    sumXY += x[i] * y[i];
  }
  const Double n = static_cast<Double>(count);
  const Double meanX = sumX / n;
  const Double meanY = sumY / n;
  // These are sample standard deviations; the n − 1 in the covariance cancels against them. For
  // points (0,0) and (1,1), each deviation is √0.5, the covariance is 0.5, and r is 1.
  const Double sdX = std::sqrt((sumXX - n * meanX * meanX) / (n - 1));
  const Double sdY = std::sqrt((sumYY - n * meanY * meanY) / (n - 1));
  const Double r = ((sumXY - n * meanX * meanY) / (n - 1)) / (sdX * sdY);
  // A quotient that is not finite yields no coefficient.
  if (!std::isfinite(r)) return std::nullopt;
  return std::clamp(r, -1.0, 1.0);
}

}  // namespace quillomat
