/*
 * Checks Help's text choice, the rules every help text keeps, one probability a text quotes, and
 * the baseline and wrapping used to draw the texts. Each case describes the lesson as a
 * LessonState, and Apply copies it into the globals that ChooseHelpText reads. The chosen text is
 * then compared by its paragraph shape from ShapeOf and by its joined words from Joined. The
 * fixture's TearDown applies the default LessonState after every case, so no case sees the globals
 * another case left behind. ChanceTheDifferenceGrows works out one coin-flip chance exactly, and
 * the coin graphs text is checked against it.
 */
#include "screens/help_text.h"
#include "state/state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "screens/control_snapshot.h"
#include "screens/printers.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

// The lesson state Help reads; fields left out keep the values below.
struct LessonState {
  // Apply writes this into gPrevResult, not gResult, so ChooseHelpText picks by gPrevResult.
  Integer screen = 0;
  // Window defaults to 1, so a case that leaves the window out, such as Median {.screen = 7, .type
  // = 2}, runs with window 1.
  Integer window = 1;
  Integer type = 0;
  Integer moves = 0;
  Integer numPop = 0;
  Integer choice = 0;
  Integer win = 0;
  Integer tankPlays = 0;
  Integer reportLines = 0;
  Integer baseballRemark = 0;
  bool playButtonShown = false;  // when Help was chosen
};

// Apply writes every field, defaults included, so each call fully replaces the previous lesson
// state. The play button is slot kPlayButtonSlot of gControlStatus, set to 1 when shown and 0 when
// not.
void Apply(const LessonState& s) {
  gPrevResult = s.screen;
  gWindow = s.window;
  gType = s.type;
  gMoves = s.moves;
  gNumPop = s.numPop;
  gChoice = s.choice;
  gWin = s.win;
  gNumTankPlays = s.tankPlays;
  gNumEF1 = s.reportLines;
  gBaseballRemark = s.baseballRemark;
  gControlStatus(kPlayButtonSlot) = s.playButtonShown ? 1 : 0;
}

// Joins fragments 1 through count, each followed by one space, so a phrase split across two
// fragments still matches with one space between its parts. A text with count 0 joins to an empty
// string.
String Joined(const HelpText& text) {
  String all;
  for (Integer i = 1; i <= text.count; ++i)
    all += text.fragment(i) + " ";
  return all;
}

// Resets the globals Help reads, so no case depends on another.
class HelpTextTest : public ::testing::Test {
 protected:
  // Resetting after each case, not before, also leaves clean globals for suites that do not use
  // this fixture.
  void TearDown() override { Apply(LessonState{}); }
};

// Fragments per paragraph: {4, 3} is a paragraph of 4 fragments followed by an
// indented one of 3.
using Shape = std::vector<Integer>;

// A paragraph opens at the first fragment and at every fragment whose first character is '\r'. An
// empty fragment never opens one. For example, fragments "a", "b", "\rc" give {2, 1}, and a text
// with no fragments gives an empty shape.
Shape ShapeOf(const HelpText& text) {
  Shape shape;
  for (Integer j = 1; j <= text.count; ++j) {
    const String& f = text.fragment(j);
    // Checking shape.empty() first means back() is never called on an empty vector, even if
    // fragment 1 starts with '\r'.
    if (shape.empty() || (!f.empty() && f[0] == '\r'))
      shape.push_back(1);
    else
      ++shape.back();
  }
  return shape;
}

struct ChoiceCase {
  const char* name;
  LessonState state;
  Shape shape;
  const char* says;  // a phrase the chosen text holds
  // Printing only the name keeps failure messages and parameter listings short and readable.
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class HelpChoiceTest : public HelpTextTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Both checks are needed. The shape tells apart texts of the same lesson that share phrases, and
// the phrase tells apart texts that have the same shape. On a failure the joined text is printed
// in full.
TEST_P(HelpChoiceTest, ChoosesTheTextForTheLessonState) {
  const ChoiceCase& c = GetParam();
  Apply(c.state);
  const HelpText text = ChooseHelpText();
  EXPECT_EQ(ShapeOf(text), c.shape);
  EXPECT_NE(Joined(text).find(c.says), String::npos) << Joined(text);
}

// Every row of every lesson's table of texts, in the lessons' order.
INSTANTIATE_TEST_SUITE_P(
    Lessons, HelpChoiceTest,
    ::testing::Values(
        ChoiceCase{"Mean", {.screen = 7, .window = 4, .type = 1}, {2}, "sum of the values"},
        ChoiceCase{"Median", {.screen = 7, .type = 2}, {4}, "middle value"},
        ChoiceCase{"StandardDeviation", {.screen = 7, .type = 3}, {5}, "square root"},
        ChoiceCase{"BoxplotsAnyState", {.screen = 8, .window = 9, .type = 5}, {3, 6}, "quartile"},
        ChoiceCase{"Correlation", {.screen = 24, .window = 0}, {2, 10}, "near -1"},
        ChoiceCase{"SampleByHand", {.screen = 9, .type = 1}, {4, 3}, "representative"},
        ChoiceCase{"SampleHidden", {.screen = 9, .type = 2}, {2, 3}, "hidden"},
        ChoiceCase{"SampleReport", {.screen = 9, .window = 2, .type = 2}, {2, 2}, "\"Another\""},
        ChoiceCase{"SampleMeansPicking", {.screen = 10, .window = 1}, {4, 3}, "exactly 50"},
        ChoiceCase{"SampleMeansQuestions", {.screen = 10, .window = 2}, {4, 5}, "proportional"},
        ChoiceCase{"SampleMeansAnswers", {.screen = 10, .window = 3}, {1, 3}, "\"Data\""},
        ChoiceCase{"SampleMeansTable", {.screen = 10, .window = 4}, {2, 2}, "20 observations"},
        ChoiceCase{"SampleMeansHistograms", {.screen = 10, .window = 5}, {2, 2, 5}, "proportional"},
        ChoiceCase{"DoorRules", {.screen = 11, .window = 1}, {2, 6, 1}, "$100"},
        ChoiceCase{"DoorFirstPick", {.screen = 11, .window = 2}, {3}, "clicking"},
        ChoiceCase{"DoorOpened", {.screen = 11, .window = 3}, {3}, "switch"},
        ChoiceCase{"DoorLastGame",
                   {.screen = 11, .window = 4, .moves = 10, .numPop = 10},
                   {2},
                   "\"Analysis\""},
        ChoiceCase{"DoorEarlierGame",
                   {.screen = 11, .window = 4, .moves = 9, .numPop = 10},
                   {2, 1},
                   "\"Play\""},
        ChoiceCase{"DoorAnalysis", {.screen = 11, .window = 5}, {2}, "optimal strategy"},
        ChoiceCase{"MonteRules", {.screen = 12, .window = 1}, {4, 3, 1}, "two-colored"},
        ChoiceCase{"MonteChooseHalf", {.screen = 12, .window = 2}, {3}, "top or the bottom"},
        ChoiceCase{"MonteHalfRevealed", {.screen = 12, .window = 3}, {2}, "\"Green\""},
        ChoiceCase{"MonteLastGame",
                   {.screen = 12, .window = 4, .moves = 10, .numPop = 10},
                   {2},
                   "\"Analysis\""},
        ChoiceCase{"MonteEarlierGame",
                   {.screen = 12, .window = 4, .moves = 9, .numPop = 10},
                   {2, 1},
                   "fully revealed"},
        ChoiceCase{"MonteAnalysis", {.screen = 12, .window = 5}, {2}, "optimal strategy"},
        ChoiceCase{
            "TankChoosing", {.screen = 13, .window = 1, .moves = 0}, {3, 2}, "click on that"},
        ChoiceCase{"TankAgrees", {.screen = 13, .moves = 1, .choice = 2, .win = 2}, {2}, "agrees"},
        ChoiceCase{
            "TankDisagrees", {.screen = 13, .moves = 1, .choice = 1, .win = 2}, {2}, "disagrees"},
        ChoiceCase{"TankArmiesDrawn", {.screen = 13, .window = 2}, {3}, "\"Fight\""},
        ChoiceCase{"TankRolls", {.screen = 13, .window = 3}, {2}, "\"Kills\""},
        ChoiceCase{"TankBattleGoesOn",
                   {.screen = 13, .window = 4, .type = 0, .tankPlays = 9},
                   {3},
                   "\"Fight\""},
        ChoiceCase{"TankFewGames",
                   {.screen = 13, .window = 4, .type = 1, .tankPlays = 3},
                   {3},
                   "\"Another\""},
        ChoiceCase{"TankBothDestroyed",
                   {.screen = 13, .window = 4, .type = 3, .tankPlays = 9},
                   {3},
                   "\"Another\""},
        ChoiceCase{"TankDecided",
                   {.screen = 13, .window = 4, .type = 1, .tankPlays = 4},
                   {2},
                   "\"Analysis\""},
        ChoiceCase{"TankAnalysis", {.screen = 13, .window = 5}, {2}, "strategy"},
        ChoiceCase{"CoinQuestions", {.screen = 14, .window = 1}, {3, 2}, "1000"},
        ChoiceCase{"CoinTheory", {.screen = 14, .window = 2}, {2, 2}, "\"Flips\""},
        ChoiceCase{"CoinData", {.screen = 14, .window = 3}, {4}, "\"Graphs\""},
        ChoiceCase{"CoinGraphs", {.screen = 14, .window = 4}, {3, 4, 2}, "four times in five"},
        ChoiceCase{"DiceQuestions", {.screen = 15, .window = 1}, {2}, "\"Okay\""},
        ChoiceCase{"DiceTheory", {.screen = 15, .window = 2}, {2, 2}, "\"Start\""},
        ChoiceCase{"DiceResults", {.screen = 15, .window = 3}, {4}, "\"Table\""},
        ChoiceCase{"DiceTable", {.screen = 15, .window = 4}, {3}, "\"Histogram\""},
        ChoiceCase{"DiceHistogram", {.screen = 15, .window = 5}, {2, 5}, "10,000"},
        ChoiceCase{"GaltonQuestions", {.screen = 16, .window = 1}, {2}, "\"Okay\""},
        ChoiceCase{"GaltonTheory", {.screen = 16, .window = 2}, {2, 2}, "\"Start\""},
        ChoiceCase{"GaltonRun", {.screen = 16, .window = 3}, {6, 4, 1}, "n = 12"},
        ChoiceCase{"BattingIntro", {.screen = 17, .window = 1}, {2}, "\"Pitch\""},
        ChoiceCase{"BattingTwentiethPending",
                   {.screen = 17, .window = 2, .moves = 20, .numPop = 20},
                   {5, 3, 2},
                   "\"Bat\""},
        ChoiceCase{"BattingOver",
                   {.screen = 17, .window = 2, .moves = 21, .numPop = 20},
                   {2},
                   "\"Results\""},
        ChoiceCase{"BattingDistances", {.screen = 17, .window = 3}, {3, 2}, "\"Test\""},
        ChoiceCase{"BattingTests", {.screen = 17, .window = 4}, {6, 6}, "binomial"},
        ChoiceCase{"BattingNewPredictionOnly",
                   {.screen = 17, .window = 5, .reportLines = 2, .baseballRemark = 1},
                   {2},
                   "Play again"},
        ChoiceCase{"BattingNoEarlierPrediction",
                   {.screen = 17, .window = 5, .reportLines = 9, .baseballRemark = 0},
                   {2},
                   "\"Another\""},
        ChoiceCase{"BattingPrediction",
                   {.screen = 17, .window = 5, .reportLines = 9, .baseballRemark = 2},
                   {3},
                   "next game"},
        ChoiceCase{
            "ESPTwentiethAwaited", {.screen = 18, .moves = 20, .numPop = 20}, {5}, "\"Heads\""},
        ChoiceCase{"ESPGuessesMade",
                   {.screen = 18, .moves = 20, .numPop = 20, .playButtonShown = true},
                   {3},
                   "\"Results\""},
        ChoiceCase{"ESPResults", {.screen = 18, .window = 2}, {2}, "\"Data\""},
        ChoiceCase{"TechnicalExamples", {.screen = 19, .window = 1}, {2, 3}, "\"Begin\""},
        ChoiceCase{"TechnicalLastTurn",
                   {.screen = 19, .window = 2, .moves = 5, .numPop = 5},
                   {2, 5},
                   "the results"},
        ChoiceCase{"TechnicalEarlierTurn",
                   {.screen = 19, .window = 2, .moves = 4, .numPop = 5},
                   {2, 5},
                   "two more charts"},
        ChoiceCase{"TechnicalClosing", {.screen = 19, .window = 3}, {3, 4}, "flipping coins"},
        ChoiceCase{"ColorsIntro", {.screen = 20, .window = 1}, {3}, "40 trials"},
        ChoiceCase{"ColorsTrials", {.screen = 20, .window = 2}, {3}, "40 trials"},
        ChoiceCase{"ColorsTimes", {.screen = 20, .window = 3}, {3}, "\"Test\""},
        ChoiceCase{"ColorsTest", {.screen = 20, .window = 4}, {2, 5, 1}, "t statistic"},
        ChoiceCase{"StroopIntro", {.screen = 21, .window = 1}, {3}, "60 trials"},
        ChoiceCase{"StroopTrials", {.screen = 21, .window = 2}, {3}, "60 trials"},
        ChoiceCase{"StroopTimes", {.screen = 21, .window = 3}, {3}, "\"Test\""},
        ChoiceCase{"StroopTest", {.screen = 21, .window = 4}, {2, 6, 1}, "F statistic"},
        ChoiceCase{"RoshamboOver", {.screen = 22, .moves = 101, .numPop = 100}, {2}, "\"Results\""},
        ChoiceCase{"RoshamboPlaying", {.screen = 22, .moves = 100, .numPop = 100}, {5}, "rock"},
        ChoiceCase{
            "RoshamboShortReport", {.screen = 22, .window = 2, .reportLines = 6}, {2, 1}, "unable"},
        ChoiceCase{"RoshamboLongReport",
                   {.screen = 22, .window = 2, .reportLines = 7},
                   {2, 1},
                   "exploited"},
        ChoiceCase{"BalloonsIntro", {.screen = 23, .window = 1}, {5, 2}, "blue"},
        ChoiceCase{"BalloonsGame", {.screen = 23, .window = 2}, {2}, "pop"},
        ChoiceCase{"BalloonsData", {.screen = 23, .window = 3}, {5, 2, 2}, "\"Test\""},
        ChoiceCase{"BalloonsResults", {.screen = 23, .window = 4}, {2, 5, 1}, "outliers"},
        ChoiceCase{"BalloonsGraphs", {.screen = 23, .window = 5}, {2}, "scatter diagrams"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// Screens whose texts are one and the same.
TEST_F(HelpTextTest, SharedTextsAreTheSame) {
  // The two states in a pair must give identical joined text, even when they differ in screen,
  // window, type or play count.
  struct Pair {
    LessonState a, b;
  } pairs[] = {
      {{.screen = 11, .window = 4, .moves = 10, .numPop = 10},
       {.screen = 12, .window = 4, .moves = 10, .numPop = 10}},
      {{.screen = 11, .window = 5}, {.screen = 12, .window = 5}},
      {{.screen = 13, .window = 2}, {.screen = 13, .window = 4, .type = 0}},
      {{.screen = 13, .window = 4, .type = 1, .tankPlays = 3},
       {.screen = 13, .window = 4, .type = 3, .tankPlays = 9}},
      {{.screen = 15, .window = 2}, {.screen = 16, .window = 2}},
      {{.screen = 20, .window = 1}, {.screen = 20, .window = 2}},
      {{.screen = 21, .window = 1}, {.screen = 21, .window = 2}},
      {{.screen = 20, .window = 3}, {.screen = 21, .window = 3}},
  };
  // Each pair's first text is taken before the second state is applied, because Apply overwrites
  // every global that ChooseHelpText reads.
  for (const Pair& p : pairs) {
    Apply(p.a);
    const String a = Joined(ChooseHelpText());
    Apply(p.b);
    EXPECT_EQ(Joined(ChooseHelpText()), a);
  }
}

TEST_F(HelpTextTest, StatesWithoutTextChooseNone) {
  // The states cover screens outside the lessons (3 and 25), type 0 on screen 7, window 6 on
  // screen 11, screen 13 window 1 with moves 2 (moves 0 and 1 do have texts), and window 0 on
  // screen 14.
  const LessonState none[] = {{.screen = 3},
                              {.screen = 25},
                              {.screen = 7, .type = 0},
                              {.screen = 11, .window = 6},
                              {.screen = 13, .window = 1, .moves = 2},
                              {.screen = 14, .window = 0}};
  for (const LessonState& state : none) {
    Apply(state);
    EXPECT_EQ(ChooseHelpText().count, 0) << "screen " << state.screen;
  }
}

// Sweeps screens 7 to 24, windows 1 to 5 and types 0 to 3, with moves 1 below numPop 10. Each
// state must give at most kHelpFragments fragments. A fragment opening with '\r' must have margin
// 65, and any other fragment margin 50. Fragment 1 must never open a paragraph, and no fragment
// may be longer than 76 characters.
TEST_F(HelpTextTest, EveryTextKeepsTheFragmentRules) {
  for (Integer screen = 7; screen <= 24; ++screen)
    for (Integer window = 1; window <= 5; ++window)
      for (Integer type = 0; type <= 3; ++type) {
        Apply({.screen = screen, .window = window, .type = type, .moves = 1, .numPop = 10});
        const HelpText text = ChooseHelpText();
        // ASSERT ends the sweep here, so fragments past kHelpFragments are never read.
        ASSERT_LE(text.count, kHelpFragments);
        for (Integer j = 1; j <= text.count; ++j) {
          const String& f = text.fragment(j);
          const bool opensParagraph = !f.empty() && f[0] == '\r';
          EXPECT_EQ(text.margin(j), opensParagraph ? 65 : 50) << screen << "/" << window;
          EXPECT_TRUE(j > 1 || !opensParagraph);
          EXPECT_LE(f.size(), 76u) << f;
        }
      }
}

// ---- Probabilities the help texts quote ---------------------------------------------

// The chance that the difference between heads and tails, |H - T|, is larger
// after 1000 flips than after 100, and the chance that it is the same: a sum
// over the heads in the first 100 flips and the heads in the next 900, each
// term a product of two binomial probabilities worked out in logarithms.
struct DifferenceGrows {
  // The summed chance that |H - T| after 1000 flips exceeds |H - T| after the first 100 flips.
  Double larger = 0.0;
  // The summed chance that the two differences are equal.
  Double same = 0.0;
};

// The heads in the first 100 flips and the heads in the next 900 are independent, so each of the
// 101 × 901 terms is the product of their two binomial probabilities. Together the terms add up to
// 1.
DifferenceGrows ChanceTheDifferenceGrows() {
  // Returns log(C(n, k) / 2^n) through lgamma. Working in logarithms keeps 900! and 2^-900 within
  // the range of a Double.
  const auto logBinomial = [](Integer n, Integer k) {
    return std::lgamma(static_cast<Double>(n + 1)) - std::lgamma(static_cast<Double>(k + 1)) -
           std::lgamma(static_cast<Double>(n - k + 1)) - static_cast<Double>(n) * std::log(2.0);
  };
  DifferenceGrows chance;
  for (Integer first = 0; first <= 100; ++first) {
    // The difference after 100 flips: first = 55 heads against 45 tails gives 10.
    const Integer before = std::abs(2 * first - 100);
    for (Integer next = 0; next <= 900; ++next) {
      // The difference after 1000 flips. For example, first = 55 and next = 450 give 505 heads, so
      // |1010 - 1000| = 10, which equals the 10 from before and counts toward same.
      const Integer after = std::abs(2 * (first + next) - 1000);
      // Adding the two logarithms and taking exp gives the product of the two probabilities.
      const Double p = std::exp(logBinomial(100, first) + logBinomial(900, next));
      if (after > before) chance.larger += p;
      if (after == before) chance.same += p;
    }
  }
  return chance;
}

// The words a help text may use for a chance, and the chance they stand for.
struct ChanceInWords {
  const char* words;
  Double chance;
};
// The phrases are listed with their chances so the check below finds whichever phrase the text
// uses.
constexpr ChanceInWords kChancesInWords[] = {
    {"as likely as not", 0.5},
    {"four times in five", 0.8},
    {"three times in four", 0.75},
    {"nine times in ten", 0.9},
};

// The text must use exactly one listed phrase, and that phrase's chance must lie within 0.05 of
// the computed 0.789. "four times in five" (0.8) and "three times in four" (0.75) fall inside this
// band. "as likely as not" (0.5) and "nine times in ten" (0.9) fall outside it.
TEST_F(HelpTextTest, CoinFlipsGraphsHelpSaysHowOftenTheDifferenceGrows) {
  const DifferenceGrows chance = ChanceTheDifferenceGrows();
  // These two values are fixed here, so a change to the sum itself also fails the test, not only a
  // change to the text.
  EXPECT_NEAR(chance.larger, 0.789, 0.0005);
  EXPECT_NEAR(chance.same, 0.047, 0.0005);

  Apply({.screen = 14, .window = 4});
  const String text = Joined(ChooseHelpText());
  Integer claims = 0;
  for (const ChanceInWords& claim : kChancesInWords) {
    if (text.find(claim.words) == String::npos) continue;
    claims += 1;
    EXPECT_NEAR(claim.chance, chance.larger, 0.05) << "\"" << claim.words << "\"";
  }
  EXPECT_EQ(claims, 1) << text;
}

// The expected values fit 306 / 2 − 10 × count. Two fragments give 153 − 20 = 133, twelve give 153
// − 120 = 33, and zero gives the bare centre, 153.
TEST(HelpTextBaseline, CentresTheBlockOnItsFragmentCount) {
  EXPECT_EQ(HelpFirstBaseline(2, 306), 133);  // Mean
  EXPECT_EQ(HelpFirstBaseline(4, 306), 113);  // Median
  EXPECT_EQ(HelpFirstBaseline(5, 306), 103);  // Standard Deviation
  EXPECT_EQ(HelpFirstBaseline(12, 306), 33);  // Correlation
  EXPECT_EQ(HelpFirstBaseline(0, 306), 153);
}

// Every character 10 pixels wide: at x 50 in a 640-pixel window a line holds
// text narrower than 540 pixels, 53 characters.
Integer FixedWidth(const String& text) {
  return 10 * static_cast<Integer>(text.size());
}

// The right limit is 590 pixels. Forty-eight a's plus " bbbb" is 53 characters, or 530 pixels,
// which fits at x 50. With " bbbbb" it is 540 pixels, which is not narrower than the room, so the
// line wraps. An indented paragraph at x 65 has 525 pixels: "first48 cc" is 510 and fits, but
// adding " dddd" does not, so the continuation returns to x 50. An empty HelpText lays out to no
// lines.
TEST(HelpTextLayout, WrapsFragmentsIntoParagraphs) {
  // Forty-eight characters put each case within one character of the wrapping edge.
  const String first48 = String(48, 'a');
  struct Case {
    HelpText text;
    std::vector<WrappedLine> lines;
  } cases[] = {
      {MakeHelpText({{first48 + " bbbb"}}), {{first48 + " bbbb ", 50}}},
      {MakeHelpText({{first48 + " bbbbb"}}), {{first48 + " ", 50}, {"bbbbb ", 50}}},
      {MakeHelpText({{"end of one", "fragment"}}), {{"end of one fragment ", 50}}},
      {MakeHelpText({{"first"}, {first48 + " cc dddd"}}),
       {{"first ", 50}, {first48 + " cc ", 65}, {"dddd ", 50}}},
      {HelpText{}, {}},
  };
  // Every laid-out line keeps its trailing space, so each expected line ends in one.
  for (const Case& c : cases)
    EXPECT_EQ(LayOutHelpText(c.text, 640, FixedWidth), c.lines);
}

}  // namespace
}  // namespace quillomat
