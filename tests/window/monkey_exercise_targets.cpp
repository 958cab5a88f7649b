// What a student works toward in the data-construction exercises: the move
// that brings the statistic nearest its target, the picks that make the box
// plot match, the point that brings r toward its interval.
#include <algorithm>
#include <cmath>
#include <optional>

#include "lessons/describing/boxplots.h"
#include "lessons/describing/correlation.h"
#include "lessons/describing/mean_median_sd.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "window/monkey_targets.h"

namespace quillomat::testing {

namespace {

// ---- Mean, Median and Standard Deviation ---------------------------------------

// The numbers that count now (a cell chosen for a move still counts), in
// ascending order with their cells, and their sum and sum of squares: the
// statistic after a move is worked out from them without copying them.
struct Numbers {
  std::vector<Integer> cells;
  std::vector<Integer> values;
  Double sum = 0.0;
  Double squares = 0.0;
  long Count() const { return static_cast<long>(values.size()); }
};

Numbers PresentNumbers() {
  Numbers numbers;
  for (Integer k = 1; k <= std::min<Integer>(gNumPop, kCh3MaxCells); ++k)
    if (gSelected(k) == 1 || k == gChoice) numbers.cells.push_back(k);
  std::sort(numbers.cells.begin(), numbers.cells.end(),
            [](Integer a, Integer b) { return gPopulation(gOrder(a)) < gPopulation(gOrder(b)); });
  for (Integer k : numbers.cells) {
    const Integer v = gPopulation(gOrder(k));
    numbers.values.push_back(v);
    numbers.sum += static_cast<Double>(v);
    numbers.squares += static_cast<Double>(v * v);
  }
  return numbers;
}

// A move on the numbers: the one at ascending place `dropped` leaves (none
// when negative), `added` joins (none when empty).
struct Move {
  long dropped = -1;
  std::optional<Integer> added;
};

// The k-th smallest (from 0) of the numbers after the move.
Double KthAfter(const Numbers& numbers, const Move& move, long k) {
  const auto kept = [&](long j) {
    return numbers
        .values[static_cast<std::size_t>(move.dropped < 0 || j < move.dropped ? j : j + 1)];
  };
  if (!move.added) return static_cast<Double>(kept(k));
  long place = std::upper_bound(numbers.values.begin(), numbers.values.end(), *move.added) -
               numbers.values.begin();
  if (move.dropped >= 0 && move.dropped < place) place -= 1;
  if (k == place) return static_cast<Double>(*move.added);
  return static_cast<Double>(kept(k < place ? k : k - 1));
}

// The exercise's statistic (gType) after the move.
Double StatisticAfter(const Numbers& numbers, const Move& move) {
  long n = numbers.Count();
  Double sum = numbers.sum;
  Double squares = numbers.squares;
  const auto change = [&](Integer v, long sign) {
    n += sign;
    sum += static_cast<Double>(sign * v);
    squares += static_cast<Double>(sign * v * v);
  };
  if (move.dropped >= 0) change(numbers.values[static_cast<std::size_t>(move.dropped)], -1);
  if (move.added) change(*move.added, 1);
  if (n == 0) return 0.0;
  const Double count = static_cast<Double>(n);
  if (gType == 1) return sum / count;
  if (gType == 2)
    return n % 2 == 1 ? KthAfter(numbers, move, n / 2)
                      : 0.5 * (KthAfter(numbers, move, n / 2 - 1) + KthAfter(numbers, move, n / 2));
  if (n < 2) return 0.0;
  return std::sqrt(std::max(0.0, (squares - sum * sum / count) / (count - 1.0)));
}

// How far the statistic after the move is from the middle of the target.
Double MissBy(const Numbers& numbers, const Move& move) {
  return std::abs(StatisticAfter(numbers, move) - 0.5 * (gTarget1 + gTarget2));
}

// The number (one the two-character field takes) that, joining the numbers
// after `dropped` leaves, brings the statistic nearest the target.
Integer BestEntry(const Numbers& numbers, long dropped) {
  Integer best = 0;
  Double bestMiss = -1.0;
  for (Integer v = -9; v <= 99; ++v) {
    const Double miss = MissBy(numbers, {dropped, v});
    if (bestMiss < 0.0 || miss < bestMiss) {
      best = v;
      bestMiss = miss;
    }
  }
  return best;
}

Target ClickCh3Cell(const std::string& why, Integer k) {
  return Click(why + " cell " + std::to_string(k), ch3CellLeft(k) + kCh3CellWidth / 2,
               ch3CellTop(k) + kCh3CellHeight / 2);
}

}  // namespace

// A student who works toward the target: each input is the next one of the
// move that brings the statistic nearest to it, beside a random cell or number.
std::vector<Target> Ch3Targets(Draws& draws) {
  if (gWin != 0) return {};
  LessonWindow& window = MainWindow();
  const Numbers numbers = PresentNumbers();
  const String typed = window.addBox().Text();
  if (gM == kCh3Add) {
    if (!window.addBox().Visible()) return {};
    const String best = std::to_string(BestEntry(numbers, -1));
    return {typed == best ? Press(window.PlayButton()) : Type(best),
            Type(std::to_string(draws.Between(-9, 99)))};
  }
  if (numbers.Count() == 0) return {};
  // The move's number: the one whose removal (delete) or best new value
  // (change) leaves the statistic nearest the target. A change is tried on the
  // lowest, a middle and the highest number only, which keeps the search short.
  std::vector<long> places;
  for (long i = 0; i < numbers.Count(); ++i)
    if (gM == kCh3Delete || i == 0 || i == numbers.Count() / 2 || i == numbers.Count() - 1)
      places.push_back(i);
  long best = places.front();
  Double bestMiss = -1.0;
  for (long i : places) {
    const Move move{
        i, gM == kCh3Change ? std::optional<Integer>(BestEntry(numbers, i)) : std::nullopt};
    const Double miss = MissBy(numbers, move);
    if (bestMiss < 0.0 || miss < bestMiss) {
      best = i;
      bestMiss = miss;
    }
  }
  const Integer bestCell = numbers.cells[static_cast<std::size_t>(best)];
  const String bestEntry = std::to_string(BestEntry(numbers, best));
  std::vector<Target> targets;
  if (gChoice != bestCell)
    targets.push_back(ClickCh3Cell("choose", bestCell));
  else if (gM == kCh3Change && typed != bestEntry)
    targets.push_back(Type(bestEntry));
  else
    targets.push_back(Press(window.PlayButton()));
  targets.push_back(ClickCh3Cell("choose", draws.AnyOf(numbers.cells)));
  if (gM == kCh3Change && gChoice != 0)
    targets.push_back(Type(std::to_string(draws.Between(-9, 99))));
  return targets;
}

// ---- Boxplots ------------------------------------------------------------------

// Grid cells that bring the picks toward the hidden target sample: cells of
// values the target has more of than the picks, picked cells of values it has fewer of.
std::vector<Target> BoxplotTargets(Draws& draws) {
  if (gWindow == 2) return {};
  std::vector<Integer> missing;
  for (Integer i = 1; i <= gNumSample; ++i)
    missing.push_back(gPopulation(100 + i));
  std::vector<Integer> surplus;
  for (Integer k = 1; k <= gNumPop; ++k) {
    if (gSelected(k) != 1) continue;
    auto it = std::find(missing.begin(), missing.end(), gPopulation(k));
    if (it != missing.end())
      missing.erase(it);
    else
      surplus.push_back(k);
  }
  if (missing.empty() && surplus.empty()) return PlayButtonIfShown();
  std::vector<Target> targets;
  const auto cellTarget = [](const std::string& why, Integer k) {
    return Click(why + " cell " + std::to_string(k),
                 gXpixel + kGridCellWidth * ((k - 1) % kGridColumns) + kGridCellWidth / 2,
                 kGridTop + kGridCellHeight * ((k - 1) / kGridColumns) + kGridCellHeight / 2);
  };
  for (Integer k = 1; k <= gNumPop; ++k)
    if (gSelected(k) == 0 &&
        std::find(missing.begin(), missing.end(), gPopulation(k)) != missing.end())
      targets.push_back(cellTarget("pick", k));
  for (Integer k : surplus)
    targets.push_back(cellTarget("unpick", k));
  if (targets.empty()) return {};
  return {draws.AnyOf(targets)};
}

namespace {

// ---- Correlation ---------------------------------------------------------------

struct PlotArea {
  Integer left, top, width, height;
};

PlotArea CorrelationPlotArea() {
  return {gGraphLeft(1) + gXaxis, gGraphTop(1) + gYaxis,
          gGraphRight(1) - 2 * gXaxis - gGraphLeft(1), gGraphBottom(1) - 2 * gYaxis - gGraphTop(1)};
}

// Sums of the points plotted, from which r follows with a point added or
// taken away without going over them again.
struct PointSums {
  Double n = 0.0, x = 0.0, y = 0.0, xx = 0.0, yy = 0.0, xy = 0.0;
  void Add(Double px, Double py, Double sign) {
    n += sign;
    x += sign * px;
    y += sign * py;
    xx += sign * px * px;
    yy += sign * py * py;
    xy += sign * px * py;
  }
  // r, or none for fewer than two points or no spread in x or in y.
  std::optional<Double> Coefficient() const {
    if (n < 2.0) return std::nullopt;
    const Double sxx = xx - x * x / n;
    const Double syy = yy - y * y / n;
    if (sxx <= 1e-9 || syy <= 1e-9) return std::nullopt;
    return std::clamp((xy - x * y / n) / std::sqrt(sxx * syy), -1.0, 1.0);
  }
};

PointSums PlottedPoints() {
  PointSums sums;
  for (Integer i = 1; i <= gLastObs; ++i)
    sums.Add(gXToGraph(i, 1), gYToGraph(i, 1), 1.0);
  return sums;
}

// The sums with a click at (x, y) plotted: a new point, or in place of the
// last one once the plot is full.
PointSums WithClick(PointSums sums, const PlotArea& area, Integer x, Integer y) {
  if (gLastObs >= kMaxCorrelationPoints)
    sums.Add(gXToGraph(gLastObs, 1), gYToGraph(gLastObs, 1), -1.0);
  sums.Add(gMaxPlotX(1) * static_cast<Double>(x - area.left) / area.width,
           gMaxPlotY(1) * static_cast<Double>(area.top + area.height - y) / area.height, 1.0);
  return sums;
}

}  // namespace

// A student who plots toward the target: of a few places to click, the one
// that brings r nearest the target's middle, beside a random one; "Correlation"
// once r lies in the target.
std::vector<Target> CorrelationTargets(Draws& draws) {
  if (gType != 1) return {};
  const PointSums plotted = PlottedPoints();
  const std::optional<Double> now = plotted.Coefficient();
  if (MainWindow().PlayButton().Visible() && now && gTarget1 <= *now && *now <= gTarget2)
    return {Press(MainWindow().PlayButton())};
  const PlotArea area = CorrelationPlotArea();
  const Double middle = 0.5 * (gTarget1 + gTarget2);
  std::vector<Target> targets;
  Double bestMiss = -1.0;
  Integer bestX = 0;
  Integer bestY = 0;
  for (int i = 0; i < 8; ++i) {
    const Integer x = area.left + draws.Between(1, area.width - 1);
    const Integer y = area.top + draws.Between(1, area.height - 1);
    if (i == 0) targets.push_back(Click("plot a point", x, y));
    const std::optional<Double> r = WithClick(plotted, area, x, y).Coefficient();
    const Double miss = r ? std::abs(*r - middle) : 2.0;
    if (bestMiss < 0.0 || miss < bestMiss) {
      bestMiss = miss;
      bestX = x;
      bestY = y;
    }
  }
  targets.push_back(Click("plot a point toward the target", bestX, bestY));
  return targets;
}

}  // namespace quillomat::testing
