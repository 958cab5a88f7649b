/*
 * Tests the probability functions against reference values: the normal upper tail, the binomial
 * lower tail, the t and F upper tails, gCalculation, and the chi-square upper tail. Most results
 * are checked with ExpectPrinted against six-figure references, and EXPECT_EQ pins closed forms
 * and limits. The chi-square cases run as named parameters within a relative 1e-12. Other tests
 * cover monotone tails, NaN and infinite inputs, and the switch points between series, asymptotic
 * and expansion branches.
 */
#include "stats/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "stats/number_text.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

using testing::ExpectPrinted;

struct Case {
  Double argument;
  Double expected;
};

// normalDistribution gives the upper tail P(Z > z): about 0.025 at 1.96 and 0.84 at −1.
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
  // Below −20 the result is exactly 1 minus the right tail, so the infinities give 1 and 0.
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
  // Chooses EXPECT_EQ for closed results and ExpectPrinted for the rest.
  bool exact;
};

TEST(BinomialTest, LowerTails) {
  // binomial(k, n, p) is P(X ≤ k); p of 0 or 1 gives exact 0 or 1, and 0.5^10 is exact for k = 0.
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
  // tDistribution(t², df) is the one-sided upper tail at t = √t²: df 1 at t = 2 gives 0.5 −
  // atan(2)/π ≈ 0.1476.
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
  // t² = 0 gives exactly 0.5 for whole and fractional df alike.
  for (Double df : {1.0, 2.0, 3.0, 4.0, 2.5, 57.0})
    EXPECT_EQ(tDistribution(0.0, df), 0.5);
  // Three degrees of freedom: 0.5 - (atan(t/sqrt 3) + t sqrt 3 / (t^2 + 3)) / pi.
  EXPECT_NEAR(tDistribution(3.0, 3.0), 0.5 - (std::atan(1.0) + 3.0 / 6.0) / 3.14159265, 1e-15);
}

TEST(GCalculationTest, ClosedFormAndExpansionNearOne) {
  // 0.5 and 2 give opposite values, and 0 and 1 give exactly 1 and 0.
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
  // With one numerator df F is t², so its tail is twice the one-sided t tail.
  EXPECT_EQ(FDistribution(4.0, 1, 10), 2.0 * tDistribution(4.0, 10.0));
  ExpectPrinted(FDistribution(4.0, 1, 10), 0.0733880);
  ExpectPrinted(FDistribution(3.0, 2, 57), 0.0563221);
  ExpectPrinted(FDistribution(1.0, 2, 57), 0.370566);
  // Over F 0.05 to 5 with 2 and 57 df the tail stays finite and strictly between 0 and 1.
  for (Double f = 0.05; f <= 5.0; f += 0.05) {
    SCOPED_TRACE(f);
    Double p = FDistribution(f, 2, 57);
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_GT(p, 0.0);
    EXPECT_LT(p, 1.0);
  }
}

struct ChiCase {
  const char* name;
  Double x;
  Integer df;
  Double expected;  // the true tail, worked out to 30 digits elsewhere
  friend void PrintTo(const ChiCase& c, std::ostream* os) { *os << "x " << c.x << ", df " << c.df; }
};

class ChiSquareTail : public ::testing::TestWithParam<ChiCase> {};

TEST_P(ChiSquareTail, IsTheTrueUpperTailToNearlyFullPrecision) {
  const ChiCase c = GetParam();
  // The tolerance scales with the expected value, so tails near 1e-61 are judged at their own
  // size.
  EXPECT_NEAR(chiSquareDistribution(c.x, c.df), c.expected, 1e-12 * c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tails, ChiSquareTail,
    ::testing::Values(
        ChiCase{"TwoDfFivePercent", 5.99, 2, 0.0500366270865862825},
        ChiCase{"FiveDfSeries", 3.0, 5, 0.699985835878627509},
        // Once a normal approximation above 10 degrees of freedom (0.182453, 0.0844061).
        ChiCase{"ElevenDf", 15.0, 11, 0.182496929607099291},
        ChiCase{"HundredDf", 120.0, 100, 0.0844066810936918296},
        ChiCase{"OneDf", 1.0, 1, 0.317310507862914103},
        ChiCase{"OneDfNearZero", 0.001, 1, 0.974772879369960388},
        // Either side of the switch from the series (x / 2 < df / 2 + 1) to the fraction.
        ChiCase{"TenDfSeries", 11.0, 10, 0.357518002427925527},
        ChiCase{"TenDfFraction", 12.0, 10, 0.285056500316631219},
        ChiCase{"TenDfFarOut", 20.0, 10, 0.0292526880769610727},
        // Tails far below what 1 minus a lower tail could show.
        ChiCase{"TwoDfAllRock", 200.0, 2, 3.72007597602083596e-44},
        ChiCase{"TwoDfSixtyTwentyTwenty", 32.0, 2, 1.12535174719259115e-07},
        ChiCase{"ThreeDfTiny", 50.0, 3, 7.98917924495147114e-11},
        ChiCase{"SevenDfTiny", 300.0, 7, 6.04964185655631953e-61}),
    [](const ::testing::TestParamInfo<ChiCase>& info) { return info.param.name; });

TEST(ChiSquareDistributionTest, TwoDegreesOfFreedomIsTheExponential) {
  for (Double x : {0.5, 5.99, 32.0, 200.0, 1400.0}) {
    SCOPED_TRACE(x);
    // With two df the tail must equal exp(−x/2) bit for bit, right out to x 1400.
    EXPECT_EQ(chiSquareDistribution(x, 2), std::exp(-x / 2.0));
  }
}

TEST(ChiSquareDistributionTest, ZeroGivesOneAndTheTailFallsAsXGrows) {
  for (Integer df : {1, 2, 3, 5, 10, 11, 100}) {
    SCOPED_TRACE(df);
    EXPECT_EQ(chiSquareDistribution(0.0, df), 1.0);
    Double previous = 1.0;
    // Stepping x by 0.25 up to 400 the tail never rises and never drops below 0.
    for (Double x = 0.25; x <= 400.0; x += 0.25) {
      const Double p = chiSquareDistribution(x, df);
      ASSERT_LE(p, previous) << "x " << x;
      ASSERT_GE(p, 0.0) << "x " << x;
      previous = p;
    }
  }
}

TEST(ChiSquareDistributionTest, ATinyTailPrintsInScientificForm) {
  // A tail of 3.72e-44 prints in scientific form, while 1.125e-7 still prints as 0.0000001.
  EXPECT_EQ(formatProb(chiSquareDistribution(200.0, 2), 4), "3.72e-44");
  EXPECT_EQ(formatProb(chiSquareDistribution(32.0, 2), 4), "0.0000001");
}

}  // namespace
}  // namespace quillomat
