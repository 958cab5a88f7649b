// The test page of the twenty timing distances: the t test (entries 38 to 44)
// and the sign test (45 to 50).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lessons/reaction/batting_practice.h"
#include "state/state.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

class TestPage : public testing::LessonStateTest {
 protected:
  // Runs the tests on the twenty distances, in pixels.
  static void Test(const std::vector<Integer>& distances) {
    // ASSERT_EQ inside this void helper returns only from the helper, so a wrong count skips the
    // analysis while the calling test goes on and fails on its own checks.
    ASSERT_EQ(distances.size(), 20u);
    gNumPop = 20;
    // gPopulation is indexed from 1, so distance k of the game sits in vector slot k - 1.
    for (Integer k = 1; k <= 20; ++k)
      gPopulation(k) = distances[static_cast<std::size_t>(k - 1)];
    // The tests below read the results of this analysis from gMean, gSD, gProb and gMsg1 entries
    // 38 to 50.
    baseballResults();
  }
  // A count of zero gives an empty vector, which the sign cases use for splits without zeros.
  static std::vector<Integer> Repeat(Integer count, Integer value) {
    return std::vector<Integer>(static_cast<std::size_t>(count), value);
  }
  // The first argument is taken by value, so the helper appends to its own copy and can be nested
  // to build three-way splits.
  static std::vector<Integer> Join(std::vector<Integer> a, const std::vector<Integer>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

// Entry 41 for a positive mean; a negative mean gives kEarlyTendency instead.
const char kLateTendency[] = "you tended to swing late.  If these data were a random sample from a";
const char kEarlyTendency[] =
    "you tended to swing early.  If these data were a random sample from a";
// Entries 43 and 44 when the standard deviation is exactly 0, in place of a t value and its
// probability.
const char kNoTValue43[] =
    "t value that cannot be computed, since all 20 distances are the same and their";
const char kNoTValue44[] = "standard deviation is 0.  The t test needs some variation in the data.";
// Entry 49 whenever the positive and negative counts are equal, including 0 and 0.
const char kSameNumber49[] =
    "Since there were the same number of positive and negative values, these";

// Distances adding up to 162 pixels: a mean of 162 / 20 / 72 = 0.1125 inch
// exactly, which shows as 0.113, one division from the whole sum.
TEST_F(TestPage, AMeanOfExactlyAHalfThousandthRoundsAwayFromZero) {
  // The negative run checks that rounding is symmetric; SCOPED_TRACE tags any failure with the
  // sign.
  for (const Integer sign : {1, -1}) {
    SCOPED_TRACE(sign);
    // 18 × 8 + 2 × 9 = 162 pixels, or -162 when the sign is -1.
    Test(Join(Repeat(18, 8 * sign), Repeat(2, 9 * sign)));
    // EXPECT_EQ rather than EXPECT_NEAR: the mean must be exactly the double 0.1125 times the
    // sign.
    EXPECT_EQ(gMean, 0.1125 * static_cast<Double>(sign));
    // The 22-character prefix takes in the space after "0.113," but, since the minus sign uses one
    // place, only the comma after "-0.113,".
    EXPECT_EQ(gMsg1(40).substr(0, 22),
              sign > 0 ? "sample mean is 0.113, " : "sample mean is -0.113,");
  }
}

TEST_F(TestPage, TwentyPitchesWithoutASwing) {
  // Every unswung pitch is recorded 27 pixels late: three eighths of an inch.
  Test(Repeat(20, 27));
  // 27 pixels / 72 = 0.375, an exact binary fraction.
  EXPECT_EQ(gMean, 0.375);
  // A standard deviation of exactly 0 is what selects the no-t-value wording in entries 43 and 44.
  EXPECT_EQ(gSD, 0.0);
  EXPECT_EQ(gMsg1(38),
            "We can use a t test to determine if the observed distances from home plate");
  EXPECT_EQ(gMsg1(39),
            "are statistically persuasive evidence that the population mean is not 0.  The");
  EXPECT_EQ(gMsg1(40),
            "sample mean is 0.375, and the standard deviation is 0.0000000000; on average,");
  EXPECT_EQ(gMsg1(41), kLateTendency);
  EXPECT_EQ(gMsg1(42),
            "population with a mean of 0, the sample mean and standard deviation give a");
  EXPECT_EQ(gMsg1(43), kNoTValue43);
  EXPECT_EQ(gMsg1(44), kNoTValue44);
  EXPECT_EQ(gMsg1(45), "We can use the binomial distribution to test the null hypothesis that");
  EXPECT_EQ(gMsg1(46), "you are equally likely to swing late or early; that is, that a nonzero");
  EXPECT_EQ(gMsg1(47), "distance is equally likely to be positive or negative. Of the 20 nonzero");
  // With no zero distances, all 20 count as nonzero and all of them are late.
  EXPECT_EQ(gMsg1(48),
            "distances, 20 were positive (swung late) and 0 were negative (swung early).");
  EXPECT_EQ(gMsg1(49), "If the probability of a late swing is 0.5, the binomial probability of so");
  // 0.5 to the 20th: seven decimals show its first digit; twice it, six.
  EXPECT_EQ(gMsg1(50), "many late swings is 0.0000010.  The two-sided p value is 0.000002.");
}

// -5 / 72 = -0.0694..., shown as -0.069 in entry 40.
TEST_F(TestPage, EqualDistancesThatAreNoWholeFractionOfAnInchHaveNoTValue) {
  // Five pixels is no binary fraction of an inch: worked out in reals, the
  // spread would be a rounding error and t about a hundred million.
  Test(Repeat(20, -5));
  // Exactly 0, not merely small, even though -5/72 has no exact binary form.
  EXPECT_EQ(gSD, 0.0);
  EXPECT_EQ(gMsg1(40),
            "sample mean is -0.069, and the standard deviation is 0.0000000000; on average,");
  EXPECT_EQ(gMsg1(41), kEarlyTendency);
  EXPECT_EQ(gMsg1(43), kNoTValue43);
  EXPECT_EQ(gMsg1(44), kNoTValue44);
  // The article changes with the direction: "an early swing" against "a late swing".
  EXPECT_EQ(gMsg1(49),
            "If the probability of an early swing is 0.5, the binomial probability of so");
  EXPECT_EQ(gMsg1(50), "many early swings is 0.0000010.  The two-sided p value is 0.000002.");
}

TEST_F(TestPage, DistancesSummingToZeroGiveAPerfectMeanOfExactlyZero) {
  // Unequal distances that would not sum to exactly 0 as reals in inches.
  const std::vector<Integer> pairs = {3, -3, 7, -7, 11, -11, 1,  -1,  13, -13,
                                      5, -5, 2, -2, 9,  -9,  17, -17, 4,  -4};
  // Each pair cancels in whole pixels, so the sum is exactly 0.
  Test(pairs);
  EXPECT_EQ(gMean, 0.0);
  // Rules out a negative zero as well as a nonzero mean.
  EXPECT_FALSE(std::signbit(gMean));
  // rfind with position 0 is a prefix test; the standard deviation is checked only to its first
  // digit, and a failure prints the whole entry.
  EXPECT_EQ(gMsg1(40).rfind("sample mean is 0.0000000000, and the standard deviation is 0.1", 0),
            0u)
      << gMsg1(40);
  EXPECT_EQ(gMsg1(41), "your timing was perfect!  If these data were a random sample from a");
  // A t of 0 gives a one-sided probability of 0.500, doubled to a two-sided 1.000.
  EXPECT_EQ(gMsg1(43),
            "t value of 0.0000000000; with 20 - 1 = 19 degrees of freedom, the probability of");
  EXPECT_EQ(gMsg1(44), "such a large t value is 0.500.  The two-sided p value is 1.000.");
  // Ten positive and ten negative distances replace the binomial lines with this wording.
  EXPECT_EQ(gMsg1(49), kSameNumber49);
  EXPECT_EQ(gMsg1(50), "data provide no evidence whatsoever against the null hypothesis!");
  // The sign test's equal split leaves gProb holding the t test's 0.5.
  EXPECT_EQ(gProb, 0.5) << "the t test's probability stands";
}

// -36 / 72 = -0.5 and 72 / 72 = 1, so the mean is (10 × -0.5 + 10 × 1) / 20 = 0.25.
TEST_F(TestPage, TenEarlyAndTenLateSwings) {
  // Ten of -36 (half an inch early) and ten of +72 (an inch late).
  Test(Join(Repeat(10, -36), Repeat(10, 72)));
  EXPECT_EQ(gMean, 0.25);
  // Each deviation is ±0.75, so the sum of squares is 20 × 0.5625 = 11.25; 11.25 / 19 = 0.592, and
  // its root 0.7695 shows as 0.769.
  EXPECT_EQ(gMsg1(40), "sample mean is 0.250, and the standard deviation is 0.769; on average,");
  EXPECT_EQ(gMsg1(41), kLateTendency);
  // t = 0.25 sqrt(20) / 0.7695 = 1.453; the exact one-sided p is 0.0813.
  EXPECT_EQ(gMsg1(43), "t value of 1.453; with 20 - 1 = 19 degrees of freedom, the probability of");
  // A tolerance of 0.002 around the exact one-sided value.
  EXPECT_NEAR(gProb, 0.0813, 0.002);
  EXPECT_EQ(gMsg1(47), "distance is equally likely to be positive or negative. Of the 20 nonzero");
  EXPECT_EQ(gMsg1(48),
            "distances, 10 were positive (swung late) and 10 were negative (swung early).");
  EXPECT_EQ(gMsg1(49), kSameNumber49);
}

// One split for the sign test: how many +9 (late), -13 (early) and 0 distances to use, the
// expected entries 47 to 50, and a name that becomes the test's name.
struct SignCase {
  const char* name;
  Integer late, early, zero;
  std::string entry47, entry48, entry49, entry50;
};

class SignTest : public TestPage, public ::testing::WithParamInterface<SignCase> {};

TEST_P(SignTest, CountsAndBinomialProbability) {
  const SignCase c = GetParam();
  // The three counts must add up to 20, or the helper's ASSERT_EQ stops the run.
  Test(Join(Join(Repeat(c.late, 9), Repeat(c.early, -13)), Repeat(c.zero, 0)));
  EXPECT_EQ(gMsg1(47), c.entry47);
  EXPECT_EQ(gMsg1(48), c.entry48);
  EXPECT_EQ(gMsg1(49), c.entry49);
  EXPECT_EQ(gMsg1(50), c.entry50);
}

const char kLate49[] = "If the probability of a late swing is 0.5, the binomial probability of so";
const char kEarly49[] =
    "If the probability of an early swing is 0.5, the binomial probability of so";
// Entry 47 whenever none of the 20 distances is zero.
const char kOf20[] = "distance is equally likely to be positive or negative. Of the 20 nonzero";

INSTANTIATE_TEST_SUITE_P(
    Splits, SignTest,
    ::testing::Values(
        SignCase{"TwelveLateEightEarly", 12, 8, 0, kOf20,
                 "distances, 12 were positive (swung late) and 8 were negative (swung early).",
                 kLate49, "many late swings is 0.252.  The two-sided p value is 0.503."},
        SignCase{"FifteenLateFiveEarly", 15, 5, 0, kOf20,
                 "distances, 15 were positive (swung late) and 5 were negative (swung early).",
                 kLate49, "many late swings is 0.021.  The two-sided p value is 0.041."},
        SignCase{"FiveLateFifteenEarly", 5, 15, 0, kOf20,
                 "distances, 5 were positive (swung late) and 15 were negative (swung early).",
                 kEarly49, "many early swings is 0.021.  The two-sided p value is 0.041."},
        // A perfect swing is neither late nor early; the two-sided p stays at 1.
        SignCase{"TenLateNineEarlyOnePerfect", 10, 9, 1,
                 "distance is equally likely to be positive or negative. Of the 19 nonzero",
                 "distances, 10 were positive (swung late) and 9 were negative (swung early).",
                 kLate49, "many late swings is 0.500.  The two-sided p value is 1.000."},
        SignCase{"AllPerfect", 0, 0, 20,
                 "distance is equally likely to be positive or negative. Of the 0 nonzero",
                 "distances, 0 were positive (swung late) and 0 were negative (swung early).",
                 kSameNumber49,
                 "data provide no evidence whatsoever against the null hypothesis!"}),
    [](const ::testing::TestParamInfo<SignCase>& info) { return std::string(info.param.name); });

// Zero mean and zero spread together: the wording is "perfect", and there is no t value.
TEST_F(TestPage, AllPerfectSwingsAreAPerfectMeanWithNoTValue) {
  Test(Repeat(20, 0));
  EXPECT_EQ(gMsg1(40),
            "sample mean is 0.0000000000, and the standard deviation is 0.0000000000; on average,");
  EXPECT_EQ(gMsg1(41), "your timing was perfect!  If these data were a random sample from a");
  EXPECT_EQ(gMsg1(43), kNoTValue43);
}

// The analysis may write only from entry 38 on; the prediction page's entries 1 to 37, gNumEF1 and
// gLeft1(3) must come through unchanged.
TEST_F(TestPage, LeavesThePredictionPageAlone) {
  // Markers to detect any overwrite.
  for (Integer i = 1; i <= 37; ++i)
    gMsg1(i) = "entry " + std::to_string(i);
  gNumEF1 = 25;
  gLeft1(3) = 25;
  Test(Repeat(20, 4));
  for (Integer i = 1; i <= 37; ++i)
    EXPECT_EQ(gMsg1(i), "entry " + std::to_string(i));
  EXPECT_EQ(gNumEF1, 25);
  EXPECT_EQ(gLeft1(3), 25);
}

}  // namespace
}  // namespace quillomat
