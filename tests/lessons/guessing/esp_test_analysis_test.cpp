// The results page of one ESP test: the hits test, the law-of-averages tests
// and the one-side remark, played through the window with scripted flips.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "esp_test_support.h"

namespace quillomat {
namespace {

using testing::kPlainGuesses;

// Appended to the first entry of every page that runs the test.
const char kBinomialTells[] = " The binomial distribution tells";
const char kIfYouHad[] =
    "us that if you had a 0.5 probability of guessing correctly, the probability";
// The leading \r starts a new, indented paragraph.
const char kNegativeESP[] =
    "\rIf you think you have negative ESP, try the test again.  I bet you do better.";
// The remark after a p value of 0.05 or less on the side of too many hits; the figure 50 is
// checked against the exact chance in its own test.
const std::vector<String> kLucky = {
    "\rOf course, even if nobody has ESP, some will get lucky; in fact, about",
    "1 of 50 tries will give a p value less than or equal to 0.05.  If you",
    "think you have ESP, try this test again.  I bet you don't do as well."};

// ---- A: the hits test --------------------------------------------------------------

struct HitsCase {
  // The page text, with kPlainGuesses as the guesses, and the gESPRemark expected.
  const char* name;
  Integer hits;
  std::vector<String> page;  // the whole page, with plain guesses
  Integer prediction;
};

// Takes the first list by value and appends the second to it.
std::vector<String> Joined(std::vector<String> a, const std::vector<String>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class HitsTest : public testing::ESPTest, public ::testing::WithParamInterface<HitsCase> {};

TEST_P(HitsTest, WritesTheBinomialTestAndItsPrediction) {
  const HitsCase& c = GetParam();
  // The flips are scripted so the plain guesses score the case's hits.
  StartTest(testing::FlipsFor(kPlainGuesses, c.hits));
  GuessAll(kPlainGuesses.substr(0, 19));
  // A stale p value, planted just before the last guess ends the test.
  gProb = 0.777;  // what an earlier lesson left
  Guess(kPlainGuesses.back());

  EXPECT_EQ(Entries(), c.page);
  // The remark choice stored for the prediction.
  EXPECT_EQ(gESPRemark, c.prediction);
  // A remark that starts a paragraph is indented; the rest continues entry 1.
  for (Integer i = 1; i <= gNumEF1; ++i)
    EXPECT_EQ(gLeft1(i), gMsg1(i)[0] == '\r' ? 25 : 10) << "entry " << i;
  if (c.hits == 10) {
    // With 10 hits no binomial test runs, so gProb keeps the stale value.
    EXPECT_EQ(gProb, 0.777) << "no test, no p value";
  }
}

// The cases bracket the remark on both sides. 6 and 14 hits (p 0.058) bring a remark and a
// prediction; 7 and 13 (p 0.132) do not. Low counts read "or fewer" and high ones "or more". At 0
// and 20 the "or" goes, and the number is followed by three and two blanks.
INSTANTIATE_TEST_SUITE_P(
    Hits, HitsTest,
    ::testing::Values(
        HitsCase{"Even",
                 10,
                 {"In 20 tries, you got 10 right and 10 wrong. You certainly showed no",
                  "evidence of ESP this time!"},
                 kEspNoPrediction},
        HitsCase{"SixIsBelowTheLevel",
                 6,
                 {String("In 20 tries, you got 6 right and 14 wrong.") + kBinomialTells, kIfYouHad,
                  "that you would get 6 or fewer of 20 guesses correct is 0.058.", kNegativeESP},
                 kEspMoreHits},
        HitsCase{"SevenIsNot",
                 7,
                 {String("In 20 tries, you got 7 right and 13 wrong.") + kBinomialTells, kIfYouHad,
                  "that you would get 7 or fewer of 20 guesses correct is 0.132."},
                 kEspNoPrediction},
        HitsCase{"NoneRightThreeBlanks",
                 0,
                 {String("In 20 tries, you got 0 right and 20 wrong.") + kBinomialTells, kIfYouHad,
                  "that you would get 0 of 20 guesses correct is 0.0000010.   I'm astounded!",
                  kNegativeESP},
                 kEspMoreHits},
        HitsCase{"ThirteenIsNot",
                 13,
                 {String("In 20 tries, you got 13 right and 7 wrong.") + kBinomialTells, kIfYouHad,
                  "that you would get 13 or more of 20 guesses correct is 0.132."},
                 kEspNoPrediction},
        HitsCase{
            "FourteenIsAboveTheLevel", 14,
            Joined({String("In 20 tries, you got 14 right and 6 wrong.") + kBinomialTells,
                    kIfYouHad, "that you would get 14 or more of 20 guesses correct is 0.058."},
                   kLucky),
            kEspFewerHits},
        HitsCase{
            "AllRightTwoBlanks", 20,
            Joined({String("In 20 tries, you got 20 right and 0 wrong.") + kBinomialTells,
                    kIfYouHad,
                    "that you would get 20 of 20 guesses correct is 0.0000010.  I'm astounded!"},
                   kLucky),
            kEspFewerHits}),
    [](const ::testing::TestParamInfo<HitsCase>& info) { return std::string(info.param.name); });

// The chance that a guesser without ESP gets a p value of 0.05 or less, and the
// fewest hits that give it: p is the chance of that many hits or more in 20
// guesses at 0.5, counted exactly over the 2^20 equally likely runs.
struct LuckyPValue {
  // The fewest hits whose p value is at most 0.05, and the chance of getting that many or more.
  Integer hits;
  Double chance;
};
LuckyPValue ChanceOfALuckyPValue() {
  const Integer n = kFlipsPerTest;
  // ways[k] = ways[k - 1] × (n - k + 1) / k. The division is exact because the product equals C(n,
  // k) × k. At n = 20 the largest value is 184756.
  std::vector<std::uint64_t> ways(static_cast<std::size_t>(n) + 1, 1);  // C(n, k)
  for (Integer k = 1; k <= n; ++k)
    ways[k] = ways[k - 1] * static_cast<std::uint64_t>(n - k + 1) / static_cast<std::uint64_t>(k);
  // 2^20 = 1048576 equally likely runs.
  const std::uint64_t runs = std::uint64_t{1} << n;
  // Down from n + 1 hits (no run) while the runs with that many hits or more
  // stay within 1 in 20.
  Integer hits = n + 1;
  std::uint64_t tail = 0;
  // From the top: 1 + 20 + 190 + 1140 + 4845 + 15504 = 21700 runs cover 20 down to 15 hits. Adding
  // C(20, 14) = 38760 would pass 1048576 / 20, so the loop stops at 15.
  while (hits > 0 && 20 * (tail + ways[hits - 1]) <= runs) {
    --hits;
    tail += ways[hits];
  }
  // 21700 / 1048576 ≈ 0.0207.
  return {hits, static_cast<Double>(tail) / static_cast<Double>(runs)};
}

using LuckyRemarkTest = testing::ESPTest;

TEST_F(LuckyRemarkTest, StatesTheChanceOfAPValueOfAtMostFivePercentTruly) {
  const LuckyPValue lucky = ChanceOfALuckyPValue();
  ASSERT_EQ(lucky.hits, 15);
  ASSERT_DOUBLE_EQ(lucky.chance, 21700.0 / 1048576.0);  // 0.0207, 1 in 48.3

  // 17 hits is at least 15, so the lucky remark is written.
  PlayTest(kPlainGuesses, 17);
  const std::vector<String> entries = Entries();
  std::string page;
  for (const String& entry : entries)
    page += (entry[0] == '\r' ? entry.substr(1) : entry) + " ";
  const std::string remark = "in fact, about 1 of ";
  const std::size_t at = page.find(remark);
  ASSERT_NE(at, std::string::npos) << page;
  // The digits after "1 of ", read up to the next non-digit.
  const Integer oneIn = std::stoll(page.substr(at + remark.size()));
  // 1 / 0.0207 ≈ 48.3 rounds to the nearest ten, 50.
  EXPECT_EQ(oneIn, 10 * std::llround(1.0 / lucky.chance / 10.0)) << "the chance, about";
  EXPECT_NE(page.find(" tries will give a p value less than or equal to 0.05. "),
            std::string::npos);
  // The remark must not be worded as an average.
  EXPECT_EQ(page.find("on average"), std::string::npos);
}

// ---- B and C: the guesses themselves -------------------------------------------------

const std::vector<String> kHeader = {
    "LINE", "Your guesses seem to be influenced by the fallacious law of averages:",
    "the erroneous belief that heads and tails must balance out in the long run",
    "and, therefore, that a head must soon be offset by a tail, and vice versa."};

struct GuessesCase {
  const char* name;
  std::string guesses;
  // Only the entries after section A's two; with 10 hits section A always takes exactly two.
  std::vector<String> entries;    // after section A's two entries (10 hits)
  // Page numbers counted from 1, section A's entries included.
  std::vector<Integer> indented;  // entries of the page at margin 25
};

class GuessesTest : public testing::ESPTest, public ::testing::WithParamInterface<GuessesCase> {};

TEST_P(GuessesTest, FindTheLawOfAveragesInTheGuesses) {
  const GuessesCase& c = GetParam();
  ASSERT_EQ(c.guesses.size(), 20u);
  // Ten hits, so section A is the short "no evidence" paragraph.
  PlayTest(c.guesses, 10);
  ASSERT_GE(gNumEF1, 2);
  const std::vector<String> page = Entries();
  // Section A's two entries are skipped.
  EXPECT_EQ(std::vector<String>(page.begin() + 2, page.end()), c.entries);
  std::vector<Integer> indented;
  for (Integer i = 1; i <= gNumEF1; ++i)
    if (gLeft1(i) == 25) indented.push_back(i);
  EXPECT_EQ(indented, c.indented);
}

// The first failing test after the header opens its paragraph on the header's margin. Each later
// one starts a new paragraph with "Also", which is why the three-failure pages indent entries 10
// and 14. All heads or all tails gives a single remark with no header and no tests.
INSTANTIATE_TEST_SUITE_P(
    Guesses, GuessesTest,
    ::testing::Values(
        GuessesCase{"NoFault", kPlainGuesses, {}, {}},
        GuessesCase{
            "AlternatingFailsAllThree",
            testing::Alternating(),
            Joined(kHeader,
                   {"You chose exactly 10 heads and 10 tails. The binomial distribution tells us",
                    "that in 20 flips of a fair coin, there is a 0.824 probability that the",
                    "number of heads and tails will not be equal.",
                    "\rAlso, in 19 opportunities to repeat your guess (heads after heads or tails",
                    "after tails), you made no repeat guesses!  We can use the binomial",
                    "distribution to test the null hypothesis that you had a 0.5 probability of",
                    "repeating a guess. The probability of no repeats is 0.000002.",
                    "\rAlso, your longest streak of consecutive heads or tails was 1 heads in a",
                    "row.  In 20 flips of a fair coin, there is, in fact, a 0.999998 probability",
                    "that a longer streak will occur."}),
            {4, 10, 14}},
        GuessesCase{
            "OneRepeat",
            "HHTHTHTHTHTHTHTHTHTH",
            Joined(kHeader,
                   {"You chose 11 heads and 9 tails. The binomial distribution tells us that",
                    "in 20 flips of a fair coin, there is a 0.503 probability that the difference",
                    "between the number of heads and tails will be larger than this.",
                    "\rAlso, in 19 opportunities to repeat your guess (heads after heads or tails",
                    "after tails), you only made one repeat guess!  We can use the binomial",
                    "distribution to test the null hypothesis that you had a 0.5 probability of",
                    "repeating a guess. The probability of so few (or fewer) repeats is 0.00004.",
                    "\rAlso, your longest streak of consecutive heads or tails was 2 heads in a",
                    "row.  In 20 flips of a fair coin, there is, in fact, a 0.979 probability",
                    "that a longer streak will occur."}),
            {4, 10, 14}},
        GuessesCase{
            "BalanceOnly",
            "HHHHTTTTTHHHHHTTTTTT",  // 9 heads, 16 repeats, longest run 6
            Joined(kHeader,
                   {"You chose 9 heads and 11 tails. The binomial distribution tells us that",
                    "in 20 flips of a fair coin, there is a 0.503 probability that the difference",
                    "between the number of heads and tails will be larger than this."}),
            {4}},
        GuessesCase{
            "RepeatsOnlyWritesTheHeader",
            "HTTTTHTTHTTHTHTHTHTH",  // 8 heads, 5 repeats, longest run 4
            Joined(kHeader,
                   {"In 19 opportunities to repeat your guess (heads after heads or tails",
                    "after tails), you only made 5 repeat guesses.  We can use the binomial",
                    "distribution to test the null hypothesis that you had a 0.5 probability of",
                    "repeating a guess. The probability of so few (or fewer) repeats is 0.032."}),
            {4}},
        GuessesCase{
            "StreakOnlyWritesTheHeader",
            "TTTHHTTTHHHTTTHTTTHH",  // 8 heads, 12 repeats, longest run 3
            Joined(kHeader,
                   {"Your longest streak of consecutive heads or tails was 3 tails in a",
                    "row.  In 20 flips of a fair coin, there is, in fact, a 0.768 probability",
                    "that a longer streak will occur."}),
            {4}},
        GuessesCase{"AllHeads",
                    std::string(20, 'H'),
                    {"\rYour repetitive choice of heads suggests you don't believe in ESP!"},
                    {3}},
        GuessesCase{"AllTails",
                    std::string(20, 'T'),
                    {"\rYour repetitive choice of tails suggests you don't believe in ESP!"},
                    {3}}),
    [](const ::testing::TestParamInfo<GuessesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillomat
