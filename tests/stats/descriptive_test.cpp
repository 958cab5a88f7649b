/*
 * Tests the descriptive statistics. probDist turns one uniform draw into a whole number between
 * two bounds in one of five shapes. MeanMedianSD summarises the positions marked 1, reading values
 * through the display order. WholeNumberSD gives a sample standard deviation from integer sums,
 * and NumOrder sorts the order indices by value. Draws come from a scripted or seeded source
 * installed with SetRandomSource, and the lesson state fixture supplies the shared arrays, indexed
 * from 1.
 */
#include "stats/descriptive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/random.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

using testing::ExpectPrinted;

class ProbDistTest : public testing::LessonStateTest {
 protected:
  // probDist(min, max, shape) with the one draw u.
  Integer DrawWith(Double u, Integer min, Integer max, Integer shape) {
    // The scripted source holds just u; the Used check confirms probDist takes exactly one draw
    // whatever the shape.
    platform::ScriptedRandom draws({u});
    platform::SetRandomSource(&draws);
    Integer value = probDist(min, max, shape);
    EXPECT_EQ(draws.Used(), 1u) << "every call draws exactly once";
    return value;
  }
};

TEST_F(ProbDistTest, ShapesInvertTheirDistributionFunctions) {
  struct Case {
    Double u;
    Integer shape;
    Integer expected;
  };
  // With bounds 1 and 9 (span 8) the cases fit: shape 1 uniform, 2 rising (1 + 8√u), 3 falling (9
  // − 8√(1 − u)), 4 peaked in the middle (1 + 8√(u/2) below a half), 5 dipping there ((10 − 8√(1 −
  // 2u)) / 2 below a half).
  const Case cases[] = {
      {0.4375, 1, 5},  // 1 + 8 * 0.4375 = 4.5 rounds away from zero
      {0.25, 2, 5},    // 1 + 8 * sqrt(0.25)
      {0.75, 3, 5},    // 9 - 8 * sqrt(0.25)
      {0.0, 1, 1},    {0.0, 2, 1}, {0.0, 3, 1},
      {0.0, 4, 1},    {0.0, 5, 1}, {0.125, 4, 3},  // 1 + 8 * sqrt(0.0625)
      {0.875, 4, 7},                               // 9 - 8 * sqrt(0.0625)
      {0.375, 5, 3},                               // (10 - 8 * sqrt(0.25)) / 2
      {0.625, 5, 7},                               // (10 + 8 * sqrt(0.25)) / 2
      {0.5, 4, 5},    {0.5, 5, 5}, {0.999, 6, 0},  // no such shape, but the draw is still made
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "u=" << c.u << " shape=" << c.shape);
    EXPECT_EQ(DrawWith(c.u, 1, 9, c.shape), c.expected);
  }
}

// With a zero span the bound comes back whatever the draw and shape.
TEST_F(ProbDistTest, EqualBoundsGiveTheBoundForEveryShape) {
  for (Integer shape = 1; shape <= 5; ++shape) {
    for (Double u : {0.0, 0.3, 0.5, 0.9999}) {
      SCOPED_TRACE(::testing::Message() << "u=" << u << " shape=" << shape);
      EXPECT_EQ(DrawWith(u, 10, 10, shape), 10);
    }
  }
}

TEST_F(ProbDistTest, StaysWithinBoundsOverManyDraws) {
  // A fixed seed makes the 10,000 draws repeat exactly, so a bound failure reproduces.
  platform::SeededRandom random(7);
  platform::SetRandomSource(&random);
  for (Integer shape = 1; shape <= 5; ++shape) {
    for (int i = 0; i < 2000; ++i) {
      Integer value = probDist(3, 91, shape);
      ASSERT_GE(value, 3);
      ASSERT_LE(value, 91);
    }
  }
}

class MeanMedianSDTest : public testing::LessonStateTest {
 protected:
  // Fills positions 1..n with the values (in a scrambled display order) and their states.
  void Fill(const std::vector<Integer>& values, const std::vector<Integer>& selected) {
    gNumPop = static_cast<Integer>(values.size());
    for (Integer i = 1; i <= gNumPop; ++i) {
      Integer index = gNumPop + 1 - i;  // position i shows value index n + 1 - i
      gOrder(i) = index;
      gPopulation(index) = values[static_cast<std::size_t>(i - 1)];
      // An empty selected list marks every position 1; otherwise position i takes its listed
      // state.
      gSelected(i) = selected.empty() ? 1 : selected[static_cast<std::size_t>(i - 1)];
    }
  }
};

// {10, 2, 1, 3}: the median averages 2 and 3, the mean is 4, and the deviations 6, −2, −3, −1
// square to 50, so SD = √(50/3) ≈ 4.08248, a divisor of n − 1.
TEST_F(MeanMedianSDTest, OddAndEvenCounts) {
  Fill({3, 1, 2}, {});
  MeanMedianSD();
  EXPECT_EQ(gNum, 3);
  EXPECT_EQ(gMedian, 2.0);
  EXPECT_EQ(gMean, 2.0);
  EXPECT_NEAR(gSD, 1.0, 1e-12);

  Fill({10, 2, 1, 3}, {});
  MeanMedianSD();
  EXPECT_EQ(gNum, 4);
  EXPECT_EQ(gMedian, 2.5);
  EXPECT_EQ(gMean, 4.0);
  ExpectPrinted(gSD, 4.08248);
}

TEST_F(MeanMedianSDTest, OnlyPositionsMarkedOneCount) {
  // Only state 1 counts: states 0 and 2 drop 50 and 70, leaving 3, 1 and 2.
  Fill({3, 50, 1, 70, 2}, {1, 0, 1, 2, 1});
  MeanMedianSD();
  EXPECT_EQ(gNum, 3);
  EXPECT_EQ(gMedian, 2.0);
  EXPECT_EQ(gMean, 2.0);
  EXPECT_NEAR(gSD, 1.0, 1e-12);
}

TEST_F(MeanMedianSDTest, FewerThanTwoValuesHaveNoSpread) {
  // One value gives a spread of 0 (n − 1 is zero), and no marked values give 0 for every result.
  Fill({42}, {});
  MeanMedianSD();
  EXPECT_EQ(gNum, 1);
  EXPECT_EQ(gMedian, 42.0);
  EXPECT_EQ(gMean, 42.0);
  EXPECT_EQ(gSD, 0.0);

  Fill({5, 6}, {0, 0});
  MeanMedianSD();
  EXPECT_EQ(gNum, 0);
  EXPECT_EQ(gMedian, 0.0);
  EXPECT_EQ(gMean, 0.0);
  EXPECT_EQ(gSD, 0.0);
}

TEST_F(MeanMedianSDTest, EqualValuesHaveZeroSpread) {
  struct Case {
    Integer value;
    Integer count;
  };
  const Case cases[] = {
      {1, 37},
      {3, 37},
      {7, 37},
      {33, 37},
      {97, 37},
      // Large enough for the one-pass variance to round below zero.
      {42445841, 5},
  };
  // Each case must give exactly 0, not NaN and not a tiny positive value.
  for (const Case& c : cases) {
    Fill(std::vector<Integer>(static_cast<std::size_t>(c.count), c.value), {});
    MeanMedianSD();
    SCOPED_TRACE(c.value);
    EXPECT_EQ(gSD, 0.0);
  }
}

TEST_F(MeanMedianSDTest, FullPopulation) {
  // i % 100 gives ten copies of each of 0 to 99: median and mean 49.5, and the sample SD is
  // √(833.25 × 1000 / 999) ≈ 28.8805.
  std::vector<Integer> values;
  for (Integer i = 1; i <= 1000; ++i)
    values.push_back(i % 100);
  Fill(values, {});
  MeanMedianSD();
  EXPECT_EQ(gNum, 1000);
  EXPECT_EQ(gMedian, 49.5);
  EXPECT_EQ(gMean, 49.5);
  ExpectPrinted(gSD, 28.8805);
}

// The sum and the sum of squares of the values, as WholeNumberSD takes them.
Double WholeNumberSDOf(const std::vector<Integer>& values) {
  Integer sum = 0, squares = 0;
  for (Integer v : values)
    sum += v, squares += v * v;
  return WholeNumberSD(sum, squares, static_cast<Integer>(values.size()));
}

TEST(WholeNumberSD, EqualValuesGiveExactlyZero) {
  // Equal values whose variance, worked out in reals (as inches, say), is a
  // rounding error away from 0.
  for (Integer v : {5, -7, 27, 33, 97, -219}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(WholeNumberSDOf(std::vector<Integer>(20, v)), 0.0);
  }
  // One value and no values both give 0.
  EXPECT_EQ(WholeNumberSDOf({42}), 0.0);
  EXPECT_EQ(WholeNumberSDOf({}), 0.0);
}

TEST(WholeNumberSD, SampleStandardDeviation) {
  // {2, 4, 4, 4, 5, 5, 7, 9} has mean 5 and squared deviations summing to 32, over n − 1 = 7; {40,
  // 50} gives 25 + 25 over 1.
  EXPECT_DOUBLE_EQ(WholeNumberSDOf({2, 4, 4, 4, 5, 5, 7, 9}), std::sqrt(32.0 / 7.0));
  EXPECT_DOUBLE_EQ(WholeNumberSDOf({40, 50}), std::sqrt(50.0));
  // Ten of -36 and ten of 72: a spread of 54 about the mean, 20 / 19 of its square.
  std::vector<Integer> split(10, -36);
  split.insert(split.end(), 10, 72);
  EXPECT_DOUBLE_EQ(WholeNumberSDOf(split), std::sqrt(54.0 * 54.0 * 20.0 / 19.0));
}

class NumOrderTest : public testing::LessonStateTest {
 protected:
  // Puts the values at indices 1 to n with the identity order before sorting.
  void Sort(const std::vector<Integer>& values) {
    gNumPop = static_cast<Integer>(values.size());
    for (Integer i = 1; i <= gNumPop; ++i) {
      gPopulation(i) = values[static_cast<std::size_t>(i - 1)];
      gOrder(i) = i;
    }
    NumOrder();
  }
  std::vector<Integer> Order() {
    std::vector<Integer> order;
    for (Integer i = 1; i <= gNumPop; ++i)
      order.push_back(gOrder(i));
    return order;
  }
};

TEST_F(NumOrderTest, SortsIndicesByValueKeepingEqualValuesInIndexOrder) {
  // Indices list in ascending value; for the tied 5s index 1 comes before index 3.
  Sort({5, 3, 5, 1});
  EXPECT_EQ(Order(), (std::vector<Integer>{4, 2, 1, 3}));
  Sort({2, 2, 2});
  EXPECT_EQ(Order(), (std::vector<Integer>{1, 2, 3}));
  Sort({9, 8, 7, 6, 5});
  EXPECT_EQ(Order(), (std::vector<Integer>{5, 4, 3, 2, 1}));
}

TEST_F(NumOrderTest, EmptyAndSingleListsAreLeftAlone) {
  // With 0 or 1 values the order is untouched, even the stale 17.
  gOrder(1) = 17;
  gNumPop = 0;
  NumOrder();
  EXPECT_EQ(gOrder(1), 17);
  gNumPop = 1;
  NumOrder();
  EXPECT_EQ(gOrder(1), 17);
}

}  // namespace
}  // namespace quillomat
