// The random price histories of the rounds.
#include "lessons/technical/technical_analysis.h"
#include "platform/math.h"
#include "platform/random.h"
#include "state/state.h"

namespace quillomat {

namespace {

constexpr Integer kMovesPerDay = 10;
constexpr Integer kTick = 25;  // cents a move
constexpr Integer kStartPrice = 5000;
constexpr Integer kLastClose = 5000;
constexpr Integer kHighestHigh = 6000;
constexpr Integer kLowestLow = 4000;

// One attempt: a random walk of ten moves a day (up a tick, down a tick or
// unchanged, each with chance 1/3) from the starting price, written into the
// block at `base`, then moved as a whole so that day 100 closes at 50 dollars.
// Returns false when a shifted high or low leaves the price axis.
bool drawHistory(Integer base) {
  Integer price = kStartPrice;
  for (Integer day = 1; day <= kTradingDays; ++day) {
    Integer high = price;  // the day opens at the previous close
    Integer low = price;
    for (Integer move = 1; move <= kMovesPerDay; ++move) {
      const Integer k = platform::Floor(1 + 3 * platform::Rnd());
      if (k == 1) price += kTick;
      if (k == 2) price -= kTick;
      if (price > high) high = price;
      if (price < low) low = price;
    }
    gPopulation(base + day) = high;
    gPopulation(base + 100 + day) = low;
    gPopulation(base + 200 + day) = price;
  }

  // Every entry moves by the same amount: the last close, from which it is
  // taken, is the last entry changed.
  const Integer shift = gPopulation(base + 300) - kLastClose;
  bool inside = true;
  for (Integer day = 1; day <= kTradingDays; ++day) {
    gPopulation(base + day) -= shift;
    if (gPopulation(base + day) > kHighestHigh) inside = false;
    gPopulation(base + 100 + day) -= shift;
    if (gPopulation(base + 100 + day) < kLowestLow) inside = false;
    gPopulation(base + 200 + day) -= shift;
  }
  return inside;
}

}  // namespace

void techData(Integer chart) {
  const Integer base = 300 * (chart - 1);
  while (!drawHistory(base)) {
    // A history that leaves the chart is drawn again from the start.
  }
  plotCloses(base, chart);
}

void plotCloses(Integer base, Integer chart) {
  for (Integer day = 1; day <= kTradingDays; ++day) {
    gXToGraph(day, chart) = static_cast<Double>(day);
    gYToGraph(day, chart) = static_cast<Double>(gPopulation(base + 200 + day)) / 100.0;
  }
}

}  // namespace quillomat
