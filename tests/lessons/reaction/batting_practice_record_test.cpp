// The run's record of Batting Practice scores and the prediction carried from
// one game's "Results" step to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/reaction/batting_practice.h"
#include "state/state.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

// Each helper call stands for one finished game: the score goes in through gNum, and
// baseballRegress adds it to the record and, from the third game on, may write a prediction page.
// Page reads back whatever entries that call wrote.
class ScoreRecord : public testing::LessonStateTest {
 protected:
  // The "Results" step of a game with this score, as far as the record goes.
  static void Finish(Integer score) {
    gNum = score;
    baseballRegress();
  }
  static void FinishAll(const std::vector<Integer>& scores) {
    for (Integer score : scores)
      Finish(score);
  }
  // The same entries are also reached directly as gMsg1(i) for i from 1, with gNumEF1 as their
  // count. So page[i - 1] is entry i.
  static std::vector<String> Page() { return testing::ReportEntries(); }
};

// These are the second sentence of entry 2 on a check page, with kDecrease after a "lower"
// prediction and kIncrease after a "higher" one.
const char kDecrease[] = "Here's why I thought your score would probably decrease.";
const char kIncrease[] = "Here's why I thought your score would probably increase.";

TEST_F(ScoreRecord, NoPredictionInTheFirstTwoGames) {
  // A leftover "higher" prediction is planted, so the zeros checked below show that each of the
  // first two games clears it rather than just leaving it at zero.
  gBaseballRemark = 2;  // whatever a test before left
  for (Integer score : {40, 95}) {
    Finish(score);
    EXPECT_EQ(gShow, 0);
    EXPECT_EQ(gBaseballRemark, 0);
  }
  // The record is 1-based, with the oldest game in slot 1.
  EXPECT_EQ(gBaseballGames, 2);
  EXPECT_EQ(gBaseballScores(1), 40);
  EXPECT_EQ(gBaseballScores(2), 95);
}

TEST_F(ScoreRecord, AnUnusuallyHighThirdGamePredictsALowerScore) {
  FinishAll({40, 50, 80});
  // The mean and SD cover only the two games before the third: mean (40 + 50) / 2 = 45, and sample
  // SD √((25 + 25) / 1) = 7.0711. The 80 lies 35 above the mean, which is 35 / (7.0711 / √2) = 7
  // on the t scale.
  EXPECT_EQ(gUserMean, 45.0);
  EXPECT_NEAR(gUserSD, 7.0711, 1e-4);
  // t = 7 with one degree of freedom.
  EXPECT_NEAR(gProb, 0.0452, 1e-4);
  // Remark 1 records a pending "lower" prediction, and 2 a "higher" one. gShow 1 marks that a page
  // was written.
  EXPECT_EQ(gBaseballRemark, 1);
  EXPECT_EQ(gShow, 1);
  EXPECT_EQ(Page(),
            (std::vector<String>{
                "I'm impressed!  But I'll bet you do not score as many points on your next",
                "game.  Click the Another button and let's see if you can prove me wrong."}));
  // Unindented entries sit at left margin 10. Indented entries sit at 25, as the check-page test
  // shows.
  EXPECT_EQ(gLeft1(1), 10);
  EXPECT_EQ(gLeft1(2), 10);
  // The earlier mean is kept so that the next game can quote it on its check page.
  EXPECT_EQ(gBaseballMean, 45.0);
}

TEST_F(ScoreRecord, AnUnusuallyLowThirdGamePredictsAHigherScore) {
  FinishAll({60, 62, 20});
  EXPECT_EQ(gBaseballRemark, 2);
  EXPECT_EQ(Page(), (std::vector<String>{
                        "Ouch!  But I'll bet you score more points on your next game.  Click the",
                        "Another button and see if I'm right (no fair trying to do poorly...)."}));
}

TEST_F(ScoreRecord, AScoreAtTheMeanPredictsNothing) {
  // A sentinel count: any page written by these games would overwrite it.
  gNumEF1 = 7;
  FinishAll({60, 62, 61});
  // A score equal to the earlier mean gets probability 0.5 and no prediction.
  EXPECT_EQ(gProb, 0.5);
  EXPECT_EQ(gShow, 0);
  EXPECT_EQ(gBaseballRemark, 0);
  EXPECT_EQ(gNumEF1, 7) << "no page written";

  // Earlier scores all equal and this one too: nothing stands out.
  ResetLessonState();
  FinishAll({61, 61, 61});
  // With zero deviation and a score equal to the mean, the probability is still 0.001, but no
  // prediction is made because nothing stands out.
  EXPECT_EQ(gProb, 0.001);
  EXPECT_EQ(gShow, 0);
  EXPECT_EQ(gBaseballRemark, 0);
}

TEST_F(ScoreRecord, EqualEarlierScoresMakeAnyOtherScoreStandOut) {
  FinishAll({50, 50, 70});
  // The earlier 50 and 50 have zero deviation. So 70 gets the floor probability 0.001, and with it
  // a "lower" prediction.
  EXPECT_EQ(gUserSD, 0.0);
  EXPECT_EQ(gProb, 0.001);
  EXPECT_EQ(gBaseballRemark, 1);

  // The next game checks the prediction with the zero-deviation texts.
  Finish(60);
  // Every check page is 25 entries long.
  ASSERT_EQ(gNumEF1, 25);
  const std::vector<String> page = Page();
  EXPECT_EQ(page[0], "I was right.You scored 70 points last game and 60 points this time.  I");
  EXPECT_EQ(page[1], String("didn't just guess.  ") + kDecrease);
  // This entry opens with a carriage return and is indented, as are the entries just after each
  // "LINE" separator (entries 8, 14 and 23).
  EXPECT_EQ(page[2], "\rDuring the 2 games preceding the last one, your scores averaged 50.00,");
  // A zero SD is printed with ten decimals. This zero-deviation variant speaks of a "remarkably
  // consistent score".
  EXPECT_EQ(page[3], "with a standard deviation of 0.0000000000.  Your 70 was above this");
  EXPECT_EQ(page[4], "remarkably consistent score, which I thought would be a better indicator");
  EXPECT_EQ(page[5], "of your ability than was your score in a single game.");
  EXPECT_EQ(page[6], "LINE");
  EXPECT_EQ(page[7], "This reasoning should not be confused with the fallacious law of averages:");
  EXPECT_EQ(page[9],
            "offset by the opposite kind of luck.  My prediction was not that your above-");
  EXPECT_EQ(page[10], "average score would be followed by one below average, but rather by one");
  EXPECT_EQ(page[12], "LINE");
  EXPECT_EQ(page[13], "A more subtle argument applies if the mean is for a group of people that");
  EXPECT_EQ(page[14].rfind("we have no reason to believe are more or less able than you.", 0), 0u);
  EXPECT_EQ(page[21], "LINE");
  // 50, 50 and 70: mean 56.67, SD 11.55; 60 is 0.29 SD above, t 0.5 on 2 df.
  EXPECT_EQ(page[22], "Including last game's score, you averaged 56.67 during the preceding 3");
  EXPECT_EQ(page[23], "games, with a standard deviation of 11.55.  Your 60 score is 0.29 standard");
  EXPECT_EQ(page[24], "deviations above this mean; this is too close for a confident prediction.");
  // At 0.29 SD the new score is too close to call, so no prediction is pending for the next game.
  EXPECT_EQ(gBaseballRemark, 0);
  // The indented entries are 3 and the three that directly follow the LINE entries 7, 13 and 22.
  // Entry numbers here are 1-based, like gMsg1.
  for (Integer i = 1; i <= 25; ++i) {
    const bool indented = i == 3 || i == 8 || i == 14 || i == 23;
    EXPECT_EQ(gLeft1(i), indented ? 25 : 10) << "entry " << i;
  }

  // A game after a check that predicted nothing: no page, no "More".
  Finish(57);
  // The game before made no prediction, so this game writes no page.
  EXPECT_EQ(gShow, 0);
}

// Each entryN field is entry N of the check page, compared against page[N - 1].
struct VerdictCase {
  const char* name;
  std::vector<Integer> scores;  // the last makes the prediction, then one more game
  Integer last;
  String entry1, entry2, entry5, entry10, entry11;
};

class PredictionVerdict : public ScoreRecord, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(PredictionVerdict, SaysWhetherThePredictionCameTrue) {
  const VerdictCase c = GetParam();
  FinishAll(c.scores);
  // This guards that the scores did leave a prediction pending; without one the next game writes
  // no check page to inspect.
  ASSERT_NE(gBaseballRemark, 0);
  Finish(c.last);
  const std::vector<String> page = Page();
  ASSERT_EQ(page.size(), 25u);
  EXPECT_EQ(page[0], c.entry1);
  EXPECT_EQ(page[1], c.entry2);
  EXPECT_EQ(page[4], c.entry5);
  EXPECT_EQ(page[9], c.entry10);
  EXPECT_EQ(page[10], c.entry11);
}

// The "above" and "below" variants follow the side of the earlier mean that the predicting score
// fell on. 80 was above 45, and 20 was below 61.
const char kAboveEntry5[] =
    "above this mean.  I thought that your average over several games would be";
const char kBelowEntry5[] =
    "below this mean.  I thought that your average over several games would be";
const char kAboveEntry10[] =
    "offset by the opposite kind of luck.  My prediction was not that your above-";
const char kBelowEntry10[] =
    "offset by the opposite kind of luck.  My prediction was not that your below-";
const char kAboveEntry11[] =
    "average score would be followed by one below average, but rather by one";
const char kBelowEntry11[] =
    "average score would be followed by one above average, but rather by one";

// This covers each direction with the verdict right, wrong or the same score. A repeat score gives
// "Coincidentally" whichever way was predicted. The lambda names each case for gtest.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, PredictionVerdict,
    ::testing::Values(
        VerdictCase{"LowerCameTrue",
                    {40, 50, 80},
                    66,
                    "I was right.You scored 80 points last game and 66 points this time.  I",
                    String("didn't just guess.  ") + kDecrease,
                    kAboveEntry5,
                    kAboveEntry10,
                    kAboveEntry11},
        VerdictCase{"LowerWasWrong",
                    {40, 50, 80},
                    90,
                    "I was wrong.You scored 80 points last game and 90 points this time.  Does",
                    String("practice pay off?  ") + kDecrease,
                    kAboveEntry5,
                    kAboveEntry10,
                    kAboveEntry11},
        VerdictCase{"LowerSameScore",
                    {40, 50, 80},
                    80,
                    "Coincidentally, you scored 80 points in this game and the one before--an",
                    String("unlikely outcome.  ") + kDecrease,
                    kAboveEntry5,
                    kAboveEntry10,
                    kAboveEntry11},
        VerdictCase{"HigherCameTrue",
                    {60, 62, 20},
                    45,
                    "I was right.You scored 20 points last game and 45 points this time.  I",
                    String("didn't just guess.  ") + kIncrease,
                    kBelowEntry5,
                    kBelowEntry10,
                    kBelowEntry11},
        VerdictCase{"HigherWasWrong",
                    {60, 62, 20},
                    15,
                    "I was wrong.You scored 20 points last game and 15 points this time.  Did",
                    String("you try your best?  ") + kIncrease,
                    kBelowEntry5,
                    kBelowEntry10,
                    kBelowEntry11},
        VerdictCase{"HigherSameScore",
                    {60, 62, 20},
                    20,
                    "Coincidentally, you scored 20 points in this game and the one before--an",
                    String("unlikely outcome.  ") + kIncrease,
                    kBelowEntry5,
                    kBelowEntry10,
                    kBelowEntry11}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// The fourth 80 repeats the third, so the check reports a coincidence. It then predicts afresh
// from 40, 50 and 80, where (80 − 56.67) / 20.82 = 1.12 SD.
TEST_F(ScoreRecord, ASameScoreCheckQuotesTheDeviationAndPredictsAgain) {
  FinishAll({40, 50, 80, 80});
  const std::vector<String> page = Page();
  EXPECT_EQ(page[2], "\rDuring the 2 games preceding the last one, your scores averaged 45.00,");
  // This quotes the earlier stand-out: (80 − 45) / 7.07 = 4.95 SD.
  EXPECT_EQ(page[3], "with a standard deviation of 7.07.  Your 80 was 4.95 standard deviations");
  // 40, 50 and 80: mean 56.67, SD 20.82; t = 1.94 on 2 df, p 0.096.
  EXPECT_EQ(page[22], "Including last game's score, you averaged 56.67 during the preceding 3");
  EXPECT_EQ(page[23], "games, with a standard deviation of 20.82.  Your 80 score is 1.12 standard");
  EXPECT_EQ(page[24], "deviations above this mean.  I predict a lower score next game.");
  EXPECT_EQ(gBaseballRemark, 1);
}

TEST_F(ScoreRecord, NewPredictionsOnACheckPage) {
  struct Case {
    std::vector<Integer> scores;
    const char* entry25;
    Integer remark;
  };
  const Case cases[] = {
      // 60, 62, 20: 15 is well below their mean (47.33, SD 23.69), t 2.36 on 2 df.
      {{60, 62, 20, 15}, "deviations below this mean.  I predict a higher score next game.", 2},
      {{60, 62, 20, 40},
       "deviations below this mean; this is too close for a confident prediction.",
       0},
      // 40, 50 and 90 average 60 exactly.
      {{40, 50, 90, 60}, "deviations from this mean.  I won't predict your score next game.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry25);
    // Each case starts from an empty record, so earlier cases cannot leak scores or a pending
    // remark.
    ResetLessonState();
    FinishAll(c.scores);
    ASSERT_EQ(gNumEF1, 25);
    EXPECT_EQ(gMsg1(25), c.entry25);
    EXPECT_EQ(gBaseballRemark, c.remark);
  }
}

TEST_F(ScoreRecord, ZeroDeviationPredictionsOnACheckPage) {
  // Nine equal earlier scores with a prediction pending, set up by hand: play
  // never gets here, as the game that predicted stood out from the ones before.
  gBaseballGames = 10;
  for (Integer i = 1; i <= 10; ++i)
    gBaseballScores(i) = 50;
  gBaseballRemark = 2;
  // These are the pending prediction's stored mean and SD. The zero-deviation text in entry 24
  // comes from the nine equal 50s instead.
  gBaseballMean = 51.0;
  gBaseballSD = 2.0;
  const struct {
    Integer score;
    const char* entry25;
    Integer remark;
  } cases[] = {
      {50, "is once again equal to this mean.  I won't predict your score next game.", 0},
      {58, "is above this mean.  I predict a lower score next game.", 1},
      {41, "is below this mean.  I predict a higher score next game.", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    // Finish on game 11 shifts the record and overwrites slot 10. So the slot, the count and the
    // remark are restored before each case, which then starts from the same ten-game record.
    gBaseballScores(10) = 50;
    gBaseballRemark = 2;
    gBaseballGames = 10;
    Finish(c.score);
    ASSERT_EQ(gNumEF1, 25);
    // Although the count becomes 11, the check averages only the nine scores before the latest
    // one.
    EXPECT_EQ(gMsg1(23), "Including last game's score, you averaged 50.00 during the preceding 9");
    EXPECT_EQ(gMsg1(24), "games, with an extraordinary standard deviation of 0.  Your " +
                             std::to_string(c.score) + " score");
    EXPECT_EQ(gMsg1(25), c.entry25);
    EXPECT_EQ(gBaseballRemark, c.remark);
  }
}

TEST_F(ScoreRecord, FromTheEleventhGameTheRecordKeepsTheTenNewest) {
  // 50, 60 and seven of 55 predict nothing; 90 in game 10 predicts a lower score.
  FinishAll({50, 60, 55, 55, 55, 55, 55, 55, 55});
  EXPECT_EQ(gShow, 0);
  Finish(90);
  ASSERT_EQ(gBaseballRemark, 1);
  Finish(70);
  // The count goes on to 11, but the record holds only ten. Game 1's 50 is dropped, everything
  // moves down one slot, and the new game lands in slot 10.
  EXPECT_EQ(gBaseballGames, 11);
  EXPECT_EQ(gBaseballScores(1), 60);
  EXPECT_EQ(gBaseballScores(9), 90);
  EXPECT_EQ(gBaseballScores(10), 70);
  EXPECT_EQ(gMsg1(1), "I was right.You scored 90 points last game and 70 points this time.  I");
  // The quoted stand-out still uses games 1 to 9: (50 + 60 + 7 × 55) / 9 = 55.00. This holds even
  // though game 1 has left the record.
  EXPECT_EQ(gMsg1(3), "\rDuring the 9 games preceding the last one, your scores averaged 55.00,");
  EXPECT_EQ(gMsg1(4), "with a standard deviation of 2.50.  Your 90 was 14.00 standard deviations");
  // The new mean covers games 2 to 10: (60 + 7 × 55 + 90) / 9 = 535 / 9 = 59.44.
  EXPECT_EQ(gMsg1(23), "Including last game's score, you averaged 59.44 during the preceding 9");

  // Game 12 reads the nine before it from the shifted record.
  Finish(60);
  EXPECT_EQ(gBaseballGames, 12);
  EXPECT_EQ(gBaseballScores(1), 55);
  EXPECT_EQ(gBaseballScores(10), 60);
  // Game 12's nine earlier games are slots 1 to 9 after the second shift: seven 55s, then 90 and
  // 70.
  EXPECT_EQ(gUserMean, (55.0 * 7 + 90 + 70) / 9.0);
}

}  // namespace
}  // namespace quillomat
