// The run's record of ESP tests and the prediction carried from one test to the
// next, played through the window test after test.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "esp_test_support.h"

namespace quillomat {
namespace {

// Plain guesses give no law-of-averages section, so the page's only "LINE"
// opens the record section.
using testing::kPlainGuesses;

// Checks the record kept across ESP tests in one run: gESPGames counts finished tests, gESPScores
// holds their hits, and gESPRemark holds the prediction a finished test leaves for the next one.
// PlayTests plays whole tests with kPlainGuesses, and RecordSection and RecordMargin read the
// results page from its "LINE" entry, where the record paragraph or the check of the previous
// prediction is written. A prediction is checked only on the next finished test's page, and an
// abandoned test or another lesson in between leaves record and prediction alone. The record keeps
// the latest fifty tests, and the last test pushes every possible page through the report layout.
class ESPRecord : public testing::ESPTest {
 protected:
  // Each value is the hit count of one full test. Tests are played in order, so each sees the
  // record and prediction left by the one before.
  void PlayTests(const std::vector<Integer>& hits) {
    for (Integer h : hits)
      PlayTest(kPlainGuesses, h);
  }
  // The entries from the record section's "LINE" on, with their margins; empty
  // when the page has none.
  static std::vector<String> RecordSection() {
    // Without a "LINE" entry, find returns end and the range is empty.
    const std::vector<String> page = Entries();
    const auto line = std::find(page.begin(), page.end(), "LINE");
    return {line, page.end()};
  }
  // gLeft1 numbers entries from 1. If "LINE" is at page index 6 it is entry 7, and the k-th entry
  // after it is gLeft1(7 + k). The page must contain "LINE".
  static Integer RecordMargin(std::size_t k) {
    const std::vector<String> page = Entries();
    const auto line = std::find(page.begin(), page.end(), "LINE");
    return gLeft1(static_cast<Integer>(line - page.begin()) + 1 + static_cast<Integer>(k));
  }
};

TEST_F(ESPRecord, TheFirstTestOfTheRunHasNoRecordSection) {
  // A single test has no earlier result to sum or check, yet its 5 hits already leave a prediction
  // of more hits.
  PlayTests({5});
  EXPECT_EQ(gESPGames, 1);
  EXPECT_EQ(gESPScores(1), 5);
  EXPECT_TRUE(RecordSection().empty());
  EXPECT_EQ(gESPRemark, kEspMoreHits);
}

TEST_F(ESPRecord, ATestLeftBeforeItsEndCountsForNothing) {
  PlayTests({5});
  // Leaving after 19 guesses by choosing the lesson again restarts it: flip 1 is due and no guess
  // is stored.
  StartTest(kPlainGuesses);
  GuessAll(kPlainGuesses.substr(0, 19));
  ASSERT_TRUE(Choose("InferenceESPTest"));
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(gPopulation(101), 0);
  EXPECT_EQ(gESPGames, 1);
  EXPECT_EQ(gESPRemark, kEspMoreHits) << "the prediction waits for a finished test";

  // Other lessons between two tests leave the record and the prediction alone.
  ASSERT_TRUE(Choose("UncertaintyPickaDoor"));
  // The second finished test's 6 hits beat the first test's 5, so the check opening the section
  // says the prediction came true.
  PlayTests({6});
  EXPECT_EQ(gESPGames, 2);
  EXPECT_EQ(RecordSection()[1],
            "I was right last game when I predicted that you would do better this");
}

// ---- The record paragraph: no prediction pending ------------------------------------

struct RecordCase {
  // Holds the hit counts of consecutive tests, the expected record section and the prediction
  // stored after the last test.
  const char* name;
  std::vector<Integer> hits;
  std::vector<String> section;
  Integer stored;
};

class RecordParagraph : public ESPRecord, public ::testing::WithParamInterface<RecordCase> {};

// With no prediction pending, the page after several tests sums them all and tests the total.
TEST_P(RecordParagraph, TestsTheWholeRecord) {
  const RecordCase& c = GetParam();
  PlayTests(c.hits);
  EXPECT_EQ(RecordSection(), c.section);
  EXPECT_EQ(RecordMargin(1), 25) << "the paragraph is indented";
  EXPECT_EQ(gESPRemark, c.stored);
}

const char kTellsUs[] = "tells us that if you have a 0.5 probability of guessing correctly, the";

// 10 + 11 = 21 of 40 is above half, so the page gives the chance of 21 or more. 20 of 40 gets no
// probability at all. 7 + 8 = 15 is below half, so the page gives the chance of 15 or fewer,
// 0.077, and predicts a higher rate.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordParagraph,
    ::testing::Values(
        RecordCase{"TenThenEleven",
                   {10, 11},
                   {"LINE", "In your most recent use of Quillomat, you did 2 ESP tests.  Of 40",
                    "predictions, you got 21 right and 19 wrong.  The binomial distribution",
                    kTellsUs, "probability of getting 21 or more of 40 guesses correct is 0.437."},
                   kEspNoPrediction},
        RecordCase{"EvenRecord",
                   {10, 10},
                   {"LINE", "In your most recent use of Quillomat, you did 2 ESP tests.  Of 40",
                    "predictions, you got 20 right and 20 wrong.  You certainly haven't shown",
                    "any convincing evidence that you have ESP!"},
                   kEspNoPrediction},
        RecordCase{"SevenThenEightPredictsAHigherRate",
                   {7, 8},
                   {"LINE", "In your most recent use of Quillomat, you did 2 ESP tests.  Of 40",
                    "predictions, you got 15 right and 25 wrong.  The binomial distribution",
                    kTellsUs, "probability of getting 15 or fewer of 40 guesses correct is 0.077.",
                    "If you think you have negative ESP, try the test again. I bet you do better."},
                   kEspHigherRate},
        // Test 2's own hits test predicts fewer hits (p 0.0013); the record's
        // test (30 of 40, p 0.0011) replaces it.
        RecordCase{"ThirteenThenSeventeenPredictsALowerRate",
                   {13, 17},
                   {"LINE", "In your most recent use of Quillomat, you did 2 ESP tests.  Of 40",
                    "predictions, you got 30 right and 10 wrong.  The binomial distribution",
                    kTellsUs, "probability of getting 30 or more of 40 guesses correct is 0.001.",
                    "If you think you have ESP, try this test again. I bet you don't do as well."},
                   kEspLowerRate}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// The second test's page shows, as its third entry, the chance of its own 17 of 20 hits.
TEST_F(ESPRecord, TheHitsTestOfTheSecondTestIsOnItsPage) {
  PlayTests({13, 17});
  EXPECT_EQ(Entries()[2], "that you would get 17 or more of 20 guesses correct is 0.001.");
}

// ---- The check of a pending prediction -------------------------------------------------

struct CheckCase {
  // Describes one sequence of tests whose last page opens its record section with the check of the
  // previous test's prediction.
  const char* name;
  std::vector<Integer> hits;  // the next to last makes the prediction
  std::vector<String> check;  // the three entries after "LINE"
  Integer margin;             // of the first
  Integer stored;             // the prediction after the last test
};

class PredictionCheck : public ESPRecord, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PredictionCheck, SaysWhetherThePredictionCameTrueAndWhy) {
  const CheckCase& c = GetParam();
  PlayTests(c.hits);
  const std::vector<String> section = RecordSection();
  // Whatever the outcome, the section is "LINE", the three check entries and the 19-entry
  // explanation.
  ASSERT_EQ(section.size(), 23u) << "LINE, the check and the explanation's 19 entries";
  EXPECT_EQ(std::vector<String>(section.begin() + 1, section.begin() + 4), c.check);
  EXPECT_EQ(RecordMargin(1), c.margin);
  EXPECT_EQ(gESPRemark, c.stored) << "after a check the hits test alone predicts";
}

const char kHitsBetter[] =
    "didn't guess blindly.  Here's why I thought you would probably do better.";
const char kHitsWorse[] =
    "didn't guess blindly.  Here's why I thought you would probably do worse.";

// The check's margin is 25 when the prediction came true and 10 otherwise, except that a wrong
// prediction of fewer hits stays at 25. Equal hits count as wrong, as 5 then 5 shows. For the rate
// cases, 7 + 8 leaves 15 of 40 (37.50%), against which 11 of 20 (55.00%) is better. 13 + 17 leaves
// 30 of 40 (75.00%), against which 10 of 20 (50.00%) is worse and 16 of 20 (80.00%) is not.
INSTANTIATE_TEST_SUITE_P(
    Checks, PredictionCheck,
    ::testing::Values(
        CheckCase{
            "MoreHitsCameTrue",
            {5, 6},
            {"I was right last game when I predicted that you would do better this",
             "game.  You got 5 coin flips right last time and 6 right this time.  I", kHitsBetter},
            25,
            kEspMoreHits},
        CheckCase{
            "EqualHitsMakeItWrong",
            {5, 5},
            {"I was wrong last game when I predicted that you would do better this",
             "game.  You got 5 coin flips right last time and 5 right this time.  I", kHitsBetter},
            10,
            kEspMoreHits},
        CheckCase{
            "FewerHitsCameTrue",
            {15, 12},
            {"I was right last game when I predicted that you would do worse this",
             "game.  You got 15 coin flips right last time and 12 right this time.  I", kHitsWorse},
            25,
            kEspNoPrediction},
        CheckCase{
            "FewerHitsWrongStaysIndented",
            {15, 16},
            {"I was wrong last game when I predicted that you would do worse this",
             "game.  You got 15 coin flips right last time and 16 right this time.  I", kHitsWorse},
            25,
            kEspFewerHits},
        CheckCase{"HigherRateCameTrue",
                  {7, 8, 11},
                  {"I was right when I predicted you would do better than your cumulative",
                   "record this time.  You got 11 of 20 correct (55.00%), compared to 15 of 40",
                   "(37.50%) previously.  Here's why I thought you would probably do better."},
                  25,
                  kEspNoPrediction},
        // Value writes 0 with all its ten decimals: it finds no significant digit.
        CheckCase{
            "HigherRateWrongWithNoHits",
            {7, 8, 0},
            {"I was wrong when I predicted you would do better than your cumulative",
             "record this time.  You got 0 of 20 correct (0.0000000000%), compared to 15 of 40",
             "(37.50%) previously.  Here's why I thought you would probably do better."},
            10,
            kEspMoreHits},
        CheckCase{"LowerRateCameTrue",
                  {13, 17, 10},
                  {"I was right when I predicted you would do worse than your cumulative",
                   "record this time.  You got 10 of 20 correct (50.00%), compared to 30 of 40",
                   "(75.00%) previously.  Here's why I thought you would probably do worse."},
                  25,
                  kEspNoPrediction},
        CheckCase{"LowerRateWrong",
                  {13, 17, 16},
                  {"I was wrong when I predicted you would do worse than your cumulative",
                   "record this time.  You got 16 of 20 correct (80.00%), compared to 30 of 40",
                   "(75.00%) previously.  Here's why I thought you would probably do worse."},
                  10,
                  kEspFewerHits}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(ESPRecord, TheExplanationIsThreeIndentedParagraphs) {
  PlayTests({5, 6});
  const std::vector<String> section = RecordSection();
  ASSERT_EQ(section.size(), 23u);
  // Paragraphs of 5, 5 and 9 entries after the check's three.
  const std::vector<std::size_t> openings = {4, 9, 14};
  // Each paragraph's opening entry starts with the '\r' marker and sits at margin 25; the other
  // entries sit at 10.
  for (std::size_t k = 4; k < section.size(); ++k) {
    const bool opens = std::find(openings.begin(), openings.end(), k) != openings.end();
    EXPECT_EQ(section[k][0] == '\r', opens) << section[k];
    EXPECT_EQ(RecordMargin(k), opens ? 25 : 10) << section[k];
  }
  EXPECT_EQ(section[4],
            "\rIf I don't believe in ESP, I interpret success rates above or below 50%");
  EXPECT_EQ(section[8], "future; if you call 2 of 10 correctly, I predict you will do better.");
  EXPECT_EQ(section[9],
            "\rThis reasoning should not be confused with the fallacious law of averages:");
  EXPECT_EQ(section[10],
            "the erroneous belief that a recent episode of good or bad luck must be offset");
  EXPECT_EQ(section[11].rfind("by the opposite kind of luck.", 0), 0u);
  EXPECT_EQ(section[14], "\rA more subtle regression-toward-the-mean argument applies if some");
  EXPECT_EQ(section[15].rfind("people do have positive or negative ESP.", 0), 0u);
}

// ---- The record's size -------------------------------------------------------------------

TEST_F(ESPRecord, KeepsTheLastFiftyTests) {
  // Fifty tests recorded, alternately 8 and 12 hits: 500 of 1000, nothing predicted.
  gESPGames = 50;
  // The globals are set directly, so the first test played here is the fifty-first.
  for (Integer i = 1; i <= 50; ++i)
    gESPScores(i) = i % 2 == 1 ? 8 : 12;
  gESPRemark = kEspNoPrediction;

  PlayTests({10});  // test 51: test 1's 8 hits drop out
  EXPECT_EQ(gESPGames, 50);
  for (Integer i = 1; i <= 49; ++i)
    ASSERT_EQ(gESPScores(i), i % 2 == 1 ? 12 : 8) << "cell " << i;
  EXPECT_EQ(gESPScores(50), 10);
  EXPECT_EQ(RecordSection()[1],
            "In your most recent use of Quillomat, you did 50 ESP tests.  Of 1000");
  EXPECT_EQ(RecordSection()[2].rfind("predictions, you got 502 right and 498 wrong.", 0), 0u);

  PlayTests({9});  // test 52: test 2's 12 drop out
  EXPECT_EQ(gESPGames, 50);
  // After another shift, the 12 that was in cell 1 leaves: 502 − 12 + 9 = 499, and the 10 moves to
  // cell 49.
  EXPECT_EQ(gESPScores(1), 8);
  EXPECT_EQ(gESPScores(49), 10);
  EXPECT_EQ(gESPScores(50), 9);
  EXPECT_EQ(RecordSection()[2].rfind("predictions, you got 499 right and 501 wrong.", 0), 0u);
  // The fixture fails the test if any index left the record's 0 to 50.
}

// ---- The longest page fits the report view ------------------------------------------------

// The words of entries or display lines, markers included, in order.
std::vector<String> Words(Integer count) {
  // Only the first count entries of gMsg1 are read. A leading '\r' marker is removed so an opening
  // word compares equal as an entry or as a display line, and the text is split at whitespace.
  std::vector<String> words;
  for (Integer i = 1; i <= count; ++i) {
    String text = gMsg1(i);
    if (!text.empty() && text[0] == '\r') text.erase(0, 1);
    std::istringstream in(text);
    for (String word; in >> word;)
      words.push_back(word);
  }
  return words;
}

TEST_F(ESPRecord, EveryPageFitsTheReportViewWithTheRealFont) {
  // Alternating guesses fail all three law-of-averages tests; with every number
  // of hits and every pending prediction, and records of two and of fifty
  // tests (three-digit counts), the page holds every entry it can have.
  Integer longest = 0;
  // Each case seeds the record directly, with one or fifty earlier tests of 14 hits and the
  // pending prediction, then plays alternating guesses scoring the given hits.
  for (Integer pending = kEspMoreHits; pending <= kEspLowerRate; ++pending) {
    for (Integer games : {1, 50}) {
      for (Integer hits = 0; hits <= 20; ++hits) {
        SCOPED_TRACE("prediction " + std::to_string(pending) + ", record " + std::to_string(games) +
                     ", hits " + std::to_string(hits));
        gESPGames = games;
        for (Integer i = 1; i <= games; ++i)
          gESPScores(i) = 14;
        gESPRemark = pending;
        PlayTest(testing::Alternating(), hits);
        const std::vector<String> entries = Words(gNumEF1);
        // The page must hold at least the 23 entries of a checked prediction plus three more.
        ASSERT_GE(gNumEF1, 23 + 3);
        // Results lays the entries out as display lines in gMsg1. Those lines must be no more than
        // 50 and must hold the entries' words in the same order.
        Play().Press();  // "Results"
        ASSERT_EQ(Play().Caption(), "Data");
        ASSERT_LE(gNumEF1, 50);
        EXPECT_EQ(Words(gNumEF1), entries) << "a word lost in the layout";
        longest = std::max(longest, gNumEF1);
      }
    }
  }
  // The largest line count across all cases is written out as a test property.
  RecordProperty("longest_page_lines", std::to_string(longest));
}

}  // namespace
}  // namespace quillomat
