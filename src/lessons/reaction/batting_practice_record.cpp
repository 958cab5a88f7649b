// The run's record of scores and the prediction carried from game to game: a
// score far from the earlier games' mean predicts a score nearer to it next
// game (regression toward the mean), and the next game's "Results" step says
// whether that came true and why it was expected.
#include <algorithm>
#include <cmath>

#include "lessons/lesson_common.h"
#include "lessons/reaction/batting_practice.h"
#include "platform/format.h"
#include "screens/report.h"
#include "state/state.h"
#include "stats/descriptive.h"
#include "stats/distributions.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;

// The record keeps the last ten games' scores.
constexpr Integer kRecordSize = decltype(gBaseballScores)::kUpper;
// A score whose one-tailed p value is below this gets a prediction.
constexpr Double kPredictionLevel = 0.1;

// Values of gBaseballRemark: no prediction pending, a lower score predicted, or a higher one.
// baseballRegress reads it on the next game to choose between making a first prediction and
// checking one.
constexpr Integer kNoPrediction = 0;
constexpr Integer kPredictLower = 1;
constexpr Integer kPredictHigher = 2;

// Every page this file writes starts here; gShow set to 1 marks that the step has a page, and the
// paths with nothing to say set it back to 0.
void startPage() {
  StartReportPage();
  gShow = 1;
}

// Puts this game's score into the record, dropping the oldest after ten games.
void recordScore() {
  // The game count goes up first, so AddToRecord receives the new count together with the score in
  // gNum.
  gBaseballGames += 1;
  AddToRecord(gBaseballScores, gBaseballGames, gNum);
}

// Tests this game's score against the n earlier games in the record.
void testScore(Integer n) {
  // Integer sums suffice because scores are whole numbers; WholeNumberSD works from the sum, the
  // sum of squares and the count. For earlier scores 10, 12, 14 and 16, sum is 52, squares is 696
  // and the mean is 13.
  Integer sum = 0;
  Integer squares = 0;
  for (Integer i = 1; i <= n; ++i) {
    sum += gBaseballScores(i);
    squares += gBaseballScores(i) * gBaseballScores(i);
  }
  gUserMean = static_cast<Double>(sum) / static_cast<Double>(n);
  gUserSD = WholeNumberSD(sum, squares, n);
  // Earlier scores all equal: any other score stands out.
  gProb = 0.001;
  if (gUserSD > 0.0) {
    // The score's distance from the mean, scaled by sqrt(n) / SD: with mean 13, an SD of 2 and n =
    // 4, a score of 18 gives t = 5 × 2 / 2 = 5.
    const Double t = std::abs(static_cast<Double>(gNum) - gUserMean) *
                     std::sqrt(static_cast<Double>(n)) / gUserSD;
    // tDistribution takes t squared and n - 1 degrees of freedom, so n must be at least 2. A score
    // exactly at the mean gets 0.5, which never reaches the prediction level.
    gProb = t * t > 0.0 ? tDistribution(t * t, static_cast<Double>(n - 1)) : 0.5;
  }
}

// After a game with no prediction pending: a short page when this score makes one.
void firstPrediction() {
  const Double score = static_cast<Double>(gNum);
  // Both the level and the side must hold. A score equal to the mean falls to the last branch and
  // gets no page, even when all earlier scores are equal and gProb is 0.001.
  if (gProb < kPredictionLevel && score > gUserMean) {
    startPage();
    gBaseballRemark = kPredictLower;
    AddReportEntry("I'm impressed!  But I'll bet you do not score as many points on your next");
    AddReportEntry("game.  Click the Another button and let's see if you can prove me wrong.");
  } else if (gProb < kPredictionLevel && score < gUserMean) {
    startPage();
    gBaseballRemark = kPredictHigher;
    AddReportEntry("Ouch!  But I'll bet you score more points on your next game.  Click the");
    AddReportEntry("Another button and see if I'm right (no fair trying to do poorly...).");
  } else {
    gShow = 0;
  }
}

// Whether the pending prediction came true, and the reasoning behind it.
void checkPrediction(Integer previous) {
  // Any remark other than kPredictLower is read as a predicted increase.
  const Integer predicted = gBaseballRemark;
  const bool lower = predicted == kPredictLower;
  const Integer score = gNum;
  const String why = lower ? "Here's why I thought your score would probably decrease."
                           : "Here's why I thought your score would probably increase.";
  // previous is last game's score, the one the prediction was made from; score is this game's.
  if ((lower && score < previous) || (!lower && score > previous)) {
    AddReportEntry("I was right.You scored " + Str(previous) + " points last game and " +
                   Str(score) + " points this time.  I");
    AddReportEntry("didn't just guess.  " + why);
  } else if (score == previous) {
    AddReportEntry("Coincidentally, you scored " + Str(score) +
                   " points in this game and the one before--an");
    AddReportEntry("unlikely outcome.  " + why);
  } else if (lower) {
    AddReportEntry("I was wrong.You scored " + Str(previous) + " points last game and " +
                   Str(score) + " points this time.  Does");
    AddReportEntry("practice pay off?  " + why);
  } else {
    AddReportEntry("I was wrong.You scored " + Str(previous) + " points last game and " +
                   Str(score) + " points this time.  Did");
    AddReportEntry("you try your best?  " + why);
  }

  // The last game was tested against one game fewer than are now recorded. With 5 games played it
  // saw games 1 to 3, so 3; from 12 games on the record is full and the count is 9.
  const Integer before = std::min<Integer>(gBaseballGames - 2, 9);
  AddReportEntry("\rDuring the " + Str(before) +
                     " games preceding the last one, your scores averaged " +
                     Value(gBaseballMean, 2) + ",",
                 25);
  const String side = lower ? "above" : "below";
  // gBaseballMean and gBaseballSD still hold the figures saved when the last game was tested,
  // because baseballRegress overwrites them only after this page is written. z is computed only
  // when that SD is positive.
  if (gBaseballSD > 0.0) {
    const Double z = std::abs(static_cast<Double>(previous) - gBaseballMean) / gBaseballSD;
    AddReportEntry("with a standard deviation of " + Value(gBaseballSD, 2) + ".  Your " +
                   Str(previous) + " was " + Value(z, 2) + " standard deviations");
    AddReportEntry(side + " this mean.  I thought that your average over several games would be");
    AddReportEntry("a better indicator of your ability than was your score in a single game.");
  } else {
    AddReportEntry("with a standard deviation of " + Value(gBaseballSD, 2) + ".  Your " +
                   Str(previous) + " was " + side + " this");
    AddReportEntry("remarkably consistent score, which I thought would be a better indicator");
    AddReportEntry("of your ability than was your score in a single game.");
  }
  AddReportEntry("LINE");

  AddReportEntry("This reasoning should not be confused with the fallacious law of averages:", 25);
  AddReportEntry("the erroneous belief that a recent episode of good or bad luck must now be");
  AddReportEntry("offset by the opposite kind of luck.  My prediction was not that your " +
                 String(lower ? "above-" : "below-"));
  AddReportEntry("average score would be followed by one " + String(lower ? "below" : "above") +
                 " average, but rather by one");
  AddReportEntry("closer to average, since this is a more reliable estimate of your ability.");
  AddReportEntry("LINE");

  AddReportEntry("A more subtle argument applies if the mean is for a group of people that", 25);
  AddReportEntry("we have no reason to believe are more or less able than you.  If you score");
  AddReportEntry("above the group's mean, your score is probably above your own mean too,");
  AddReportEntry("since good luck is then more likely than bad luck to have helped you.  Your");
  AddReportEntry("next score is therefore likely to fall back, regressing toward the group's");
  AddReportEntry("mean.  In the same way, a score below the mean of a group of equally able");
  AddReportEntry("people is probably below your own mean too, and your next score is likely");
  AddReportEntry("to rise toward the group's mean.");
  AddReportEntry("LINE");
}

// The prediction for the next game, closing the check page; n earlier games.
void nextPrediction(Integer n) {
  const Double score = static_cast<Double>(gNum);
  AddReportEntry("Including last game's score, you averaged " + Value(gUserMean, 2) +
                     " during the preceding " + Str(n),
                 25);
  // The pending prediction is cleared first, so every path below that does not predict leaves
  // kNoPrediction for the next game.
  gBaseballRemark = kNoPrediction;
  if (gUserSD > 0.0) {
    // gUserMean and gUserSD are this game's figures from testScore, over n earlier games that
    // include last game.
    const Double z = std::abs(score - gUserMean) / gUserSD;
    AddReportEntry("games, with a standard deviation of " + Value(gUserSD, 2) + ".  Your " +
                   Str(gNum) + " score is " + Value(z, 2) + " standard");
    // Checked before the level, although a score at the mean already has gProb 0.5.
    if (score == gUserMean) {
      AddReportEntry("deviations from this mean.  I won't predict your score next game.");
    } else if (gProb < kPredictionLevel && score > gUserMean) {
      AddReportEntry("deviations above this mean.  I predict a lower score next game.");
      gBaseballRemark = kPredictLower;
    } else if (gProb < kPredictionLevel) {
      AddReportEntry("deviations below this mean.  I predict a higher score next game.");
      gBaseballRemark = kPredictHigher;
    } else if (score > gUserMean) {
      AddReportEntry("deviations above this mean; this is too close for a confident prediction.");
    } else {
      AddReportEntry("deviations below this mean; this is too close for a confident prediction.");
    }
    return;
  }
  // With an SD of 0, testScore set gProb to 0.001, so any score off the mean predicts, as the
  // branches below do.
  AddReportEntry("games, with an extraordinary standard deviation of 0.  Your " + Str(gNum) +
                 " score");
  if (score > gUserMean) {
    AddReportEntry("is above this mean.  I predict a lower score next game.");
    gBaseballRemark = kPredictLower;
  } else if (score < gUserMean) {
    AddReportEntry("is below this mean.  I predict a higher score next game.");
    gBaseballRemark = kPredictHigher;
  } else {
    AddReportEntry("is once again equal to this mean.  I won't predict your score next game.");
  }
}

}  // namespace

void baseballRegress() {
  recordScore();
  // This game's score is at cell min(games, 10), the earlier games before it.
  const Integer current = std::min(gBaseballGames, kRecordSize);
  const Integer earlier = current - 1;
  // Three games are needed so that the test has two earlier scores and one degree of freedom.
  if (gBaseballGames >= 3) testScore(earlier);

  // With too few games there is no page, and any stale prediction is cleared.
  if (gBaseballGames < 3) {
    gShow = 0;
    gBaseballRemark = kNoPrediction;
  } else if (gBaseballRemark == kNoPrediction) {
    firstPrediction();
  } else {
    startPage();
    // Cell earlier holds last game's score, the one just before this game's.
    checkPrediction(gBaseballScores(earlier));
    nextPrediction(earlier);
  }
  // Saved after the check, so that the next game's checkPrediction describes the mean and SD this
  // game's score was tested against.
  gBaseballMean = gUserMean;
  gBaseballSD = gUserSD;
}

}  // namespace quillomat
