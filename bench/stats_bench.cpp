// Timings of the probability distributions and the histogram at the sizes the
// lessons use.
#include <benchmark/benchmark.h>

#include "charts/histogram.h"
#include "charts/scaling.h"
#include "platform/random.h"
#include "state/state.h"
#include "stats/descriptive.h"
#include "stats/distributions.h"
#include "stats/number_text.h"

namespace quillomat {
namespace {

// Times binomial(k, 100, 0.5) at k = 10, 50 and 90; passing k through DoNotOptimize keeps it from
// being folded in as a constant.
void BM_BinomialHundredTrials(benchmark::State& state) {
  Integer k = state.range(0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(k);
    benchmark::DoNotOptimize(binomial(k, 100, 0.5));
  }
}
BENCHMARK(BM_BinomialHundredTrials)->Arg(10)->Arg(50)->Arg(90);

void BM_NormalDistribution(benchmark::State& state) {
  // 6.8 is the longest run of the series; 7 uses the closed form.
  Double z = static_cast<Double>(state.range(0)) / 100.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(z);
    benchmark::DoNotOptimize(normalDistribution(z));
  }
}
BENCHMARK(BM_NormalDistribution)->Arg(-196)->Arg(200)->Arg(680)->Arg(700);

void BM_TDistributionHill(benchmark::State& state) {
  Double t2 = 4.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t2);
    benchmark::DoNotOptimize(tDistribution(t2, 37.5));
  }
}
BENCHMARK(BM_TDistributionHill);

void BM_FDistribution(benchmark::State& state) {
  Double f = 3.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(FDistribution(f, 2, 57));
  }
}
BENCHMARK(BM_FDistribution);

void BM_ChiSquareDistribution(benchmark::State& state) {
  Integer df = state.range(0);
  // x is 1.2 times the degrees of freedom: 2.4 for df 2 and 120 for df 100.
  Double x = static_cast<Double>(df) * 1.2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(chiSquareDistribution(x, df));
  }
}
BENCHMARK(BM_ChiSquareDistribution)->Arg(2)->Arg(100);

void BM_FormatProb(benchmark::State& state) {
  Double p = 0.0206947;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(formatProb(p, 3));
  }
}
BENCHMARK(BM_FormatProb);

// Bin edges first, first + 1, ... of slot 1 over the x axis minX..maxX, and a curve.
void HistogramSlot(Integer edges, Double first, Double minX, Double maxX, Integer marks) {
  // Observations 1 to edges of slot 1 are the bin edges; for 23 edges from 3.5 they run 3.5, 4.5,
  // ..., 25.5.
  gFirstObs = 1;
  gLastObs = edges;
  for (Integer j = 1; j <= edges; ++j)
    gXToGraph(j, 1) = first + static_cast<Double>(j - 1);
  gMinPlotX(1) = minX;
  gMaxPlotX(1) = maxX;
  gMajorXMarks(1) = marks;
  // The curve's mean sits mid-axis and its SD is a sixth of the range, so ±3 SD spans minX to
  // maxX; for 3 to 25 that is a mean of 14 and an SD of about 3.67.
  gMean = (minX + maxX) / 2.0;
  gSD = (maxX - minX) / 6.0;
}

void TimeHistogram(benchmark::State& state) {
  for (auto _ : state) {
    // All set-up runs once before this loop, so only Histogram1(1) is timed; reading gMaxPlotY(1)
    // keeps the call from being dropped.
    Histogram1(1);
    benchmark::DoNotOptimize(gMaxPlotY(1));
  }
}

// The Dice Rolls histogram: the sums of 10,000 rolls of four dice in 21 bins.
void BM_HistogramOfTenThousandRolls(benchmark::State& state) {
  ResetLessonState();
  platform::SeededRandom random(1);
  for (int roll = 0; roll < 10000; ++roll) {
    Integer sum = 0;
    for (int die = 0; die < 4; ++die)
      sum += static_cast<Integer>(1 + 6 * random.Next());
    // Each roll adds 1/10000 to the entry of its sum, so the entries are relative frequencies that
    // add up to 1.
    gDPVar(sum) = gDPVar(sum) + 1.0 / 10000.0;
  }
  gNumInt = 24;
  gMinPoss = 1;
  gIntWidth = 1;
  // Each whole sum falls between two of the edges 3.5 to 25.5, on an x axis from 3 to 25 whose 22
  // major marks fall one per unit.
  HistogramSlot(23, 3.5, 3, 25, 22);
  TimeHistogram(state);
}
BENCHMARK(BM_HistogramOfTenThousandRolls);

// The largest histogram the chart model holds: 200 table entries over 1000 edges.
void BM_HistogramFullSlot(benchmark::State& state) {
  ResetLessonState();
  for (Integer i = 1; i <= 200; ++i)
    gDPVar(i) = 1.0 / 200.0;
  gNumInt = 200;
  gMinPoss = 1;
  gIntWidth = 5;
  // Edges 1, 2, ..., 1000 over an axis from 0 to 1000, whose 10 major marks fall every 100 units.
  HistogramSlot(1000, 1, 0, 1000, 10);
  TimeHistogram(state);
}
BENCHMARK(BM_HistogramFullSlot);

void BM_MeanMedianSDThousandValues(benchmark::State& state) {
  ResetLessonState();
  platform::SeededRandom random(2);
  // probDist draws from the seed-2 sequence, so the population is the same on every run; the
  // source is cleared again before timing.
  platform::SetRandomSource(&random);
  gNumPop = 1000;
  for (Integer i = 1; i <= 1000; ++i) {
    gPopulation(i) = probDist(0, 99, 4);
    gOrder(i) = i;
    gSelected(i) = 1;
  }
  platform::SetRandomSource(nullptr);
  for (auto _ : state) {
    MeanMedianSD();
    benchmark::DoNotOptimize(gSD);
  }
}
BENCHMARK(BM_MeanMedianSDThousandValues);

void BM_MinMaxTwentyPoints(benchmark::State& state) {
  ResetLessonState();
  for (Integer i = 1; i <= 20; ++i) {
    // x rises by 0.0075 per point, from 0.1575 to 0.3, while y cycles through seven levels from
    // 0.4 to 1.18 as i mod 7 goes from 0 to 6.
    gXToGraph(i, 1) = 0.15 + 0.0075 * static_cast<Double>(i);
    gYToGraph(i, 1) = 0.4 + 0.13 * static_cast<Double>(i % 7);
  }
  for (auto _ : state) {
    minMax(1, 1, 20);
    benchmark::DoNotOptimize(gMaxPlotY(1));
  }
}
BENCHMARK(BM_MinMaxTwentyPoints);

}  // namespace
}  // namespace quillomat
