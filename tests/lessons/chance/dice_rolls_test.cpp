/*
 * Checks the four-dice lesson in two layers. The first calls diceRollResults directly against a
 * scripted random source and reads the sums, shares, moments and histogram series it leaves in the
 * global state. The second drives the lesson as the program window shows it, reached through the
 * menu and moved on by its Play and Histogram buttons and the Return key. The DiceRun fixture sets
 * gM and gK to 6 and 4 before each run, and installs a script only for the length of one call.
 * Paint records paintDiceRolls; texts are found by their baseline, and a right edge is taken as x
 * plus seven pixels per character.
 */
#include "lessons/chance/dice_rolls.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "platform/window.h"
#include "support/lesson_state_test.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawOp;
using testing::RecordingGraphics;
using testing::TextsAt;

// The draw that makes a six-sided die show `face`.
Double Face(Integer face) {
  // The middle of the face's sixth of [0, 1): face 1 gives 0.5/6, about 0.083, and face 6 gives
  // 5.5/6, about 0.917, so no draw lies on a boundary between two sixths.
  return (static_cast<Double>(face) - 0.5) / 6.0;
}

// ---- The run and its statistics --------------------------------------------------

class DiceRun : public testing::LessonStateTest {
 protected:
  void SetUp() override {
    LessonStateTest::SetUp();
    gM = 6;
    gK = 4;
  }
  // Rolls gNum times; each roll shows four equal faces, taken in turn from `faces`.
  void Roll(const std::vector<Integer>& faces) {
    std::vector<Double> draws;
    // Four equal draws make all four dice of one roll show the same face, so the sum is four times
    // it: faces 1, 2, 3, 6 give sums 4, 8, 12, 24. The script repeats once used up, which is how a
    // single face fills a run of any length below.
    for (Integer face : faces)
      draws.insert(draws.end(), 4, Face(face));
    platform::ScriptedRandom random(draws);
    platform::SetRandomSource(&random);
    diceRollResults();
    // `random` goes out of scope when this call returns, so the source is cleared here and no
    // later draw reaches it.
    platform::SetRandomSource(nullptr);
  }
};

TEST_F(DiceRun, MomentsOfAFewKnownRolls) {
  // Sums 4, 8, 12, 24: deviations -8, -4, 0, 12 from the mean 12.
  gNum = 4;
  Roll({1, 2, 3, 6});
  EXPECT_EQ(gN, 4);
  // gMax follows gNum while it is this small; the ten-thousand-roll run below keeps 100.
  EXPECT_EQ(gMax, 4);
  EXPECT_EQ((std::vector<Integer>{gPopulation(1), gPopulation(2), gPopulation(3), gPopulation(4)}),
            (std::vector<Integer>{4, 8, 12, 24}));
  EXPECT_DOUBLE_EQ(gMean, 12.0);
  // Sample deviation with divisor n - 1: the squared deviations 64, 16, 0, 144 add up to 224, and
  // 224 / 3 is about 74.7.
  EXPECT_NEAR(gSD, std::sqrt(224.0 / 3.0), 1e-12);
  // Third and second central moments with divisor n: 288 and 56.
  EXPECT_NEAR(gSkew, 288.0 / std::pow(56.0, 1.5), 1e-12);
  EXPECT_EQ(gBell, 1);
  // Each sum occurs once in four rolls, so each share is 1/4. Sum 5 never occurs and keeps a share
  // of exactly zero.
  for (Integer s : {4, 8, 12, 24})
    EXPECT_DOUBLE_EQ(gDPVar(s), 0.25) << s;
  EXPECT_EQ(gDPVar(5), 0.0);
}

TEST_F(DiceRun, EqualSumsHaveNoSpreadNoSkewnessAndNoCurve) {
  gNum = 10000;
  // Preset so the test can tell whether the run touches them: with a standard deviation of zero,
  // both the skewness and the curve are left as they were.
  gSkew = 0.123;
  for (Integer i = 1; i <= 100; ++i)
    gYToGraph(i, 3) = -1.0;  // a curve left by an earlier chart
  Roll({1});
  EXPECT_EQ(gMean, 4.0);
  EXPECT_EQ(gSD, 0.0);
  EXPECT_EQ(gSkew, 0.123) << "left as it was";
  EXPECT_EQ(gBell, 0);
  EXPECT_EQ(gYToGraph(50, 3), -1.0) << "no curve computed";
  EXPECT_EQ(diceCount(4), 10000);
  // The one bar, over 3.5 to 4.5, still has its axis.
  EXPECT_NEAR(gYToGraph(1, 1), 1.0, 1e-9);
  EXPECT_GE(gMaxPlotY(1), 1.0);
}

TEST_F(DiceRun, ASecondRunStartsFromAnEmptyTable) {
  gNum = 10;
  Roll({6});
  // The second run's zero for sum 24 then shows that the table was emptied, not merely that it was
  // never filled.
  ASSERT_EQ(diceCount(24), 10);
  Roll({2});
  EXPECT_EQ(diceCount(24), 0);
  EXPECT_EQ(diceCount(8), 10);
}

TEST_F(DiceRun, DisplayedCountsAreTheNearestWholeNumber) {
  gNum = 10000;
  // 27 shares of 1/10000 add up to a hair below 0.0027: cutting would show 26.
  for (Integer i = 0; i < 27; ++i)
    gDPVar(7) += 1.0 / 10000.0;
  ASSERT_LT(gDPVar(7) * 10000.0, 27.0);
  // diceCount rounds share times gNum to the nearest whole number, so the 26.99… above shows as
  // 27.
  EXPECT_EQ(diceCount(7), 27);
  // 0.4999 of a roll rounds down, and exactly 0.5 rounds up to the larger count.
  gDPVar(8) = 0.00004999;
  EXPECT_EQ(diceCount(8), 0);
  gDPVar(9) = 0.00005;
  EXPECT_EQ(diceCount(9), 1);
}

// Each share is its count divided once: 1200 sums of 14 in 10,000 rolls are a
// share of exactly 0.12, the highest, and the y axis ends there, at its third
// step of 0.04, where 1200 added shares of 1/10000 would end a hair above it
// and take a fourth step.
TEST_F(DiceRun, AShareIsItsCountOverTheRollsSoTheAxisEndsAtTheHighestBar) {
  gNum = 10000;
  // Four faces that add up to `sum`, from 4 to 24.
  const auto roll = [](std::vector<Double>& draws, Integer sum) {
    // `left` is what the four dice add above 1 each, and each die takes up to 5 of it. For sum 14,
    // left is 10 and the faces are 6, 6, 1, 1.
    Integer left = sum - 4;
    for (Integer die = 1; die <= 4; ++die) {
      const Integer extra = std::min<Integer>(left, 5);
      draws.push_back(Face(1 + extra));
      left -= extra;
    }
  };
  std::vector<Double> draws;
  // 1200 rolls of 14, plus 440 of each of the other 20 sums, make 1200 + 8800 = 10,000 rolls. Each
  // roll gets its own four draws, so no part of the script repeats.
  for (Integer i = 0; i < 1200; ++i)
    roll(draws, 14);
  for (Integer sum = 4; sum <= 24; ++sum)
    for (Integer i = 0; sum != 14 && i < 440; ++i)
      roll(draws, sum);
  platform::ScriptedRandom random(draws);
  platform::SetRandomSource(&random);
  diceRollResults();
  platform::SetRandomSource(nullptr);
  ASSERT_EQ(diceCount(14), 1200);
  EXPECT_EQ(gDPVar(14), 0.12);
  // 440 / 10000, again a single division.
  EXPECT_EQ(gDPVar(4), 0.044);
  // Bin 11 holds the sum 14, since bin k holds sum k + 3.
  EXPECT_EQ(gYToGraph(11, 1), 0.12);
  EXPECT_EQ(gMajorYMarks(1), 3);
  EXPECT_NEAR(gMaxPlotY(1), 0.12, 1e-12);
}

// ---- The lesson in the window ----------------------------------------------------

class DiceRollsTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(15);
    SkipSplash();
    ASSERT_TRUE(Choose("UncertaintyDiceRolls"));
    ASSERT_EQ(gResult, kDiceRollsScreen);
  }

  void PressPlay() { Window().PlayButton().Press(); }
  void PressHistogram() { Window().HistogramButton().Press(); }
  // Okay, then Start: the run.
  void Run() {
    PressPlay();
    PressPlay();
  }
  // Counts for sums 1 to 24, stored at index s - 1. The first three are always zero with four
  // dice.
  std::vector<Integer> Counts() {
    std::vector<Integer> counts;
    for (Integer s = 1; s <= 24; ++s)
      counts.push_back(diceCount(s));
    return counts;
  }
  static std::unique_ptr<RecordingGraphics> Paint() {
    return testing::RecordDrawing(paintDiceRolls);
  }
};

TEST_F(DiceRollsTest, SetUpShowsTheIntroductionWithOnlyOkay) {
  LessonWindow& w = Window();
  EXPECT_EQ(w.Title(), "Dice Roll Simulations");
  // Screen 1, with gMax still 0 because no run has kept any sums yet.
  EXPECT_EQ((std::vector<Integer>{gM, gK, gNum, gMax, gWindow}),
            (std::vector<Integer>{6, 4, 10000, 0, 1}));
  // The arrow, on the application and on the window, whatever the last lesson set.
  platform::SetApplicationCursor(platform::Cursor::Pin);
  w.SetMouseCursor(platform::Cursor::Pin);
  ASSERT_TRUE(Choose("UncertaintyDiceRolls"));
  EXPECT_EQ(platform::ApplicationCursor(), platform::Cursor::Arrow);
  EXPECT_EQ(w.MouseCursor(), platform::Cursor::Arrow);
  EXPECT_EQ(w.PlayButton().Caption(), "Okay");
  EXPECT_EQ(w.PlayButton().Left(), 570);
  EXPECT_EQ(w.PlayButton().Width(), 60);
  EXPECT_TRUE(w.PlayButton().Visible());
  EXPECT_FALSE(w.HistogramButton().Visible());
  EXPECT_EQ(w.HistogramButton().Left(), 470);
  EXPECT_EQ(w.HistogramButton().Width(), 80);
  // None of the window's choice buttons or group boxes shows on this lesson.
  for (Integer i = 0; i <= 7; ++i)
    EXPECT_FALSE(w.ChoiceButton(i).Visible());
  for (Integer i = 0; i <= 2; ++i)
    EXPECT_FALSE(w.GroupBox1(i).Visible());

  auto log = Paint();
  EXPECT_TRUE(
      log->FindString("Your goal: anticipate the results when four standard dice are rolled"));
  ASSERT_FALSE(TextsAt(*log, 55).empty());
  // rfind from position 0 can only match at the start, so this checks the opening words of the
  // first line at y 55.
  EXPECT_EQ(TextsAt(*log, 55)[0].rfind("The computer will simulate rolling four 6-sided dice", 0),
            0u);
}

TEST_F(DiceRollsTest, ASeededRunOfTenThousandRollsLooksLikeFourDice) {
  // No script is installed, so exact counts can't be known. The three statistics get tolerances
  // around four fair dice: mean 4 × 3.5 = 14 and variance 4 × 35/12 = 35/3.
  Run();
  EXPECT_EQ(gN, 10000);
  EXPECT_EQ(gMax, 100);
  const std::vector<Integer> counts = Counts();
  Integer total = 0;
  Double shares = 0.0;
  for (Integer s = 1; s <= 24; ++s) {
    total += counts[s - 1];
    shares += gDPVar(s);
    if (s <= 3) {
      EXPECT_EQ(gDPVar(s), 0.0) << s;
    }
  }
  EXPECT_EQ(total, 10000);
  EXPECT_NEAR(shares, 1.0, 1e-9);
  for (Integer k = 1; k <= 100; ++k) {
    EXPECT_GE(gPopulation(k), 4);
    EXPECT_LE(gPopulation(k), 24);
  }
  EXPECT_NEAR(gMean, 14.0, 0.1);
  EXPECT_NEAR(gSD, std::sqrt(35.0 / 3.0), 0.05);  // 3.42 for four dice
  EXPECT_NEAR(gSkew, 0.0, 0.1);

  // The histogram: bin k from 2.5 + k to 3.5 + k holds the sum k + 3.
  EXPECT_EQ(gFirstObs, 1);
  EXPECT_EQ(gLastObs, 23);
  // gFirstObs to gLastObs span 23 x values, the edges of 22 bins, from 3.5 to 25.5.
  EXPECT_EQ(gXToGraph(1, 1), 3.5);
  EXPECT_EQ(gXToGraph(23, 1), 25.5);
  for (Integer k = 1; k <= 21; ++k)
    EXPECT_DOUBLE_EQ(gYToGraph(k, 1), gDPVar(k + 3)) << "bin " << k;
  EXPECT_EQ(gYToGraph(22, 1), 0.0) << "24.5 to 25.5 stays empty";
  EXPECT_EQ(gBell, 1);
  // The axis runs half a unit past the outer edges, from 3 to 25, with 22 major marks across its
  // 22 units.
  EXPECT_EQ((std::vector<Double>{gMinPlotX(1), gMaxPlotX(1)}), (std::vector<Double>{3.0, 25.0}));
  EXPECT_EQ(gMajorXMarks(1), 22);
  EXPECT_EQ(gChartType(2, 1), 3);
}

// Where each press leads: the screen, then the two captions.
struct Move {
  const char* press;  // "Play" or "Histogram"
  // The gWindow the press leads to.
  Integer window;
  const char* play;
  // nullptr when the Histogram button should be hidden.
  const char* histogram;
};

TEST_F(DiceRollsTest, TheTwoButtonsAlwaysOfferTheTwoScreensNotShown) {
  const std::vector<platform::Rect> full = {Window().ContentRect()};
  // Play twice goes from the introduction to screen 3 and makes the run. From there each button
  // names a screen not shown, and Return acts like Play. Histogram on screen 5 goes to screen 3,
  // because its caption there is Data.
  const std::vector<Move> moves = {
      {"Play", 2, "Start", nullptr},      {"Play", 3, "Table", "Histogram"},
      {"Play", 4, "Data", "Histogram"},   {"Histogram", 5, "Table", "Data"},
      {"Play", 4, "Data", "Histogram"},   {"Play", 3, "Table", "Histogram"},
      {"Histogram", 5, "Table", "Data"},  {"Histogram", 3, "Table", "Histogram"},
      {"Return", 4, "Data", "Histogram"}, {"Return", 3, "Table", "Histogram"},
  };
  std::vector<Integer> firstSums;
  for (const Move& m : moves) {
    SCOPED_TRACE(std::string(m.press) + " to screen " + std::to_string(m.window));
    Window().ClearRepaintRequests();
    if (String(m.press) == "Play")
      PressPlay();
    else if (String(m.press) == "Histogram")
      PressHistogram();
    else
      QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
    EXPECT_EQ(Window().RepaintRequests(), full);
    EXPECT_EQ(gWindow, m.window);
    EXPECT_TRUE(Window().PlayButton().Visible());
    EXPECT_EQ(Window().PlayButton().Caption(), m.play);
    EXPECT_EQ(Window().HistogramButton().Visible(), m.histogram != nullptr);
    if (m.histogram != nullptr) {
      EXPECT_EQ(Window().HistogramButton().Caption(), m.histogram);
    }
    // The sums at the first arrival on a results screen, kept to show that no later move rolls
    // again.
    if (gWindow >= 3 && firstSums.empty())
      for (Integer k = 1; k <= 100; ++k)
        firstSums.push_back(gPopulation(k));
  }
  std::vector<Integer> sums;
  for (Integer k = 1; k <= 100; ++k)
    sums.push_back(gPopulation(k));
  EXPECT_EQ(sums, firstSums) << "one run per set-up";

  // Other captions: PlayButton does nothing, HistogramButton only repaints.
  Window().HistogramButton().SetCaption("Other");
  Window().ClearRepaintRequests();
  PressHistogram();
  EXPECT_EQ(gWindow, 3);
  EXPECT_EQ(Window().RepaintRequests(), full);
  Window().PlayButton().SetCaption("Another");
  Window().ClearRepaintRequests();
  PressPlay();
  EXPECT_EQ(gWindow, 3);
  EXPECT_TRUE(Window().RepaintRequests().empty());
}

TEST_F(DiceRollsTest, TheMenuItemStartsANewRunFromTheIntroduction) {
  Run();
  PressHistogram();
  ASSERT_EQ(gWindow, 5);
  const std::vector<Integer> counts = Counts();
  // Choosing the item again resets to the introduction with gMax back to 0, and the second Run
  // gives other counts.
  ASSERT_TRUE(Choose("UncertaintyDiceRolls"));
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gMax, 0);
  EXPECT_EQ(Window().PlayButton().Caption(), "Okay");
  EXPECT_FALSE(Window().HistogramButton().Visible());
  Run();
  EXPECT_EQ(gWindow, 3);
  EXPECT_NE(Counts(), counts);
}

TEST_F(DiceRollsTest, HelpOnEveryScreenGivesItBackWithBothCaptions) {
  // next[i] moves from screen i + 1 to the one after it. The last entry does nothing, because
  // screen 5 ends the loop.
  const std::vector<std::function<void()>> next = {[&] { PressPlay(); }, [&] { PressPlay(); },
                                                   [&] { PressPlay(); }, [&] { PressHistogram(); },
                                                   [] {}};
  for (Integer screen = 1; screen <= 5; ++screen) {
    SCOPED_TRACE(screen);
    ASSERT_EQ(gWindow, screen);
    const String play = Window().PlayButton().Caption();
    const String histogram = Window().HistogramButton().Caption();
    const bool histogramShown = Window().HistogramButton().Visible();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    // The help screen's Play button is its Okay, which brings back the lesson screen that help was
    // opened from.
    Window().PlayButton().Press();
    EXPECT_EQ(gResult, kDiceRollsScreen);
    EXPECT_EQ(gWindow, screen);
    EXPECT_EQ(Window().Title(), "Dice Roll Simulations");
    EXPECT_EQ(Window().PlayButton().Caption(), play);
    EXPECT_EQ(Window().HistogramButton().Visible(), histogramShown);
    EXPECT_EQ(Window().HistogramButton().Caption(), histogram);
    next[screen - 1]();
  }
}

// ---- The screens -------------------------------------------------------------------

TEST_F(DiceRollsTest, SumsScreenShowsTenRowsOfTenAndTheStatistics) {
  Run();
  // Sums picked to show alignment: one and two digits end at the same x.
  for (Integer k = 1; k <= 100; ++k)
    gPopulation(k) = k % 2 == 0 ? 9 : 17;
  gMean = 14.0123;
  gSD = 3.4;
  gSkew = -0.0004;
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 22),
            std::vector<String>{"Here are the results of your first 100 rolls:"});
  for (Integer row = 0; row < 10; ++row) {
    // Rows are 14 pixels apart from y 40, so the tenth row lies at 40 + 14 × 9 = 166, the row
    // checked next.
    const Integer y = 40 + 14 * row;
    EXPECT_EQ(TextsAt(*log, y).size(), 10u) << "row at " << y;
  }
  std::vector<Integer> rightEdges;
  for (const testing::DrawCall& call : log->CallsOf(DrawOp::String))
    if (call.y1 == 166) rightEdges.push_back(call.x1 + 7 * Integer(call.text.size()));
  EXPECT_EQ(rightEdges, (std::vector<Integer>{170, 205, 240, 275, 310, 345, 380, 415, 450, 485}));
  // Three decimals for the mean and the deviation, four for the skewness.
  EXPECT_EQ(TextsAt(*log, 230), std::vector<String>{"The mean is 14.012."});
  EXPECT_EQ(TextsAt(*log, 250), std::vector<String>{"The standard deviation is 3.400."});
  EXPECT_EQ(TextsAt(*log, 270), std::vector<String>{"The skewness coefficient is -0.0004."});
  EXPECT_EQ(log->FindString("The mean is 14.012.")->x1, 220);
  ASSERT_FALSE(TextsAt(*log, 185).empty());
  EXPECT_EQ(TextsAt(*log, 185)[0].rfind("This experiment used four 6-sided dice.", 0), 0u);
}

TEST_F(DiceRollsTest, TableListsEverySumFromFourToTwentyFourWithItsCount) {
  Run();
  PressPlay();
  ASSERT_EQ(gWindow, 4);
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 45), (std::vector<String>{"Number", "Frequency", "Number", "Frequency"}));
  Integer total = 0;
  for (Integer s = 4; s <= 24; ++s) {
    const bool left = s <= 14;
    // Sums 4 to 14 fill the left block in rows 20 apart from y 65. Sums 15 to 24 start again at
    // the top on the right, so every row holds four cells except the last.
    const std::vector<String> row = TextsAt(*log, 65 + 20 * (s - (left ? 4 : 15)));
    // The left block's cells are the row's first two texts; the right block's are its last two.
    const std::vector<String> cells(row.begin() + (left ? 0 : 2), row.begin() + (left ? 2 : 4));
    EXPECT_EQ(cells[0], std::to_string(s));
    EXPECT_EQ(cells[1], std::to_string(diceCount(s)));
    total += std::stoi(cells[1]);
    // Numbers end at 190 and 360, counts at 260 and 430.
    const auto right = [&](const String& text, Integer y) {
      for (const testing::DrawCall& call : log->CallsOf(DrawOp::String))
        if (call.text == text && call.y1 == y) return call.x1 + 7 * Integer(text.size());
      return Integer{-1};
    };
    const Integer y = 65 + 20 * (s - (left ? 4 : 15));
    EXPECT_EQ(right(cells[0], y), left ? 190 : 360) << s;
  }
  EXPECT_EQ(total, 10000);
  // y 265 is the row of sum 14, at 65 + 20 × 10, which has no partner on the right.
  EXPECT_EQ(TextsAt(*log, 265).size(), 2u) << "the left block runs one row longer";
}

TEST_F(DiceRollsTest, HistogramScreenDrawsTheBarsThenTheCurveOverThem) {
  Run();
  PressHistogram();
  ASSERT_EQ(gWindow, 5);
  auto log = Paint();
  EXPECT_EQ((std::vector<Integer>{gGraphLeft(1), gGraphTop(1), gGraphRight(1), gGraphBottom(1)}),
            (std::vector<Integer>{20, 20, 630, 270}));
  EXPECT_EQ(gGraphRight(3), 630);
  EXPECT_EQ(gGraphBottom(3), 270);
  // 22 rectangles: one for each bin, the empty bin included.
  EXPECT_EQ(log->CallsOf(DrawOp::Rect).size(), 22u) << "a bar per bin";
  EXPECT_TRUE(log->FindString("Four 6-Sided Dice"));
  EXPECT_TRUE(log->FindString("outcome"));
  // The curve's 99 segments come after the axes.
  const auto lines = log->CallsOf(DrawOp::Line);
  // Only the last 99 lines are taken as the curve. A smaller y means higher on the screen.
  ASSERT_GE(lines.size(), 99u);
  const std::vector<testing::DrawCall> curve(lines.end() - 99, lines.end());
  Integer peak = curve.front().y1;
  for (const testing::DrawCall& line : curve)
    peak = std::min(peak, line.y1);
  EXPECT_LT(peak, 100) << "the curve rises well above the axis";
}

TEST_F(DiceRollsTest, EqualSumsShowTheSkewnessAsUndefinedAndNoCurve) {
  // Every draw is 0.0, so every roll shows the same faces and all 10,000 sums are equal.
  platform::ScriptedRandom ones({0.0});
  platform::SetRandomSource(&ones);
  Run();
  EXPECT_EQ(gSD, 0.0);
  auto log = Paint();
  // A zero deviation prints with ten decimals, and the skewness line is replaced by a note.
  EXPECT_EQ(TextsAt(*log, 250), std::vector<String>{"The standard deviation is 0.0000000000."});
  EXPECT_EQ(TextsAt(*log, 270),
            std::vector<String>{"The skewness coeffic. isn't defined for a std. dev. of zero."});
  SaveToGallery("dice_rolls_6_equal_sums");
  PressHistogram();
  log = Paint();
  EXPECT_EQ(log->CallsOf(DrawOp::Rect).size(), 22u);
  for (const testing::DrawCall& line : log->CallsOf(DrawOp::Line))
    EXPECT_NE(line.state.color, platform::RGB(23, 33, 204)) << "no curve";
  SaveToGallery("dice_rolls_7_equal_sums_histogram");
}

TEST_F(DiceRollsTest, EveryScreenForTheGallery) {
  // Saves an image of each of the five screens, in order.
  SaveToGallery("dice_rolls_1_introduction");
  PressPlay();
  SaveToGallery("dice_rolls_2_theory");
  PressPlay();
  SaveToGallery("dice_rolls_3_sums_and_statistics");
  PressPlay();
  SaveToGallery("dice_rolls_4_table");
  PressHistogram();
  SaveToGallery("dice_rolls_5_histogram");
}

}  // namespace
}  // namespace quillomat
