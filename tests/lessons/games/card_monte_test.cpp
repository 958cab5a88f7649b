/*
 * Tests the 3-card Monte lesson at two levels: the pure steps (dealCards turning three random
 * draws into a deal, monteSection turning a click into a card half, MonteResults writing the
 * analysis page) and the whole lesson driven through the window. Both levels share the lesson's
 * globals: gOrder holds the six sections' colours, gWindow the step (1 rules, 2 dealt, 3 revealed,
 * 4 outcome, 5 analysis), gChoice the revealed section, and gWin, gLose and gNum the match
 * counters. Per game g, gPopulation(g) holds the hidden colour and gSelected(g) the guess. Window
 * tests reach the lesson through SetUp and then drive it with Play presses, section clicks and
 * guesses in that order.
 */
#include "lessons/games/card_monte.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "lessons/games/tally_strip.h"
#include "lessons/games/ten_game_report_entries.h"
#include "screens/help_about.h"
#include "screens/help_text.h"
#include "support/lesson_state_test.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawOp;
using testing::Drew;
using testing::RecordingGraphics;
using testing::TextsAt;
using Deal = std::array<Integer, 6>;

// Drew compares colours exactly, so these must equal the values the painting code passes.
constexpr platform::Color kRed = platform::RGB(237, 23, 31);
constexpr platform::Color kGreen = platform::RGB(46, 140, 33);
constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);
// One-letter aliases of the card colours, so each deal table reads as a row of six sections.
constexpr Integer R = kRedCard;
constexpr Integer G = kGreenCard;

// Copies gOrder(1..6) so a whole deal can be compared at once; slot s - 1 holds section s, and
// card place p owns sections 2p - 1 (top half) and 2p (bottom half).
Deal CurrentDeal() {
  Deal deal{};
  for (Integer s = 1; s <= 6; ++s)
    deal[s - 1] = gOrder(s);
  return deal;
}

// ---- The deal ------------------------------------------------------------------

struct DealCase {
  // name becomes the test name; place, orientation and solid are the three draws in [0, 1), in the
  // order dealCards takes them.
  const char* name;
  Double place, orientation, solid;
  Deal order;
};

class DealCards : public testing::LessonStateTest,
                  public ::testing::WithParamInterface<DealCase> {};

// Example: 0.5 puts the two-coloured card in place 2, 0.2 puts its red half on top and 0.7 puts
// the solid green card left, giving G G | R G | R R.
TEST_P(DealCards, ThreeDrawsPlaceTheCards) {
  const DealCase c = GetParam();
  dealCards(c.place, c.orientation, c.solid);
  EXPECT_EQ(CurrentDeal(), c.order);
}

// The cases pin the cut points: a place draw of 0.33 lands left and 0.34 in the middle, so each
// place takes a third; orientation 0.49 puts red on top and 0.5 green; solid 0.49 puts red left
// and 0.5 green.
INSTANTIATE_TEST_SUITE_P(
    Draws, DealCards,
    ::testing::Values(
        DealCase{"MixedInTheMiddleRedOnTopGreenLeft", 0.5, 0.2, 0.7, {G, G, R, G, R, R}},
        DealCase{"MixedLeftRedOnTopRedLeft", 0.0, 0.0, 0.0, {R, G, R, R, G, G}},
        DealCase{"MixedLeftGreenOnTop", 0.33, 0.5, 0.49, {G, R, R, R, G, G}},
        DealCase{"MixedInTheMiddleFromAThird", 0.34, 0.49, 0.5, {G, G, R, G, R, R}},
        DealCase{"MixedRightGreenOnTopRedLeft", 0.67, 0.99, 0.2, {R, R, G, G, G, R}},
        DealCase{"MixedRightRedOnTopGreenLeft", 0.99, 0.1, 0.99, {G, G, R, R, R, G}}),
    [](const ::testing::TestParamInfo<DealCase>& info) { return info.param.name; });

// 6 × 2 × 2 = 24 deals at the midpoints of equal slices, for example (0 + 0.5) / 6 = 1/12 for the
// first place slice. placesOfMixed is indexed by place 1..3 directly, so its slot 0 stays zero.
TEST_F(DealCards, EveryDealHasOneCardOfEachKindInEachPlaceEquallyOften) {
  // Draws spread evenly over [0, 1): each place of the two-coloured card, each
  // orientation and each order of the solid cards comes up equally often.
  std::array<Integer, 4> placesOfMixed{};
  // Counts deals whose two-coloured card shows red on top; half of the 24 should.
  Integer redOnTop = 0;
  Integer deals = 0;
  for (Integer i = 0; i < 6; ++i) {
    for (Integer j = 0; j < 2; ++j) {
      for (Integer k = 0; k < 2; ++k) {
        dealCards((i + 0.5) / 6, (j + 0.5) / 2, (k + 0.5) / 2);
        ++deals;
        Integer red = 0, green = 0, mixed = 0;
        for (Integer place = 1; place <= 3; ++place) {
          // Top and bottom of card place p, read as described at CurrentDeal.
          const Integer top = gOrder(2 * place - 1), bottom = gOrder(2 * place);
          if (top == R && bottom == R) ++red;
          if (top == G && bottom == G) ++green;
          if (top != bottom) {
            ++mixed;
            ++placesOfMixed[place];
            redOnTop += top == R;
          }
        }
        // Every deal must hold exactly one solid red, one solid green and one two-coloured card.
        EXPECT_EQ(std::vector<Integer>({red, green, mixed}), std::vector<Integer>({1, 1, 1}))
            << "deal " << deals;
      }
    }
  }
  // 24 deals over 3 places is 8 each.
  EXPECT_EQ(placesOfMixed, (std::array<Integer, 4>{0, 8, 8, 8}));
  EXPECT_EQ(redOnTop, 12);
}

// ---- The section under a click -------------------------------------------------

struct SectionCase {
  // Click position in pixels and the expected section, 0 meaning the click misses.
  Integer x, y, section;
};

class MonteSection : public testing::LessonStateTest,
                     public ::testing::WithParamInterface<SectionCase> {};

// 215 is the left edge the window set-up gives gXpixel, so the expected sections below line up
// with card place 1 at x 215.
TEST_P(MonteSection, StrictlyInsideOneHalfOfACard) {
  const SectionCase c = GetParam();
  gXpixel = 215;
  EXPECT_EQ(monteSection(c.x, c.y), c.section) << "x " << c.x << ", y " << c.y;
}

// Going by these cases, a card place p takes clicks for x from gXpixel + 80(p - 1) + 1 to + 49
// (216..264 for place 1), with the top half at y 152..199 and the bottom at 202..249. Example:
// (344, 225) is 295 + 49 and the bottom half, so section 4.
INSTANTIATE_TEST_SUITE_P(
    Borders, MonteSection,
    ::testing::Values(
        // Card place 1: its outline misses, its inside hits.
        SectionCase{215, 175, 0}, SectionCase{216, 175, 1}, SectionCase{264, 175, 1},
        SectionCase{265, 175, 0}, SectionCase{240, 151, 0}, SectionCase{240, 152, 1},
        SectionCase{240, 199, 1},
        // The two rows between the halves take no click.
        SectionCase{240, 200, 0}, SectionCase{240, 201, 0}, SectionCase{240, 202, 2},
        SectionCase{240, 249, 2}, SectionCase{240, 250, 0},
        // Between the cards, and the other two cards.
        SectionCase{280, 175, 0}, SectionCase{296, 175, 3}, SectionCase{344, 225, 4},
        SectionCase{376, 152, 5}, SectionCase{424, 249, 6}, SectionCase{425, 225, 0}),
    [](const ::testing::TestParamInfo<SectionCase>& info) {
      // Builds names such as "X216Y175Section1" or "X215Y175Misses"; gtest requires them to be
      // unique, which holds because no (x, y) pair repeats.
      const SectionCase& c = info.param;
      return "X" + std::to_string(c.x) + "Y" + std::to_string(c.y) +
             (c.section == 0 ? std::string("Misses") : "Section" + std::to_string(c.section));
    });

// ---- The analysis page ---------------------------------------------------------

// A finished match by its counters: games matched (the guess was the revealed
// colour), games won, and games matching would have won.
struct AnalysisCase {
  // entry10..entry13 are the texts expected in gMsg1(10..13), the players' paragraph split into
  // fragments.
  const char* name;
  Integer matched, wins, matchingWins;
  String entry10, entry11, entry12, entry13;
};

class MonteResultsTest : public testing::LessonStateTest,
                         public ::testing::WithParamInterface<AnalysisCase> {
 protected:
  // Fixes a 10-game match: gNum carries the matched count, gWin the wins and gLose the games
  // matching would have won, which MonteResults reads to write gMsg1.
  static void Finish(Integer matched, Integer wins, Integer matchingWins) {
    gNumPop = 10;
    gNum = matched;
    gWin = wins;
    gLose = matchingWins;
    MonteResults();
  }
};

TEST_P(MonteResultsTest, TellsTheMatchAgainstMatchingEveryTime) {
  const AnalysisCase c = GetParam();
  Finish(c.matched, c.wins, c.matchingWins);
  testing::ExpectPlayersParagraph(c.entry10, c.entry11, c.entry12, c.entry13);
}

// Shared fragments of the expected paragraph; they begin or end without a space exactly where the
// entries split.
const char kIfMatched[] = " If you had matched every time, you would";
const char kSmallSample[] = " In this small sample of 10 games,";
const char kMatchingWas[] = " In this small sample of 10 games, matching";
const char kBetter[] =
    "you would have done better matching every time.  For more data, play again.";
const char kWorse[] = "you would have done worse matching every time.  For more data, play again.";
const char kSame[] = "matching every time wouldn't have mattered.  For more data, play again.";

// Each game is worth $100 either way, so net = 100 × (2 × wins − 10): 6 wins give $200, 4 give a
// $200 loss. The cases also cover singular "time" and "game", better, worse and equal outcomes,
// and the all-matched form, where the verdict is "profitable" only above 5 wins and entry 13 is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Matches, MonteResultsTest,
    ::testing::Values(
        AnalysisCase{"WorkedExample", 3, 6, 7,
                     "In 10 plays, you matched the first color 3 times and won a total of 6",
                     String("games, for a net profit of $200.") + kIfMatched,
                     String("have won 7 games, for a net profit of $400.") + kSmallSample, kBetter},
        AnalysisCase{"MatchingWouldHaveLost", 2, 7, 4,
                     "In 10 plays, you matched the first color 2 times and won a total of 7",
                     String("games, for a net profit of $400.") + kIfMatched,
                     String("have won 4 games, for a net loss of $200.") + kSmallSample, kWorse},
        AnalysisCase{"MatchingWouldHaveBrokenEven", 1, 5, 5,
                     "In 10 plays, you matched the first color 1 time and won a total of 5",
                     String("games, for a net profit of $0.") + kIfMatched,
                     String("have won 5 games, for a net profit of $0.") + kSmallSample, kSame},
        AnalysisCase{"OneWin", 0, 1, 9,
                     "In 10 plays, you matched the first color 0 times and won a total of 1",
                     String("game, for a net loss of $800.") + kIfMatched,
                     String("have won 9 games, for a net profit of $800.") + kSmallSample, kBetter},
        AnalysisCase{"NoWin", 0, 0, 10,
                     "In 10 plays, you matched the first color 0 times and won a total of 0",
                     String("games, for a net loss of $1000.") + kIfMatched,
                     String("have won 10 games, for a net profit of $1000.") + kSmallSample,
                     kBetter},
        AnalysisCase{"AlwaysMatchedFiveWins", 10, 5, 5,
                     "In 10 plays, you matched the first color 10 times and won a total of 5",
                     String("games, for a net profit of $0.") + kMatchingWas,
                     "every time was not profitable.  For more data, play again.", ""},
        AnalysisCase{"AlwaysMatchedSevenWins", 10, 7, 7,
                     "In 10 plays, you matched the first color 10 times and won a total of 7",
                     String("games, for a net profit of $400.") + kMatchingWas,
                     "every time was profitable.  For more data, play again.", ""},
        AnalysisCase{"AlwaysMatchedFourWins", 10, 4, 4,
                     "In 10 plays, you matched the first color 10 times and won a total of 4",
                     String("games, for a net loss of $200.") + kMatchingWas,
                     "every time was not profitable.  For more data, play again.", ""}),
    [](const ::testing::TestParamInfo<AnalysisCase>& info) { return info.param.name; });

// Fills gLeft1 with 99 first, so the check below proves MonteResults writes an indent for each of
// entries 1..50 rather than leaving old values.
TEST_F(MonteResultsTest, ExplanationComesFirstAndThePlayersParagraphIsIndented) {
  for (Integer i = 0; i <= 50; ++i)
    gLeft1(i) = 99;
  Finish(3, 6, 7);
  EXPECT_EQ(gMsg1(1),
            "This is a classic puzzle, usually played with the fronts and backs of cards.");
  // Tail of the ninth and last explanation entry; only the tail is compared.
  const String last = "color, you will win about 2/3 of the time!";
  EXPECT_EQ(gMsg1(9).substr(gMsg1(9).size() - last.size()), last);
  // A leading '\r' would make an explanation entry start a new paragraph, so none of the nine may
  // begin with one.
  for (Integer i = 1; i <= 9; ++i) {
    EXPECT_FALSE(gMsg1(i).empty());
    EXPECT_NE(gMsg1(i)[0], '\r') << "entry " << i << " continues the paragraph";
  }
  // The players' paragraph, from entry 10, is the only one indented further (25 against 10).
  for (Integer i = 1; i <= 50; ++i)
    EXPECT_EQ(gLeft1(i), i == 10 ? 25 : 10) << "entry " << i;

  // The second paragraph reads as one text once its fragments are joined.
  String paragraph = gMsg1(10).substr(1);
  // Entries 11..13 are joined with single spaces, so every fragment boundary must fall on a space
  // of the full text; entry 10's first character is skipped before joining.
  for (Integer i = 11; i <= 13; ++i)
    paragraph += " " + gMsg1(i);
  EXPECT_EQ(paragraph,
            "In 10 plays, you matched the first color 3 times and won a total of 6 games, for a "
            "net profit of $200. If you had matched every time, you would have won 7 games, for a "
            "net profit of $400. In this small sample of 10 games, you would have done better "
            "matching every time.  For more data, play again.");
}

// ---- The lesson in the window --------------------------------------------------

class CardMonteTest : public testing::ProgramTest {
 protected:
  // Starts the program, passes the splash and opens the lesson; the assert also accepts the case
  // where Choose returns false but the Card Monte screen is already showing.
  void SetUp() override {
    ProgramTest::SetUp();
    Start(17);
    SkipSplash();
    ASSERT_TRUE(Choose("UncertaintyCardMonte") || gResult == kCardMonteScreen);
  }

  // A click in the middle of a section.
  void ClickSection(Integer section) {
    // Sections 1, 2 belong to place 1, sections 3, 4 to place 2 and sections 5, 6 to place 3.
    // Example: section 4 gives place 2 and the click (215 + 80 + 25, 225) = (320, 225), the middle
    // of the bottom half.
    const Integer place = (section + 1) / 2;
    ClickAt(gXpixel + 80 * (place - 1) + 25, section % 2 == 1 ? 175 : 225);
  }
  void PressPlay() { Window().PlayButton().Press(); }
  // ColorButton 0 is captioned Red and 1 Green, so any colour other than R presses Green.
  void Guess(Integer colour) { Window().ColorButton(colour == R ? 0 : 1).Press(); }

  // One game: deal, reveal `section`, guess `colour`.
  void PlayGame(Integer section, Integer colour) {
    PressPlay();
    ClickSection(section);
    Guess(colour);
  }

  // Everything a step may change; the defaulted == lets one EXPECT_EQ prove a step left the whole
  // game untouched.
  struct Snapshot {
    Integer window, moves, choice, win, lose, num;
    Deal deal;
    std::vector<Integer> games;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  static Snapshot State() {
    // Game records run from index 0 to 10, so a write to slot 0 would show up too.
    Snapshot s{gWindow, gMoves, gChoice, gWin, gLose, gNum, CurrentDeal(), {}};
    for (Integer g = 0; g <= 10; ++g)
      s.games.push_back(gSelected(g)), s.games.push_back(gPopulation(g));
    return s;
  }

  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() { return testing::RecordDrawing(paintMonte); }
};

// Plays a whole match to the analysis page and moves or shows buttons, so the checks below prove
// choosing the lesson resets the counters, all ten game records and the button layout, not just
// the step.
TEST_F(CardMonteTest, SetUpStartsAFreshMatchWithTheGuessButtonsHidden) {
  // Leave traces of another lesson and of a finished match, then start again.
  Window().ColorButton(2).SetVisible(true);
  Window().HistogramButton().SetVisible(true);
  Window().ChoiceButton(3).SetVisible(true);
  Window().PlayButton().SetLeft(10);
  // Ten games with section 1 and a red guess, then Play once more reaches the analysis step.
  for (Integer game = 1; game <= 10; ++game)
    PlayGame(1, R);
  PressPlay();
  ASSERT_EQ(gWindow, 5);
  ASSERT_TRUE(Choose("UncertaintyCardMonte"));

  EXPECT_EQ(gResult, kCardMonteScreen);
  EXPECT_EQ(Window().Title(), "3-Card Monte");
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gXpixel, 215);
  EXPECT_EQ(gNumPop, 10);
  EXPECT_EQ((std::vector<Integer>{gMoves, gChoice, gWin, gLose, gNum}),
            (std::vector<Integer>{0, 0, 0, 0, 0}));
  for (Integer g = 1; g <= 10; ++g) {
    EXPECT_EQ(gSelected(g), 0) << "game " << g;
    EXPECT_EQ(gPopulation(g), 0) << "game " << g;
  }
  auto& play = Window().PlayButton();
  EXPECT_TRUE(play.Visible());
  EXPECT_EQ(play.Caption(), "Play");
  EXPECT_EQ(play.Left(), 570);
  EXPECT_EQ(play.Width(), 60);
  EXPECT_EQ(Window().ColorButton(0).Caption(), "Red");
  EXPECT_EQ(Window().ColorButton(1).Caption(), "Green");
  for (Integer i = 0; i <= 4; ++i)
    EXPECT_FALSE(Window().ColorButton(i).Visible()) << "ColorButton " << i;
  EXPECT_EQ(Window().ColorButton(0).Width(), 60);
  EXPECT_EQ(Window().ColorButton(1).Width(), 60);
  auto& bar = Window().ResultsScrollBar();
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ((std::vector<Integer>{bar.Left(), bar.Top(), bar.Height()}),
            (std::vector<Integer>{624, 0, 260}));
  EXPECT_FALSE(Window().HistogramButton().Visible());
  EXPECT_FALSE(Window().ChoiceButton(3).Visible());
}

// The scripted source hands out its values in order, so the second deal gets 0.0, 0.9, 0.1:
// two-coloured card left with green on top, solid red left.
TEST_F(CardMonteTest, EachDealTakesThreeDrawsInOrder) {
  platform::ScriptedRandom draws({0.5, 0.2, 0.7, 0.0, 0.9, 0.1});
  platform::SetRandomSource(&draws);
  Choose("UncertaintyCardMonte");
  EXPECT_EQ(draws.Used(), 0u) << "the set-up draws nothing";
  PressPlay();
  EXPECT_EQ(draws.Used(), 3u);
  EXPECT_EQ(CurrentDeal(), (Deal{G, G, R, G, R, R}));
  ClickSection(1);
  Guess(G);
  EXPECT_EQ(draws.Used(), 3u) << "the reveal and the guess draw nothing";
  PressPlay();
  EXPECT_EQ(CurrentDeal(), (Deal{G, R, R, R, G, G}));
  platform::SetRandomSource(nullptr);
}

// A game from a known deal: the section revealed and the guess, with what is
// revealed, the hidden colour stored, the counters after the game and the
// outcome line.
struct GameCase {
  // The deal is forced into gOrder after Play; revealed and hidden are the colours of the clicked
  // section and of its other half, and win, lose, num are the counters after this one game.
  const char* name;
  Deal deal;
  Integer section, guess;
  Integer revealed, hidden, win, lose, num;
  const char* outcome;
};

class CardMonteGame : public CardMonteTest, public ::testing::WithParamInterface<GameCase> {};

// Play deals randomly first; overwriting gOrder afterwards lets the reveal and guess run on the
// case's known deal. This is the match's first game, so its records sit at index 1.
TEST_P(CardMonteGame, RevealThenGuess) {
  const GameCase c = GetParam();
  PressPlay();
  for (Integer s = 1; s <= 6; ++s)
    gOrder(s) = c.deal[s - 1];
  ClickSection(c.section);
  ASSERT_EQ(gWindow, 3);
  EXPECT_EQ(gChoice, c.section);
  EXPECT_EQ(gOrder(gChoice), c.revealed);
  EXPECT_EQ(gPopulation(1), c.hidden);
  EXPECT_EQ(gSelected(1), 0) << "no guess yet";
  Guess(c.guess);
  EXPECT_EQ(gWindow, 4);
  EXPECT_EQ(gSelected(1), c.guess);
  EXPECT_EQ((std::vector<Integer>{gWin, gLose, gNum}),
            (std::vector<Integer>{c.win, c.lose, c.num}));
  // y 122 is the line where the prompt and the verdict are painted.
  EXPECT_EQ(TextsAt(*Paint(), 122), std::vector<String>{c.outcome});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CardMonteGame,
    ::testing::Values(
        //       name                     deal                section, guess, revealed, hidden,
        //                                                    win, lose, num, outcome line
        // The two-coloured card: the hidden half has the other colour.
        GameCase{"MixedTopGuessOther",    {R, R, R, G, G, G}, 3, G, R, G, 1, 0, 0,
                 "The actual color is green.  You win!"},
        GameCase{"MixedTopGuessSame",     {R, R, R, G, G, G}, 3, R, R, G, 0, 0, 1,
                 "The actual color is green.  You lose."},
        GameCase{"MixedBottomGuessOther", {R, R, R, G, G, G}, 4, R, G, R, 1, 0, 0,
                 "The actual color is red.  You win!"},
        // A solid card: the hidden half has the revealed colour.
        GameCase{"SolidRedMatched",       {R, R, R, G, G, G}, 2, R, R, R, 1, 1, 1,
                 "The actual color is red.  You win!"},
        GameCase{"SolidRedNotMatched",    {R, R, R, G, G, G}, 1, G, R, R, 0, 1, 0,
                 "The actual color is red.  You lose."},
        GameCase{"SolidGreenMatched",     {G, R, R, R, G, G}, 6, G, G, G, 1, 1, 1,
                 "The actual color is green.  You win!"}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.name; });
// clang-format on

TEST_F(CardMonteTest, GuessButtonsStandCentredUnderTheChosenCard) {
  // Both halves of each card place; Red left of the card's middle, Green right.
  const std::vector<std::pair<Integer, Integer>> buttons = {{175, 245}, {175, 245}, {255, 325},
                                                            {255, 325}, {335, 405}, {335, 405}};
  // For card place p the Red button starts at 175 + 80(p - 1) and Green at 245 + 80(p - 1), each
  // 60 wide, so they end and start 5 pixels either side of the card's middle at 240 + 80(p - 1).
  for (Integer section = 1; section <= 6; ++section) {
    SCOPED_TRACE(section);
    PressPlay();
    ClickSection(section);
    ASSERT_EQ(gWindow, 3);
    for (Integer i : {0, 1}) {
      EXPECT_TRUE(Window().ColorButton(i).Visible());
      EXPECT_EQ(Window().ColorButton(i).Top(), 276);
      EXPECT_EQ(Window().ColorButton(i).Width(), 60);
    }
    EXPECT_EQ(Window().ColorButton(0).Left(), buttons[section - 1].first);
    EXPECT_EQ(Window().ColorButton(1).Left(), buttons[section - 1].second);
    // A guess must hide both buttons again before the next deal.
    Guess(R);
    EXPECT_FALSE(Window().ColorButton(0).Visible());
    EXPECT_FALSE(Window().ColorButton(1).Visible());
  }
}

// A click must change no state and request no repaint on the rules, revealed, outcome and analysis
// steps; on the dealt step only clicks in the gaps are ignored.
TEST_F(CardMonteTest, ClicksCountOnlyWhileTheCardsAreDealtFaceDown) {
  auto clickEverySection = [&] {
    const Snapshot before = State();
    Window().ClearRepaintRequests();
    for (Integer section = 1; section <= 6; ++section)
      ClickSection(section);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(Window().RepaintRequests().empty());
  };
  {
    SCOPED_TRACE("rules");
    clickEverySection();
  }
  PressPlay();
  {
    SCOPED_TRACE("between the halves and between the cards");
    const Snapshot before = State();
    // Rows between the halves, the space between cards and a card's outline, all from the
    // MonteSection cases.
    ClickAt(240, 200);
    ClickAt(240, 201);
    ClickAt(280, 175);
    ClickAt(215, 175);
    EXPECT_EQ(State(), before);
  }
  ClickSection(5);
  {
    SCOPED_TRACE("a section already revealed");
    clickEverySection();
    // The first reveal stays; later clicks cannot switch to another section.
    EXPECT_EQ(gChoice, 5);
  }
  Guess(G);
  {
    SCOPED_TRACE("outcome");
    clickEverySection();
  }
  // Games 2..10 finish the match so the analysis step can be checked as well.
  for (Integer game = 2; game <= 10; ++game)
    PlayGame(2, G);
  PressPlay();
  ASSERT_EQ(gWindow, 5);
  {
    SCOPED_TRACE("analysis");
    clickEverySection();
  }
}

// Indexes 2..4 are not guesses: the game must stay on the revealed step with the guess buttons
// still shown.
TEST_F(CardMonteTest, AnswerButtonsBeyondTheTwoGuessesDoNothing) {
  PressPlay();
  ClickSection(1);
  const Snapshot before = State();
  Window().ClearRepaintRequests();
  for (Integer index = 2; index <= 4; ++index)
    Window().ColorButton_Action(index);
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(Window().ColorButton(0).Visible());
  // Only the answer area's repaint that follows every answer button.
  EXPECT_EQ(Window().RepaintRequests(),
            std::vector<platform::Rect>(3, platform::Rect{215, 85, 161, 181}));
}

TEST_F(CardMonteTest, EachStepShowsTheNextScreen) {
  const platform::Rect full = Window().ContentRect();
  // Matches the repaint that ColorButton_Action requests after each press, as seen in the previous
  // test.
  const platform::Rect answerArea{215, 85, 161, 181};
  // caption nullptr: PlayButton hidden.
  auto step = [&](const char* name, const std::function<void()>& act, Integer window,
                  const char* caption, bool guessButtons,
                  const std::vector<platform::Rect>& repaints) {
    SCOPED_TRACE(name);
    Window().ClearRepaintRequests();
    act();
    EXPECT_EQ(Window().RepaintRequests(), repaints);
    EXPECT_EQ(gWindow, window);
    // A null caption in a step means the Play button must be hidden.
    EXPECT_EQ(Window().PlayButton().Visible(), caption != nullptr);
    if (caption != nullptr) {
      EXPECT_EQ(Window().PlayButton().Caption(), caption);
    }
    EXPECT_EQ(Window().ColorButton(0).Visible(), guessButtons);
    EXPECT_EQ(Window().ColorButton(1).Visible(), guessButtons);
  };

  // Each step repaints the whole content area; a guess also repaints the answer area, so its list
  // has two rects.
  step("Play", [&] { PressPlay(); }, 2, nullptr, false, {full});
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(gChoice, 0);
  step("reveal", [&] { ClickSection(3); }, 3, nullptr, true, {full});
  step("guess", [&] { Guess(R); }, 4, "Play", false, {full, answerArea});
  for (Integer game = 2; game <= 9; ++game)
    PlayGame(4, G);
  step("Play of the last game", [&] { PressPlay(); }, 2, nullptr, false, {full});
  EXPECT_EQ(gMoves, 10);
  // Play clears gChoice, so the reveal of game 9 does not carry into game 10.
  EXPECT_EQ(gChoice, 0) << "the section revealed in game 9 is forgotten";
  step("reveal in the last game", [&] { ClickSection(6); }, 3, nullptr, true, {full});
  step("last guess", [&] { Guess(G); }, 4, "Analysis", false, {full, answerArea});
  // The tenth guess already writes the analysis; per the AnalysisCase cases the page ends at entry
  // 12 when all ten games matched (entry 13 empty) and at 13 otherwise.
  EXPECT_EQ(gNumEF1, gNum == 10 ? 12 : 13) << "the page is written with the last game";

  const Snapshot lastGame = State();
  // Analysis only switches the step to 5; the counters, deal and game records must match the last
  // game.
  step("Analysis", [&] { PressPlay(); }, 5, "Another", false, {full});
  Snapshot expected = lastGame;
  expected.window = 5;
  EXPECT_EQ(State(), expected) << "the analysis leaves the match as it was";
  EXPECT_FALSE(Window().HistogramButton().Visible());

  // Another returns to the rules with gMoves reset; the next Play then shows a strip holding only
  // its label.
  step("Another", [&] { PressPlay(); }, 1, "Play", false, {full});
  EXPECT_EQ(gMoves, 0);
  // The next match's tally strip starts empty.
  PressPlay();
  EXPECT_EQ(TextsAt(*Paint(), 82), std::vector<String>{"Net profit:"});
}

// Play acts on its caption; a caption that names no step must change nothing and repaint nothing.
TEST_F(CardMonteTest, ACaptionWithoutAStepDoesNothing) {
  Window().PlayButton().SetCaption("Okay");
  const Snapshot before = State();
  Window().ClearRepaintRequests();
  PressPlay();
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(Window().RepaintRequests().empty());
}

// Opens help from each step, checks the help text names the action expected next, then returns
// with "Okay" and requires the game, the title and every button's visibility and caption to be as
// before.
TEST_F(CardMonteTest, HelpOnEveryStepGivesTheGameBackUnchanged) {
  auto helpAndBack = [&](const char* name, const char* named) {
    SCOPED_TRACE(name);
    const Snapshot before = State();
    std::vector<bool> shown;
    for (Integer i = 0; i <= 4; ++i)
      shown.push_back(Window().ColorButton(i).Visible());
    const bool playShown = Window().PlayButton().Visible();
    const String caption = Window().PlayButton().Caption();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    const HelpText text = ChooseHelpText();
    String all;
    for (Integer i = 1; i <= text.count; ++i)
      all += text.fragment(i) + " ";
    EXPECT_NE(all.find(named), String::npos) << all;
    // Section 1 is clicked to show card clicks are ignored while help is showing.
    ClickSection(1);                // the help screen takes no clicks on the cards
    Window().PlayButton().Press();  // "Okay"
    EXPECT_EQ(gResult, kCardMonteScreen);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Window().Title(), "3-Card Monte");
    for (Integer i = 0; i <= 4; ++i)
      EXPECT_EQ(Window().ColorButton(i).Visible(), shown[i]) << "ColorButton " << i;
    EXPECT_EQ(Window().PlayButton().Visible(), playShown);
    EXPECT_EQ(Window().PlayButton().Caption(), caption);
  };

  helpAndBack("rules", "\"Play\" to begin");
  PressPlay();
  helpAndBack("dealt", "top or the bottom half");
  ClickSection(2);
  helpAndBack("revealed", "\"Red\" or the \"Green\" button");
  Guess(R);
  EXPECT_EQ(gWindow, 4) << "the game goes on where it stopped";
  helpAndBack("outcome", "\"Play\" to try again");
  for (Integer game = 2; game <= 10; ++game)
    PlayGame(2, R);
  helpAndBack("last outcome", "\"Analysis\"");
  PressPlay();
  helpAndBack("analysis", "\"Another\"");
}

// Matching means guessing the revealed colour, which wins only on a solid card; so gWin equals
// gLose, every game counts as matched (gNum 10), and the wins equal the games whose guess equals
// the stored hidden colour.
TEST_F(CardMonteTest, MatchingEveryTimeWinsExactlyTheGamesOfASolidCard) {
  for (Integer game = 1; game <= 10; ++game) {
    PressPlay();
    ClickSection(game % 6 + 1);
    Guess(gOrder(gChoice));
  }
  EXPECT_EQ(gNum, 10);
  EXPECT_EQ(gWin, gLose);
  Integer solid = 0;
  for (Integer g = 1; g <= 10; ++g)
    solid += gSelected(g) == gPopulation(g);
  EXPECT_EQ(gWin, solid);
  // All ten games matched, so the page ends at entry 12 (see the AnalysisCase cases).
  EXPECT_EQ(gNumEF1, 12);
}

// Saves a picture of each step; game 1 guesses gOrder(3), the revealed colour, so it counts as
// matched like the other odd games.
TEST_F(CardMonteTest, WholeMatchThroughTheWindowForTheGallery) {
  SaveToGallery("card_monte_1_rules");
  PressPlay();
  SaveToGallery("card_monte_2_dealt");
  ClickSection(3);
  SaveToGallery("card_monte_3_revealed");
  Guess(gOrder(3));
  SaveToGallery("card_monte_4_outcome");
  // Alternate: match in odd games, guess the other colour in even ones.
  for (Integer game = 2; game <= 10; ++game) {
    PressPlay();
    ClickSection(game % 6 + 1);
    const Integer revealed = gOrder(gChoice);
    Guess(game % 2 == 1 ? revealed : (revealed == R ? G : R));
  }
  // Eleven texts on the strip row: the "Net profit:" label and one amount for each of the ten
  // games.
  EXPECT_EQ(TextsAt(*Paint(), 82).size(), 11u) << "the tally strip shows all ten games";
  SaveToGallery("card_monte_5_last_outcome");
  PressPlay();
  ASSERT_EQ(gWindow, 5);
  EXPECT_FALSE(Window().ResultsScrollBar().Visible()) << "the page fits without scrolling";
  SaveToGallery("card_monte_6_analysis");
}

// ---- The screens -----------------------------------------------------------------

const std::array<std::pair<Integer, Integer>, 6> kSectionCorners = {
    {{215, 150}, {215, 200}, {295, 150}, {295, 200}, {375, 150}, {375, 200}}};

// The six frames, black, 50 by 50.
void ExpectOutlines(const RecordingGraphics& log) {
  // Each section's frame starts at its corner and is 50 by 50, so the six frames sit side by side
  // at 80-pixel steps.
  for (const auto& [x, y] : kSectionCorners)
    EXPECT_TRUE(Drew(log, DrawOp::Rect, x, y, 50, 50, kBlack)) << "frame at " << x << ", " << y;
}

// Every section face up in its colour, filled inside its frame.
void ExpectFaceUp(const RecordingGraphics& log, const std::array<platform::Color, 6>& faces) {
  // Fills start one pixel inside the frame and are 49 by 49, so they never cover the outline.
  for (std::size_t s = 0; s < 6; ++s)
    EXPECT_TRUE(Drew(log, DrawOp::FillRect, kSectionCorners[s].first + 1,
                     kSectionCorners[s].second + 1, 49, 49, faces[s]))
        << "section " << s + 1;
}

// gOrder is set all green to show the rules screen paints a fixed face-up pattern, not the last
// deal.
TEST_F(CardMonteTest, RulesScreenShowsTheCardsFaceUpWhateverTheLastDeal) {
  for (Integer s = 1; s <= 6; ++s)
    gOrder(s) = G;
  auto log = Paint();
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 0, 0, 640, 34, kBlue));
  EXPECT_TRUE(
      log->FindString("Your goal: win money by correctly guessing the unseen color of a card"));
  ASSERT_FALSE(TextsAt(*log, 52).empty());
  EXPECT_EQ(TextsAt(*log, 52)[0].rfind("These three cards will be shuffled electronically:", 0),
            0u);
  ExpectOutlines(*log);
  ExpectFaceUp(*log, {kRed, kRed, kGreen, kGreen, kRed, kGreen});

  // With the window's own font the rules end above the cards.
  RecordingGraphics real;
  // A second paint, this time without the fixed 7-pixel font, to check the text really ends above
  // the card tops at y 150, using where gYpixel stands after painting.
  paintMonte(real);
  EXPECT_LT(gYpixel, 140);
}

TEST_F(CardMonteTest, DealtScreenShowsSixEmptyFramesTheStripAndThePrompt) {
  PressPlay();
  // Uses the fixed 7-pixel font, so text widths below are 7 × characters.
  auto log = Paint();
  ExpectOutlines(*log);
  EXPECT_TRUE(log->CallsOf(DrawOp::FillRect).empty()) << "no banner, no face up";
  EXPECT_EQ(TextsAt(*log, 22).size(), 11u);
  EXPECT_EQ(TextsAt(*log, 42), std::vector<String>{"Guess:"});
  const String prompt = "Click on the card section that you want revealed";
  // The prompt shares y 122 with the verdict of later steps.
  ASSERT_EQ(TextsAt(*log, 122), std::vector<String>{prompt});
  // Centred on x 320.
  EXPECT_EQ(log->FindString(prompt)->x1, (640 - 7 * static_cast<Integer>(prompt.size())) / 2);
}

// The forced deal puts the two-coloured card (R over G) in place 2, so section 4 reveals green;
// with no guess yet it must be the only fill.
TEST_F(CardMonteTest, RevealedScreenColoursOnlyTheChosenSection) {
  PressPlay();
  dealCards(0.5, 0.2, 0.7);  // G, G, R, G, R, R
  ClickSection(4);
  auto log = Paint();
  ExpectOutlines(*log);
  const auto fills = log->CallsOf(DrawOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  // Section 4's frame corner is (295, 200); its fill starts one pixel inside.
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 296, 201, 49, 49, kGreen));
  EXPECT_EQ(TextsAt(*log, 122),
            std::vector<String>{"Now guess whether the rest of this card is red or green."});
  EXPECT_EQ(TextsAt(*log, 82), std::vector<String>{"Net profit:"}) << "no guess in the strip yet";
}

// Section 1 of this deal is a solid green card, so a green guess wins and the one-game strip shows
// $100.
TEST_F(CardMonteTest, OutcomeScreenShowsTheDealFaceUpAndTheVerdictLeftOfCentre) {
  PressPlay();
  dealCards(0.5, 0.2, 0.7);  // G, G, R, G, R, R
  ClickSection(1);
  Guess(G);
  auto log = Paint();
  ExpectOutlines(*log);
  ExpectFaceUp(*log, {kGreen, kGreen, kRed, kGreen, kRed, kRed});
  const String verdict = "The actual color is green.  You win!";
  ASSERT_EQ(TextsAt(*log, 122), std::vector<String>{verdict});
  // Centred on x 315, between x 0 and 630.
  EXPECT_EQ(log->FindString(verdict)->x1, (630 - 7 * static_cast<Integer>(verdict.size())) / 2);
  EXPECT_EQ(log->FindString(verdict)->state.color, kBlack);
  EXPECT_EQ(TextsAt(*log, 42), (std::vector<String>{"Guess:", "green"}));
  EXPECT_EQ(TextsAt(*log, 82), (std::vector<String>{"Net profit:", "$100"}));
}

}  // namespace
}  // namespace quillomat
