#include "stats/descriptive.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math.h"
#include "platform/random.h"
#include "state/state.h"

namespace quillomat {

Integer probDist(Integer min, Integer max, Integer shape) {
  Double u = platform::Rnd();
  Double low = static_cast<Double>(min);
  Double high = static_cast<Double>(max);
  Double w = high - low;
  Double v = 0.0;
  // Each shape is the inverse of its distribution function applied to u.
  switch (shape) {
    case 1:  // uniform
      v = low + w * u;
      break;
    case 2:  // rising
      v = low + w * std::sqrt(u);
      break;
    case 3:  // falling
      v = high - w * std::sqrt(1.0 - u);
      break;
    case 4:  // symmetric triangle
      v = u < 0.5 ? low + w * std::sqrt(u / 2.0) : high - w * std::sqrt(0.5 - u / 2.0);
      break;
    case 5:  // highest at both ends
      v = u < 0.5 ? (low + high - w * std::sqrt(1.0 - 2.0 * u)) / 2.0
                  : (low + high + w * std::sqrt(2.0 * u - 1.0)) / 2.0;
      break;
    default:
      return 0;
  }
  return platform::Round(v);
}

void MeanMedianSD() {
  // The chosen values, in a working list of at most as many as the population holds.
  constexpr Integer kCapacity = decltype(gPopulation)::kUpper;
  std::array<Integer, kCapacity> values{};
  gNum = 0;
  for (Integer i = 1; i <= std::min(gNumPop, kCapacity); ++i) {
    if (gSelected(i) == 1) {
      values[static_cast<std::size_t>(gNum)] = gPopulation(gOrder(i));
      gNum = gNum + 1;
    }
  }
  Integer n = gNum;
  if (n == 0) {
    gMedian = 0.0;
    gMean = 0.0;
    gSD = 0.0;
    return;
  }
  std::sort(values.begin(), values.begin() + n);
  // values[j - 1] is element j of the sorted list.
  auto element = [&values](Integer j) {
    return static_cast<Double>(values[static_cast<std::size_t>(j - 1)]);
  };
  if (n % 2 == 1) {
    gMedian = element((n + 1) / 2);
  } else {
    gMedian = 0.5 * element(n / 2 + 1) + 0.5 * element(n / 2);
  }

  Integer total = 0;
  Integer squares = 0;
  for (Integer j = 1; j <= n; ++j) {
    Integer value = values[static_cast<std::size_t>(j - 1)];
    total = total + value;
    squares = squares + value * value;
  }
  Double count = static_cast<Double>(n);
  gMean = static_cast<Double>(total) / count;
  gSD = SampleSD(static_cast<Double>(total), static_cast<Double>(squares), n);
}

Double SampleSD(Double sum, Double squares, Integer n) {
  if (n < 2) return 0.0;  // one value has no spread, and n - 1 would divide by zero
  const Double count = static_cast<Double>(n);
  const Double mean = sum / count;
  // One-pass variance, kept from going below zero by rounding before its root.
  const Double variance = (squares / count - mean * mean) * count / (count - 1.0);
  return std::sqrt(std::max(variance, 0.0));
}

Double WholeNumberSD(Integer sum, Integer squares, Integer n) {
  if (n < 2) return 0.0;
  // n times the sum of squared deviations, a whole number and never below 0.
  const Integer spread = n * squares - sum * sum;
  const Double variance = static_cast<Double>(spread) / static_cast<Double>(n * (n - 1));
  return std::sqrt(std::max(variance, 0.0));
}

void NumOrder() {
  // Insertion sort of the index list, stable: the scan stops at the first value
  // that is not greater, so equal values keep their index order.
  for (Integer i = 2; i <= gNumPop; ++i) {
    Integer a = gPopulation(i);
    for (Integer j = 1; j < i; ++j) {
      if (a >= gPopulation(gOrder(i - j))) break;
      gOrder(i - j + 1) = gOrder(i - j);
      gOrder(i - j) = i;
    }
  }
}

}  // namespace quillomat
