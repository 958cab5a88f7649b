#include <algorithm>
#include <cmath>

#include "charts/graphs.h"
#include "charts/histogram.h"
#include "lessons/chance/dice_rolls.h"
#include "platform/math.h"
#include "platform/random.h"
#include "state/state.h"
#include "stats/descriptive.h"

namespace quillomat {

namespace {

// Sums kept for display.
constexpr Integer kSumsShown = 100;
// The histogram's x axis is fixed for four six-sided dice: 3 to 25 with a
// labelled tick at every whole number; the bin edges lie halfway between.
constexpr Integer kBins = 22;

// One roll: the sum of gK dice of gM sides.
Integer rollDice() {
  Integer sum = 0;
  for (Integer die = 1; die <= gK; ++die)
    sum += platform::Floor(1 + static_cast<Double>(gM) * platform::Rnd());
  return sum;
}

void frameHistogram() {
  gMinPlotX(1) = 3;
  gMaxPlotX(1) = 25;
  gMajorXMarks(1) = kBins;
  gMinorXMarks(1) = 0;
  gMinorYMarks(1) = 0;
  gFirstObs = 1;
  gLastObs = kBins + 1;
  for (Integer k = 1; k <= gLastObs; ++k)
    gXToGraph(k, 1) = static_cast<Double>(gK) - 0.5 + static_cast<Double>(k - 1);
  gXaxis = 40;
  gYaxis = 20;
  gChartType(2, 1) = kHistogramChart;
  gXAxisLabel(1) = "outcome";
  gYAxisLabel(1) = "frequency";
  gGraphTitle(1) = "Four 6-Sided Dice";
}

}  // namespace

void diceRollResults() {
  const Integer highest = gM * gK;
  for (Integer s = 1; s <= highest; ++s)
    gDPVar(s) = 0.0;

  // Sums of the sums, their squares and cubes: the statistics need no second pass.
  Double s1 = 0.0, s2 = 0.0, s3 = 0.0;
  for (Integer j = 1; j <= gNum; ++j) {
    gN = j;
    const Integer sum = rollDice();
    if (j <= kSumsShown) {
      gMax = j;
      gPopulation(j) = sum;
    }
    const Double x = static_cast<Double>(sum);
    s1 += x;
    s2 += x * x;
    s3 += x * x * x;
    gDPVar(sum) = gDPVar(sum) + 1.0;
  }
  // The counts become the shares the histogram reads, one division each.
  countsToShares(highest, gNum);

  const Double n = static_cast<Double>(gNum);
  gMean = s1 / n;
  // Rounding can leave a variance of equal sums a hair below 0.
  const Double m2 = std::max(0.0, s2 / n - gMean * gMean);
  gSD = SampleSD(s1, s2, gNum);
  if (m2 > 0.0) {
    const Double m3 = (s3 - 3.0 * gMean * s2 + 2.0 * n * gMean * gMean * gMean) / n;
    gSkew = m3 / std::pow(m2, 1.5);
  }

  gMinPoss = 1;
  gIntWidth = 1;
  gNumInt = highest;
  frameHistogram();
  histogramBars(1);
  // The normal curve is laid over the bars when they are painted; equal sums
  // have none, as it would divide by a standard deviation of 0.
  gBell = gSD > 0.0 ? 1 : 0;
}

Integer diceCount(Integer s) {
  return platform::Round(gDPVar(s) * static_cast<Double>(gNum));
}

}  // namespace quillomat
