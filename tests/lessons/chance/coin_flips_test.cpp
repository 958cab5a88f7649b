/*
 * Tests the coin-flip lesson at three depths, all through shared globals. CoinFlipRun calls
 * coinFlipResults with a scripted random source and checks the cumulative heads in gPopulation,
 * gMax and the two chart slots. CoinFlipsTest drives the real window from the quiz (gWindow 1)
 * through the score and theory (2), the data grid (3) and the graphs (4). It reads answers from
 * the choice buttons and paints into a recording surface. CoinFlipScreens skips the run and writes
 * cumulative heads straight into gPopulation, so each painted number can be traced by hand.
 */
#include "lessons/chance/coin_flips.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <regex>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "platform/format.h"
#include "platform/window.h"
#include "screens/help_about.h"
#include "stats/distributions.h"
#include "support/lesson_state_test.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawOp;
using testing::RecordingGraphics;
using testing::TextsAt;

// The line colours the graphs test expects: one blue line per joined pair of points, and red for
// the reference lines.
constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
constexpr platform::Color kRed = platform::RGB(237, 23, 31);

// Draws that make the first `heads` flips heads and then alternate tails and
// heads, so that the largest |heads - tails| of the run is exactly `heads`.
std::vector<Double> HeadsThenAlternating(Integer heads) {
  // A draw of 0.25 is heads and 0.75 is tails. With heads = 3, flips 1 to 3 are heads, flip 4 is
  // tails because (4 - 3) is odd, and flip 5 is heads, so the lead swings between 3 and 2 and
  // never passes 3.
  std::vector<Double> draws;
  for (Integer i = 1; i <= 1000; ++i)
    draws.push_back(i <= heads || (i - heads) % 2 == 0 ? 0.25 : 0.75);
  return draws;
}

// ---- The run and its charts ----------------------------------------------------

class CoinFlipRun : public testing::LessonStateTest {
 protected:
  void SetUp() override {
    LessonStateTest::SetUp();
    // The run length; OneDrawPerFlipBelowAHalfIsHeads checks that gN ends equal to it.
    gNum = 1000;
  }
  void Run(std::vector<Double> draws) {
    // The script lives only inside Run, so the global source is reset to nullptr before the script
    // goes out of scope. used_ records how many draws the run consumed.
    platform::ScriptedRandom random(std::move(draws));
    platform::SetRandomSource(&random);
    coinFlipResults();
    platform::SetRandomSource(nullptr);
    used_ = random.Used();
  }
  std::size_t used_ = 0;
};

struct HalfRangeCase {
  Integer largest, halfRange;
};

class CoinFlipHalfRange : public CoinFlipRun,
                          public ::testing::WithParamInterface<HalfRangeCase> {};

TEST_P(CoinFlipHalfRange, LargestDifferenceRoundsUpToTheNextAxisRange) {
  const HalfRangeCase c = GetParam();
  // The function is checked on its own and then through a full run. Each pair sits on a boundary:
  // a lead equal to a range keeps that range, and one more moves up to the next of 20, 40, 100,
  // 200, 400 and 1000.
  EXPECT_EQ(coinFlipHalfRange(c.largest), c.halfRange);
  // The same through a whole run whose heads lead reaches exactly `largest`.
  Run(HeadsThenAlternating(c.largest));
  EXPECT_EQ(gMax, c.halfRange);
  EXPECT_EQ(gMinPlotY(2), -static_cast<Double>(c.halfRange));
  EXPECT_EQ(gMaxPlotY(2), static_cast<Double>(c.halfRange));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, CoinFlipHalfRange,
                         ::testing::Values(HalfRangeCase{1, 20}, HalfRangeCase{20, 20},
                                           HalfRangeCase{21, 40}, HalfRangeCase{40, 40},
                                           HalfRangeCase{41, 100}, HalfRangeCase{100, 100},
                                           HalfRangeCase{101, 200}, HalfRangeCase{200, 200},
                                           HalfRangeCase{201, 400}, HalfRangeCase{400, 400},
                                           HalfRangeCase{401, 1000}, HalfRangeCase{1000, 1000}),
                         [](const ::testing::TestParamInfo<HalfRangeCase>& info) {
                           // Yields test names such as Largest21.
                           return "Largest" + std::to_string(info.param.largest);
                         });

TEST_F(CoinFlipRun, OneDrawPerFlipBelowAHalfIsHeads) {
  // A marker in index 0: the run writes flips 1 to 1000 only, and headsAfter(0) must not read this
  // value.
  gPopulation(0) = 77;  // another lesson's data, not part of the run
  // The heads test is strict, so 0.4999 is heads and 0.5 is tails. The padding of 0.5 makes every
  // later flip tails.
  std::vector<Double> draws = {0.0, 0.4999, 0.5, 0.9999};
  draws.resize(1000, 0.5);
  Run(draws);
  EXPECT_EQ(used_, 1000u);
  EXPECT_EQ(gN, gNum);
  // The cumulative count after H H T T is 1, 2, 2, 2.
  EXPECT_EQ((std::vector<Integer>{gPopulation(1), gPopulation(2), gPopulation(3), gPopulation(4)}),
            (std::vector<Integer>{1, 2, 2, 2}));
  EXPECT_EQ(gPopulation(1000), 2) << "the total number of heads";
  EXPECT_EQ(gPopulation(0), 77);
  EXPECT_EQ(headsAfter(0), 0);
  EXPECT_EQ(headsAfter(1), 1);
  // 998 tails after 2 heads: the difference reaches 996.
  EXPECT_EQ(gMax, 1000);
}

TEST_F(CoinFlipRun, ChartsArePercentageOfHeadsAndHeadsMinusTails) {
  // Another chart's decimals must not carry over to these labels.
  gXDecimals(1) = gYDecimals(1) = gXDecimals(2) = gYDecimals(2) = 2;
  // Traced: after flip 1 (T) the percentage is 0 and the difference is -1. After flip 3, two heads
  // of three give 200/3 percent and a difference of 1. After flip 4, two of four give a difference
  // of 0.
  Run({0.75, 0.25, 0.25, 0.75, 0.25});  // T H H T, then heads to the end
  EXPECT_EQ(gYToGraph(1, 1), 0.0);
  EXPECT_EQ(gYToGraph(1, 2), -1.0);
  EXPECT_DOUBLE_EQ(gYToGraph(3, 1), 200.0 / 3.0);
  EXPECT_EQ(gYToGraph(3, 2), 1.0);
  EXPECT_EQ(gYToGraph(4, 2), 0.0);
  for (Integer i : {1, 2, 500, 999, 1000}) {
    EXPECT_EQ(gXToGraph(i, 1), static_cast<Double>(i));
    EXPECT_EQ(gXToGraph(i, 2), static_cast<Double>(i));
    // Heads minus tails has the parity of the number of flips.
    EXPECT_EQ(std::abs(static_cast<Integer>(gYToGraph(i, 2))) % 2, i % 2);
  }
  // At 1000 flips the percentage is heads * 100 / 1000, which equals heads / 10.
  EXPECT_DOUBLE_EQ(gYToGraph(1000, 1), static_cast<Double>(gPopulation(1000)) / 10.0);

  for (Integer slot = 1; slot <= 2; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(gChartType(2, slot), 2);
    EXPECT_EQ(gMinPlotX(slot), 0.0);
    EXPECT_EQ(gMaxPlotX(slot), 1000.0);
    EXPECT_EQ(gMajorXMarks(slot), 5);
    EXPECT_EQ(gMinorXMarks(slot), 1);
    EXPECT_EQ(gMinorYMarks(slot), 1);
    EXPECT_EQ(gXDecimals(slot), 0);
    EXPECT_EQ(gYDecimals(slot), 0);
    EXPECT_EQ(gXAxisLabel(slot), "Number of Flips");
  }
  EXPECT_EQ(gMinPlotY(1), 0.0);
  EXPECT_EQ(gMaxPlotY(1), 100.0);
  EXPECT_EQ(gMajorYMarks(1), 5);
  EXPECT_EQ(gMajorYMarks(2), 4);
  EXPECT_EQ(gYAxisLabel(1), "% Heads");
  EXPECT_EQ(gYAxisLabel(2), "Heads - Tails");
  EXPECT_EQ(gGraphTitle(1), "1000 Electronic Coin Flips, Each With 0.5 Probability of Heads");
  EXPECT_EQ(gGraphTitle(2), "");
  EXPECT_EQ(gFirstObs, 1);
  EXPECT_EQ(gLastObs, 1000);
  EXPECT_EQ(gXaxis, 40);
  EXPECT_EQ(gYaxis, 20);
}

// ---- The lesson in the window --------------------------------------------------

class CoinFlipsTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Start takes a fixed seed, so the run drawn later is repeatable across test runs.
    Start(15);
    SkipSplash();
    ASSERT_TRUE(Choose("UncertaintyCoinFlips"));
    ASSERT_EQ(gResult, kCoinFlipsScreen);
  }

  void PressPlay() { Window().PlayButton().Press(); }
  void Answer(Integer button) { Window().ChoiceButton(button).Click(); }
  // Buttons 0 and 1 answer the first question and buttons 2 and 3 the second. The set-up test
  // shows that clicking one button clears only its partner.
  std::vector<bool> Answers() {
    std::vector<bool> chosen;
    for (Integer i = 0; i <= 3; ++i)
      chosen.push_back(Window().ChoiceButton(i).Value());
    return chosen;
  }
  std::vector<Integer> Heads() {
    std::vector<Integer> heads;
    for (Integer i = 1; i <= 1000; ++i)
      heads.push_back(gPopulation(i));
    return heads;
  }

  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() {
    return testing::RecordDrawing(paintCoinFlips);
  }
};

TEST_F(CoinFlipsTest, SetUpShowsTheQuizWithTwoIndependentPairsOfAnswers) {
  LessonWindow& w = Window();
  EXPECT_EQ(w.Title(), "Coin Flip Simulations");
  EXPECT_EQ(gNum, 1000);
  EXPECT_EQ(gWindow, 1);
  // The arrow, on the application and on the window, whatever the last lesson set.
  platform::SetApplicationCursor(platform::Cursor::Pin);
  w.SetMouseCursor(platform::Cursor::Pin);
  ASSERT_TRUE(Choose("UncertaintyCoinFlips"));
  EXPECT_EQ(platform::ApplicationCursor(), platform::Cursor::Arrow);
  EXPECT_EQ(w.MouseCursor(), platform::Cursor::Arrow);
  EXPECT_EQ(w.PlayButton().Caption(), "Okay");
  EXPECT_EQ(w.PlayButton().Left(), 570);
  EXPECT_EQ(w.PlayButton().Width(), 60);
  EXPECT_TRUE(w.PlayButton().Visible());
  EXPECT_FALSE(w.HistogramButton().Visible());
  EXPECT_FALSE(w.ResultsScrollBar().Visible());
  EXPECT_FALSE(w.GroupBox1(2).Visible());
  for (Integer i = 0; i <= 1; ++i) {
    EXPECT_TRUE(w.GroupBox1(i).Visible());
    EXPECT_EQ(w.GroupBox1(i).Left(), 400);
    EXPECT_EQ(w.GroupBox1(i).Width(), 230);
  }
  EXPECT_EQ(w.GroupBox1(0).Top(), 144);
  EXPECT_EQ(w.GroupBox1(1).Top(), 184);
  // Each answer word is drawn 20 pixels right of and 12 pixels below its button. For example,
  // button 0 at (405, 153) puts "more certain" at (425, 165).
  const Integer places[4][2] = {{405, 153}, {521, 153}, {405, 193}, {521, 193}};
  for (Integer i = 0; i <= 7; ++i) {
    EXPECT_EQ(w.ChoiceButton(i).Visible(), i <= 3) << i;
    if (i > 3) continue;
    EXPECT_EQ(w.ChoiceButton(i).Left(), places[i][0]) << i;
    EXPECT_EQ(w.ChoiceButton(i).Top(), places[i][1]) << i;
  }
  EXPECT_EQ(Answers(), std::vector<bool>(4, false));

  // Each answer clears only the other answer of its own question.
  Answer(1);
  Answer(3);
  EXPECT_EQ(Answers(), (std::vector<bool>{false, true, false, true}));
  Answer(0);
  EXPECT_EQ(Answers(), (std::vector<bool>{true, false, false, true}));

  // The answer words beside the buttons.
  auto log = Paint();
  // Matches the text and both coordinates exactly, so a word drawn one pixel off counts as
  // missing.
  const auto at = [&](const char* text, Integer x, Integer y) {
    for (const testing::DrawCall& call : log->CallsOf(DrawOp::String))
      if (call.text == text && call.x1 == x && call.y1 == y) return true;
    return false;
  };
  EXPECT_TRUE(at("more certain", 425, 165));
  EXPECT_TRUE(at("less certain", 541, 165));
  EXPECT_TRUE(at("more certain", 425, 205));
  EXPECT_TRUE(at("less certain", 541, 205));
  EXPECT_TRUE(log->FindString(
      "Your goal: anticipate the differences in the results of 100 and 1000 coin flips"));
}

struct QuizCase {
  const char* name;
  std::vector<Integer> clicks;
  Integer score;
  const char* opening;  // the score paragraph's first line begins so
};

class CoinFlipQuiz : public CoinFlipsTest, public ::testing::WithParamInterface<QuizCase> {};

// The cases show which answers score: 0 (more certain) for the first question and 3 (less certain)
// for the second. ChangedMindToRight ends on 0 and 2, so only the first counts.
TEST_P(CoinFlipQuiz, OkayScoresOnlyTheChosenRightAnswers) {
  const QuizCase c = GetParam();
  for (Integer button : c.clicks)
    Answer(button);
  PressPlay();
  EXPECT_EQ(gM, c.score);
  EXPECT_EQ(gWindow, 2);
  auto log = Paint();
  // Exactly one text is drawn at y 25. rfind with position 0 succeeds only when that text begins
  // with the expected opening.
  const std::vector<String> first = TextsAt(*log, 25);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].rfind(c.opening, 0), 0u) << first[0];
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CoinFlipQuiz,
    ::testing::Values(
        QuizCase{"NoAnswer", {}, 0, "You got 0 of these 2 questions right."},
        QuizCase{"BothWrong", {1, 2}, 0, "You got 0 of these 2 questions right."},
        QuizCase{"PercentageOnly", {0}, 1, "You got 1 of these 2 questions right."},
        QuizCase{"NumberOnly", {1, 3}, 1, "You got 1 of these 2 questions right."},
        QuizCase{"ChangedMindToRight", {1, 0, 2}, 1, "You got 1 of these 2 questions right."},
        QuizCase{"BothRight", {0, 3}, 2, "Congratulations!  You got both of these 2 questions"}),
    [](const ::testing::TestParamInfo<QuizCase>& info) { return info.param.name; });

TEST_F(CoinFlipsTest, TheTheoryQuotesTheBinomialProbabilitiesToTwoPlaces) {
  PressPlay();
  auto log = Paint();
  String text;
  // All lines are joined with no separator, so each quoted probability is found in the order it is
  // painted, across line breaks.
  for (const String& line : log->Texts())
    text += line;
  std::vector<String> quoted;
  const std::regex probability(R"(0\.\d\d)");
  for (auto m = std::sregex_iterator(text.begin(), text.end(), probability);
       m != std::sregex_iterator(); ++m)
    quoted.push_back(m->str());
  // 47% to 53% heads; exactly half heads; heads and tails 20 or more apart.
  const auto twoPlaces = [](Double p) { return platform::Format(p, "0.00"); };
  const std::vector<String> expected = {
      twoPlaces(binomial(53, 100, 0.5) - binomial(46, 100, 0.5)),
      twoPlaces(binomial(530, 1000, 0.5) - binomial(469, 1000, 0.5)),
      twoPlaces(binomial(50, 100, 0.5) - binomial(49, 100, 0.5)),
      twoPlaces(binomial(500, 1000, 0.5) - binomial(499, 1000, 0.5)),
      twoPlaces(2.0 * binomial(40, 100, 0.5)),
      twoPlaces(2.0 * binomial(490, 1000, 0.5)),
  };
  EXPECT_EQ(quoted, expected);
}

TEST_F(CoinFlipsTest, StepsRunOnceAndThenToggleBetweenDataAndGraphs) {
  // Each step must repaint the whole content rectangle once, and nothing else.
  const std::vector<platform::Rect> full = {Window().ContentRect()};
  auto step = [&](const char* name, Integer window, const char* caption) {
    SCOPED_TRACE(name);
    Window().ClearRepaintRequests();
    PressPlay();
    EXPECT_EQ(Window().RepaintRequests(), full);
    EXPECT_EQ(gWindow, window);
    EXPECT_EQ(Window().PlayButton().Caption(), caption);
    EXPECT_TRUE(Window().PlayButton().Visible());
  };
  Answer(0);
  // Okay scores the quiz and hides the four answers and both frames. Only the next press, Flips,
  // draws the run.
  step("Okay", 2, "Flips");
  for (Integer i = 0; i <= 3; ++i)
    EXPECT_FALSE(Window().ChoiceButton(i).Visible());
  EXPECT_FALSE(Window().GroupBox1(0).Visible());
  EXPECT_FALSE(Window().GroupBox1(1).Visible());

  step("Flips", 3, "Graphs");
  EXPECT_EQ(gN, 1000);
  const std::vector<Integer> run = Heads();
  // Three round trips between screens 4 and 3 must leave gPopulation untouched, which shows that
  // only the first Flips press runs the flips.
  for (int round = 0; round < 3; ++round) {
    step("Graphs", 4, "Data");
    step("Data", 3, "Graphs");
  }
  EXPECT_EQ(Heads(), run) << "the views show the same run";

  // Return presses the step button too.
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  // The loop ended on screen 3 with caption Graphs, so Return steps to 4.
  EXPECT_EQ(gWindow, 4);
  EXPECT_EQ(Window().PlayButton().Caption(), "Data");

  // A caption the lesson does not know does nothing.
  Window().PlayButton().SetCaption("Another");
  Window().ClearRepaintRequests();
  PressPlay();
  EXPECT_EQ(gWindow, 4);
  EXPECT_TRUE(Window().RepaintRequests().empty());
}

TEST_F(CoinFlipsTest, TheMenuItemStartsAgainFromTheQuizAndANewRunDrawsNewFlips) {
  Answer(0);
  Answer(3);
  PressPlay();
  PressPlay();
  PressPlay();
  ASSERT_EQ(gWindow, 4);
  const std::vector<Integer> first = Heads();

  ASSERT_TRUE(Choose("UncertaintyCoinFlips"));
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(Window().PlayButton().Caption(), "Okay");
  EXPECT_TRUE(Window().GroupBox1(0).Visible());
  EXPECT_TRUE(Window().GroupBox1(1).Visible());
  for (Integer i = 0; i <= 3; ++i)
    EXPECT_TRUE(Window().ChoiceButton(i).Visible());
  EXPECT_EQ(Answers(), std::vector<bool>(4, false));

  // With no answers chosen, Okay scores 0. The next press draws a new run, because choosing the
  // lesson again does not restart the random sequence.
  PressPlay();
  EXPECT_EQ(gM, 0);
  PressPlay();
  EXPECT_NE(Heads(), first);
}

TEST_F(CoinFlipsTest, HelpOnEveryScreenGivesItBackWithItsAnswersAndCaption) {
  Answer(0);
  Answer(2);
  // Each pass records the screen, opens Help, and returns with Okay. The closing PressPlay then
  // moves 1 to 2 to 3 to 4 for the next pass.
  for (Integer screen = 1; screen <= 4; ++screen) {
    SCOPED_TRACE(screen);
    ASSERT_EQ(gWindow, screen);
    const String caption = Window().PlayButton().Caption();
    const std::vector<bool> answers = Answers();
    // On screens 2 to 4 the frames are hidden, and the returned choice buttons must follow them.
    const bool framesShown = Window().GroupBox1(0).Visible();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    EXPECT_FALSE(Window().ChoiceButton(0).Visible());
    Window().PlayButton().Press();  // "Okay" on the Help screen
    EXPECT_EQ(gResult, kCoinFlipsScreen);
    EXPECT_EQ(gWindow, screen);
    EXPECT_EQ(Window().Title(), "Coin Flip Simulations");
    EXPECT_EQ(Window().PlayButton().Caption(), caption);
    EXPECT_EQ(Answers(), answers);
    EXPECT_EQ(Window().GroupBox1(0).Visible(), framesShown);
    EXPECT_EQ(Window().ChoiceButton(2).Visible(), framesShown);
    PressPlay();
  }
}

// ---- The data and graphs screens -------------------------------------------------

class CoinFlipScreens : public CoinFlipsTest {
 protected:
  // A run whose cumulative heads the test writes: heads(n) for n = 1..1000.
  template <typename Heads>
  static void SetRun(Heads heads) {
    // Writes the cumulative counts and sets gN to gNum.
    // DataBeforeTheRunIsCompleteShowsOnlyTheHeading shows that a smaller gN leaves only the
    // heading on screen 3.
    for (Integer n = 1; n <= 1000; ++n)
      gPopulation(n) = heads(n);
    gWindow = 3;
    gN = gNum;
  }
};

TEST_F(CoinFlipScreens, GridShowsTheFirstHundredFlipsAsLetters) {
  gPopulation(0) = 1;  // not the count before flip 1: flip 1 is heads all the same
  // The cumulative counts 1, 2, 2, 2, 3 for n = 1 to 5 read as H H T T H.
  SetRun([](Integer n) { return n <= 2 ? n : 2 + (n - 2) / 3; });  // H H, then T T H ...
  auto log = Paint();
  const std::vector<String> row1 = TextsAt(*log, 30);
  // Four rows of 25 at y 30, 45, 60 and 75 hold the first 100 flips, so y 90 stays empty.
  ASSERT_EQ(row1.size(), 25u);
  EXPECT_EQ((std::vector<String>{row1[0], row1[1], row1[2], row1[3], row1[4]}),
            (std::vector<String>{"H", "H", "T", "T", "H"}));
  EXPECT_EQ(TextsAt(*log, 75).size(), 25u);
  EXPECT_TRUE(TextsAt(*log, 90).empty());
  // Right edges 135, 150, ..., 495 with 7-pixel letters.
  const auto calls = log->CallsOf(DrawOp::String);
  std::vector<Integer> lefts;
  for (const testing::DrawCall& call : calls)
    if (call.y1 == 45) lefts.push_back(call.x1);
  ASSERT_EQ(lefts.size(), 25u);
  // With 7-pixel letters, lefts of 128 and 488 give right edges of 135 and 495: 25 columns 15
  // pixels apart.
  EXPECT_EQ(lefts.front(), 128);
  EXPECT_EQ(lefts.back(), 488);

  // The heads in the first two rows are the heads cell of the 50-flip row.
  Integer heads = 0;
  for (Integer y : {30, 45})
    for (const String& letter : TextsAt(*log, y))
      heads += letter == "H" ? 1 : 0;
  // The second cell of the row at y 125 is the heads count after 50 flips, which the first two
  // rows of 25 cover.
  EXPECT_EQ(TextsAt(*log, 125)[1], std::to_string(heads));
}

TEST_F(CoinFlipScreens, SummaryRowsShowHeadsTailsAndATwoDecimalPercentage) {
  // 27 heads in the first 50, 251 in the first 500, none after that.
  SetRun([](Integer n) { return n <= 50 ? (n * 27) / 50 : std::min<Integer>(n, 251); });
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 92), std::vector<String>{"Here is a summary of the 1000 outcomes:"});
  EXPECT_EQ(TextsAt(*log, 110), (std::vector<String>{"Flips", "Heads", "Tails", "%Heads", "Flips",
                                                     "Heads", "Tails", "%Heads"}));
  // The 50-flip row and, beside it, the 550-flip row.
  EXPECT_EQ(TextsAt(*log, 125),
            (std::vector<String>{"50", "27", "23", "54.00", "550", "251", "299", "45.64"}));
  EXPECT_EQ(TextsAt(*log, 260),
            (std::vector<String>{"500", "251", "249", "50.20", "1000", "251", "749", "25.10"}));
  // Cells end at f + 60, f + 120, f + 180 and f + 250 with f = 50 and 310.
  const auto cell = [&](const char* text) {
    // The right edge is left + 7 * length. For example, "54.00" must start at 265 to end at 300,
    // which is 50 + 250.
    return log->FindString(text)->x1 + 7 * Integer(std::string(text).size());
  };
  EXPECT_EQ(cell("54.00"), 300);
  EXPECT_EQ(cell("550"), 370);
  EXPECT_EQ(cell("299"), 490);
  EXPECT_EQ(cell("45.64"), 560);

  // Percentages at the ends of the range: no heads in 50 flips gives "0.00", and all heads gives
  // "100.00".
  SetRun([](Integer n) { return n <= 50 ? 0 : n - 50; });
  EXPECT_EQ(TextsAt(*Paint(), 125)[3], "0.00");
  SetRun([](Integer n) { return n; });
  EXPECT_EQ(TextsAt(*Paint(), 125)[3], "100.00");
}

TEST_F(CoinFlipScreens, DataBeforeTheRunIsCompleteShowsOnlyTheHeading) {
  SetRun([](Integer n) { return n / 2; });
  // One flip short of gNum counts as a run not yet complete.
  gN = 999;
  EXPECT_EQ(Paint()->Texts(), std::vector<String>{"The results of your first 100 flips, each "
                                                  "with 0.5 probability of heads:"});
}

TEST_F(CoinFlipScreens, GraphsDrawBothRunsWithRedLinesHalfwayUp) {
  // Okay, Flips, then Graphs reaches screen 4 with a real run.
  Answer(0);
  PressPlay();
  PressPlay();
  PressPlay();
  ASSERT_EQ(gWindow, 4);
  auto log = Paint();
  EXPECT_EQ((std::vector<Integer>{gGraphLeft(1), gGraphTop(1), gGraphRight(1), gGraphBottom(1)}),
            (std::vector<Integer>{70, 15, 570, 153}));
  EXPECT_EQ((std::vector<Integer>{gGraphLeft(2), gGraphTop(2), gGraphRight(2), gGraphBottom(2)}),
            (std::vector<Integer>{70, 163, 570, 296}));

  Integer blue = 0;
  std::vector<testing::DrawCall> red;
  for (const testing::DrawCall& line : log->CallsOf(DrawOp::Line)) {
    if (line.state.color == kBlue) ++blue;
    if (line.state.color == kRed) red.push_back(line);
  }
  // Each chart joins its 1000 points with 999 blue segments.
  EXPECT_EQ(blue, 2 * 999);
  ASSERT_EQ(red.size(), 2u);
  // Plot areas: y 35..133 and 183..276; their middles 84 and 230 (to a pixel).
  EXPECT_NEAR(red[0].y1, (35 + 133) / 2.0, 1.0);
  EXPECT_NEAR(red[1].y1, (183 + 276) / 2.0, 1.0);
  EXPECT_EQ(red[0].x1, 110);
  EXPECT_EQ(red[0].x2, 530);
  // Whole-number tick labels.
  EXPECT_TRUE(log->FindString("200"));
  EXPECT_TRUE(log->FindString("100"));
  // Tick labels carry no decimals, because the run sets both decimal counts to 0.
  EXPECT_FALSE(log->FindString("200.0"));
}

TEST_F(CoinFlipsTest, EveryScreenForTheGallery) {
  // Saves each screen in the order a user meets them, and ends with Help opened over the graphs.
  SaveToGallery("coin_flips_1_quiz");
  Answer(0);
  Answer(3);
  PressPlay();
  SaveToGallery("coin_flips_2_score_and_theory");
  PressPlay();
  SaveToGallery("coin_flips_3_data");
  PressPlay();
  SaveToGallery("coin_flips_4_graphs");
  ASSERT_TRUE(Choose("HelpwithWindow"));
  SaveToGallery("coin_flips_5_help_on_graphs");
}

}  // namespace
}  // namespace quillomat
