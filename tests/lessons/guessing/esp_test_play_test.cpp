// ESP Test in the window: set-up, the hidden flips, the guesses, the steps
// between the table and the results page, the screens, Help, and the gallery.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "esp_test_support.h"
#include "lessons/games/recorded_drawing.h"
#include "screens/help_about.h"
#include "screens/help_text.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::Drew;
using testing::RecordingGraphics;
using testing::TextsAt;

// Drives the ESP lesson through the test window. StartTest scripts the hidden flips and sets the
// test up, Guess and GuessAll press the Heads and Tails buttons, and Play steps between the table
// (gWindow 1) and the results page (gWindow 2). Flips are kept in gPopulation(1..20) and guesses
// in gPopulation(101..120); gMoves names the flip now due, and gWin and gLose hold the score.
// Checks read these globals, the controls or the calls Paint records, so a test starts the lesson
// before it guesses or paints. Help is opened and closed mid-test, and the last tests save screens
// to the gallery.
constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
// Misses and flip numbers are drawn in black; hits in the finished table use kBlue, as does the
// goal banner.
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

// ---- The hidden flip -------------------------------------------------------------

class FlipDraw : public testing::LessonStateTest {};

TEST_F(FlipDraw, BelowHalfIsHeadsAboveIsTailsAndHalfIsDrawnAgain) {
  platform::ScriptedRandom draws({0.0, 0.4999, 0.5, 0.5, 0.5001, 0.5, 0.2, 0.9999});
  // With the scripted source installed, drawFlip takes these values in order, and Used counts how
  // many it has taken.
  platform::SetRandomSource(&draws);
  EXPECT_EQ(drawFlip(), kHeads);
  EXPECT_EQ(drawFlip(), kHeads);
  EXPECT_EQ(drawFlip(), kTails);  // after two draws of exactly 0.5
  EXPECT_EQ(draws.Used(), 5u);
  EXPECT_EQ(drawFlip(), kHeads);
  EXPECT_EQ(drawFlip(), kTails);
  EXPECT_EQ(draws.Used(), 8u);
}

// ---- The lesson in the window --------------------------------------------------------

class ESPPlay : public testing::ESPTest {
 protected:
  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() { return testing::RecordDrawing(paintESP); }
  // Colour buttons 0 and 1 carry the captions Heads and Tails, so both being visible means the
  // test is waiting for a guess.
  bool GuessButtonsShown() {
    return Window().ColorButton(0).Visible() && Window().ColorButton(1).Visible();
  }
};

TEST_F(ESPPlay, SetUpStartsAFreshTestAwaitingTheFirstGuess) {
  // Traces of another lesson and of a finished test.
  ASSERT_TRUE(Choose("InferenceBattingPractice"));
  Window().ColorButton(3).SetVisible(true);
  Window().HistogramButton().SetVisible(true);
  Window().ResultsScrollBar().SetHeight(0);
  PlayTest(testing::Alternating(), 12);
  Play().Press();  // "Results"

  // One scripted flip, tails, is enough because set-up draws only flip 1.
  StartTest("T");
  EXPECT_EQ(draws_.Used(), 1u) << "only the first flip is drawn";
  EXPECT_EQ(gResult, kESPScreen);
  EXPECT_EQ(Window().Title(), "Extrasensory Perception (ESP)");
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gNumPop, 20);
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(gWin, 0);
  EXPECT_EQ(gLose, 0);
  EXPECT_EQ(gK, 0);
  EXPECT_EQ(gN, 0);
  EXPECT_EQ(gPopulation(1), kTails);
  // Flips 2 to 20 stay 0 until the guess before each is made; 0 marks a slot not yet filled.
  for (Integer i = 2; i <= 20; ++i)
    EXPECT_EQ(gPopulation(i), 0) << "flip " << i;
  for (Integer i = 1; i <= 20; ++i) {
    // Guess slots sit 100 above their flips, at 101 to 120.
    EXPECT_EQ(gPopulation(100 + i), 0) << "guess " << i;
  }
  // gRoshUser holds the four transition counts, indexed 1 for heads and 2 for tails.
  for (Integer a = 1; a <= 2; ++a)
    for (Integer b = 1; b <= 2; ++b)
      EXPECT_EQ(gRoshUser(a, b), 0);

  auto& heads = Window().ColorButton(0);
  auto& tails = Window().ColorButton(1);
  EXPECT_TRUE(heads.Visible());
  EXPECT_EQ(heads.Caption(), "Heads");
  EXPECT_EQ(heads.Left(), 250);
  EXPECT_EQ(heads.Width(), 60);
  EXPECT_EQ(heads.Top(), 276);
  EXPECT_TRUE(tails.Visible());
  EXPECT_EQ(tails.Caption(), "Tails");
  EXPECT_EQ(tails.Left(), 330);
  EXPECT_EQ(tails.Width(), 60);
  for (Integer i = 2; i <= 4; ++i)
    EXPECT_FALSE(Window().ColorButton(i).Visible());
  EXPECT_FALSE(Play().Visible());
  EXPECT_EQ(Play().Caption(), "Results");
  EXPECT_EQ(Play().Left(), 570);
  EXPECT_EQ(Play().Width(), 60);
  EXPECT_FALSE(Window().HistogramButton().Visible());
  // The bar must be back in place even though its height was set to 0 above.
  ExpectResultsScrollBarPlacedAndHidden();
  EXPECT_EQ(gESPGames, 1) << "the finished test stays in the record";
}

// Flip k is drawn only after guess k-1, so before each guess exactly k values have been used and
// flip k+1 is still 0. Guessing heads every time scores one hit per H in the script, which has 10.
TEST_F(ESPPlay, EachFlipIsDrawnRightAfterTheGuessBeforeIt) {
  const std::string flips = "HTTHTHHHTTTHTHTHHTTH";
  StartTest(flips);
  for (Integer k = 1; k <= 20; ++k) {
    ASSERT_EQ(draws_.Used(), static_cast<std::size_t>(k));
    EXPECT_EQ(gPopulation(k), flips[k - 1] == 'H' ? kHeads : kTails) << "flip " << k;
    if (k < 20) {
      EXPECT_EQ(gPopulation(k + 1), 0) << "flip " << k + 1 << " not yet drawn";
    }
    Guess('H');
    EXPECT_EQ(gWin + gLose, k);
  }
  EXPECT_EQ(draws_.Used(), 20u) << "no flip after the twentieth";
  // gMoves counts up to 20 and stays there once the last guess ends the test.
  EXPECT_EQ(gMoves, 20);
  EXPECT_EQ(gWin, 10);
}

// Flip 1 is H, so the first heads guess is a hit; flip 2 is T, so the second is a miss.
TEST_F(ESPPlay, AGuessIsScoredAndTheTableUpdatedWithOneFullRepaint) {
  StartTest("HT");
  // Clearing first leaves only the requests made by this guess.
  Window().ClearRepaintRequests();
  Guess('H');
  EXPECT_EQ(gWin, 1);
  EXPECT_EQ(gPopulation(101), kHeads);
  EXPECT_EQ(gMoves, 2);
  // The full repaint, then the rectangle every answer button repaints.
  ASSERT_FALSE(Window().RepaintRequests().empty());
  // The first request must cover the whole content rectangle; the later ones from the buttons are
  // not checked.
  EXPECT_EQ(Window().RepaintRequests().front(), Window().ContentRect());
  Guess('H');
  EXPECT_EQ(gLose, 1);
  EXPECT_EQ(gPopulation(102), kHeads);
}

// Holds one guess sequence and the run figures it must leave. gRoshUser(a, b) counts a guess of
// side a made right after one of side b, so 20 guesses give 19 transitions in all.
struct RunsCase {
  const char* name;
  std::string guesses;
  Integer longest;         // gK
  const char* side;        // gName
  Integer current;         // gN
  Integer hh, ht, th, tt;  // gRoshUser(1, 1), (1, 2), (2, 1), (2, 2)
};

class GuessRuns : public ESPPlay, public ::testing::WithParamInterface<RunsCase> {};

TEST_P(GuessRuns, CountsTransitionsAndTheLongestRun) {
  const RunsCase& c = GetParam();
  // The 10 only fixes the score; the run figures depend on the guesses alone.
  PlayTest(c.guesses, 10);
  EXPECT_EQ(gK, c.longest);
  EXPECT_EQ(gName, c.side);
  EXPECT_EQ(gN, c.current);
  EXPECT_EQ(gRoshUser(1, 1), c.hh);
  EXPECT_EQ(gRoshUser(1, 2), c.ht);
  EXPECT_EQ(gRoshUser(2, 1), c.th);
  EXPECT_EQ(gRoshUser(2, 2), c.tt);
  // gRoshFirst keeps the first guess and gM the latest.
  EXPECT_EQ(gRoshFirst, c.guesses[0] == 'H' ? kHeads : kTails);
  EXPECT_EQ(gM, c.guesses.back() == 'H' ? kHeads : kTails);
}

// LongerRunLater traces as HHH, TTTT, HHHHH, TTTTTTT, H. The longest run is 7 tails and the
// current run is the final 1. There are 2 + 4 = 6 heads after heads, 3 + 6 = 9 tails after tails,
// and 2 changes each way.
INSTANTIATE_TEST_SUITE_P(
    Guesses, GuessRuns,
    ::testing::Values(RunsCase{"TwentyHeads", std::string(20, 'H'), 20, " heads", 20, 19, 0, 0, 0},
                      RunsCase{"TwentyTails", std::string(20, 'T'), 20, " tails", 20, 0, 0, 0, 19},
                      RunsCase{"Alternating", testing::Alternating(), 1, " heads", 1, 0, 9, 10, 0},
                      RunsCase{"AlternatingFromTails", "T" + testing::Alternating(19), 1, " tails",
                               1, 0, 10, 9, 0},
                      // Two runs of 2: the longest stays on the side that reached 2 first.
                      RunsCase{"TwoPairsThenAlternating", "HHTT" + testing::Alternating(16), 2,
                               " heads", 1, 1, 8, 9, 1},
                      RunsCase{"LongerRunLater", "HHHTTTTHHHHHTTTTTTTH", 7, " tails", 1, 6, 2, 2,
                               9}),
    [](const ::testing::TestParamInfo<RunsCase>& info) { return std::string(info.param.name); });

// Nineteen tails against all-heads flips all miss, so the closing heads guess gives 1 hit. The
// state is checked before and after it to show that only the twentieth guess hides the buttons,
// shows Results and adds the test to the record.
TEST_F(ESPPlay, TheTwentiethGuessEndsTheTestAndWritesThePageOnce) {
  StartTest(std::string(20, 'H'));
  GuessAll(std::string(19, 'T'));
  EXPECT_TRUE(GuessButtonsShown());
  EXPECT_FALSE(Play().Visible());
  EXPECT_EQ(gESPGames, 0);
  Guess('H');
  EXPECT_FALSE(Window().ColorButton(0).Visible());
  EXPECT_FALSE(Window().ColorButton(1).Visible());
  EXPECT_TRUE(Play().Visible());
  EXPECT_EQ(Play().Caption(), "Results");
  EXPECT_EQ(gMoves, 20);
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gESPGames, 1);
  EXPECT_EQ(gESPScores(1), 1);
  // rfind at position 0 checks that the first page entry starts with the summary.
  EXPECT_EQ(gMsg1(1).rfind("In 20 tries, you got 1 right and 19 wrong.", 0), 0u);
}

// Going Results, Data, Results must rebuild the same page with the bar at its top, and Data must
// return to the table without the guess buttons.
TEST_F(ESPPlay, ResultsDataResultsShowsTheSamePageFromItsFirstLine) {
  PlayTest(testing::Alternating(), 20);
  auto& bar = Window().ResultsScrollBar();
  Window().ClearRepaintRequests();
  Play().Press();  // "Results"
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(Play().Caption(), "Data");
  EXPECT_TRUE(Play().Visible());
  EXPECT_EQ(Window().RepaintRequests().back(), Window().ContentRect());
  // The checks on the bar rely on a page of more than 13 entries.
  ASSERT_GT(gNumEF1, 13);
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(bar.Value(), 1);
  const std::vector<String> lines = Entries();
  const std::vector<Integer> margins = Margins();
  // Scrolling away first shows that reopening the page resets the bar to 1.
  bar.SetValue(5);

  Play().Press();  // "Data"
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(Play().Caption(), "Results");
  EXPECT_FALSE(bar.Visible());
  EXPECT_FALSE(GuessButtonsShown());
  // Row 10 of the first block sits at y 102 + 15 × 10 = 252, and row 20 of the second at 15 × 20 −
  // 48 = 252, so a finished table draws four strings there.
  EXPECT_EQ(TextsAt(*Paint(), 252).size(), 4u) << "rows 10 and 20, both values";

  Play().Press();  // "Results" again
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(Entries(), lines);
  EXPECT_EQ(Margins(), margins);
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(bar.Value(), 1);
  EXPECT_EQ(gESPGames, 1) << "showing the page again adds no test";
}

// After one guess, mouse-downs on the table or elsewhere leave gMoves at 2, the second guess slot
// empty and no repaint. A caption the screen does not know is ignored the same way.
TEST_F(ESPPlay, ClicksDoNothingAndOtherCaptionsDoNothing) {
  StartTest("HHH");
  Guess('H');
  Window().ClearRepaintRequests();
  Window().Event_MouseDown(265, 117);  // on the table
  Window().Event_MouseDown(320, 200);
  EXPECT_EQ(gMoves, 2);
  EXPECT_EQ(gPopulation(102), 0);
  EXPECT_TRUE(Window().RepaintRequests().empty());

  Play().SetCaption("Another");  // no such step on this screen
  Play().Press();
  EXPECT_EQ(gMoves, 2);
  EXPECT_EQ(gWindow, 1);
  EXPECT_TRUE(Window().RepaintRequests().empty());
}

// ---- The table screen -----------------------------------------------------------

TEST_F(ESPPlay, BeforeTheFirstGuessTheTableShowsFlipOne) {
  StartTest("H");
  const auto g = Paint();
  EXPECT_TRUE(Drew(*g, DrawOp::FillRect, 0, 0, 640, 34, kBlue)) << "the goal banner";
  EXPECT_EQ(TextsAt(*g, 22),
            std::vector<String>{
                "Your goal: see if there is statistically persuasive evidence that you have ESP"});
  ASSERT_FALSE(TextsAt(*g, 52).empty());
  EXPECT_EQ(TextsAt(*g, 52)[0].rfind("The computer will flip an electronic coin 20 times", 0), 0u);
  EXPECT_EQ(TextsAt(*g, 102), (std::vector<String>{"Computer", "You"}));
  // 8 characters of 7 pixels centred in 185..225, 3 in 245..285.
  EXPECT_EQ(g->FindString("Computer")->x1, 177);
  EXPECT_EQ(g->FindString("You")->x1, 255);
  ASSERT_EQ(TextsAt(*g, 117), std::vector<String>{"1"});
  const DrawCall one = *g->FindString("1");
  // "1" is 7 pixels wide centred on 205, so 201.5 rounds to 202. An unguessed row shows only its
  // flip number, in plain black 12-point.
  EXPECT_EQ(one.x1, 202);
  EXPECT_EQ(one.state.color, kBlack);
  EXPECT_EQ(one.state.size, 12);
  EXPECT_FALSE(one.state.bold);
}

// Nine heads and then a tails make flip 11 due, which brings in the second block.
TEST_F(ESPPlay, TheSecondBlockAppearsWhenFlipElevenIsDue) {
  StartTest(std::string(20, 'H'));
  GuessAll("HHHHHHHHH");
  EXPECT_EQ(TextsAt(*Paint(), 102).size(), 2u) << "flip 10 due: one block";
  Guess('T');
  const auto g = Paint();
  EXPECT_EQ(TextsAt(*g, 102), (std::vector<String>{"Computer", "You", "Computer", "You"}));
  // Row 1 shows both values, while row 11, at 15 × 11 − 48 = 117, shows only its number; "11" is
  // 14 pixels wide, so 375 − 7 = 368.
  ASSERT_EQ(TextsAt(*g, 117), (std::vector<String>{"Heads", "Heads", "11"}));
  EXPECT_EQ(g->FindString("11")->x1, 368) << "centred in 355..395";
  // Row 10: the miss in black; the guess in the You column, the flip under Computer.
  const std::vector<DrawCall> strings = g->CallsOf(DrawOp::String);
  std::vector<DrawCall> row10;
  for (const DrawCall& call : strings)
    if (call.y1 == 252) row10.push_back(call);
  ASSERT_EQ(row10.size(), 2u);
  // Row 10's guess comes first. Tails is 35 pixels wide centred on 265 in the You column, so 247.5
  // rounds to 248; Heads centred on 205 gives 187.5, drawn at 188.
  EXPECT_EQ(row10[0].text, "Tails");
  EXPECT_EQ(row10[0].x1, 248);
  EXPECT_EQ(row10[1].text, "Heads");
  EXPECT_EQ(row10[1].x1, 188);
  // Flip 10 was heads and the guess tails, a miss.
  EXPECT_EQ(row10[0].state.color, kBlack);
  EXPECT_EQ(row10[1].state.color, kBlack);
}

TEST_F(ESPPlay, AfterTheTestEveryRowShowsBothValuesTheHitsInBlue) {
  const std::string guesses = "HTHHTTHTHHTHTTHTHHTT";
  const std::string flips = "HHHTTHHTTHTHHTHTTHTH";
  StartTest(flips);
  GuessAll(guesses);
  const auto g = Paint();
  for (Integer i = 1; i <= 20; ++i) {
    // Both blocks share heights: rows 1–10 sit at 102 + 15i and rows 11–20 at 15i − 48, so row 11
    // is at 117 like row 1. Each block's columns start at x, with the You column from x + 60.
    const Integer y = i <= 10 ? 102 + 15 * i : 15 * i - 48;
    const Integer x = i <= 10 ? 185 : 355;
    const bool hit = guesses[i - 1] == flips[i - 1];
    std::vector<DrawCall> row;
    for (const DrawCall& call : g->CallsOf(DrawOp::String))
      if (call.y1 == y && call.x1 >= x && call.x1 < x + 100) row.push_back(call);
    ASSERT_EQ(row.size(), 2u) << "row " << i;
    for (const DrawCall& call : row) {
      // A row is a hit when guess and flip match, and then both of its strings are blue.
      EXPECT_EQ(call.state.color, hit ? kBlue : kBlack) << "row " << i;
      const bool youColumn = call.x1 >= x + 60;
      const char side = youColumn ? guesses[i - 1] : flips[i - 1];
      EXPECT_EQ(call.text, side == 'H' ? "Heads" : "Tails") << "row " << i;
    }
  }
}

// ---- Help, and the whole lesson for the gallery -----------------------------------

TEST_F(ESPPlay, HelpMatchesEveryStepAndOkayReturnsToIt) {
  // Records the controls and counters, opens Help from the menu, and checks that the first
  // fragment of its text fits this step. It saves the Help screen, presses Okay and expects
  // everything recorded to be back as it was.
  auto helpBegins = [&](const char* words, const char* name) {
    SCOPED_TRACE(words);
    const String caption = Play().Caption();
    const bool playShown = Play().Visible();
    const bool guessing = GuessButtonsShown();
    const bool barShown = Window().ResultsScrollBar().Visible();
    const Integer window = gWindow;
    const Integer moves = gMoves;
    ASSERT_TRUE(Choose("HelpwithWindow"));
    const HelpText text = ChooseHelpText();
    ASSERT_GT(text.count, 0);
    EXPECT_EQ(text.fragment(1).rfind(words, 0), 0u) << text.fragment(1);
    EXPECT_FALSE(GuessButtonsShown()) << "only \"Okay\" on the Help screen";
    SaveToGallery(std::string("esp_test_help_") + name);
    Play().Press();  // "Okay"
    EXPECT_EQ(gResult, kESPScreen);
    EXPECT_EQ(Window().Title(), "Extrasensory Perception (ESP)");
    EXPECT_EQ(gWindow, window);
    EXPECT_EQ(gMoves, moves);
    EXPECT_EQ(Play().Caption(), caption);
    EXPECT_EQ(Play().Visible(), playShown);
    EXPECT_EQ(GuessButtonsShown(), guessing);
    EXPECT_EQ(Window().ResultsScrollBar().Visible(), barShown);
  };
  const std::string guesses = testing::Alternating();
  // The flips are built so that the alternating guesses score 15 hits, which the last check relies
  // on.
  StartTest(testing::FlipsFor(guesses, 15));
  helpBegins("The number shown is the number of the flip", "1_first_guess");
  GuessAll(guesses.substr(0, 19));
  // After 19 guesses Help still shows the guessing text; after 20 it shows the finished-table
  // text, after Results the results text, and back on Data the finished-table text again.
  helpBegins("The number shown is the number of the flip", "2_last_guess");
  Guess(guesses.back());
  helpBegins("You have made all 20 guesses.", "3_guesses_made");
  Play().Press();
  helpBegins("This window analyzes your performance.", "4_results");
  Play().Press();
  helpBegins("You have made all 20 guesses.", "5_data_again");
  EXPECT_EQ(gWin, 15) << "Help changed nothing of the test";
}

TEST_F(ESPPlay, WholeTestToTheGallery) {
  // A first test, so that the gallery's test checks a prediction: 4 hits
  // predict more hits next time.
  PlayTest(testing::kPlainGuesses, 4);
  // Four hits leave a prediction of more hits, which the next test's page will check.
  ASSERT_EQ(gESPRemark, kEspMoreHits);

  const std::string guesses = "HHTHTTHTHHTHTHTTHTHT";
  // These flips give the second test 14 hits against that prediction.
  StartTest(testing::FlipsFor(guesses, 14));
  SaveToGallery("esp_test_1_first_guess");
  // Twelve guesses make flip 13 due, inside the second block.
  GuessAll(guesses.substr(0, 12));
  SaveToGallery("esp_test_2_second_block");
  GuessAll(guesses.substr(12));
  SaveToGallery("esp_test_3_table_done");
  Play().Press();
  ASSERT_EQ(gWindow, 2);
  ASSERT_TRUE(Window().ResultsScrollBar().Visible());
  SaveToGallery("esp_test_4_results");
  // Setting the bar to its Maximum shows the end of the page.
  Window().ResultsScrollBar().SetValue(Window().ResultsScrollBar().Maximum());
  SaveToGallery("esp_test_5_results_end");
  Play().Press();
  SaveToGallery("esp_test_6_data_again");
}

}  // namespace
}  // namespace quillomat
