// Whole exercises, started from the menu on a seeded random source and played
// through the window as a user would until they end.
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "lessons/describing/mean_median_sd.h"
#include "platform/format.h"
#include "platform/math.h"
#include "support/program_fixture.h"

namespace quillomat::testing {
namespace {

const char* const kMenuItems[] = {"DescribingMean", "DescribingMedian", "DescribingStandardDev"};

// The exercise's statistic of some values.
Double StatisticOf(std::vector<Double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  Double sum = 0;
  for (Double x : v)
    sum += x;
  const Double mean = sum / static_cast<Double>(n);
  if (gType == 1) return mean;
  if (gType == 2) return n % 2 == 1 ? v[n / 2] : 0.5 * v[n / 2] + 0.5 * v[n / 2 - 1];
  Double squares = 0;
  for (Double x : v)
    squares += (x - mean) * (x - mean);
  return n < 2 ? 0.0 : std::sqrt(squares / static_cast<Double>(n - 1));
}

bool InTarget(Double s) {
  return gTarget1 <= s && s <= gTarget2;
}

// A move: the cell to click (0 in add mode, or to delete none) and the entry to type.
struct Move {
  Integer cell = 0;
  Integer entry = 0;
};

// A user who finishes with one move whenever one move can, and otherwise makes
// the move that pushes the statistic furthest towards the target.
class Player {
 public:
  Player() {
    for (Integer k = 1; k <= gNumPop; ++k) {
      if (gSelected(k) != 1) continue;
      cells_.push_back(k);
      values_.push_back(static_cast<Double>(gPopulation(gOrder(k))));
    }
  }

  Move Next() const {
    if (std::optional<Move> finish = Finishing()) return *finish;
    return Pushing(StatisticOf(values_) < gTarget1);
  }

 private:
  std::optional<Move> Finishing() const {
    for (std::size_t i = 0; i < (gM == kCh3Add ? 1 : cells_.size()); ++i) {
      if (gM == kCh3Delete) {
        if (values_.size() > 1 && InTarget(StatisticOf(Without(i)))) return Move{cells_[i], 0};
        continue;
      }
      for (Integer entry = 0; entry <= 99; ++entry) {
        std::vector<Double> v = gM == kCh3Add ? values_ : Without(i);
        v.push_back(static_cast<Double>(entry));
        if (InTarget(StatisticOf(v))) return Move{gM == kCh3Add ? 0 : cells_[i], entry};
      }
    }
    return std::nullopt;
  }

  Move Pushing(bool up) const {
    const Double mean = MeanOf(values_);
    Integer written = up ? 99 : 0;
    if (gType == 2) written = platform::Truncate(up ? gTarget2 : gTarget1);
    if (gType == 3) written = up ? (mean > 49.5 ? 0 : 99) : platform::Floor(mean + 0.5);
    if (gM == kCh3Add) return Move{0, written};
    // Mean and median: the smallest value goes up or the largest goes down.
    // Standard deviation: the value nearest the mean (up) or farthest from it.
    auto score = [&](std::size_t i) {
      return gType == 3 ? std::abs(values_[i] - mean) : values_[i];
    };
    std::size_t pick = 0;
    for (std::size_t i = 1; i < values_.size(); ++i) {
      if (up ? score(i) < score(pick) : score(i) > score(pick)) pick = i;
    }
    return Move{cells_[pick], written};
  }

  std::vector<Double> Without(std::size_t i) const {
    std::vector<Double> v = values_;
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
    return v;
  }
  static Double MeanOf(const std::vector<Double>& v) {
    Double sum = 0;
    for (Double x : v)
      sum += x;
    return sum / static_cast<Double>(v.size());
  }

  std::vector<Integer> cells_;
  std::vector<Double> values_;
};

class MeanMedianSDExercise : public ProgramTest {
 protected:
  void StartFromMenu(std::uint64_t seed, Integer statistic) {
    Start(seed);
    SkipSplash();
    ASSERT_TRUE(Choose(kMenuItems[statistic - 1]));
  }

  // Plays until "Another" shows; returns the moves made.
  Integer Play() {
    for (Integer guard = 0; guard < 250; ++guard) {
      if (Window().PlayButton().Caption() == "Another") return gMoves;
      const Move move = Player().Next();
      if (move.cell > 0) {
        QTest::mouseClick(Window().ContentWidget(), Qt::LeftButton, {},
                          QPoint(static_cast<int>(ch3CellLeft(move.cell) + 15),
                                 static_cast<int>(ch3CellTop(move.cell) + 7)));
      }
      if (Window().addBox().Visible()) {
        Window().addBox().SetText(platform::Str(move.entry));
        QTest::keyClick(Window().addBox().Widget(), Qt::Key_Return);
      } else {
        QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
      }
    }
    ADD_FAILURE() << "the exercise did not end";
    return gMoves;
  }
};

TEST_F(MeanMedianSDExercise, StatedLeastMovesReachTheMean) {
  // A typed number can land the mean anywhere in steps smaller than the target's
  // width, so adding and changing reach it in exactly the stated number of moves;
  // deleting can overshoot, so the stated number is a lower bound there.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    StartFromMenu(seed, 1);
    const Integer least = gK;
    const Integer mode = gM;
    const Integer moves = Play();
    if (mode == kCh3Delete) {
      EXPECT_GE(moves, least);
    } else {
      EXPECT_EQ(moves, least);
      EXPECT_EQ(gWin, 1);
    }
  }
}

TEST_F(MeanMedianSDExercise, EachStatisticPlaysToItsEnd) {
  const char* const names[] = {"mean", "median", "standard_deviation"};
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    for (Integer statistic = 1; statistic <= 3; ++statistic) {
      SCOPED_TRACE(std::to_string(seed) + " " + names[statistic - 1]);
      StartFromMenu(seed, statistic);
      const String gallery = std::string("mean_median_sd_") + names[statistic - 1];
      if (seed == 1) SaveToGallery(gallery + "_start");
      const Integer least = gK;
      const Integer moves = Play();
      EXPECT_GE(moves, least);
      EXPECT_TRUE(gWin == 1 || gWin == 2 || gNumPop == kCh3MaxCells);
      EXPECT_TRUE(Window().PlayButton().Visible());
      EXPECT_FALSE(Window().addBox().Visible());
      if (seed == 1) SaveToGallery(gallery + "_end");
    }
  }
}

}  // namespace
}  // namespace quillomat::testing
