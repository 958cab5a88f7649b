#include <cmath>

#include "lessons/guessing/roshambo.h"
#include "platform/format.h"
#include "platform/math.h"
#include "screens/report.h"
#include "state/state.h"
#include "stats/distributions.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;

// A test finds a pattern below this probability; the patterns are looked for
// only when the score's probability fell below kGateLevel.
constexpr Double kPatternLevel = 0.1;
constexpr Double kGateLevel = 0.25;

// A paragraph after the first opens on a new, indented line.
void addParagraph(const String& text) {
  AddReportEntry("\r" + text, 25);
}

String prob(Double p) {
  return formatProb(p, 4);
}

// The match's own record, as whole numbers.
struct Match {
  Integer wins = gWin;
  Integer losses = gLose;
  Integer halfWins = gWinLast50;
  Integer halfLosses = platform::Round(gLoseLast50);
  Integer chances = gMoves - 1;  // games that followed another
};

// The score of the whole match and its binomial test; returns the test's
// probability, 0 when the score is level.
Double writeMatchScore(const Match& match) {
  const Integer decisive = match.wins + match.losses;
  AddReportEntry("You won " + Str(match.wins) + ", the computer won " + Str(match.losses) +
                 ", and there were " + Str(gNumPop - decisive) + " draws.");
  if (match.wins == match.losses) {
    AppendToReportEntry(" You were");
    AddReportEntry("certainly evenly matched this time!");
    return 0.0;
  }
  const bool lost = match.wins < match.losses;
  // The chance of this few wins, or of this many.
  const Double p = binomial(lost ? match.wins : match.losses, decisive, 0.5);
  AppendToReportEntry(" The binomial");
  AddReportEntry("distribution tells us that if you and the computer are equally likely to win");
  AddReportEntry("a game, the probability you will win " + Str(match.wins) +
                 (lost ? " or fewer of " : " or more of ") + Str(decisive) + " games is " +
                 prob(p) + ".");
  return p;
}

// The score of games 51 to 100 and its binomial test; returns the test's
// probability, 0 when that score is level.
Double writeSecondHalf(const Match& match) {
  const Integer decisive = match.halfWins + match.halfLosses;
  addParagraph("Were you able to figure out the computer's strategy, or vice versa?");
  AddReportEntry("During the second half of the match, you won " + Str(match.halfWins) +
                 " games, the computer won");
  AddReportEntry(Str(match.halfLosses) + ", and there were " + Str(50 - decisive) + " draws.");
  if (match.halfWins == match.halfLosses) return 0.0;
  const bool lost = match.halfWins < match.halfLosses;
  const Double p = binomial(lost ? match.halfWins : match.halfLosses, decisive, 0.5);
  AppendToReportEntry(" If you and the computer are evenly matched,");
  AddReportEntry("the probability that you will win " + Str(match.halfWins) +
                 (lost ? " or fewer of " : " or more of ") + Str(decisive) + " games is " +
                 prob(p) + ".");
  return p;
}

// How often the user played each move.
struct MoveCounts {
  Integer of[4] = {0, 0, 0, 0};  // by move 1 to 3
  Integer total() const { return of[kRock] + of[kScissors] + of[kPaper]; }
};

MoveCounts moveCounts() {
  MoveCounts counts;
  for (Integer move = 1; move <= 3; ++move) {
    counts.of[move] =
        (gRoshFirst == move ? 1 : 0) + gRoshUser(move, 1) + gRoshUser(move, 2) + gRoshUser(move, 3);
  }
  return counts;
}

// A chi-square test of equal chances for the three moves; writes its
// paragraph and returns true when the counts are unlikely under it.
bool writeMoveCountTest() {
  const MoveCounts counts = moveCounts();
  if (counts.total() < 15) return false;
  const Double expected = static_cast<Double>(counts.total()) / 3.0;
  Double chiSquare = 0.0;
  for (Integer move = 1; move <= 3; ++move)
    chiSquare += std::pow(counts.of[move] - expected, 2) / expected;
  const Double p = chiSquareDistribution(chiSquare, 2);
  if (!(p < kPatternLevel)) return false;

  // The move whose count lies farthest from the expected one; the first wins a tie.
  Integer named = kRock;
  for (Integer move = kScissors; move <= kPaper; ++move) {
    if (std::abs(counts.of[move] - expected) > std::abs(counts.of[named] - expected)) named = move;
  }
  const char* names[] = {"", "rock", "scissors", "paper"};
  const String ending =
      counts.of[named] >= expected ? " a large number of times." : " relatively few times.";

  addParagraph("The computer took advantage of patterns in your play.  For example, you");
  AddReportEntry(String("played ") + names[named] + ending + " Here is a chi-square test of the");
  AddReportEntry("null hypothesis that you are equally likely to play rock, scissors, or paper.");
  AddReportEntry("In 100 plays, the expected number for each is (1/3)100 = 33.3; however, you");
  AddReportEntry("played " + Str(counts.of[kRock]) + " rock; " + Str(counts.of[kScissors]) +
                 " scissors; and " + Str(counts.of[kPaper]) + " paper." +
                 " The chi-square value is " + Value(chiSquare, 2) + ".");
  AddReportEntry("With 2 degrees of freedom, the probability of a value this large is " + prob(p) +
                 ".");
  return true;
}

// A binomial test of `repeats` in `chances` against a 1/3 chance of repeating:
// the lower tail when the share is at most 1/3, else the upper.
struct RepeatTest {
  bool few = false;
  Double p = 1.0;
};

RepeatTest testRepeats(Integer repeats, Integer chances) {
  RepeatTest test;
  test.few = 3 * repeats <= chances;
  test.p = test.few ? binomial(repeats, chances, 1.0 / 3.0)
                    : binomial(chances - repeats, chances, 2.0 / 3.0);
  return test;
}

// The user's repeats of his own previous move.
bool writeOwnRepeatTest(const Match& match) {
  const Integer repeats = gRoshUser(1, 1) + gRoshUser(2, 2) + gRoshUser(3, 3);
  const RepeatTest test = testRepeats(repeats, match.chances);
  if (!(test.p < kPatternLevel)) return false;
  addParagraph("The computer took advantage of patterns in your play. For example, you");
  AddReportEntry(String(test.few ? "seldom repeated your moves" : "tended to repeat your moves") +
                 " (like rock after rock). We can use the binomial");
  AddReportEntry("distribution to test the null hypothesis that you had a 1/3 probability of");
  if (test.few) {
    AddReportEntry("repeating a move. In 99 opportunities to repeat a move, you only repeated");
    AddReportEntry(Str(repeats) + ". The probability of this few (or fewer) repeats is " +
                   prob(test.p) + ".");
  } else {
    AddReportEntry("repeating a move. In 99 opportunities to repeat a move, you repeated " +
                   Str(repeats) + ".");
    AddReportEntry("The probability of this many (or more) repeats is " + prob(test.p) + ".");
  }
  return true;
}

// The user's repeats of the computer's previous move.
void writeCopiedMoveTest(const Match& match) {
  const Integer repeats = gRoshComp(1, 1) + gRoshComp(2, 2) + gRoshComp(3, 3);
  const RepeatTest test = testRepeats(repeats, match.chances);
  if (!(test.p < kPatternLevel)) return;
  addParagraph("The computer took advantage of patterns in your play. For example, you");
  AddReportEntry(String(test.few ? "seldom repeated the computer's moves"
                                 : "tended to repeat the computer's moves") +
                 " (like rock after rock). We can use");
  AddReportEntry("the binomial distribution to test the null hypothesis that you had a 1/3");
  AddReportEntry("probability of repeating a computer move. In 99 opportunities to repeat, you");
  if (test.few) {
    AddReportEntry("only repeated " + Str(repeats) +
                   ". The probability of this few (or fewer) repeats is " + prob(test.p) + ".");
  } else {
    AddReportEntry("repeated " + Str(repeats) +
                   ". The probability of this many (or more) repeats is " + prob(test.p) + ".");
  }
}

}  // namespace

void RoshamboResults() {
  StartReportPage();
  const Match match;
  const Double matchP = writeMatchScore(match);
  const Double halfP = writeSecondHalf(match);

  // After a lost match, when the score of the match or of its second half is
  // unlikely between equals (a level second half is not tested and lets it
  // through), at most one pattern that the computer could exploit: the first
  // test that finds one.
  const bool lost = match.wins < match.losses;
  if (!lost || !(matchP < kGateLevel || halfP < kGateLevel)) return;
  if (writeMoveCountTest()) return;
  if (writeOwnRepeatTest(match)) return;
  writeCopiedMoveTest(match);
}

}  // namespace quillomat
