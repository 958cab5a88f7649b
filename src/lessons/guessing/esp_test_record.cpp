// The run's record of tests and the prediction carried from one test to the
// next: a success rate far from 50% predicts a rate nearer to 50% next time
// (regression toward the mean, not the law of averages), and the next test's
// page says whether that came true and why it was expected. When the previous
// test predicted nothing, the page tests the run's whole record instead.
#include "lessons/guessing/esp_test.h"
#include "lessons/lesson_common.h"
#include "platform/format.h"
#include "screens/report.h"
#include "state/state.h"
#include "stats/distributions.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;

constexpr Integer kRecordSize = decltype(gESPScores)::kUpper;
constexpr Integer kIndent = 25;
const String kCR = "\r";

// The record with this test in it.
struct Record {
  Integer hits = 0;      // S
  Integer misses = 0;    // M
  Integer guesses = 0;   // G
  Integer previous = 0;  // the previous test's hits
};

Record readRecord() {
  Record r;
  for (Integer i = 1; i <= gESPGames; ++i)
    r.hits += gESPScores(i);
  r.guesses = gESPGames * gNumPop;
  r.misses = r.guesses - r.hits;
  r.previous = gESPScores(gESPGames - 1);
  return r;
}

// A success rate as a percentage with at least two decimals.
String percent(Integer hits, Integer guesses) {
  return Value(100.0 * static_cast<Double>(hits) / static_cast<Double>(guesses), 2);
}

// Whether the previous test's prediction came true. Equal values make it wrong.
bool predictionCameTrue(Integer kind, const Record& r) {
  const Integer earlierHits = r.hits - gWin;
  const Integer earlierGuesses = r.guesses - gNumPop;
  switch (kind) {
    case kEspMoreHits:
      return gWin > r.previous;
    case kEspFewerHits:
      return gWin < r.previous;
    case kEspHigherRate:  // gWin / gNumPop above earlierHits / earlierGuesses
      return gWin * earlierGuesses > earlierHits * gNumPop;
    case kEspLowerRate:
      return gWin * earlierGuesses < earlierHits * gNumPop;
    default:
      return false;
  }
}

// Three entries: the prediction, what came of it, and the reasoning announced.
void checkPrediction(Integer kind, const Record& r) {
  const bool right = predictionCameTrue(kind, r);
  const bool better = kind == kEspMoreHits || kind == kEspHigherRate;
  const String verdict = right ? "I was right" : "I was wrong";
  const String direction = better ? "better" : "worse";
  const Integer margin = right || kind == kEspFewerHits ? kIndent : 10;
  const String why = "Here's why I thought you would probably do " + direction + ".";
  if (kind == kEspMoreHits || kind == kEspFewerHits) {
    AddReportEntry(verdict + " last game when I predicted that you would do " + direction + " this",
                   margin);
    AddReportEntry("game.  You got " + Str(r.previous) + " coin flips right last time and " +
                   Str(gWin) + " right this time.  I");
    AddReportEntry("didn't guess blindly.  " + why);
    return;
  }
  const Integer earlierHits = r.hits - gWin;
  const Integer earlierGuesses = r.guesses - gNumPop;
  AddReportEntry(verdict + " when I predicted you would do " + direction + " than your cumulative",
                 margin);
  AddReportEntry("record this time.  You got " + Str(gWin) + " of " + Str(gNumPop) + " correct (" +
                 percent(gWin, gNumPop) + "%), compared to " + Str(earlierHits) + " of " +
                 Str(earlierGuesses));
  AddReportEntry("(" + percent(earlierHits, earlierGuesses) + "%) previously.  " + why);
}

// Why a success rate far from 50% is expected to move back toward it.
void explainRegression() {
  AddReportEntry(kCR + "If I don't believe in ESP, I interpret success rates above or below 50%",
                 kIndent);
  AddReportEntry("as luck, just as the frequency of heads in fair coin flips fluctuates around");
  AddReportEntry("50%.  If I believe you have a 0.5 probability of making a correct prediction");
  AddReportEntry("and see you call 8 of 10 flips correctly, I predict you will do worse in the");
  AddReportEntry("future; if you call 2 of 10 correctly, I predict you will do better.");

  AddReportEntry(kCR + "This reasoning should not be confused with the fallacious law of averages:",
                 kIndent);
  AddReportEntry("the erroneous belief that a recent episode of good or bad luck must be offset");
  AddReportEntry("by the opposite kind of luck.  After 8 of 10 right, I don't predict that you");
  AddReportEntry("will get only 2 of the next 10 right, to make exactly 10 of 20; I predict");
  AddReportEntry("worse because I believe your success probability is 0.5, not 0.8.");

  AddReportEntry(kCR + "A more subtle regression-toward-the-mean argument applies if some",
                 kIndent);
  AddReportEntry("people do have positive or negative ESP.  Suppose that success probabilities");
  AddReportEntry("range from 0% to 100% and that a person chosen at random gets 8 of 10 right.");
  AddReportEntry("If more people have success probabilities below 80% than above it, this");
  AddReportEntry("person is more likely to be one below 80% who was lucky than one above 80%");
  AddReportEntry("who was unlucky.  So the observed 80% tends to overstate this person's");
  AddReportEntry("success probability, and we expect this person's future success rate to be");
  AddReportEntry("somewhat lower: closer to the mean of everyone's success probabilities");
  AddReportEntry("than this one result.");
}

// The run's record and its binomial test; returns the prediction, which the
// test replaces when the record is far from chance.
Integer testRecord(Integer prediction, const Record& r) {
  AddReportEntry("In your most recent use of Quillomat, you did " + Str(gESPGames) +
                     " ESP tests.  Of " + Str(r.guesses),
                 kIndent);
  AddReportEntry("predictions, you got " + Str(r.hits) + " right and " + Str(r.misses) + " wrong.");
  if (r.hits == r.misses) {
    AppendToReportEntry("  You certainly haven't shown");
    AddReportEntry("any convincing evidence that you have ESP!");
    return prediction;
  }

  const bool fewer = r.hits < r.misses;
  gProb = binomial(fewer ? r.hits : r.misses, r.guesses, 0.5);
  AppendToReportEntry("  The binomial distribution");
  AddReportEntry("tells us that if you have a 0.5 probability of guessing correctly, the");
  AddReportEntry("probability of getting " + Str(r.hits) +
                 (fewer ? " or fewer of " : " or more of ") + Str(r.guesses) +
                 " guesses correct is " + formatProb(gProb, 3) + ".");
  if (gProb >= kEspPredictionLevel) return prediction;
  if (fewer) {
    AddReportEntry("If you think you have negative ESP, try the test again. I bet you do better.");
    return kEspHigherRate;
  }
  AddReportEntry("If you think you have ESP, try this test again. I bet you don't do as well.");
  return kEspLowerRate;
}

}  // namespace

void recordESPTest() {
  gESPGames += 1;
  AddToRecord(gESPScores, gESPGames, gWin);
  // Past the record's size the oldest test has dropped out.
  if (gESPGames > kRecordSize) gESPGames = kRecordSize;
}

Integer espRecordSection(Integer prediction) {
  AddReportEntry("LINE");
  const Record record = readRecord();
  if (gESPRemark >= kEspMoreHits && gESPRemark <= kEspLowerRate) {
    checkPrediction(gESPRemark, record);
    explainRegression();
    return prediction;
  }
  return testRecord(prediction, record);
}

}  // namespace quillomat
