// The exercise's computations: targets, the statistics of the working list and
// the least number of moves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/describing/mean_median_sd.h"
#include "lessons/describing/mean_median_sd_support.h"
#include "platform/random.h"
#include "support/lesson_state_test.h"

namespace quillomat::testing {
namespace {

using MeanMedianSDAnalysis = LessonStateTest;

// ch3MeanMedianSD sorts gDPVar(1..count) ascending in place before setting the median, mean and
// sample SD. For {4, 1, 3, 2} the squared deviations from 2.5 sum to 5, divided by count-1 = 3.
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

// 47.5 rounds to 48. Side 1 with gap 1 gives the unit interval 49 to 50; side 2 with gap 5 gives
// 42 to 43, so neither end touches 48.
TEST_F(MeanMedianSDAnalysis, UnitTargetLiesWhollyAboveOrBelowTheRoundedStatistic) {
  ch3UnitTarget(47.5, 1, 1);
  EXPECT_EQ(gTarget1, 49);
  EXPECT_EQ(gTarget2, 50);
  ch3UnitTarget(47.5, 2, 5);
  EXPECT_EQ(gTarget1, 42);
  EXPECT_EQ(gTarget2, 43);
}

// For 1..11 the median is 6, so above gives 7 to 8 and below 4 to 5. For 1..10 the median is 5.5:
// above starts at the upper middle 6, while below passes over 5 and gives 3 to 4.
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
    // Zeroing the targets first makes each found case prove that ch3MedianTarget wrote them.
    gTarget1 = gTarget2 = 0;
    // It returns false when two distinct values do not exist on the chosen side.
    EXPECT_EQ(ch3MedianTarget(c.side), c.found);
    if (c.found) {
      EXPECT_EQ(gTarget1, c.target1);
      EXPECT_EQ(gTarget2, c.target2);
    }
  }
}

// The draw that makes value v of probDist(min, min + w, shape) for shapes 1 and 2.
Double DrawFor(Integer v, Integer min, Integer w, Integer shape) {
  // The value's position within min to min+w as a fraction, squared for shape 2.
  const Double u = static_cast<Double>(v - min) / static_cast<Double>(w);
  return shape == 2 ? u * u : u;
}

// Draws run: count, the order draw (mean only), min, max, shape, the ten values, mode, then the
// target draws, with one spare at the end. The median target takes only its side draw.
TEST_F(MeanMedianSDAnalysis, SetUpDrawsCountModeTargetInThatOrder) {
  struct Draws {
    Double order;  // made for the mean only
    Double min, max, shape;
    std::vector<Integer> values;  // the numbers these draws give, in the order drawn
    Double mode;
    std::vector<Double> target;  // side, then (mean and SD) the distance
  };
  struct Drawn {
    Integer orderData, minVal, maxVal, shape, mode;
    Double target1, target2;
    Integer least;
  };
  struct Case {
    const char* name;
    Integer statistic;
    Draws draws;
    Drawn drawn;
  };
  const std::vector<Integer> shuffled = {7, 3, 10, 1, 5, 9, 2, 8, 4, 6};
  const std::vector<Integer> fives(10, 5);
  const Case cases[] = {
      {"mean in drawn order, delete, one above",
       1,
       {0.0, 0.0, 0.0, 0.0, shuffled, 0.5, {0.0, 0.0}},
       {0, 0, 78, 1, kCh3Delete, 7, 8, 3}},
      {"mean sorted, rising shape, change, two below",
       1,
       {0.5, 0.0, 0.0, 0.2, shuffled, 0.9, {0.5, 0.2}},
       {1, 0, 78, 2, kCh3Change, 3, 4, 2}},
      {"median below, change",
       2,
       {0.0, 0.95, 0.95, 0.0, {17, 11, 20, 14, 12, 19, 13, 16, 18, 15}, 0.9, {0.5}},
       {1, 10, 99, 1, kCh3Change, 13, 14, 2}},
      {"median above with nothing above: rejected",
       2,
       {0.0, 0.0, 0.0, 0.0, fives, 0.0, {0.0}},
       {1, 0, 78, 1, kCh3Add, 0, 0, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLessonState();
    gType = c.statistic;
    const Draws& in = c.draws;
    const Drawn& out = c.drawn;
    std::vector<Double> draws = {0.0};  // ten numbers
    if (c.statistic == 1) draws.push_back(in.order);
    draws.insert(draws.end(), {in.min, in.max, in.shape});
    // Each value is turned back into its draw using the expected min, width and shape, so the
    // expected outputs fix the inputs.
    for (Integer v : in.values)
      draws.push_back(DrawFor(v, out.minVal, out.maxVal - out.minVal, out.shape));
    draws.push_back(in.mode);
    draws.insert(draws.end(), in.target.begin(), in.target.end());
    draws.push_back(0.75);  // never used
    platform::ScriptedRandom random(draws);
    platform::SetRandomSource(&random);
    ch3Setup();
    platform::SetRandomSource(nullptr);

    // Every listed draw except the trailing spare must be consumed, so ch3Setup asks for neither
    // fewer nor more.
    EXPECT_EQ(random.Used(), draws.size() - 1);
    EXPECT_EQ(gNumPop, 10);
    EXPECT_EQ(gOrderData, out.orderData);
    EXPECT_EQ(gMinVal, out.minVal);
    EXPECT_EQ(gMaxVal, out.maxVal);
    for (Integer i = 1; i <= 10; ++i) {
      EXPECT_EQ(gPopulation(i), in.values[i - 1]) << "number " << i;
      EXPECT_EQ(gSelected(i), 1);
      // Sorted grids ascend cell by cell; the others keep the order drawn.
      if (out.orderData == 0) {
        EXPECT_EQ(gOrder(i), i);
      } else if (i > 1) {
        EXPECT_LE(gPopulation(gOrder(i - 1)), gPopulation(gOrder(i)));
      }
    }
    EXPECT_EQ(gNum, 10);
    EXPECT_EQ(gM, out.mode);
    EXPECT_EQ(gK, out.least);
    // A least count above ten marks a rejected target, whose target values are not checked.
    if (out.least <= 10) {
      EXPECT_EQ(gTarget1, out.target1);
      EXPECT_EQ(gTarget2, out.target2);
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

// Mean 50, with six values at the mean and two on either side.
const std::vector<Integer> kSpread = {40, 45, 50, 50, 50, 50, 50, 50, 55, 60};

// An expected 11 means the target is not reached within ten moves. In "mean delete the smallest",
// removing 1 and 2 leaves 3..10 with mean 6.5, and removing 3 too leaves 4..10 with mean 7, hence
// 3.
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
    // The SD stays finite even when deletions shrink the list to one value.
    EXPECT_TRUE(std::isfinite(gUserSD));
    // Only the working list changes; the exercise's numbers are only read.
    for (Integer k = 1; k <= gNumPop; ++k)
      EXPECT_EQ(gPopulation(k), c.values[k - 1]);
  }
}

TEST_F(MeanMedianSDAnalysis, SpreadMovesBreakTiesAsStated) {
  // 45..54 has mean 49.5, as far from 0 as from 99, and 49 and 50 lie equally
  // near it: an addition writes 99, a change writes 0 over the first of the two.
  struct Case {
    const char* name;
    Integer mode;
    Double target1;
    std::vector<Double> after;  // the working list after the one move, sorted
  };
  const Case cases[] = {
      {"add", kCh3Add, 5, {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 99}},
      {"change", kCh3Change, 5, {0, 45, 46, 47, 48, 50, 51, 52, 53, 54}},
      {"delete", kCh3Delete, 3.1, {45, 46, 47, 48, 50, 51, 52, 53, 54}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gType = 3;
    gM = c.mode;
    gTarget1 = c.target1;
    gTarget2 = c.target1 + 1;
    LoadNumbers(Range(45, 54));
    // LoadNumbers sets the mean that the tie rule relies on.
    ASSERT_DOUBLE_EQ(gMean, 49.5);
    Ch3minChanges();
    EXPECT_EQ(gK, 1);
    for (std::size_t i = 0; i < c.after.size(); ++i)
      EXPECT_EQ(gDPVar(static_cast<Integer>(i) + 1), c.after[i]) << "position " << i + 1;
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
  // Position 0 holds a marker that must survive the count, showing nothing is written just below
  // the list.
  gDPVar(0) = 7;
  Ch3minChanges();
  EXPECT_EQ(gK, 11);
  EXPECT_EQ(gDPVar(0), 7);
}

}  // namespace
}  // namespace quillomat::testing
