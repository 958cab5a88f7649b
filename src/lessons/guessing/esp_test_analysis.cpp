// The results page of a test: the hits against chance (A), the guesses against
// the law of averages (B), a remark on guessing one side only (C), then the
// run's record (esp_test_record.cpp).
#include <algorithm>

#include "lessons/guessing/esp_test.h"
#include "platform/format.h"
#include "screens/report.h"
#include "state/state.h"
#include "stats/distributions.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;

constexpr Integer kIndent = 25;
const String kCR = "\r";

// ---- A: the hits test ------------------------------------------------------------

// Writes the hits test and returns the prediction it makes.
Integer hitsTest() {
  const Integer n = gWin + gLose;
  AddReportEntry("In " + Str(n) + " tries, you got " + Str(gWin) + " right and " + Str(gLose) +
                 " wrong.");
  if (gWin == gLose) {
    AppendToReportEntry(" You certainly showed no");
    AddReportEntry("evidence of ESP this time!");
    return kEspNoPrediction;
  }

  const bool fewer = gWin < gLose;
  gProb = binomial(fewer ? gWin : gLose, n, 0.5);
  const String p = formatProb(gProb, 3);
  AppendToReportEntry(" The binomial distribution tells");
  AddReportEntry("us that if you had a 0.5 probability of guessing correctly, the probability");
  const String got = "that you would get " + Str(gWin);
  const String of = " of " + Str(n) + " guesses correct is " + p + ".";
  if (fewer && gWin > 0)
    AddReportEntry(got + " or fewer" + of);
  else if (fewer)
    AddReportEntry(got + of + "   I'm astounded!");
  else if (gLose > 0)
    AddReportEntry(got + " or more" + of);
  else
    AddReportEntry(got + of + "  I'm astounded!");

  if (gProb >= kEspPredictionLevel) return kEspNoPrediction;
  if (fewer) {
    AddReportEntry(
        kCR + "If you think you have negative ESP, try the test again.  I bet you do better.",
        kIndent);
    return kEspMoreHits;
  }
  // A guesser without ESP gets p <= 0.05 with 15 hits or more of 20: 21700 of
  // the 2^20 equally likely runs, 0.0207, about 1 in 48.
  AddReportEntry(kCR + "Of course, even if nobody has ESP, some will get lucky; in fact, about",
                 kIndent);
  AddReportEntry("1 of 50 tries will give a p value less than or equal to 0.05.  If you");
  AddReportEntry("think you have ESP, try this test again.  I bet you don't do as well.");
  return kEspFewerHits;
}

// ---- B: the law of averages ------------------------------------------------------

// The guesses as the law-of-averages tests count them.
struct GuessCounts {
  Integer heads = 0;
  Integer tails = 0;
  Integer repeats = 0;        // guesses equal to the guess before
  Integer opportunities = 0;  // guesses that follow another guess
};

GuessCounts countGuesses() {
  GuessCounts c;
  c.heads = gRoshUser(kHeads, kHeads) + gRoshUser(kHeads, kTails) + (gRoshFirst == kHeads ? 1 : 0);
  c.tails = gRoshUser(kTails, kHeads) + gRoshUser(kTails, kTails) + (gRoshFirst == kTails ? 1 : 0);
  c.repeats = gRoshUser(kHeads, kHeads) + gRoshUser(kTails, kTails);
  c.opportunities = gMoves - 1;
  return c;
}

// The first test that fires writes the header; the others open their own
// indented paragraphs.
class LawOfAverages {
 public:
  void WriteHeader() {
    headerWritten_ = true;
    AddReportEntry("LINE");
    AddReportEntry("Your guesses seem to be influenced by the fallacious law of averages:",
                   kIndent);
    AddReportEntry("the erroneous belief that heads and tails must balance out in the long run");
    AddReportEntry("and, therefore, that a head must soon be offset by a tail, and vice versa.");
  }
  // A test's first entry: `first` continuing the header's paragraph, or `also`
  // opening a paragraph when an earlier test wrote the header.
  void Open(const String& first, const String& also) {
    if (headerWritten_) {
      AddReportEntry(kCR + also, kIndent);
      return;
    }
    WriteHeader();
    AddReportEntry(first);
  }

 private:
  bool headerWritten_ = false;
};

// B1: heads and tails balanced more evenly than fair flips usually are.
void balanceTest(LawOfAverages& page, const GuessCounts& c) {
  const Integer n = c.heads + c.tails;
  const Integer fewer = std::min(c.heads, c.tails);
  const Double q = 2.0 * binomial(fewer - 1, n, 0.5);
  if (q <= 0.5) return;
  page.WriteHeader();  // the first test of the three
  const String Q = formatProb(q, 3);
  if (c.heads == c.tails) {
    AddReportEntry("You chose exactly " + Str(c.heads) + " heads and " + Str(c.tails) +
                   " tails. The binomial distribution tells us");
    AddReportEntry("that in " + Str(n) + " flips of a fair coin, there is a " + Q +
                   " probability that the");
    AddReportEntry("number of heads and tails will not be equal.");
  } else {
    AddReportEntry("You chose " + Str(c.heads) + " heads and " + Str(c.tails) +
                   " tails. The binomial distribution tells us that");
    AddReportEntry("in " + Str(n) + " flips of a fair coin, there is a " + Q +
                   " probability that the difference");
    AddReportEntry("between the number of heads and tails will be larger than this.");
  }
}

// B2: the previous guess repeated too rarely.
void repeatsTest(LawOfAverages& page, const GuessCounts& c) {
  const Integer o = c.opportunities;
  const Integer r = c.repeats;
  if (static_cast<Double>(r) / static_cast<Double>(o) >= 0.5) return;
  const Double p = binomial(r, o, 0.5);
  if (p >= 0.25) return;
  page.Open("In ", "Also, in ");
  AppendToReportEntry(Str(o) + " opportunities to repeat your guess (heads after heads or tails");
  if (r == 0)
    AddReportEntry("after tails), you made no repeat guesses!  We can use the binomial");
  else if (r == 1)
    AddReportEntry("after tails), you only made one repeat guess!  We can use the binomial");
  else
    AddReportEntry("after tails), you only made " + Str(r) +
                   " repeat guesses.  We can use the binomial");
  AddReportEntry("distribution to test the null hypothesis that you had a 0.5 probability of");
  const String P = formatProb(p, 3);
  if (r == 0)
    AddReportEntry("repeating a guess. The probability of no repeats is " + P + ".");
  else
    AddReportEntry("repeating a guess. The probability of so few (or fewer) repeats is " + P + ".");
}

// The probability that 20 fair flips hold a run longer than `longest`.
Double longerStreakChance(Integer longest) {
  constexpr Double kChance[] = {0.999998, 0.979, 0.768, 0.458, 0.236, 0.115, 0.054, 0.025, 0.012};
  if (longest < 1) return 1.0;
  if (longest > 9) return 0.0;
  return kChance[longest - 1];
}

// B3: no streak as long as fair flips usually give.
void streakTest(LawOfAverages& page) {
  const Double e = longerStreakChance(gK);
  if (e <= 0.5) return;
  page.Open("Your", "Also, your");
  AppendToReportEntry(" longest streak of consecutive heads or tails was " + Str(gK) + gName +
                      " in a");
  // 0.999998 would print as 1.000 with three places.
  const String chance = gK == 1 ? "0.999998" : formatProb(e, 3);
  AddReportEntry("row.  In 20 flips of a fair coin, there is, in fact, a " + chance +
                 " probability");
  AddReportEntry("that a longer streak will occur.");
}

// ---- C: one side only ------------------------------------------------------------

void oneSideRemark(const GuessCounts& c) {
  if (c.heads == gNumPop)
    AddReportEntry(kCR + "Your repetitive choice of heads suggests you don't believe in ESP!",
                   kIndent);
  else if (c.tails == gNumPop)
    AddReportEntry(kCR + "Your repetitive choice of tails suggests you don't believe in ESP!",
                   kIndent);
}

}  // namespace

void ESPResults() {
  recordESPTest();
  StartReportPage();
  Integer prediction = hitsTest();

  const GuessCounts counts = countGuesses();
  LawOfAverages lawOfAverages;
  balanceTest(lawOfAverages, counts);
  repeatsTest(lawOfAverages, counts);
  streakTest(lawOfAverages);
  oneSideRemark(counts);

  if (gESPGames >= 2) prediction = espRecordSection(prediction);
  gESPRemark = prediction;
}

}  // namespace quillomat
