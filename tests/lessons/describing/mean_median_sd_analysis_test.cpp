// The exercise's computations: targets, the statistics of the working list and
// the least number of moves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/describing/mean_median_sd.h"
#include "lessons/describing/mean_median_sd_support.h"
#include "support/lesson_state_test.h"

namespace quillomat::testing {
namespace {

using MeanMedianSDAnalysis = LessonStateTest;

TEST_F(MeanMedianSDAnalysis, WorkingListStatisticsSortTheListFirst) {
  struct Case {
    std::vector<Double> values;
    Double median, mean, sd;
  };
  const Case cases[] = {
      {{3, 1, 2}, 2, 2, 1},
      {{4, 1, 3, 2}, 2.5, 2.5, std::sqrt(5.0 / 3.0)},
      // One value has no spread; its sample standard deviation is not divided by zero.
      {{7}, 7, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.size());
    const Integer count = static_cast<Integer>(c.values.size());
    for (Integer i = 1; i <= count; ++i)
      gDPVar(i) = c.values[i - 1];
    ch3MeanMedianSD(count);
    for (Integer i = 2; i <= count; ++i)
      EXPECT_LE(gDPVar(i - 1), gDPVar(i));
    EXPECT_DOUBLE_EQ(gUserMedian, c.median);
    EXPECT_DOUBLE_EQ(gUserMean, c.mean);
    EXPECT_DOUBLE_EQ(gUserSD, c.sd);
  }
}

TEST_F(MeanMedianSDAnalysis, UnitTargetLiesWhollyAboveOrBelowTheRoundedStatistic) {
  ch3UnitTarget(47.5, 1, 1);
  EXPECT_EQ(gTarget1, 49);
  EXPECT_EQ(gTarget2, 50);
  ch3UnitTarget(47.5, 2, 5);
  EXPECT_EQ(gTarget1, 42);
  EXPECT_EQ(gTarget2, 43);
}

TEST_F(MeanMedianSDAnalysis, MedianTargetIsTheTwoNearestDistinctValuesAboveOrBelow) {
  struct Case {
    const char* name;
    std::vector<Integer> sorted;
    Integer side;
    bool found;
    Double target1, target2;
  };
  const Case cases[] = {
      {"odd count, above", Range(1, 11), 1, true, 7, 8},
      {"odd count, below", Range(1, 11), 2, true, 4, 5},
      {"even count, above from the upper middle", Range(1, 10), 1, true, 6, 7},
      {"even count, below skips the lower middle", Range(1, 10), 2, true, 3, 4},
      {"first value above is the last", {1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 9}, 1, false, 0, 0},
      {"nothing above the median", {1, 2, 3, 5, 5, 5, 5, 5, 5, 5}, 1, false, 0, 0},
      {"first value below is the first", {1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 2, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadNumbers(c.sorted);
    gTarget1 = gTarget2 = 0;
    EXPECT_EQ(ch3MedianTarget(c.side), c.found);
    if (c.found) {
      EXPECT_EQ(gTarget1, c.target1);
      EXPECT_EQ(gTarget2, c.target2);
    }
  }
}

struct MinMovesCase {
  const char* name;
  Integer statistic;  // gType
  std::vector<Integer> values;
  Integer mode;  // gM
  Double target1, target2;
  Integer expected;
};

const std::vector<Integer> kSpread = {40, 45, 50, 50, 50, 50, 50, 50, 55, 60};

const MinMovesCase kMinMovesCases[] = {
    {"mean add, ten 50s", 1, std::vector<Integer>(10, 50), kCh3Add, 55, 56, 2},
    {"mean add", 1, Range(1, 10), kCh3Add, 7, 8, 1},
    {"mean delete the smallest", 1, Range(1, 10), kCh3Delete, 7, 8, 3},
    {"mean change", 1, Range(1, 10), kCh3Change, 7, 8, 1},
    {"mean already inside", 1, Range(1, 10), kCh3Add, 5, 6, 0},
    {"mean met only by the eleventh move", 1, std::vector<Integer>(10, 50), kCh3Add, 75, 76, 11},
    {"median delete up", 2, Range(1, 10), kCh3Delete, 6, 7, 1},
    {"median delete down", 2, Range(1, 10), kCh3Delete, 3, 4, 3},
    {"median change down", 2, Range(1, 10), kCh3Change, 3, 4, 2},
    {"median change, cells in any order", 2, {7, 3, 10, 1, 5, 9, 2, 8, 4, 6}, kCh3Change, 3, 4, 2},
    {"median add up", 2, Range(1, 11), kCh3Add, 7, 8, 2},
    {"median change up", 2, Range(1, 11), kCh3Change, 7, 8, 1},
    {"median delete to a single value", 2, Range(1, 10), kCh3Delete, 10, 11, 11},
    {"sd add 0 to spread", 3, kSpread, kCh3Add, 8, 9, 1},
    {"sd change a 50 to 0", 3, kSpread, kCh3Change, 8, 9, 1},
    {"sd delete the six 50s", 3, kSpread, kCh3Delete, 8, 9, 6},
    {"sd add the mean", 3, kSpread, kCh3Add, 3, 4, 7},
    {"sd delete the farthest", 3, kSpread, kCh3Delete, 3, 4, 2},
    {"sd change the farthest to the mean", 3, kSpread, kCh3Change, 3, 4, 1},
    {"sd delete to a single value", 3, Range(1, 10), kCh3Delete, 0, 0.5, 11},
};

TEST_F(MeanMedianSDAnalysis, LeastMovesOfEachStatisticAndMode) {
  for (const MinMovesCase& c : kMinMovesCases) {
    SCOPED_TRACE(c.name);
    gType = c.statistic;
    gM = c.mode;
    gTarget1 = c.target1;
    gTarget2 = c.target2;
    LoadNumbers(c.values);
    Ch3minChanges();
    EXPECT_EQ(gK, c.expected);
    EXPECT_TRUE(std::isfinite(gUserSD));
    // Only the working list changes; the exercise's numbers are only read.
    for (Integer k = 1; k <= gNumPop; ++k)
      EXPECT_EQ(gPopulation(k), c.values[k - 1]);
  }
}

TEST_F(MeanMedianSDAnalysis, CountStopsAfterTenMovesWithoutWritingPastTheList) {
  // Changing values to 0 can never bring the median below 0; an eleventh change
  // would write to position 0, outside the list of ten.
  gType = 2;
  gM = kCh3Change;
  gTarget1 = -2;
  gTarget2 = -1;
  LoadNumbers(Range(1, 10));
  gDPVar(0) = 7;
  Ch3minChanges();
  EXPECT_EQ(gK, 11);
  EXPECT_EQ(gDPVar(0), 7);
}

}  // namespace
}  // namespace quillomat::testing
