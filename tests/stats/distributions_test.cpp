#include "stats/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

using testing::ExpectPrinted;

struct Case {
  Double argument;
  Double expected;
};

TEST(NormalDistributionTest, UpperTailsAcrossBothBranches) {
  const Case cases[] = {
      {1.96, 0.0249979},  {-1.0, 0.841345},
      {2.0, 0.0227501},   {6.8, 5.23087e-12},  // last value of the series
      {7.0, 1.27982e-12},                      // asymptotic form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    ExpectPrinted(normalDistribution(c.argument), c.expected);
  }
  EXPECT_EQ(normalDistribution(0.0), 0.5);
}

TEST(NormalDistributionTest, NotANumberEndsInsteadOfLooping) {
  EXPECT_TRUE(std::isnan(normalDistribution(std::numeric_limits<Double>::quiet_NaN())));
}

TEST(NormalDistributionTest, FarLeftTailIsTheComplementOfTheRightTail) {
  for (Double z : {-20.5, -25.0, -40.0}) {
    SCOPED_TRACE(z);
    EXPECT_EQ(normalDistribution(z), 1.0 - normalDistribution(-z));
  }
  EXPECT_EQ(normalDistribution(-std::numeric_limits<Double>::infinity()), 1.0);
  EXPECT_EQ(normalDistribution(std::numeric_limits<Double>::infinity()), 0.0);
  // From -20 up the series is used as before and stays a probability.
  for (Double z : {-20.0, -19.0, -10.0, -5.0}) {
    SCOPED_TRACE(z);
    Double p = normalDistribution(z);
    EXPECT_GT(p, 0.999);
    EXPECT_LE(p, 1.0 + 1e-6);
  }
}

struct BinomialCase {
  Integer k;
  Integer n;
  Double p;
  Double expected;
  bool exact;
};

TEST(BinomialTest, LowerTails) {
  const BinomialCase cases[] = {
      {5, 20, 0.5, 0.0206947, false},
      {15, 20, 0.5, 0.994091, false},  // the other tail is summed
      {8, 10, 2.0 / 3.0, 0.895951, false},
      {50, 100, 0.5, 0.539795, false},
      {10, 20, 0.5, 0.588099, false},  // k = n/2 is not swapped
      {11, 20, 0.5, 0.748278, false},  // k > n/2 is
      {0, 10, 0.5, 0.0009765625, true},
      {10, 10, 0.5, 1.0, true},
      {0, 10, 0.0, 1.0, true},
      {7, 10, 0.0, 1.0, true},
      {9, 10, 1.0, 0.0, true},
      {10, 10, 1.0, 1.0, true},
      // A side never guessed asks for k = -1: the first term alone, p^-1 (1 - p)^(n + 1).
      {-1, 20, 0.5, 9.5367431640625e-07, false},
  };
  for (const BinomialCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "k=" << c.k << " n=" << c.n << " p=" << c.p);
    if (c.exact) {
      EXPECT_EQ(binomial(c.k, c.n, c.p), c.expected);
    } else {
      ExpectPrinted(binomial(c.k, c.n, c.p), c.expected);
    }
  }
}

struct TCase {
  Double t2;
  Double df;
  Double expected;
};

TEST(TDistributionTest, ClosedFormsAndHillsApproximation) {
  const TCase cases[] = {
      {4.0, 1.0, 0.147584},  // with the short pi
      {4.0, 2.0, 0.0917517},    {4.0, 4.0, 0.0580583},
      {4.0, 10.0, 0.0366940},   {4.0, 2.5, 0.0786534},  // fractional df goes to the approximation
      {4.0, 1000.0, 0.0228852},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "t2=" << c.t2 << " df=" << c.df);
    ExpectPrinted(tDistribution(c.t2, c.df), c.expected);
  }
  for (Double df : {1.0, 2.0, 3.0, 4.0, 2.5, 57.0})
    EXPECT_EQ(tDistribution(0.0, df), 0.5);
  // Three degrees of freedom: 0.5 - (atan(t/sqrt 3) + t sqrt 3 / (t^2 + 3)) / pi.
  EXPECT_NEAR(tDistribution(3.0, 3.0), 0.5 - (std::atan(1.0) + 3.0 / 6.0) / 3.14159265, 1e-15);
}

TEST(GCalculationTest, ClosedFormAndExpansionNearOne) {
  const Case cases[] = {{0.95, 0.0170963}, {1.05, -0.0162621}, {0.5, 0.227411}, {2.0, -0.227411}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    ExpectPrinted(gCalculation(c.argument), c.expected);
  }
  EXPECT_EQ(gCalculation(0.0), 1.0);
  EXPECT_EQ(gCalculation(1.0), 0.0);
  // The expansion (|1 - x| <= 0.1) meets the closed form at the switch, on both sides of 1.
  EXPECT_NEAR(gCalculation(0.9 + 1e-12), gCalculation(0.9 - 1e-12), 1e-7);
  EXPECT_NEAR(gCalculation(1.1 - 1e-12), gCalculation(1.1 + 1e-12), 1e-7);
}

TEST(FDistributionTest, UpperTails) {
  EXPECT_EQ(FDistribution(0.0, 2, 57), 1.0);
  EXPECT_EQ(FDistribution(4.0, 1, 10), 2.0 * tDistribution(4.0, 10.0));
  ExpectPrinted(FDistribution(4.0, 1, 10), 0.0733880);
  ExpectPrinted(FDistribution(3.0, 2, 57), 0.0563221);
  ExpectPrinted(FDistribution(1.0, 2, 57), 0.370566);
  for (Double f = 0.05; f <= 5.0; f += 0.05) {
    SCOPED_TRACE(f);
    Double p = FDistribution(f, 2, 57);
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1.0);
  }
}

struct ChiCase {
  Double x;
  Integer df;
  Double expected;
};

TEST(ChiSquareDistributionTest, SeriesAndPeizerPratt) {
  const ChiCase cases[] = {
      {5.99, 2, 0.0500366},
      {3.0, 5, 0.699986},
      {15.0, 11, 0.182453},  // the approximation above 10 degrees of freedom
      {120.0, 100, 0.0844061},
  };
  for (const ChiCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x=" << c.x << " df=" << c.df);
    ExpectPrinted(chiSquareDistribution(c.x, c.df), c.expected);
  }
  for (Integer df : {2, 5, 11, 100})
    EXPECT_EQ(chiSquareDistribution(0.0, df), 1.0);
}

}  // namespace
}  // namespace quillomat
