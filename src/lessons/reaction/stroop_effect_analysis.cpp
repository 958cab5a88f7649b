#include <cmath>

#include "lessons/reaction/colour_trials.h"
#include "lessons/reaction/stroop_effect.h"
#include "state/state.h"
#include "stats/distributions.h"

namespace quillomat {

namespace {

constexpr Integer kGroupSize = 20;
constexpr Integer kGroups = 3;
// The one-tailed probability beyond the 95% point of t, and how near the search gets to it.
constexpr Double kTailOf95 = 0.025;
constexpr Double kSearchTolerance = 1e-5;
// After this many halvings the search interval no longer shrinks.
constexpr int kMostHalvings = 200;

}  // namespace

Double tStar95(Double df) {
  // tDistribution takes the square of t, so the search runs on t squared.
  Double low = 0.0;
  Double high = 25.0;
  Double p = 1.0;
  Double middle = 0.0;
  for (int step = 0; std::fabs(p - kTailOf95) > kSearchTolerance && step < kMostHalvings; ++step) {
    middle = (low + high) / 2.0;
    p = tDistribution(middle, df);
    if (p < kTailOf95) high = middle;
    if (p > kTailOf95) low = middle;
  }
  return std::sqrt(middle);
}

StroopAnova stroopAnova() {
  StroopAnova anova;
  const Double n = static_cast<Double>(kGroupSize);
  Double grandMean = 0.0;
  for (Integer i = 0; i < kGroups; ++i) {
    anova.groups[i] =
        SummarizeUnits(ticksOf(kGroupSize * i + 1, kGroupSize * (i + 1)), kTicksPerSecond);
    grandMean += anova.groups[i].mean / kGroups;
  }
  gK = kGroups * (kGroupSize - 1);
  Double between = 0.0;
  for (const SampleSummary& group : anova.groups) {
    between += n * (group.mean - grandMean) * (group.mean - grandMean);
    anova.within += (n - 1.0) * group.variance;
  }
  // The between-groups mean square over the within-groups one.
  if (anova.within > 0.0) anova.F = static_cast<Double>(gK) / 2.0 * between / anova.within;
  anova.prob = anova.F > 0.0 ? FDistribution(anova.F, kGroups - 1, gK) : 1.0;
  gProb = anova.prob;
  anova.halfWidth = tStar95(static_cast<Double>(gK - 1)) *
                    std::sqrt(anova.within / static_cast<Double>(gK)) / std::sqrt(n);
  return anova;
}

}  // namespace quillomat
