// The statistic of the exercise, and the least number of moves that brings it
// into the target: a simulation that makes each move by a fixed rule pushing the
// statistic towards the target, on a sorted working copy of the numbers.
#include <algorithm>
#include <cmath>
#include <vector>

#include "lessons/describing/mean_median_sd.h"
#include "platform/format.h"
#include "platform/math.h"
#include "state/state.h"
#include "stats/descriptive.h"

namespace quillomat {

namespace {

// The smallest and largest number the screen asks for.
constexpr Double kLowest = 0.0;
constexpr Double kHighest = 99.0;
// More moves than this are never asked of the user.
constexpr Integer kMostMoves = 10;

// The first position of gDPVar(1..a) whose value lies nearest the mean (or,
// with `farthest`, farthest from it); a later position wins only when strictly so.
Integer ExtremePosition(Integer a, Double mean, bool farthest) {
  Integer best = 1;
  Double bestDistance = std::abs(gDPVar(1) - mean);
  for (Integer p = 2; p <= a; ++p) {
    const Double distance = std::abs(gDPVar(p) - mean);
    if (farthest ? distance > bestDistance : distance < bestDistance) {
      best = p;
      bestDistance = distance;
    }
  }
  return best;
}

// Removes position p of gDPVar(1..a); later positions move down by one.
void RemoveAt(Integer p, Integer& a) {
  for (Integer q = p; q < a; ++q)
    gDPVar(q) = gDPVar(q + 1);
  --a;
}

void Append(Double value, Integer& a) {
  ++a;
  gDPVar(a) = value;
}

// The gK-th smallest (up) or largest (down) of the n numbers as first sorted.
Double NthFromEnd(bool up, Integer n) {
  return up ? gDPVar(gK) : gDPVar(n + 1 - gK);
}

// One simulated move of the mean, updated arithmetically; the list stays as sorted.
bool MeanMove(bool up, Integer& a, Integer n) {
  Double& m = gUserMean;
  const Double written = up ? kHighest : kLowest;
  const Double na = static_cast<Double>(a);
  switch (gM) {
    case kCh3Add:
      m = (na * m + written) / (na + 1);
      ++a;
      break;
    case kCh3Delete:
      m = (na * m - NthFromEnd(up, n)) / (na - 1);
      --a;
      break;
    default:
      m = (na * m + written - NthFromEnd(up, n)) / na;
      break;
  }
  return up ? m >= gTarget1 : m <= gTarget2;
}

// One simulated move of the median: the list changes and is sorted again.
bool MedianMove(bool up, Integer& a, Integer n) {
  switch (gM) {
    case kCh3Add:
      Append(up ? gTarget2 : gTarget1, a);
      break;
    case kCh3Delete:
      RemoveAt(up ? 1 : a, a);
      break;
    default:
      if (up) {
        gDPVar(gK) = kHighest;
      } else {
        gDPVar(n + 1 - gK) = kLowest;
      }
      break;
  }
  ch3MeanMedianSD(a);
  return gTarget1 <= gUserMedian && gUserMedian <= gTarget2;
}

// One simulated move of the standard deviation: spread the values out (up) or
// draw them in towards the mean (down).
bool SDMove(bool up, Integer& a) {
  const Double mean = gUserMean;
  const Double fromLowest = std::abs(mean - kLowest);
  const Double fromHighest = std::abs(kHighest - mean);
  const Double nearMean = static_cast<Double>(platform::Floor(mean + 0.5));
  switch (gM) {
    case kCh3Add:
      if (up) {
        Append(fromLowest > fromHighest ? kLowest : kHighest, a);
      } else {
        Append(nearMean, a);
      }
      break;
    case kCh3Delete:
      RemoveAt(ExtremePosition(a, mean, !up), a);
      break;
    default:
      if (up) {
        gDPVar(ExtremePosition(a, mean, false)) = fromHighest > fromLowest ? kHighest : kLowest;
      } else {
        gDPVar(ExtremePosition(a, mean, true)) = nearMean;
      }
      break;
  }
  ch3MeanMedianSD(a);
  return up ? gUserSD >= gTarget1 : gUserSD <= gTarget2;
}

}  // namespace

Double ch3Statistic() {
  switch (gType) {
    case 1:
      return gMean;
    case 2:
      return gMedian;
    default:
      return gSD;
  }
}

// The sign is kept: an entry of -9 to -1 can make the statistic negative.
String ch3StatisticText() {
  return platform::Format(ch3Statistic(), "-##0.00");
}

void ch3MeanMedianSD(Integer count) {
  if (count < 1) return;
  for (Integer i = 1; i <= count; ++i) {
    for (Integer j = i; j <= count; ++j) {
      if (gDPVar(j) <= gDPVar(i)) std::swap(gDPVar(i), gDPVar(j));
    }
  }
  if (count % 2 == 1) {
    gUserMedian = gDPVar((count + 1) / 2);
  } else {
    gUserMedian = 0.5 * gDPVar(count / 2 + 1) + 0.5 * gDPVar(count / 2);
  }
  Double sum = 0.0;
  Double squares = 0.0;
  for (Integer i = 1; i <= count; ++i) {
    sum += gDPVar(i);
    squares += gDPVar(i) * gDPVar(i);
  }
  gUserMean = sum / static_cast<Double>(count);
  gUserSD = SampleSD(sum, squares, count);
}

void Ch3minChanges() {
  const Integer n = std::max<Integer>(gNumPop, 0);
  std::vector<Integer> values;
  values.reserve(static_cast<std::size_t>(n));
  for (Integer k = 1; k <= n; ++k)
    values.push_back(gPopulation(gOrder(k)));
  std::sort(values.begin(), values.end());
  for (Integer k = 1; k <= n; ++k)
    gDPVar(k) = static_cast<Double>(values[k - 1]);

  gK = 0;
  Integer a = n;
  gUserMean = gMean;
  gUserMedian = gMedian;
  gUserSD = gSD;

  const Double s = ch3Statistic();
  bool up = false;
  if (gTarget1 > s) {
    up = true;
  } else if (!(s > gTarget2)) {
    return;
  }

  // Every move reads or writes inside the list, so the count stops after the
  // tenth move: a target not met by then needs more than the user is asked for.
  for (gK = 1; gK <= kMostMoves; ++gK) {
    bool reached = false;
    switch (gType) {
      case 1:
        reached = MeanMove(up, a, n);
        break;
      case 2:
        reached = MedianMove(up, a, n);
        break;
      default:
        reached = SDMove(up, a);
        break;
    }
    if (gM == kCh3Delete && a < 2) break;
    if (reached) return;
  }
  gK = kMostMoves + 1;
}

}  // namespace quillomat
