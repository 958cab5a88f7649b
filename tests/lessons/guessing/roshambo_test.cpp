/*
 * Plays the Roshambo lesson through the program window. The fixture opens the lesson from its
 * menu. Tests press the move buttons and read the globals the lesson keeps: gMoves (the pending
 * game), gType (the computer's already chosen move), gWin and gLose, the second-half scores,
 * gPopulation (computer moves at 1 to 100, user moves at 101 to 200) and the two transition
 * tables. Scripted random sources fix the computer's draws. Tests that need a particular computer
 * move overwrite gType before the press. The suites cover starting a match, scoring and recording,
 * the second half, the end of the match and its page, a new match, the painted table and rules,
 * help at each step, and gallery snapshots.
 */
#include "lessons/guessing/roshambo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "lessons/guessing/roshambo_support.h"
#include "screens/help_about.h"
#include "screens/help_text.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawOp;
using testing::Drew;
using testing::RecordingGraphics;
using testing::TextsAt;

// Blue marks the goal banner and the winning move in the table. Black is the table frame and every
// other move.
constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

class RoshamboTest : public testing::ProgramTest {
 protected:
  // Every test starts in the freshly opened lesson. A failed Choose stops the test in SetUp.
  void SetUp() override {
    ProgramTest::SetUp();
    Start(11);
    SkipSplash();
    ASSERT_TRUE(Choose("InferenceRoshambo"));
  }

  // One button that reads "Results", "Another" or "Okay" depending on the step.
  platform::PushButton& Play() { return Window().PlayButton(); }
  // The user plays `move` (1 rock, 2 scissors, 3 paper) with its button.
  void PlayMove(Integer move) { Window().ColorButton(move - 1).Press(); }
  // The user plays `move` against the computer's `computer`.
  void PlayAgainst(Integer move, Integer computer) {
    // The computer's move for the pending game is fixed before the user plays, so overwriting
    // gType here decides what the press plays against.
    gType = computer;
    PlayMove(move);
  }
  // Games until game `game` is pending, the user always playing `move`.
  void PlayUntil(Integer game, Integer move = kRock) {
    // Each accepted press advances gMoves by one. PlayUntil(101) therefore plays the whole match
    // of 100 games.
    while (gMoves < game)
      PlayMove(move);
  }

  // A snapshot of the match state. Defaulted equality makes "nothing changed" a single comparison.
  struct Record {
    Integer moves, type, win, lose, winLast50;
    Double loseLast50;
    // The 18 entries of gRoshUser and gRoshComp, interleaved cell by cell.
    std::vector<Integer> tables;
    friend bool operator==(const Record&, const Record&) = default;
  };
  static Record State() {
    Record r{gMoves, gType, gWin, gLose, gWinLast50, gLoseLast50, {}};
    for (Integer a = 1; a <= 3; ++a)
      for (Integer b = 1; b <= 3; ++b)
        r.tables.push_back(gRoshUser(a, b)), r.tables.push_back(gRoshComp(a, b));
    return r;
  }

  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() {
    // Runs paintRoshambo against a recording graphics object, so tests can query the strings and
    // shapes drawn and their positions.
    return testing::RecordDrawing(paintRoshambo);
  }
};

// Leaves 29 games, an extra colour button, the histogram button, a zero-height scroll bar and a
// visible Play button behind. It then reopens the lesson, which must undo all of it.
TEST_F(RoshamboTest, SetUpStartsAFreshMatch) {
  // Leave traces of a match and of other lessons, then start again.
  PlayUntil(30, kPaper);
  Window().ColorButton(4).SetVisible(true);
  Window().HistogramButton().SetVisible(true);
  Window().ResultsScrollBar().SetHeight(0);
  Play().SetVisible(true);
  ASSERT_TRUE(Choose("InferenceRoshambo"));

  EXPECT_EQ(gResult, kRoshamboScreen);
  EXPECT_EQ(Window().Title(), "Roshambo");
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gNumPop, 100);
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(gXpixel, 240);
  // gType is compared with itself because the first move comes from an unscripted draw. Every
  // other field must be back to zero.
  EXPECT_EQ(State(), (Record{1, gType, 0, 0, 0, 0.0, std::vector<Integer>(18, 0)}));
  // Both halves of gPopulation must be cleared: computer moves at 1 to 100 and user moves at 101
  // to 200.
  for (Integer i = 1; i <= 200; ++i)
    EXPECT_EQ(gPopulation(i), 0) << "element " << i;
  const char* captions[] = {"Rock", "Scissors", "Paper"};
  for (Integer i = 0; i <= 2; ++i) {
    auto& button = Window().ColorButton(i);
    EXPECT_TRUE(button.Visible());
    EXPECT_EQ(button.Caption(), captions[i]);
    // Three 60-pixel buttons placed 80 pixels apart: left edges 210, 290 and 370.
    EXPECT_EQ(button.Left(), 210 + 80 * i);
    EXPECT_EQ(button.Width(), 60);
    EXPECT_EQ(button.Top(), 276);
  }
  EXPECT_FALSE(Window().ColorButton(3).Visible());
  EXPECT_FALSE(Window().ColorButton(4).Visible());
  EXPECT_FALSE(Window().HistogramButton().Visible());
  EXPECT_FALSE(Play().Visible());
  EXPECT_EQ(Play().Caption(), "Results");
  EXPECT_EQ(Play().Left(), 570);
  EXPECT_EQ(Play().Width(), 60);
  ExpectResultsScrollBarPlacedAndHidden();
}

// The first move divides [0, 1) into thirds: below 1/3 rock, below 2/3 scissors, otherwise paper.
// A draw equal to a bound goes to the later move, as the exact 1/3 and 2/3 cases show.
TEST_F(RoshamboTest, TheComputersFirstMoveIsOneDrawOfEqualChances) {
  struct {
    Double draw;
    Integer move;
  } cases[] = {{0.0, kRock},       {0.333, kRock},      {1.0 / 3.0, kScissors},
               {0.666, kScissors}, {2.0 / 3.0, kPaper}, {0.999, kPaper}};
  for (const auto& c : cases) {
    platform::ScriptedRandom draws({c.draw});
    platform::SetRandomSource(&draws);
    // Reopening consumes exactly one draw, checked by Used().
    OpenRoshambo();
    EXPECT_EQ(gType, c.move) << "draw " << c.draw;
    EXPECT_EQ(draws.Used(), 1u);
  }
}

// The pairings show the cycle: rock beats scissors, scissors beats paper and paper beats rock.
// Equal moves are drawn and change neither score.
TEST_F(RoshamboTest, AMoveIsScoredRecordedAndRepaintsOnlyTheMoveTable) {
  // Every pairing of the user's move (row) with the computer's, and who wins.
  struct Pairing {
    Integer user, computer, win, lose;
  } pairings[] = {{kRock, kRock, 0, 0},     {kRock, kScissors, 1, 0},     {kRock, kPaper, 0, 1},
                  {kScissors, kRock, 0, 1}, {kScissors, kScissors, 0, 0}, {kScissors, kPaper, 1, 0},
                  {kPaper, kRock, 1, 0},    {kPaper, kScissors, 0, 1},    {kPaper, kPaper, 0, 0}};
  // The move table's rectangle. A move must request a repaint of this area and nothing else.
  const std::vector<platform::Rect> table = {{240, 85, 161, 181}};
  Integer game = 0;
  for (const Pairing& p : pairings) {
    SCOPED_TRACE(::testing::Message() << "user " << p.user << ", computer " << p.computer);
    ++game;
    const Integer win = gWin, lose = gLose;
    Window().ClearRepaintRequests();
    PlayAgainst(p.user, p.computer);
    EXPECT_EQ(gWin - win, p.win);
    EXPECT_EQ(gLose - lose, p.lose);
    // Game g's computer move is stored at g and the user's move at 100 + g. gM and gN keep the
    // last user and computer moves.
    EXPECT_EQ(gPopulation(game), p.computer);
    EXPECT_EQ(gPopulation(100 + game), p.user);
    EXPECT_EQ(gM, p.user);
    EXPECT_EQ(gN, p.computer);
    EXPECT_EQ(gMoves, game + 1);
    EXPECT_EQ(Window().RepaintRequests(), table);
  }
  // All nine games are in the first half, so the second-half scores stay at zero.
  EXPECT_EQ(gWinLast50, 0);
  EXPECT_EQ(gLoseLast50, 0.0);
}

TEST_F(RoshamboTest, TheTablesCountWhatFollowedTheUsersAndTheComputersLastMove) {
  PlayAgainst(kScissors, kPaper);
  // gRoshFirst keeps the user's game-1 move, which no transition accounts for.
  EXPECT_EQ(gRoshFirst, kScissors);
  EXPECT_EQ(State().tables, std::vector<Integer>(18, 0)) << "game 1 follows no game";

  PlayAgainst(kRock, kPaper);
  // Tables are indexed (new move, previous move). gRoshUser's column is the user's previous move
  // and gRoshComp's column is the computer's previous move.
  EXPECT_EQ(gRoshUser(kRock, kScissors), 1) << "rock after his own scissors";
  EXPECT_EQ(gRoshComp(kRock, kPaper), 1) << "rock after the computer's paper";

  // After game n each table holds n - 1 transitions.
  const Integer moves[] = {kPaper, kPaper, kRock, kScissors, kScissors, kRock, kPaper};
  for (Integer move : moves)
    PlayMove(move);
  // Nine games played (gMoves 10) give eight transitions in each table.
  const Integer played = gMoves - 1;
  Integer own = 0, copied = 0;
  for (Integer a = 1; a <= 3; ++a) {
    for (Integer b = 1; b <= 3; ++b)
      own += gRoshUser(a, b), copied += gRoshComp(a, b);
  }
  EXPECT_EQ(own, played - 1);
  EXPECT_EQ(copied, played - 1);
  // The diagonals: the user's own repeats and his copies of the computer's move.
  Integer repeats = 0, copies = 0;
  // Recounts the diagonals from gPopulation: user game g is at 100 + g, the user's previous game
  // is at 100 + g − 1 and the computer's previous game is at g − 1.
  for (Integer g = 2; g <= played; ++g) {
    repeats += gPopulation(100 + g) == gPopulation(100 + g - 1);
    copies += gPopulation(100 + g) == gPopulation(g - 1);
  }
  EXPECT_EQ(gRoshUser(1, 1) + gRoshUser(2, 2) + gRoshUser(3, 3), repeats);
  EXPECT_EQ(gRoshComp(1, 1) + gRoshComp(2, 2) + gRoshComp(3, 3), copies);
  // The paper-paper and scissors-scissors pairs in the sequence make sure the diagonal is really
  // exercised.
  EXPECT_GT(repeats, 0);
}

// PlayUntil(50) leaves game 50 pending. Its loss must count only toward gLose.
TEST_F(RoshamboTest, TheSecondHalfIsCountedFromGame51) {
  PlayUntil(50);
  PlayAgainst(kRock, kPaper);  // game 50 lost
  ASSERT_EQ(gMoves, 51);
  EXPECT_EQ(gWinLast50, 0);
  EXPECT_EQ(gLoseLast50, 0.0);
  const Integer win = gWin, lose = gLose;
  PlayAgainst(kRock, kPaper);     // game 51 lost
  PlayAgainst(kRock, kScissors);  // game 52 won
  PlayAgainst(kRock, kRock);      // game 53 drawn
  EXPECT_EQ(gLose, lose + 1);
  EXPECT_EQ(gWin, win + 1);
  // gLoseLast50 is a Double, so it is compared with 1.0.
  EXPECT_EQ(gLoseLast50, 1.0);
  EXPECT_EQ(gWinLast50, 1);
}

// 0.5 is drawn on opening and gives scissors. 0.1 is drawn when game 1 is scored and fixes game 2
// as paper. Each iteration reopens the lesson so that the same draws apply before game 2 is played
// with a different button.
TEST_F(RoshamboTest, TheNextMoveIsFixedBeforeTheUserMakesHis) {
  // The same draws, and game 2 played with each button in turn.
  for (Integer second = 1; second <= 3; ++second) {
    platform::ScriptedRandom draws({0.5, 0.1, 0.9});
    platform::SetRandomSource(&draws);
    OpenRoshambo();
    PlayMove(kRock);
    EXPECT_EQ(draws.Used(), 2u) << "the move for game 2 is drawn with game 1";
    EXPECT_EQ(gType, kPaper) << "a draw of 0.1 gives paper";
    PlayMove(second);
    EXPECT_EQ(gPopulation(2), kPaper) << "game 2 played with move " << second;
  }
}

TEST_F(RoshamboTest, TheLastGameEndsTheMatchAndWritesThePage) {
  // A seeded source supplies the 99 computer moves. The scripted source installed just before the
  // last game detects any extra draw.
  platform::SeededRandom seeded(3);
  platform::SetRandomSource(&seeded);
  PlayUntil(100, kScissors);
  platform::ScriptedRandom draws({0.5});
  platform::SetRandomSource(&draws);
  Window().ClearRepaintRequests();
  PlayMove(kScissors);

  EXPECT_EQ(draws.Used(), 0u) << "no move is chosen after the last game";
  EXPECT_EQ(gMoves, 101);
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gPopulation(200), kScissors);
  for (Integer i = 0; i <= 2; ++i)
    EXPECT_FALSE(Window().ColorButton(i).Visible());
  EXPECT_TRUE(Play().Visible());
  EXPECT_EQ(Play().Caption(), "Results");
  // The page holds between 5 and 13 entries, the range the analysis can produce.
  EXPECT_GE(gNumEF1, 5);
  EXPECT_LE(gNumEF1, 13);
  EXPECT_EQ(Window().RepaintRequests(), (std::vector<platform::Rect>{{240, 85, 161, 181}}));

  // The record is final: the move buttons play no more.
  const Record over = State();
  // Calls the button's action directly, even though the button is hidden. After game 100 it must
  // leave the record untouched.
  Window().ColorButton_Action(0);
  EXPECT_EQ(State(), over);
}

TEST_F(RoshamboTest, ResultsShowsThePageAndAnotherStartsANewMatch) {
  PlayUntil(101, kPaper);
  const String firstEntry = gMsg1(1);
  Window().ClearRepaintRequests();
  Play().Press();  // "Results"
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(Play().Caption(), "Another");
  EXPECT_TRUE(Play().Visible());
  EXPECT_FALSE(Window().HistogramButton().Visible());
  // rfind at position 0 tests that the first entry starts with "You won ".
  EXPECT_EQ(gMsg1(1).rfind("You won ", 0), 0u) << gMsg1(1);
  // The results page repaints the whole content area, not only the table.
  EXPECT_EQ(Window().RepaintRequests(), std::vector<platform::Rect>{Window().ContentRect()});

  // 0.9 is above 2/3, so the new match's first computer move is paper.
  platform::ScriptedRandom draws({0.9});
  platform::SetRandomSource(&draws);
  Play().Press();  // "Another"
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(State(), (Record{1, kPaper, 0, 0, 0, 0.0, std::vector<Integer>(18, 0)}));
  EXPECT_EQ(gPopulation(1), 0);
  EXPECT_EQ(gPopulation(101), 0);
  EXPECT_FALSE(Play().Visible());
  EXPECT_EQ(Play().Caption(), "Results");
  EXPECT_TRUE(Window().ColorButton(0).Visible());
}

TEST_F(RoshamboTest, TheComputerLearnsToBeatAUserWhoAlwaysPlaysRock) {
  PlayUntil(101, kRock);
  // At least 45 losses in the last 50 games: by then the tables have learnt the constant rock.
  EXPECT_GE(gLoseLast50, 45.0);
  EXPECT_LT(gWin, 20);
  // The page names the pattern: rock, 100 times.
  Play().Press();
  bool named = false;
  for (Integer i = 1; i <= gNumEF1; ++i)
    named = named || gMsg1(i).find("played rock a large number of times.") != String::npos;
  EXPECT_TRUE(named);
}

// ---- The game screen -----------------------------------------------------------

// Game g of a record in which both players changed their moves at different paces.
Integer ComputerMove(Integer game) {
  return game % 3 + 1;
}
Integer UserMove(Integer game) {
  return (game / 3) % 3 + 1;
}

// One state of the move table: the pending game, the range of games that must be listed and
// whether the frame is drawn.
struct TableCase {
  const char* name;
  Integer pending;    // gMoves
  Integer firstGame;  // first game shown, 0 for none
  Integer lastGame;
  bool frame;
  const char* pendingText;  // nullptr: none
};

class RoshamboTable : public RoshamboTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(RoshamboTable, ShowsTheLastGamesAndThePendingNumber) {
  const TableCase c = GetParam();
  // Writes games 1 to pending − 1 straight into gPopulation. No game is played.
  for (Integer g = 1; g < c.pending && g <= 100; ++g) {
    gPopulation(g) = ComputerMove(g);
    gPopulation(100 + g) = UserMove(g);
  }
  gMoves = c.pending;
  auto log = Paint();
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 0, 0, 640, 34, kBlue)) << "goal banner";
  EXPECT_EQ(TextsAt(*log, 82), (std::vector<String>{"Computer", "You"}));
  // 7-pixel characters: "Computer" is 56 pixels wide, so centring it between x 240 and 310 puts it
  // at 247.
  EXPECT_EQ(log->FindString("Computer")->x1, 247) << "centred between x 240 and 310";
  // The cases show the frame appears once ten games have been played, when the list starts
  // scrolling.
  EXPECT_EQ(Drew(*log, DrawOp::Rect, 240, 85, 160, 180, kBlack), c.frame);
  Integer y = 100;
  // Rows are on baselines 18 pixels apart from 100. Nine games fit above the pending number. After
  // game 100, games 91 to 100 fill all ten rows.
  for (Integer g = c.firstGame; c.firstGame > 0 && g <= c.lastGame; ++g, y += 18)
    EXPECT_EQ(TextsAt(*log, y),
              (std::vector<String>{moveName(ComputerMove(g)), moveName(UserMove(g))}))
        << "game " << g;
  if (c.pendingText != nullptr)
    EXPECT_EQ(TextsAt(*log, y), std::vector<String>{c.pendingText});
  else
    EXPECT_EQ(y, 280) << "the last row is game 100 on baseline 262";
  // Nothing may be drawn on the baseline after the last row.
  EXPECT_TRUE(TextsAt(*log, y + 18).empty()) << "nothing below";
}

// The cases cover an empty table, nine games, the first scrolled list (games 2 to 10), mid-match,
// and the finished match with no pending number.
INSTANTIATE_TEST_SUITE_P(Games, RoshamboTable,
                         ::testing::Values(TableCase{"NoGamePlayed", 1, 0, 0, false, "1"},
                                           TableCase{"NineGames", 10, 1, 9, false, "10"},
                                           TableCase{"TenGames", 11, 2, 10, true, "11"},
                                           TableCase{"FiftyGames", 51, 42, 50, true, "51"},
                                           TableCase{"MatchOver", 101, 91, 100, true, nullptr}),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           return info.param.name;
                         });

// Three games: paper beats rock, paper loses to scissors, and scissors draws with scissors.
TEST_F(RoshamboTest, TheWinningMoveIsBlue) {
  PlayAgainst(kPaper, kRock);         // the user wins
  PlayAgainst(kPaper, kScissors);     // the computer wins
  PlayAgainst(kScissors, kScissors);  // a draw
  auto log = Paint();
  // Finds the colour of a string on a given baseline. A missing string records a failure and
  // returns black.
  auto colourAt = [&](const String& text, Integer y) {
    for (const testing::DrawCall& call : log->CallsOf(DrawOp::String))
      if (call.text == text && call.y1 == y) return call.state.color;
    ADD_FAILURE() << text << " not drawn on baseline " << y;
    return kBlack;
  };
  // The computer's move is drawn first and the user's second. Only the winner's move turns blue.
  EXPECT_EQ(colourAt("Rock", 100), kBlack);
  EXPECT_EQ(colourAt("Paper", 100), kBlue);
  EXPECT_EQ(colourAt("Scissors", 118), kBlue);
  EXPECT_EQ(colourAt("Paper", 118), kBlack);
  // In a drawn game both moves stay black.
  EXPECT_EQ(TextsAt(*log, 136), (std::vector<String>{"Scissors", "Scissors"}));
  for (const testing::DrawCall& call : log->CallsOf(DrawOp::String))
    if (call.y1 == 136) {
      EXPECT_EQ(call.state.color, kBlack);
    }
  // The pending game number, 4, is drawn in black.
  EXPECT_EQ(colourAt("4", 154), kBlack);
}

TEST_F(RoshamboTest, TheRulesStandUnderTheGoal) {
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 22),
            std::vector<String>{
                "Your goal: beat the computer in 100 games of Roshambo (rock, scissors, paper)"});
  // The goal line starts at the left margin, x 10.
  EXPECT_EQ(log->FindString(TextsAt(*log, 22)[0])->x1, 10);
  ASSERT_FALSE(TextsAt(*log, 47).empty());
  EXPECT_EQ(TextsAt(*log, 47)[0].rfind("The computer will make its choice first", 0), 0u);
  // The rules start on baseline 47. Their two lines are 16 pixels apart, which leaves gYpixel at
  // 63.
  EXPECT_EQ(gYpixel, 63) << "the two sentences wrap onto two lines, 16 pixels apart";
}

// ---- Help on every step --------------------------------------------------------

TEST_F(RoshamboTest, HelpMatchesEveryStepAndOkayReturnsToIt) {
  // Snapshots the state and the buttons, then opens Help. It checks that the first fragment starts
  // with the step's words and saves a gallery picture. It then presses "Okay" and requires the
  // screen, the record and the buttons to be exactly as before.
  auto helpBegins = [&](const char* words, const char* name) {
    SCOPED_TRACE(words);
    const Record before = State();
    const String caption = Play().Caption();
    const bool shown = Play().Visible();
    const bool movesShown = Window().ColorButton(0).Visible();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    const HelpText text = ChooseHelpText();
    ASSERT_GT(text.count, 0);
    EXPECT_EQ(text.fragment(1).rfind(words, 0), 0u) << text.fragment(1);
    SaveToGallery(std::string("roshambo_help_") + name);
    Play().Press();  // "Okay"
    EXPECT_EQ(gResult, kRoshamboScreen);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Window().Title(), "Roshambo");
    EXPECT_EQ(Play().Caption(), caption);
    EXPECT_EQ(Play().Visible(), shown);
    EXPECT_EQ(Window().ColorButton(0).Visible(), movesShown);
  };
  // Checks the help at three steps: before game 1, with game 100 pending, and after the match. The
  // results page is checked after pressing "Results".
  helpBegins("The number shown is the number of the game", "1_game");
  PlayUntil(100, kPaper);
  helpBegins("The number shown is the number of the game", "2_last_game");
  PlayMove(kPaper);
  helpBegins("The 100 games are over.", "3_over");
  Play().Press();
  ASSERT_EQ(gWindow, 2);
  helpBegins("This window summarizes the results and explains", "4_results");
}

// The results help follows the length of the laid-out page: the pages that
// name no pattern must stay within six lines, those that name one take more.
struct HelpPageCase {
  // Used as the parameterised test's name and as part of the gallery file name.
  const char* name;
  testing::MatchRecord record;
  bool pattern;
};

class RoshamboResultsHelp : public RoshamboTest,
                            public ::testing::WithParamInterface<HelpPageCase> {};

TEST_P(RoshamboResultsHelp, SaysWhetherAPatternWasExploited) {
  const HelpPageCase c = GetParam();
  // Plays a real match so the window is in its finished state, then replaces the record and the
  // page with those of the case.
  PlayUntil(101);
  // The page of the given record, written as the last game writes it.
  testing::SetRecord(c.record);
  RoshamboResults();
  // SetRecord sets gMoves to 100. Restoring 101 makes the lesson treat the match as over.
  gMoves = 101;
  Play().Press();  // "Results"
  ASSERT_EQ(gWindow, 2);
  // The count is read after "Results" has laid out the page.
  EXPECT_EQ(gNumEF1 >= 7, c.pattern) << gNumEF1 << " lines";
  SaveToGallery(std::string("roshambo_6_results_") + c.name);
  ASSERT_TRUE(Choose("HelpwithWindow"));
  // Help that explains how a pattern was exploited goes with the longer pages. Help saying the
  // computer was "unable" goes with the shorter ones.
  EXPECT_NE(ChooseHelpText().fragment(1).find(c.pattern ? "explains how" : "unable"), String::npos);
}

// CopiesAfterLevelHalf loses 49 to 51 with a level 25 to 25 second half. With 20 copies in 99, the
// copy paragraph is named.
INSTANTIATE_TEST_SUITE_P(
    Pages, RoshamboResultsHelp,
    ::testing::Values(HelpPageCase{"Won", {40, 30, 25, 15, 50, 25, 25, 25, 20}, false},
                      HelpPageCase{"LostByChance", {38, 40, 19, 20, 50, 25, 25, 25, 20}, false},
                      HelpPageCase{"LostWithoutPattern", {30, 40, 10, 15}, false},
                      HelpPageCase{"ChiSquare", {30, 40, 10, 15, 40, 40, 20}, true},
                      HelpPageCase{"AllRock", {30, 40, 10, 15, 100, 0, 0}, true},
                      HelpPageCase{
                          "CopiesAfterLevelHalf", {49, 51, 25, 25, 34, 33, 33, 33, 20}, true}),
    [](const ::testing::TestParamInfo<HelpPageCase>& info) { return info.param.name; });

// ---- The whole match, for the gallery ------------------------------------------

TEST_F(RoshamboTest, WholeMatchThroughTheWindow) {
  SaveToGallery("roshambo_1_start");
  // The user cycles rock, scissors, paper: a pattern the computer learns.
  auto cycle = [] { return (gMoves - 1) % 3 + 1; };
  while (gMoves < 10)
    PlayMove(cycle());
  SaveToGallery("roshambo_2_nine_games");
  PlayMove(cycle());
  SaveToGallery("roshambo_3_framed_table");
  // Plays through game 100, leaving gMoves at 101 and the match over.
  while (gMoves <= 100)
    PlayMove(cycle());
  SaveToGallery("roshambo_4_match_over");
  // By chance the computer would win about 17 of the last 50 games.
  EXPECT_GT(gLoseLast50, 25.0) << "a cycle is soon learnt";
  Play().Press();
  EXPECT_EQ(gWindow, 2);
  // The scroll bar must stay hidden because the page fits in the window.
  EXPECT_FALSE(Window().ResultsScrollBar().Visible()) << "the page fits without scrolling";
  SaveToGallery("roshambo_5_results");
  // "Another" starts a new match at game 1.
  Play().Press();
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gMoves, 1);
}

}  // namespace
}  // namespace quillomat
