#include "stats/distributions.h"

#include <cmath>

namespace quillomat {

namespace {

// 1/sqrt(2 pi), the normal density at 0.
constexpr Double kInvSqrtTwoPi = 0.3989422804014327;
// The short pi of the t tails with 1 and 3 degrees of freedom.
constexpr Double kShortPi = 3.14159265;
// The incomplete gamma function's series and continued fraction stop when a
// step changes the result by less than this share of it; the cap on their steps
// is far more than either needs (a few dozen) and only ends a loop on a value
// that is not a number.
constexpr Double kGammaPrecision = 1e-16;
constexpr int kMostGammaSteps = 1000;
// Stands in for a zero divisor of the continued fraction.
constexpr Double kTiny = 1e-300;
// Below this the series loses its digits to cancellation; the upper tail of -z
// is used instead.
constexpr Double kSeriesFloor = -20.0;

// P(Z > z) by the series, for z from -20 up to 6.8.
Double normalSeries(Double z) {
  Double a = 0.25 * z * z;
  Double c = a;
  Double d = 1.0;
  Integer k = 2;
  Double sum = 1.0;
  Double previous = 0.0;
  while (true) {
    d = (c - d) * a / static_cast<Double>(k);
    k = k + 1;
    sum = sum + d / static_cast<Double>(k);
    if (sum == previous) break;  // the last term no longer changes the sum
    c = (d - c) * a / static_cast<Double>(k);
    k = k + 1;
    previous = sum;
  }
  return 0.5 - (kInvSqrtTwoPi * z) * std::exp(-a / 2.0) * sum;
}

// e^-x x^a / Gamma(a), the factor both forms of the incomplete gamma share.
Double gammaFactor(Double a, Double x) {
  return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// The regularized lower incomplete gamma function P(a, x) by its series, which
// converges quickly for x < a + 1.
Double lowerGammaSeries(Double a, Double x) {
  Double den = a;
  Double term = 1.0 / a;
  Double sum = term;
  for (int step = 0; step < kMostGammaSteps; ++step) {
    den = den + 1.0;
    term = term * x / den;
    sum = sum + term;
    if (std::fabs(term) < std::fabs(sum) * kGammaPrecision) break;
  }
  return sum * gammaFactor(a, x);
}

// The regularized upper incomplete gamma function Q(a, x) by its continued
// fraction (evaluated by Lentz's method), for x >= a + 1: it keeps its relative
// accuracy however small Q is, where 1 - P would keep none.
Double upperGammaFraction(Double a, Double x) {
  Double b = x + 1.0 - a;
  Double c = 1.0 / kTiny;
  Double d = 1.0 / b;
  Double fraction = d;
  for (int i = 1; i <= kMostGammaSteps; ++i) {
    const Double an = -static_cast<Double>(i) * (static_cast<Double>(i) - a);
    b = b + 2.0;
    d = an * d + b;
    if (std::fabs(d) < kTiny) d = kTiny;
    c = b + an / c;
    if (std::fabs(c) < kTiny) c = kTiny;
    d = 1.0 / d;
    const Double change = d * c;
    fraction = fraction * change;
    if (std::fabs(change - 1.0) < kGammaPrecision) break;
  }
  return gammaFactor(a, x) * fraction;
}

}  // namespace

Double binomial(Integer k, Integer n, Double p) {
  if (p == 0.0) return 1.0;
  if (p == 1.0) return k == n ? 1.0 : 0.0;
  if (k == 0) return std::pow(1.0 - p, static_cast<Double>(n));
  if (k == n) return 1.0;

  // Sum the shorter tail: at most half the terms.
  Double x = p;
  Integer m = k;
  bool swapped = static_cast<Double>(k) > static_cast<Double>(n) / 2.0;
  if (swapped) {
    x = 1.0 - p;
    m = n - k;
  }
  Double logChoose = 0.0;  // ln C(n, m)
  for (Integer i = 1; i <= m; ++i) {
    logChoose =
        logChoose + std::log(static_cast<Double>(n - m + i)) - std::log(static_cast<Double>(i));
  }
  Double term = std::exp(static_cast<Double>(m) * std::log(x) +
                         static_cast<Double>(n - m) * std::log(1.0 - x) + logChoose);
  Double first = term;
  Double sum = term;
  for (Integer j = 1; j <= m; ++j) {
    term =
        ((1.0 - x) * term * static_cast<Double>(m - j + 1)) / (x * static_cast<Double>(n - m + j));
    sum = sum + term;
  }
  return swapped ? 1.0 + first - sum : sum;
}

Double normalDistribution(Double z) {
  if (std::isnan(z)) return z;  // the series would never settle on it
  if (z == 0.0) return 0.5;
  if (z > 6.8) {
    Double s = z * z;
    Double r = 1.0 - 1.0 / (s + 3.0 - 1.0 / (0.22 * s + 0.704));
    return std::exp(-s / 2.0) * kInvSqrtTwoPi * r / z;
  }
  if (z < kSeriesFloor) return 1.0 - normalDistribution(-z);
  return normalSeries(z);
}

Double tDistribution(Double t2, Double df) {
  if (t2 == 0.0) return 0.5;
  if (df == 1.0) return 0.5 - std::atan(std::sqrt(t2)) / kShortPi;
  if (df == 2.0) return 0.5 - 0.5 * std::sqrt(t2) / std::sqrt(t2 + 2.0);
  if (df == 3.0) {
    return 0.5 - (std::atan(std::sqrt(t2) / std::sqrt(3.0)) +
                  std::sqrt(t2) * std::sqrt(3.0) / (t2 + 3.0)) /
                     kShortPi;
  }
  if (df == 4.0) return 0.5 - 0.5 * std::sqrt(t2) * (1.0 + 2.0 / (t2 + 4.0)) / std::sqrt(t2 + 4.0);

  // Hill's approximation: a normal deviate with the same tail.
  Double a = df - 0.5;
  Double b = 48.0 * (a * a);
  Double v = a * std::log(1.0 + t2 / df);
  Double z =
      std::sqrt(v) *
      (1.0 +
       (v + 3.0 + (((-0.4 * v - 3.3) * v - 24.0) * v - 85.5) / (0.8 * (v * v) + 100.0 + b)) / b);
  return normalDistribution(z);
}

Double gCalculation(Double x) {
  if (x == 0.0) return 1.0;
  if (std::fabs(1.0 - x) > 0.1)
    return (1.0 - x * x + 2.0 * x * std::log(x)) / ((1.0 - x) * (1.0 - x));
  // Near 1 the closed form cancels; its expansion in u = 1 - x instead.
  Double u = 1.0 - x;
  Double sum = 0.0;
  Double power = 1.0;
  for (int i = 1; i <= 5; ++i) {
    power = power * u;
    sum = sum + 2.0 * power / ((i + 1.0) * (i + 2.0));
  }
  return sum;
}

Double FDistribution(Double F, Integer df1, Integer df2) {
  if (F == 0.0) return 1.0;
  if (df1 == 1) return 2.0 * tDistribution(F, static_cast<Double>(df2));

  // Peizer-Pratt's normal approximation.
  Double m1 = static_cast<Double>(df1);
  Double m2 = static_cast<Double>(df2);
  Double q = m2 / (m1 * F + m2);
  Double f = 1.0 - q;
  Double e = (m1 + m2 - 2.0) / 2.0;
  Double d = (m2 - 1.0) / 2.0;
  Double h = (m1 - 1.0) / 2.0;
  Double n = d + 1.0 / 6.0 - (e + 1.0 / 3.0) * q + 0.04 * (f / m2 - q / m1 + (f - 0.5) / (m1 + m2));
  Double g1 = gCalculation(d / e / q);
  Double g2 = gCalculation(h / e / f);
  Double s = std::sqrt((1.0 + f * g1 + q * g2) / (e + 1.0 / 6.0) / q / f);
  return normalDistribution(n * s);
}

Double chiSquareDistribution(Double x, Integer df) {
  if (x <= 0.0) return 1.0;
  // With 2 degrees of freedom the tail has a closed form.
  if (df == 2) return std::exp(-x / 2.0);
  // Q(df / 2, x / 2), the regularized upper incomplete gamma function.
  const Double a = static_cast<Double>(df) / 2.0;
  const Double half = x / 2.0;
  if (half < a + 1.0) return 1.0 - lowerGammaSeries(a, half);
  return upperGammaFraction(a, half);
}

}  // namespace quillomat
