/*
 * Tests the axis rule of the scaling routines. initPlaces chooses decimals from a top value, and
 * setIntervalWidth chooses a step for a range. trimDecimals drops decimals that every label would
 * end with as zeros. minMax scales both axes of a slot to the points between two indices. The
 * minMax tests run on the lesson state, writing points into gXToGraph and gYToGraph and then
 * reading each axis's bottom, top, interval count and decimals.
 */
#include "charts/scaling.h"
#include "state/state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

TEST(InitPlacesTest, DecimalsFromTheTopValue) {
  struct Case {
    Double x;
    Integer expected;
  };
  // One decimal more for each tenfold drop, with the boundaries at 9999.5 and 999.5 rather than
  // 10000 and 1000; zero and negative values get 8.
  const Case cases[] = {{20000, 0},  {9999.6, 0}, {9999.5, 1}, {999.6, 1}, {999.5, 2},
                        {100, 2},    {3, 4},      {0.3, 5},    {0.01, 6},  {0.001, 7},
                        {0.0005, 8}, {0, 8},      {-5, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(initPlaces(c.x), c.expected);
  }
}

TEST(SetIntervalWidthTest, WholeStepsForWideRangesAndDecimalStepsForNarrowOnes) {
  struct Case {
    Double high;
    Double low;
    Double expected;
  };
  // In the whole-step cases the step is the range over five, raised to a whole number: 234 / 5 =
  // 46.8 gives 47, and 5800 / 5 gives 1160.
  const Case cases[] = {
      {10, 0, 2},  {100, 0, 20},      {1234, 1000, 47}, {2.5, 0.4, 1},    {7300, 1500, 1160},
      {1, 0, 0.3}, {0.1127, 0, 0.04}, {3, 1, 0.7},      {0.3, 0.2, 0.03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.high << " .. " << c.low);
    EXPECT_DOUBLE_EQ(setIntervalWidth(c.high, c.low), c.expected);
  }
}

TEST(SetIntervalWidthTest, EmptyOrReversedRangesStillGiveAPositiveStep) {
  EXPECT_EQ(setIntervalWidth(0, 0), 1.0);
  EXPECT_EQ(setIntervalWidth(5.5, 5.5), 1.0);
  // The order of the ends makes no difference.
  EXPECT_EQ(setIntervalWidth(0, 10), setIntervalWidth(10, 0));
  EXPECT_EQ(setIntervalWidth(0.4, 2.5), setIntervalWidth(2.5, 0.4));
  const Double nan = std::numeric_limits<Double>::quiet_NaN();
  const Double inf = std::numeric_limits<Double>::infinity();
  EXPECT_EQ(setIntervalWidth(nan, 0), 1.0);
  EXPECT_EQ(setIntervalWidth(inf, 0), 1.0);
  EXPECT_GT(setIntervalWidth(1e-300, 0), 0.0);
  // 5e-324 is the smallest positive double.
  EXPECT_EQ(setIntervalWidth(5e-324, 0), 1.0);  // no decimal place reaches it
}

TEST(TrimDecimalsTest, StopsAtTheFirstLabelThatEndsInAnotherDigit) {
  // "0.7000" .. "3.5000" end in 0 down to one decimal, where "0.7" ends in 7.
  EXPECT_EQ(trimDecimals(0.1 * 7, 3.5000000000000004, 4, 4), 1);
  EXPECT_EQ(trimDecimals(1, 3, 2, 4), 0);
  // 0 .. 0.12 in 3 steps labels 0.04 and 0.08, so two decimals stay.
  EXPECT_EQ(trimDecimals(0, 0.12, 3, 5), 2);
  EXPECT_EQ(trimDecimals(0.18, 0.3, 4, 2), 2);  // already as short as it gets
  EXPECT_EQ(trimDecimals(0, 1, 0, 4), 4);       // no intervals: nothing to label
  EXPECT_EQ(trimDecimals(0, 1, 2, 0), 0);
}

class MinMaxTest : public testing::LessonStateTest {
 protected:
  // Two points (low, low) and (high, high) in slot 1, scaled by minMax.
  void Scale(Double low, Double high, Integer chartType = 0) {
    gXToGraph(1, 1) = low;
    gYToGraph(1, 1) = low;
    gXToGraph(2, 1) = high;
    gYToGraph(2, 1) = high;
    gChartType(2, 1) = chartType;
    minMax(1, 1, 2);
  }
};

TEST_F(MinMaxTest, BothAxesFollowTheAxisRule) {
  struct Case {
    Double low;
    Double high;
    Double bottom;
    Double top;
    Integer intervals;
    Integer decimals;
  };
  // Each row gives the data's ends, then the axis bottom, top, interval count and decimals; a
  // single value such as 2 gets one step of 1 on each side.
  const Case cases[] = {
      {2, 2, 1, 3, 2, 0},          {5.5, 5.5, 4, 6, 2, 0},
      {-0.5, -0.5, -2, 0, 2, 0},   {0.5, 2.4, 0, 3, 3, 0},
      {1, 3, 0.7, 3.5, 4, 1},      {0.15, 0.3, 0.1, 0.3, 2, 1},
      {0.2, 0.3, 0.18, 0.3, 4, 2}, {0.001, 0.004, 0.001, 0.004, 3, 3},
      {12, 87, 0, 90, 6, 0},       {0, 100, 0, 100, 5, 0},
      {-3.2, 4.7, -4, 6, 5, 0},    {1500, 7300, 1160, 8120, 6, 0},
      {0.2, 0.5, 0.1, 0.5, 4, 1},  // the bottom steps down once more than it seems
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.low << " .. " << c.high);
    Scale(c.low, c.high);
    EXPECT_NEAR(gMinPlotY(1), c.bottom, 1e-9);
    EXPECT_NEAR(gMaxPlotY(1), c.top, 1e-9);
    EXPECT_EQ(gMajorYMarks(1), c.intervals);
    EXPECT_EQ(gYDecimals(1), c.decimals);
    EXPECT_NEAR(gMinPlotX(1), c.bottom, 1e-9);
    EXPECT_NEAR(gMaxPlotX(1), c.top, 1e-9);
    EXPECT_EQ(gMajorXMarks(1), c.intervals);
    EXPECT_EQ(gXDecimals(1), c.decimals);
  }
}

TEST_F(MinMaxTest, PolylinesGetWholeNumberXLabels) {
  // Chart type 2 forces 0 x decimals while y keeps the rule's 1.
  Scale(1, 3, 2);
  EXPECT_EQ(gXDecimals(1), 0);
  EXPECT_EQ(gYDecimals(1), 1);
}

TEST_F(MinMaxTest, ExtremesComeFromEveryPointInRange) {
  const Double xs[] = {4, 9, -1, 2};
  const Double ys[] = {0.3, 0.2, 0.25, 0.15};
  for (Integer i = 1; i <= 4; ++i) {
    // Points 5 .. 8 of slot 2; point 9 lies past the last index asked for.
    gXToGraph(i + 4, 2) = xs[i - 1];
    gYToGraph(i + 4, 2) = ys[i - 1];
  }
  gXToGraph(9, 2) = 1000;  // outside the range asked for
  minMax(2, 5, 8);
  EXPECT_NEAR(gMinPlotX(2), -2, 1e-9);  // step 2 from -1 .. 9
  EXPECT_NEAR(gMaxPlotX(2), 10, 1e-9);
  EXPECT_NEAR(gMinPlotY(2), 0.1, 1e-9);
  EXPECT_NEAR(gMaxPlotY(2), 0.3, 1e-9);
  // Other slots are left alone.
  EXPECT_EQ(gMaxPlotX(1), 0.0);
  EXPECT_EQ(gMajorYMarks(3), 0);
}

TEST_F(MinMaxTest, OnePointOrAnEmptyRangeScalesAroundPointFirst) {
  gXToGraph(3, 1) = 5.5;
  gYToGraph(3, 1) = 2;
  gXToGraph(4, 1) = 100;
  // A last index before the first is read as the single point 3, and point 4 is not read.
  for (Integer last : {3, 1}) {
    SCOPED_TRACE(last);
    minMax(1, 3, last);
    EXPECT_EQ(gMinPlotX(1), 4);
    EXPECT_EQ(gMaxPlotX(1), 6);
    EXPECT_EQ(gMinPlotY(1), 1);
    EXPECT_EQ(gMaxPlotY(1), 3);
    EXPECT_EQ(gMajorXMarks(1), 2);
    EXPECT_EQ(gXDecimals(1), 0);
  }
}

TEST_F(MinMaxTest, PointsThatAreNotFiniteAreLeftOutOfTheAxes) {
  const Double nan = std::numeric_limits<Double>::quiet_NaN();
  const Double inf = std::numeric_limits<Double>::infinity();
  // 1 .. 3 as in the axis rule's table, with points that can never be drawn
  // among them (the first point too).
  const Double values[] = {nan, 1, inf, 3, -inf, 2};
  for (Integer i = 1; i <= 6; ++i) {
    gXToGraph(i, 1) = values[i - 1];
    // The y values run in reverse, so NaN is the last y but the first x.
    gYToGraph(i, 1) = values[7 - i - 1];
  }
  minMax(1, 1, 6);
  for (const auto& [low, high, intervals, decimals] :
       {std::tuple{gMinPlotX(1), gMaxPlotX(1), gMajorXMarks(1), gXDecimals(1)},
        std::tuple{gMinPlotY(1), gMaxPlotY(1), gMajorYMarks(1), gYDecimals(1)}}) {
    EXPECT_NEAR(low, 0.7, 1e-9);
    EXPECT_NEAR(high, 3.5, 1e-9);
    EXPECT_EQ(intervals, 4);
    EXPECT_EQ(decimals, 1);
  }
}

TEST_F(MinMaxTest, AnAxisWithoutAFiniteValueGetsNoTicks) {
  gXToGraph(1, 2) = std::numeric_limits<Double>::infinity();
  gXToGraph(2, 2) = std::numeric_limits<Double>::quiet_NaN();
  gYToGraph(1, 2) = 4;
  gYToGraph(2, 2) = 4;
  // Every x is infinite or NaN, so the x axis falls back to 0 .. 1 without ticks.
  minMax(2, 1, 2);
  EXPECT_EQ(gMinPlotX(2), 0.0);
  EXPECT_EQ(gMaxPlotX(2), 1.0);
  EXPECT_EQ(gMajorXMarks(2), 0);
  EXPECT_EQ(gMinPlotY(2), 3.0) << "the other axis is scaled as ever";
  EXPECT_EQ(gMaxPlotY(2), 5.0);
}

TEST_F(MinMaxTest, DataThatWholeStepsCannotReachStillGetAnAxisThatHoldsThem) {
  struct Case {
    Double low, high;
  };
  // Steps lost beside values this large, ends past the whole numbers, a range
  // too wide for a finite step, and a range whose step would take countless
  // steps down from 1.
  const Case cases[] = {{1e16, 1e16 + 2}, {1e19, 1e19}, {-3e19, -3e19},
                        {-1e308, 1e308},  {0, 1e-300},  {5, 5 + 1e-9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.low << " .. " << c.high);
    // Each case must give finite ends around the data, with 0 to 10 intervals.
    Scale(c.low, c.high);
    EXPECT_TRUE(std::isfinite(gMinPlotX(1)));
    EXPECT_TRUE(std::isfinite(gMaxPlotX(1)));
    EXPECT_LE(gMinPlotX(1), c.low);
    EXPECT_GE(gMaxPlotX(1), c.high);
    EXPECT_LT(gMinPlotX(1), gMaxPlotX(1));
    EXPECT_GE(gMajorXMarks(1), 0);
    EXPECT_LE(gMajorXMarks(1), 10);
  }
}

}  // namespace
}  // namespace quillomat
