// The Dice Rolls run: 10,000 rolls of four dice, their mean, standard
// deviation and skewness, the frequency table and the histogram with its curve.
#include <benchmark/benchmark.h>

#include "lessons/chance/dice_rolls.h"
#include "platform/random.h"
#include "state/state.h"

namespace quillomat {
namespace {

void BM_DiceRollResults(benchmark::State& state) {
  ResetLessonState();
  platform::SeededRandom random(15);
  platform::SetRandomSource(&random);
  gM = 6;
  gK = 4;
  gNum = 10000;
  for (auto _ : state) {
    diceRollResults();
    benchmark::DoNotOptimize(gSkew);
  }
  platform::SetRandomSource(nullptr);
}
BENCHMARK(BM_DiceRollResults)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillomat
