/*
 * Checks the page RoshamboResults writes from a finished match. The parameterised suite writes a
 * MatchRecord into the game state with SetRecord, runs the analysis, and compares the entry count
 * gNumEF1 and the trailing messages with paragraphs built from the shared sentence constants
 * below. It also checks the margin of every entry. The second test sweeps every split of 100 moves
 * among rock, scissors and paper for one lost match. It requires the chi-square paragraph to
 * appear exactly when a reference series tail is below 0.1, and requires chiSquareDistribution to
 * fall on the same side of 0.1 as that tail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "lessons/guessing/roshambo.h"
#include "lessons/guessing/roshambo_support.h"
#include "state/state.h"
#include "stats/distributions.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

using testing::MatchRecord;
using testing::SetRecord;

// A match record and the page it gives: its entry count and its last entries.
struct PageCase {
  // Becomes the test's name through the lambda passed to INSTANTIATE_TEST_SUITE_P, so it must be a
  // valid, unique identifier.
  const char* name;
  MatchRecord record;
  // The expected gNumEF1 after RoshamboResults.
  Integer count;
  // Compared against the end of the page, so a case may list only its final entries. A case that
  // lists all of them checks the whole page.
  std::vector<String> lastEntries;
};

class RoshamboResultsTest : public testing::LessonStateTest,
                            public ::testing::WithParamInterface<PageCase> {};

// Each case runs on the state that LessonStateTest provides, then overwrites only the match
// record.
TEST_P(RoshamboResultsTest, WritesThePage) {
  const PageCase c = GetParam();
  // Fills entries 0 to 50 with sentinels so the margin check below fails unless RoshamboResults
  // resets every margin up to 50, including those past its own count.
  for (Integer i = 0; i <= 50; ++i)
    gLeft1(i) = 99, gMsg1(i) = "old";
  SetRecord(c.record);
  RoshamboResults();
  ASSERT_EQ(gNumEF1, c.count);
  // Aligns lastEntries with the end of the page. For example, count 7 with two listed entries
  // gives first = 6, so entries 6 and 7 are checked.
  const Integer first = c.count - static_cast<Integer>(c.lastEntries.size()) + 1;
  for (Integer i = first; i <= c.count; ++i)
    EXPECT_EQ(gMsg1(i), c.lastEntries[static_cast<std::size_t>(i - first)]) << "entry " << i;
  // Each later paragraph opens on a new line, indented.
  for (Integer i = 1; i <= 50; ++i) {
    // A paragraph after the first begins with a carriage return and must get margin 25. Every
    // other entry, and every slot past the count, must get 10.
    const bool opens = i <= c.count && !gMsg1(i).empty() && gMsg1(i)[0] == '\r';
    EXPECT_EQ(gLeft1(i), opens ? 25 : 10) << "entry " << i;
  }
}

// Shared sentence fragments. Each string is one entry (one line) of the page, so the expected
// pages are counted in entries, not in sentences.
const String kSecondHalfQuestion =
    "\rWere you able to figure out the computer's strategy, or vice versa?";
const String kBinomialMiddle =
    "distribution tells us that if you and the computer are equally likely to win";
// The opening three entries of a match lost 30 to 40. 0.1410 is the lower binomial tail of 30 wins
// in 70 decisive games.
const String kLost30To40[] = {
    "You won 30, the computer won 40, and there were 30 draws. The binomial", kBinomialMiddle,
    "a game, the probability you will win 30 or fewer of 70 games is 0.1410."};
// The second half of a lost match, 10 to 15.
const String kLostHalf[] = {
    kSecondHalfQuestion, "During the second half of the match, you won 10 games, the computer won",
    "15, and there were 25 draws. If you and the computer are evenly matched,",
    "the probability that you will win 10 or fewer of 25 games is 0.2122."};
// The sentence that opens each pattern paragraph. The chi-square paragraph follows it with two
// spaces and the repeat paragraphs with one.
const String kPatterns = "The computer took advantage of patterns in your play.";

// The chi-square paragraph for the counts, the ending and the values printed.
std::vector<String> ChiSquare(const String& ending, const String& counts, const String& x,
                              const String& p) {
  // Six entries. The expected count is (1/3)·100 and the statistic is the sum of (count −
  // 33.3)²/33.3. For 50, 25, 25 that is (277.8 + 69.4 + 69.4)/33.3 = 12.5, and exp(−12.5/2) ≈
  // 0.0019 is its tail with 2 degrees of freedom.
  return {"\r" + kPatterns + "  For example, you",
          "played " + ending + " Here is a chi-square test of the",
          "null hypothesis that you are equally likely to play rock, scissors, or paper.",
          "In 100 plays, the expected number for each is (1/3)100 = 33.3; however, you",
          "played " + counts + " The chi-square value is " + x + ".",
          "With 2 degrees of freedom, the probability of a value this large is " + p + "."};
}

// Builds the full page for the 30-to-40 loss: three score entries, the four second-half entries,
// then the pattern paragraph. That gives 7 entries with no pattern, 12 with a five-entry repeat
// paragraph and 13 with chi-square.
std::vector<String> Lost30To40With(const std::vector<String>& pattern) {
  std::vector<String> page(std::begin(kLost30To40), std::end(kLost30To40));
  page.insert(page.end(), std::begin(kLostHalf), std::end(kLostHalf));
  page.insert(page.end(), pattern.begin(), pattern.end());
  return page;
}

// The five-entry paragraph for too few repeats of the user's own move: 25 of 99 against a 1/3
// rate.
const std::vector<String> kFewOwnRepeats = {
    "\r" + kPatterns + " For example, you",
    "seldom repeated your moves (like rock after rock). We can use the binomial",
    "distribution to test the null hypothesis that you had a 1/3 probability of",
    "repeating a move. In 99 opportunities to repeat a move, you only repeated",
    "25. The probability of this few (or fewer) repeats is 0.0525."};

// Records are positional: wins, losses, half wins, half losses, then rock, scissors, paper, own
// repeats and copies. Omitted fields keep the MatchRecord defaults of 34/33/33 moves and 33
// repeats and copies. With those defaults no pattern test fires. The cases show the precedence:
// the move counts are tested first, then the user's own repeats, then the copies. Only the first
// finding is written.
INSTANTIATE_TEST_SUITE_P(
    Matches, RoshamboResultsTest,
    ::testing::Values(
        PageCase{"AllDraws",
                 {0, 0, 0, 0},
                 5,
                 {"You won 0, the computer won 0, and there were 100 draws. You were",
                  "certainly evenly matched this time!", kSecondHalfQuestion,
                  "During the second half of the match, you won 0 games, the computer won",
                  "0, and there were 50 draws."}},
        // A won match names no pattern, however strong.
        PageCase{"Won40To30",
                 {40, 30, 25, 15, 50, 25, 25, 25, 20},
                 7,
                 {"You won 40, the computer won 30, and there were 30 draws. The binomial",
                  kBinomialMiddle,
                  "a game, the probability you will win 40 or more of 70 games is 0.1410.",
                  kSecondHalfQuestion,
                  "During the second half of the match, you won 25 games, the computer won",
                  "15, and there were 10 draws. If you and the computer are evenly matched,",
                  "the probability that you will win 25 or more of 40 games is 0.0769."}},
        // Lost 30 to 40 (0.1410 < 0.25): the first test that finds a pattern
        // writes the one paragraph.
        PageCase{
            "ManyRockHidesTheRepeats",
            {30, 40, 10, 15, 50, 25, 25, 25, 20},
            13,
            Lost30To40With(ChiSquare("rock a large number of times.",
                                     "50 rock; 25 scissors; and 25 paper.", "12.50", "0.0019"))},
        PageCase{
            "FewPaper",
            {30, 40, 10, 15, 40, 40, 20},
            13,
            Lost30To40With(ChiSquare("paper relatively few times.",
                                     "40 rock; 40 scissors; and 20 paper.", "8.00", "0.0183"))},
        // The true tails, however small: 200.00 and 32.00 with 2 degrees of freedom.
        PageCase{
            "AllRock",
            {30, 40, 10, 15, 100, 0, 0},
            13,
            Lost30To40With(ChiSquare("rock a large number of times.",
                                     "100 rock; 0 scissors; and 0 paper.", "200.00", "3.72e-44"))},
        PageCase{
            "SixtyTwentyTwenty",
            {30, 40, 10, 15, 60, 20, 20},
            13,
            Lost30To40With(ChiSquare("rock a large number of times.",
                                     "60 rock; 20 scissors; and 20 paper.", "32.00", "0.0000001"))},
        PageCase{
            "AllPaper",
            {30, 40, 10, 15, 0, 0, 100},
            13,
            Lost30To40With(ChiSquare("paper a large number of times.",
                                     "0 rock; 0 scissors; and 100 paper.", "200.00", "3.72e-44"))},
        PageCase{
            "ManyScissors",
            {30, 40, 10, 15, 25, 50, 25},
            13,
            Lost30To40With(ChiSquare("scissors a large number of times.",
                                     "25 rock; 50 scissors; and 25 paper.", "12.50", "0.0019"))},
        PageCase{"FewOwnRepeats",
                 {30, 40, 10, 15, 34, 33, 33, 25, 33},
                 12,
                 Lost30To40With(kFewOwnRepeats)},
        PageCase{"ManyOwnRepeatsHideTheCopies",
                 {30, 40, 10, 15, 34, 33, 33, 42, 20},
                 12,
                 {"\r" + kPatterns + " For example, you",
                  "tended to repeat your moves (like rock after rock). We can use the binomial",
                  "distribution to test the null hypothesis that you had a 1/3 probability of",
                  "repeating a move. In 99 opportunities to repeat a move, you repeated 42.",
                  "The probability of this many (or more) repeats is 0.0367."}},
        // 33 of 99 is a share of 1/3: the lower tail (0.55) finds nothing.
        PageCase{"ExactlyAThirdOwnRepeatsThenFewCopies",
                 {30, 40, 10, 15, 34, 33, 33, 33, 20},
                 12,
                 {"\r" + kPatterns + " For example, you",
                  "seldom repeated the computer's moves (like rock after rock). We can use",
                  "the binomial distribution to test the null hypothesis that you had a 1/3",
                  "probability of repeating a computer move. In 99 opportunities to repeat, you",
                  "only repeated 20. The probability of this few (or fewer) repeats is 0.0029."}},
        PageCase{"ManyCopies",
                 {30, 40, 10, 15, 34, 33, 33, 33, 45},
                 12,
                 {"\r" + kPatterns + " For example, you",
                  "tended to repeat the computer's moves (like rock after rock). We can use",
                  "the binomial distribution to test the null hypothesis that you had a 1/3",
                  "probability of repeating a computer move. In 99 opportunities to repeat, you",
                  "repeated 45. The probability of this many (or more) repeats is 0.0081."}},
        // Lost, but no test finds a pattern.
        PageCase{"LostWithoutPattern", {30, 40, 10, 15}, 7, Lost30To40With({})},
        // Lost 38 to 40 (0.4550) and the second half 19 to 20 (0.5000): the
        // patterns are not looked for.
        PageCase{"LostByChance",
                 {38, 40, 19, 20, 50, 25, 25, 25, 20},
                 7,
                 {"20, and there were 11 draws. If you and the computer are evenly matched,",
                  "the probability that you will win 19 or fewer of 39 games is 0.5000."}},
        // A level second half is not tested and lets the patterns be looked for.
        PageCase{"LostWithLevelSecondHalf",
                 {38, 40, 20, 20, 50, 25, 25},
                 12,
                 ChiSquare("rock a large number of times.", "50 rock; 25 scissors; and 25 paper.",
                           "12.50", "0.0019")},
        // Won the second half 25 to 15 (0.0769 < 0.25) but lost the match.
        PageCase{"LostMatchWonSecondHalf",
                 {38, 40, 25, 15, 34, 33, 33, 25, 33},
                 12,
                 {"the probability that you will win 25 or more of 40 games is 0.0769.",
                  kFewOwnRepeats[0], kFewOwnRepeats[1], kFewOwnRepeats[2], kFewOwnRepeats[3],
                  kFewOwnRepeats[4]}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// The chi-square tail as the page once worked it out: one minus a series that
// stops at a relative term of 5e-7, with Stirling's series for the gamma
// function. Kept only to show that no match's page changes with the true tail.
Double SeriesTail(Double x, Integer df) {
  // At x = 0 the tail is 1. Returning it here also keeps log(0) out of the expression below.
  if (x == 0.0) return 1.0;
  // c is the gamma shape df/2. It is 1 for the 2 degrees of freedom used here.
  const Double c = static_cast<Double>(df) / 2.0;
  // The series for the lower incomplete gamma: sum of (x/2)^k / ((c+1)(c+2)…(c+k)), starting from
  // the k = 0 term 1.
  Double term = 1.0, sum = 1.0, den = c;
  // Stops once a term adds less than 5e-7 of the sum. For x = 12.5 the terms first grow and then
  // shrink, so the loop runs well past the peak.
  while (term / sum > 5e-7) {
    den = den + 1.0;
    term = term * (x / 2.0) / den;
    sum = sum + term;
  }
  // Stirling's series is applied at h = c + 2, where it is accurate, rather than at c. For df = 2,
  // h = 3.
  const Double h = c + 2.0;
  const Double m = 1.0 / (h * h);
  // The correction term of log Γ(h) beyond (h − ½)·log h − h: 1/(12h) with its next three terms.
  // It is divided by h here and multiplied back by h below.
  const Double stirling = (1.0 / (12.0 * (h * h))) *
                          (1.0 - m * (1.0 / 30.0 - m * (1.0 / 105.0 - 1.0 / (140.0 * (h * h)))));
  // e = (x/2)^c · e^(−x/2) / (h^(h−½) · e^(−h) · e^correction), which is the same as (x/2)^c ·
  // e^(−x/2) · √(2π) / Γ(c+2).
  const Double e =
      std::exp(c * std::log(x / 2.0) - h * stirling - (h - 0.5) * std::log(h) + h - x / 2.0);
  // Multiplying by c + 1 turns 1/Γ(c+2) into 1/Γ(c+1). The division by √(2π) (written as 6.2831853
  // under the root) cancels the √(2π) in e, so e · sum · (c+1)/√(2π) is the regularised lower tail
  // P, and 1 − P is the upper tail.
  return 1.0 - e * sum * (c + 1.0) / std::sqrt(6.2831853);
}

// Every count of rock, scissors and paper a match can end with: the page names a
// pattern from the move counts exactly when it did with the series' tail.
class RoshamboMoveCounts : public testing::LessonStateTest {};

// Sweeps every split of the 100 moves. Repeats and copies keep their 33 defaults, so only the move
// counts can name a pattern.
TEST_F(RoshamboMoveCounts, EveryCountOfAMatchChoosesTheParagraphItDidBefore) {
  Integer chiSquarePages = 0;
  for (Integer rock = 0; rock <= 100; ++rock) {
    // rock + scissors ≤ 100 leaves paper at 0 or more. That gives 101·102/2 = 5151 splits in all.
    for (Integer scissors = 0; rock + scissors <= 100; ++scissors) {
      const Integer paper = 100 - rock - scissors;
      SCOPED_TRACE(::testing::Message()
                   << rock << " rock, " << scissors << " scissors, " << paper << " paper");
      // A lost match that lets the patterns be looked for (0.1410 < 0.25).
      SetRecord(MatchRecord{30, 40, 10, 15, rock, scissors, paper});
      RoshamboResults();
      // The page names the move-count pattern exactly when some entry contains the chi-square
      // sentence.
      bool named = false;
      for (const String& entry : testing::ReportEntries())
        named = named || entry.find("chi-square test") != String::npos;
      Double x = 0.0;
      // The same statistic as the page, recomputed here. For 40, 40, 20 it is (44.4 + 44.4 +
      // 177.8)/33.3 = 8.0.
      for (Integer count : {rock, scissors, paper})
        x += std::pow(static_cast<Double>(count) - 100.0 / 3.0, 2) / (100.0 / 3.0);
      // The page's threshold is a tail below 0.1.
      ASSERT_EQ(named, SeriesTail(x, 2) < 0.1);
      // The true tail and the series must fall on the same side of 0.1 for every split, so
      // switching to the true tail changes no page.
      ASSERT_EQ(chiSquareDistribution(x, 2) < 0.1, SeriesTail(x, 2) < 0.1);
      if (named) chiSquarePages += 1;
    }
  }
  // Bounds that stop the sweep from passing vacuously: some splits name the pattern and not all
  // 5151 do.
  EXPECT_GT(chiSquarePages, 0);
  EXPECT_LT(chiSquarePages, 5151);
}

}  // namespace
}  // namespace quillomat
