/*
 * Tests the Pick a Door lesson at three levels. First, doorToOpen and doorHit are checked alone
 * against tables of picks, prizes, draws and click points. Next, doorResults is fed ten-game
 * matches written straight into the lesson globals, and its paragraph and indents are compared
 * with expected text. Last, the PickADoorTest fixture drives the real window: each game is Play, a
 * first door click, then a final click, and the tests check the state globals (gWindow, gType,
 * gMoves, gN, gWin and the per-game arrays indexed from 1), the repaint requests and the Play
 * caption. Screens are painted into a recorder and queried by baseline, exact rectangle and
 * colour.
 */
#include "lessons/games/pick_a_door.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "lessons/games/ten_game_report_entries.h"
#include "screens/help_about.h"
#include "support/lesson_state_test.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawOp;
using testing::Drew;
using testing::RecordingGraphics;
using testing::TextsAt;

// Door colours the painted screens are checked against; Drew compares colours with ==, so these
// must match the painted values exactly.
constexpr platform::Color kRed = platform::RGB(237, 23, 31);
constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
constexpr platform::Color kYellow = platform::RGB(255, 235, 23);
constexpr platform::Color kPrizeGreen = platform::RGB(28, 135, 64);

constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

// ---- The computer's door and the door hit test -------------------------------

struct OpenedDoorCase {
  // r is the random draw passed to doorToOpen, and opened is the door it must return.
  Integer firstPick, prizeDoor, r, opened;
};

class DoorToOpen : public ::testing::TestWithParam<OpenedDoorCase> {};

TEST_P(DoorToOpen, NeverThePickNorThePrize) {
  const OpenedDoorCase c = GetParam();
  EXPECT_EQ(doorToOpen(c.firstPick, c.prizeDoor, c.r), c.opened);
}

// On a missed pick the opened door is the only one left, 6 − pick − prize, e.g. pick 1 with prize
// 2 gives 3. On a pick on the prize, r = 1 takes the lower of the two other doors and r = 2 the
// higher, e.g. pick 2 gives 1 or 3.
INSTANTIATE_TEST_SUITE_P(
    EveryPrizeAndPick, DoorToOpen,
    ::testing::Values(
        // A missed pick leaves one door to open, whatever the draw.
        OpenedDoorCase{1, 2, 0, 3}, OpenedDoorCase{1, 3, 0, 2}, OpenedDoorCase{2, 1, 0, 3},
        OpenedDoorCase{2, 3, 0, 1}, OpenedDoorCase{3, 1, 0, 2}, OpenedDoorCase{3, 2, 0, 1},
        // A pick on the prize: the r-th of the other two doors, in ascending order.
        OpenedDoorCase{1, 1, 1, 2}, OpenedDoorCase{1, 1, 2, 3}, OpenedDoorCase{2, 2, 1, 1},
        OpenedDoorCase{2, 2, 2, 3}, OpenedDoorCase{3, 3, 1, 1}, OpenedDoorCase{3, 3, 2, 2}),
    [](const ::testing::TestParamInfo<OpenedDoorCase>& info) {
      // No two cases share pick, prize and draw, so every generated name such as
      // "Pick1Prize2Draw0" is unique.
      const OpenedDoorCase& c = info.param;
      return "Pick" + std::to_string(c.firstPick) + "Prize" + std::to_string(c.prizeDoor) + "Draw" +
             std::to_string(c.r);
    });

struct HitCase {
  // openedDoor is stored in gN before the hit test; door 0 means the click hit no door.
  Integer x, y, openedDoor, door;
};

class DoorHit : public testing::LessonStateTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(DoorHit, StrictlyInsideAClosedDoor) {
  const HitCase c = GetParam();
  // Door 1's left edge; the other doors follow 80 pixels apart.
  gXpixel = 215;
  gN = c.openedDoor;
  EXPECT_EQ(doorHit(c.x, c.y), c.door) << "x " << c.x << ", y " << c.y;
}

// With doors 50 wide and 100 high from x 215, 295 and 375 and y 151, only points strictly inside
// count. Door 1 takes x 216..264 and y 152..250, so x 215, x 265, y 151 and y 251 all give 0, and
// so does x 360 in the gap between doors 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Borders, DoorHit,
    ::testing::Values(HitCase{215, 200, 0, 0}, HitCase{216, 200, 0, 1}, HitCase{264, 200, 0, 1},
                      HitCase{265, 200, 0, 0}, HitCase{216, 151, 0, 0}, HitCase{216, 152, 0, 1},
                      HitCase{216, 250, 0, 1}, HitCase{216, 251, 0, 0}, HitCase{295, 200, 0, 0},
                      HitCase{296, 200, 0, 2}, HitCase{344, 200, 0, 2}, HitCase{360, 200, 0, 0},
                      HitCase{376, 200, 0, 3}, HitCase{424, 200, 0, 3}, HitCase{425, 200, 0, 0},
                      // The opened door takes no click; the others still do.
                      HitCase{300, 200, 2, 0}, HitCase{300, 200, 1, 2}),
    [](const ::testing::TestParamInfo<HitCase>& info) {
      const HitCase& c = info.param;
      return "X" + std::to_string(c.x) + "Y" + std::to_string(c.y) + "Opened" +
             std::to_string(c.openedDoor);
    });

// ---- The analysis page ---------------------------------------------------------

// A match of ten games by kind: stayed and won, stayed and lost, switched and
// won, switched and lost.
struct MatchCase {
  // Also used as the test name.
  const char* name;
  Integer stayWon, stayLost, switchWon, switchLost;
  // The four expected lines of the players' paragraph, entries 10 to 13 of the page.
  String entry10, entry11, entry12, entry13;
};

class DoorResults : public testing::LessonStateTest,
                    public ::testing::WithParamInterface<MatchCase> {
 protected:
  // Writes the ten games of the match into the lesson variables.
  static void SetMatch(const MatchCase& m) {
    // Prize door, first pick and final pick of one game.
    struct Game {
      Integer prize, first, final;
    };
    std::vector<Game> games;
    // Each kind uses fixed doors. Staying keeps door 1 and wins only when the prize is 1.
    // Switching goes from door 1 to door 2 and wins only when the prize is 2.
    games.insert(games.end(), m.stayWon, Game{1, 1, 1});
    games.insert(games.end(), m.stayLost, Game{2, 1, 1});
    games.insert(games.end(), m.switchWon, Game{2, 1, 2});
    games.insert(games.end(), m.switchLost, Game{1, 1, 2});
    // The four counts must add up to 10. A failed ASSERT here only leaves SetMatch; the test is
    // still marked failed.
    ASSERT_EQ(games.size(), 10u);
    gNumPop = 10;
    gWin = 0;
    for (Integer g = 1; g <= 10; ++g) {
      gPopulation(g) = games[g - 1].prize;
      gOrder(g) = games[g - 1].first;
      gSelected(g) = games[g - 1].final;
      // gWin is rebuilt from the games, not taken from the case.
      if (gSelected(g) == gPopulation(g)) gWin += 1;
    }
  }
};

TEST_P(DoorResults, TellsTheMatchAgainstSwitchingEveryTime) {
  const MatchCase m = GetParam();
  SetMatch(m);
  doorResults();
  testing::ExpectPlayersParagraph(m.entry10, m.entry11, m.entry12, m.entry13);
}

const char kSmallSample[] = " In this small sample of 10 games,";
const char kIfSwitched[] = "  If you had switched every time, you would";
const char kBetter[] =
    "you would have done better switching every time. For more data, play again.";
const char kWorse[] = "you would have done worse switching every time. For more data, play again.";
const char kSame[] = "switching every time wouldn't have mattered. For more data, play again.";
const char kSwitchingWas[] = "  In this small sample of 10 games, switching";

// Expected profits follow 100 × wins − 500, e.g. 5 wins give $0 and 7 give $200. Switching every
// time would turn each stay-loss into a win and keep the switch-wins, so the worked example (2, 4,
// 3, 1) gives 4 + 3 = 7 wins. A single switch is written "one time". A match with no stays uses
// the shorter "switching every time was" wording and leaves entry 13 empty.
INSTANTIATE_TEST_SUITE_P(
    Matches, DoorResults,
    ::testing::Values(
        MatchCase{"WorkedExample", 2, 4, 3, 1,
                  "In 10 plays, you switched your initial choice 4 times and won a total of 5",
                  String("games, for a net profit of $0.") + kIfSwitched,
                  String("have won 7 games, for a net profit of $200.") + kSmallSample, kBetter},
        MatchCase{"NeverSwitchedEvenOdds", 5, 5, 0, 0,
                  "In 10 plays, you switched your initial choice 0 times and won a total of 5",
                  String("games, for a net profit of $0.") + kIfSwitched,
                  String("have won 5 games, for a net profit of $0.") + kSmallSample, kSame},
        MatchCase{"NeverSwitchedFewFirstPickWins", 3, 7, 0, 0,
                  "In 10 plays, you switched your initial choice 0 times and won a total of 3",
                  String("games, for a net loss of $200.") + kIfSwitched,
                  String("have won 7 games, for a net profit of $200.") + kSmallSample, kBetter},
        MatchCase{"NeverSwitchedManyFirstPickWins", 7, 3, 0, 0,
                  "In 10 plays, you switched your initial choice 0 times and won a total of 7",
                  String("games, for a net profit of $200.") + kIfSwitched,
                  String("have won 3 games, for a net loss of $200.") + kSmallSample, kWorse},
        MatchCase{"SwitchedOnce", 4, 5, 1, 0,
                  "In 10 plays, you switched your initial choice one time and won a total of 5",
                  String("games, for a net profit of $0.") + kIfSwitched,
                  String("have won 6 games, for a net profit of $100.") + kSmallSample, kBetter},
        MatchCase{"AlwaysSwitchedFiveWins", 0, 0, 5, 5,
                  "In 10 plays, you switched your initial choice 10 times and won a total of 5",
                  String("games, for a net profit of $0.") + kSwitchingWas,
                  "every time was not profitable.  For more data, play again.", ""},
        MatchCase{"AlwaysSwitchedSixWins", 0, 0, 6, 4,
                  "In 10 plays, you switched your initial choice 10 times and won a total of 6",
                  String("games, for a net profit of $100.") + kSwitchingWas,
                  "every time was profitable.  For more data, play again.", ""},
        MatchCase{"OneWin", 1, 9, 0, 0,
                  "In 10 plays, you switched your initial choice 0 times and won a total of 1",
                  String("game, for a net loss of $400.") + kIfSwitched,
                  String("have won 9 games, for a net profit of $400.") + kSmallSample, kBetter},
        MatchCase{"NoWin", 0, 9, 0, 1,
                  "In 10 plays, you switched your initial choice one time and won a total of 0",
                  String("games, for a net loss of $500.") + kIfSwitched,
                  String("have won 9 games, for a net profit of $400.") + kSmallSample, kBetter},
        MatchCase{"SwitchingWouldWinOne", 9, 1, 0, 0,
                  "In 10 plays, you switched your initial choice 0 times and won a total of 9",
                  String("games, for a net profit of $400.") + kIfSwitched,
                  String("have won 1 games, for a net loss of $400.") + kSmallSample, kWorse}),
    [](const ::testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST_F(DoorResults, ExplanationComesFirstAndThePlayersParagraphIsIndented) {
  // 99 marks every indent entry, so any entry doorResults leaves unwritten shows up in the check
  // below.
  for (Integer i = 0; i <= 50; ++i)
    gLeft1(i) = 99;
  // The worked-example match, with no expected lines because only the explanation is checked.
  SetMatch(MatchCase{"", 2, 4, 3, 1, "", "", "", ""});
  doorResults();
  // The puzzle is described, not given a made-up name; entry 2's first word ends the sentence.
  EXPECT_EQ(gMsg1(1) + " " + gMsg1(2).substr(0, 8),
            "This is a classic probability puzzle, often called the Three-Door Problem.");
  EXPECT_EQ(gMsg1(2), "Problem.  It seems as if the opening of a nonprize door gives each of the");
  EXPECT_EQ(gMsg1(9),
            "of the time.  Therefore, switching doors gives you a 2/3 chance of winning!");
  // Entries 1 to 9 are one explanation paragraph, so none may start a new line with '\r'.
  for (Integer i = 1; i <= 9; ++i) {
    EXPECT_FALSE(gMsg1(i).empty());
    EXPECT_NE(gMsg1(i)[0], '\r') << "entry " << i << " continues the paragraph";
  }
  // The indent is 10 for every entry up to 50, except entry 10, where the players' paragraph
  // starts, which gets 25.
  for (Integer i = 1; i <= 50; ++i)
    EXPECT_EQ(gLeft1(i), i == 10 ? 25 : 10) << "entry " << i;
}

// ---- The lesson in the window --------------------------------------------------

class PickADoorTest : public testing::ProgramTest {
 protected:
  // Seed 7 fixes the prize doors that the FirstPick choices rely on. The ASSERT also accepts a
  // start that is already on the lesson screen.
  void SetUp() override {
    ProgramTest::SetUp();
    Start(7);
    SkipSplash();
    ASSERT_TRUE(Choose("UncertaintyPickaDoor") || gResult == kPickDoorScreen);
  }

  // 25 pixels right of a door's left edge is the middle of its 50-pixel width, and y 200 lies
  // inside the 152..250 band.
  void ClickDoor(Integer door) { ClickAt(gXpixel + 80 * (door - 1) + 25, 200); }
  void PressPlay() { Window().PlayButton().Press(); }

  // The other closed door of the current game, after the computer opened one.
  static Integer OtherClosedDoor() { return 6 - gOrder(gMoves) - gN; }

  // The first pick of game g: door 1 or 3, which with seed 7 finds the prize
  // door first in some games and misses it in others.
  static Integer FirstPick(Integer game) { return game <= 5 ? 1 : 3; }

  // Plays the whole match through the window, first picking FirstPick(g) in
  // game g, then switching or staying; returns the games whose first pick was
  // the prize door.
  Integer PlayMatch(bool switchDoors) {
    Integer firstPickWins = 0;
    for (Integer game = 1; game <= 10; ++game) {
      PressPlay();
      ClickDoor(FirstPick(game));
      // Read after the first click and before the second, while gOrder(game) holds the first pick.
      if (gOrder(game) == gPopulation(game)) firstPickWins += 1;
      // Staying clicks the first pick again.
      ClickDoor(switchDoors ? OtherClosedDoor() : gOrder(game));
    }
    return firstPickWins;
  }

  // Everything a door click or Play press can change; the defaulted == lets tests compare whole
  // states.
  struct Snapshot {
    Integer window, type, moves, win, opened;
    std::vector<Integer> picks;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  static Snapshot State() {
    Snapshot s{gWindow, gType, gMoves, gWin, gN, {}};
    // Games 0 to 10, both the final and the first pick of each: 22 values.
    for (Integer g = 0; g <= 10; ++g)
      s.picks.push_back(gSelected(g)), s.picks.push_back(gOrder(g));
    return s;
  }

  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() { return testing::RecordDrawing(paintDoors); }
};

TEST_F(PickADoorTest, SetUpStartsAFreshMatch) {
  // Leave traces of another lesson and of a finished match, then start again.
  Window().ColorButton(2).SetVisible(true);
  Window().HistogramButton().SetVisible(true);
  Window().ResultsScrollBar().SetVisible(true);
  Window().PlayButton().SetLeft(10);
  PlayMatch(true);
  ASSERT_TRUE(Choose("UncertaintyPickaDoor") || gResult == kPickDoorScreen);

  EXPECT_EQ(gResult, kPickDoorScreen);
  EXPECT_EQ(Window().Title(), "Pick a Door");
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gType, 0);
  EXPECT_EQ(gMoves, 0);
  EXPECT_EQ(gWin, 0);
  EXPECT_EQ(gNumPop, 10);
  EXPECT_EQ(gXpixel, 215);
  for (Integer g = 1; g <= 10; ++g) {
    // Every prize door is drawn fresh in 1..3 and every final pick is cleared to 0.
    EXPECT_GE(gPopulation(g), 1);
    EXPECT_LE(gPopulation(g), 3);
    EXPECT_EQ(gSelected(g), 0);
  }
  auto& play = Window().PlayButton();
  EXPECT_TRUE(play.Visible());
  EXPECT_EQ(play.Caption(), "Play");
  EXPECT_EQ(play.Left(), 570);
  EXPECT_EQ(play.Width(), 60);
  ExpectResultsScrollBarPlacedAndHidden();
  EXPECT_FALSE(Window().HistogramButton().Visible());
  EXPECT_FALSE(Window().ColorButton(2).Visible());
}

TEST_F(PickADoorTest, RandomDrawsAreThePrizesThenOnePerGameWonByTheFirstPick) {
  // The first ten draws become the prize doors; the expected list agrees with 1 + floor(3 × draw),
  // e.g. 0.34 gives 2 and 0.99 gives 3. The eleventh draw is used only when a first pick hits the
  // prize.
  platform::ScriptedRandom draws({0.0, 0.34, 0.67, 0.99, 0.5, 0.1, 0.2, 0.3, 0.4, 0.6, 0.75});
  platform::SetRandomSource(&draws);
  Choose("UncertaintyPickaDoor");
  EXPECT_EQ(draws.Used(), 10u);
  const std::vector<Integer> expected = {1, 2, 3, 3, 2, 1, 1, 1, 2, 2};
  for (Integer g = 1; g <= 10; ++g)
    EXPECT_EQ(gPopulation(g), expected[g - 1]) << "game " << g;

  // Game 1 (prize door 1): a missed first pick draws nothing.
  PressPlay();
  ClickDoor(2);
  // Prize 1 with pick 2 leaves door 3 as the only door to open, with no draw needed.
  EXPECT_EQ(gN, 3);
  EXPECT_EQ(draws.Used(), 10u);
  // The final pick stays on door 2, ending game 1.
  ClickDoor(2);
  // Game 2 (prize door 2): the first pick on the prize draws once; 0.75 gives r = 2.
  PressPlay();
  ClickDoor(2);
  EXPECT_EQ(draws.Used(), 11u);
  // A pick on prize door 2 with r = 2 opens the higher of doors 1 and 3.
  EXPECT_EQ(gN, 3);
}

TEST_F(PickADoorTest, APrizePickOpensEachOtherDoorAboutHalfTheTime) {
  Integer opened1 = 0, opened3 = 0;
  for (Integer i = 0; i < 1000; ++i) {
    // Reset to game 1 waiting for the first pick, with prize door 2 and no door open; the click
    // below hits the prize each time.
    gWindow = 2, gType = 1, gMoves = 1, gN = 0, gPopulation(1) = 2;
    doorMouseDown(gXpixel + 80 + 25, 200);
    opened1 += gN == 1;
    opened3 += gN == 3;
  }
  EXPECT_EQ(opened1 + opened3, 1000);
  // Each door should get close to 500 of the 1000 opens; 430 is the lower bound allowed for
  // either.
  EXPECT_GT(opened1, 430);
  EXPECT_GT(opened3, 430);
}

TEST_F(PickADoorTest, ClicksAreIgnoredWhileNoPickIsAwaited) {
  // Rules screen.
  Snapshot before = State();
  Window().ClearRepaintRequests();
  for (Integer door = 1; door <= 3; ++door)
    ClickDoor(door);
  // Clicks on the rules screen change nothing and ask for no repaint.
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(Window().RepaintRequests().empty());

  // Outcome screen of game 1.
  PressPlay();
  ClickDoor(1);
  ClickDoor(1);
  // Two clicks on door 1 (pick, then stay) reach the outcome screen.
  ASSERT_EQ(gWindow, 4);
  before = State();
  for (Integer door = 1; door <= 3; ++door)
    ClickDoor(door);
  EXPECT_EQ(State(), before);

  // Analysis page.
  for (Integer game = 2; game <= 10; ++game) {
    PressPlay();
    ClickDoor(1);
    ClickDoor(1);
  }
  PressPlay();
  // After ten games, Play opens the analysis page.
  ASSERT_EQ(gWindow, 5);
  before = State();
  for (Integer door = 1; door <= 3; ++door)
    ClickDoor(door);
  EXPECT_EQ(State(), before);
}

TEST_F(PickADoorTest, OnTheOpenedScreenTheOpenedDoorTakesNoClickAndThePickCanStay) {
  PressPlay();
  EXPECT_FALSE(Window().PlayButton().Visible());
  ClickDoor(1);
  ASSERT_EQ(gWindow, 3);
  ASSERT_EQ(gType, 2);
  EXPECT_EQ(gOrder(1), 1);
  // The opened door is never the pick and never the prize.
  EXPECT_NE(gN, 1);
  EXPECT_NE(gN, gPopulation(1));

  const Snapshot before = State();
  Window().ClearRepaintRequests();
  // A click on the opened door is ignored and asks for no repaint.
  ClickDoor(gN);
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(Window().RepaintRequests().empty());

  // Clicking the first pick again keeps it as the final pick.
  ClickDoor(1);
  EXPECT_EQ(gWindow, 4);
  EXPECT_EQ(gType, 0);
  EXPECT_EQ(gSelected(1), 1);
  EXPECT_EQ(gWin, gPopulation(1) == 1 ? 1 : 0);
  EXPECT_TRUE(Window().PlayButton().Visible());
  EXPECT_EQ(Window().PlayButton().Caption(), "Play");
}

TEST_F(PickADoorTest, EachStepShowsTheNextScreenWithOneFullRepaint) {
  // One repaint of the whole content area is the only request a step may make.
  const std::vector<platform::Rect> full = {Window().ContentRect()};
  // caption nullptr: PlayButton hidden.
  auto step = [&](const char* name, const std::function<void()>& act, Integer window, Integer type,
                  const char* caption) {
    // Names the failing step in any failure below.
    SCOPED_TRACE(name);
    Window().ClearRepaintRequests();
    act();
    EXPECT_EQ(Window().RepaintRequests(), full);
    EXPECT_EQ(gWindow, window);
    EXPECT_EQ(gType, type);
    EXPECT_EQ(Window().PlayButton().Visible(), caption != nullptr);
    if (caption != nullptr) {
      EXPECT_EQ(Window().PlayButton().Caption(), caption);
    }
  };

  step(
      "Play", [&] { PressPlay(); }, 2, 1, nullptr);
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(gN, 0);
  step(
      "first pick", [&] { ClickDoor(1); }, 3, 2, nullptr);
  step(
      "final pick", [&] { ClickDoor(OtherClosedDoor()); }, 4, 0, "Play");
  // Games 2 to 9 are played by staying on door 1.
  for (Integer game = 2; game <= 9; ++game) {
    PressPlay();
    ClickDoor(1);
    ClickDoor(1);
  }
  step(
      "Play of the last game", [&] { PressPlay(); }, 2, 1, nullptr);
  EXPECT_EQ(gMoves, 10);
  EXPECT_EQ(gN, 0) << "the door opened in game 9 is forgotten";
  step(
      "first pick of the last game", [&] { ClickDoor(2); }, 3, 2, nullptr);
  step(
      "final pick of the last game", [&] { ClickDoor(2); }, 4, 0, "Analysis");

  const Snapshot lastGame = State();
  step(
      "Analysis", [&] { PressPlay(); }, 5, 0, "Another");
  // The analysis only moves gWindow to 5; the picks, win count and moves stay as they were.
  Snapshot expected = lastGame;
  expected.window = 5;
  EXPECT_EQ(State(), expected) << "the analysis leaves the match as it was";
  EXPECT_FALSE(Window().HistogramButton().Visible());

  step(
      "Another", [&] { PressPlay(); }, 1, 0, "Play");
}

TEST_F(PickADoorTest, ACaptionWithoutAStepDoesNothing) {
  // Play acts on its caption, so an unknown caption must leave state, repaints and caption
  // untouched.
  Window().PlayButton().SetCaption("Okay");
  const Snapshot before = State();
  Window().ClearRepaintRequests();
  PressPlay();
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(Window().RepaintRequests().empty());
  EXPECT_EQ(Window().PlayButton().Caption(), "Okay");
}

TEST_F(PickADoorTest, HelpInterruptsAGameAndGivesItBackUnchanged) {
  // Once while a door is open, once on the outcome of the last game.
  auto helpAndBack = [&] {
    const Snapshot before = State();
    const bool playShown = Window().PlayButton().Visible();
    const String caption = Window().PlayButton().Caption();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    ClickDoor(1);  // the help screen takes no door clicks
    // Back from help, the lesson's state, title and Play button must be as they were when help
    // opened.
    restoreWindow();
    EXPECT_EQ(gResult, kPickDoorScreen);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Window().Title(), "Pick a Door");
    EXPECT_EQ(Window().PlayButton().Visible(), playShown);
    EXPECT_EQ(Window().PlayButton().Caption(), caption);
  };

  PressPlay();
  ClickDoor(1);
  ASSERT_EQ(gWindow, 3);
  helpAndBack();
  // The game resumes on the door-opened screen and the final pick completes it.
  ClickDoor(OtherClosedDoor());
  EXPECT_EQ(gWindow, 4) << "the game goes on where it stopped";

  for (Integer game = 2; game <= 10; ++game) {
    PressPlay();
    ClickDoor(1);
    ClickDoor(1);
  }
  ASSERT_EQ(Window().PlayButton().Caption(), "Analysis");
  helpAndBack();
  PressPlay();
  EXPECT_EQ(gWindow, 5);
}

TEST_F(PickADoorTest, StayingWinsExactlyTheGamesWhoseFirstPickWasThePrize) {
  EXPECT_EQ(gWin, 0);
  const Integer firstPickWins = PlayMatch(false);
  // Staying keeps the first pick, so the wins are exactly the first picks that hit the prize.
  EXPECT_EQ(gWin, firstPickWins);
  // With seed 7 and FirstPick, some first picks hit the prize and some miss, so gWin lies strictly
  // between 0 and 10.
  EXPECT_GT(gWin, 0);
  EXPECT_LT(gWin, 10);
}

TEST_F(PickADoorTest, WholeMatchOfSwitchingThenAnalysisThenAnother) {
  SaveToGallery("pick_a_door_1_rules");
  // Prize doors of this match, kept to compare with those drawn for the next one.
  const std::vector<Integer> prizes = [] {
    std::vector<Integer> p;
    for (Integer g = 1; g <= 10; ++g)
      p.push_back(gPopulation(g));
    return p;
  }();

  // Game 1 screen by screen, for the gallery.
  PressPlay();
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(gMoves, 1);
  SaveToGallery("pick_a_door_2_first_pick");
  ClickDoor(1);
  SaveToGallery("pick_a_door_3_door_opened");
  ClickDoor(OtherClosedDoor());
  SaveToGallery("pick_a_door_4_outcome");
  // gOrder(1) still holds the first pick after the final click.
  Integer firstPickWins = gOrder(1) == gPopulation(1) ? 1 : 0;

  for (Integer game = 2; game <= 10; ++game) {
    ASSERT_EQ(Window().PlayButton().Caption(), "Play");
    PressPlay();
    ClickDoor(FirstPick(game));
    if (gOrder(game) == gPopulation(game)) firstPickWins += 1;
    ClickDoor(OtherClosedDoor());
  }
  // The opened door is never the prize, so switching wins exactly the games the first pick missed.
  EXPECT_EQ(gWin, 10 - firstPickWins);
  EXPECT_GT(firstPickWins, 0);
  EXPECT_EQ(Window().PlayButton().Caption(), "Analysis");
  EXPECT_TRUE(Window().PlayButton().Visible());
  // "Net profit:" plus one entry per finished game: 1 + 10 = 11.
  EXPECT_EQ(TextsAt(*Paint(), 82).size(), 11u) << "the tally strip shows all ten games";
  SaveToGallery("pick_a_door_5_last_outcome");

  PressPlay();
  EXPECT_EQ(gWindow, 5);
  EXPECT_EQ(gType, 0);
  EXPECT_EQ(gMoves, 10);
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
  SaveToGallery("pick_a_door_6_analysis");

  // "Another" starts a new match: counters are reset and new prize doors are drawn.
  PressPlay();
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gMoves, 0);
  EXPECT_EQ(gWin, 0);
  EXPECT_EQ(Window().PlayButton().Caption(), "Play");
  std::vector<Integer> newPrizes;
  for (Integer g = 1; g <= 10; ++g)
    newPrizes.push_back(gPopulation(g));
  EXPECT_NE(newPrizes, prizes) << "a new match draws new prize doors";
}

TEST_F(PickADoorTest, AnalysisOfAMixedMatchFitsThePageWithoutScrolling) {
  // Stay in the odd games, switch in the even ones: the longest page, 13 entries.
  for (Integer game = 1; game <= 10; ++game) {
    PressPlay();
    ClickDoor(FirstPick(game));
    ClickDoor(game % 2 == 1 ? gOrder(game) : OtherClosedDoor());
  }
  PressPlay();
  ASSERT_EQ(gWindow, 5);
  EXPECT_LE(gNumEF1, 13);
  EXPECT_FALSE(Window().ResultsScrollBar().Visible());
  SaveToGallery("pick_a_door_7_analysis_mixed");
}

// ---- The screens -----------------------------------------------------------------

TEST_F(PickADoorTest, RulesScreenHasTheGoalBannerAndClosedDoors) {
  auto log = Paint();
  // The goal banner is a blue band 640 by 34 across the top, shown only on the rules screen.
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 0, 0, 640, 34, kBlue));
  EXPECT_TRUE(log->FindString("Your goal: win money by choosing the correct door"));
  ASSERT_FALSE(TextsAt(*log, 52).empty());
  // rfind with position 0 returns 0 only when the line starts with this text.
  EXPECT_EQ(TextsAt(*log, 52)[0].rfind("There is a $100 prize behind one", 0), 0u);
  // The three closed doors are 50 by 100 at y 150, 80 pixels apart from x 215.
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 215, 150, 50, 100, kRed));
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 295, 150, 50, 100, kBlue));
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 375, 150, 50, 100, kYellow));
  EXPECT_EQ(TextsAt(*log, 184), (std::vector<String>{"1", "2", "3"}));
  EXPECT_FALSE(log->Bold());
}

TEST_F(PickADoorTest, FirstPickScreenHasTheTallyStripThePromptAndClosedDoors) {
  PressPlay();
  auto log = Paint();
  EXPECT_FALSE(Drew(*log, DrawOp::FillRect, 0, 0, 640, 34, kBlue)) << "no goal banner";
  EXPECT_EQ(TextsAt(*log, 22).size(), 11u);
  // Before game 1 ends, the strip shows only its label.
  EXPECT_EQ(TextsAt(*log, 82), std::vector<String>{"Net profit:"});
  ASSERT_EQ(TextsAt(*log, 122), std::vector<String>{"Click on the door you choose"});
  // 28 characters of 7 pixels, centred between x 215 and 425.
  EXPECT_EQ(log->FindString("Click on the door you choose")->x1, 222);
  // The prompt is drawn at size 12.
  EXPECT_EQ(log->FindString("Click on the door you choose")->state.size, 12);
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 215, 150, 50, 100, kRed));
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 295, 150, 50, 100, kBlue));
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 375, 150, 50, 100, kYellow));
  EXPECT_EQ(TextsAt(*log, 184), (std::vector<String>{"1", "2", "3"}));
  // Each closed door has a 5-by-5 black knob 40 pixels right of its left edge, at y 203.
  for (Integer x0 : {215, 295, 375})
    EXPECT_TRUE(Drew(*log, DrawOp::FillOval, x0 + 40, 203, 5, 5, kBlack))
        << "knob of door at " << x0;
  for (const testing::DrawCall& number : log->CallsOf(DrawOp::String)) {
    if (number.y1 != 184) continue;
    // Door numbers are drawn bold at size 18 on baseline 184.
    EXPECT_TRUE(number.state.bold) << number.text;
    EXPECT_EQ(number.state.size, 18) << number.text;
  }
}

TEST_F(PickADoorTest, DoorOpenedScreenNamesBothDoorsAndSwingsTheOpenedOneOpen) {
  // Game 1 with first pick 1, prize door 2 and door 3 opened.
  gWindow = 3, gType = 2, gMoves = 1, gSelected(1) = 1, gOrder(1) = 1, gN = 3, gPopulation(1) = 2;
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 122),
            std::vector<String>{"There is no prize behind Door 3.  You can keep "
                                "Door 1 or change your mind."});
  // The opened door 3 becomes a 5-wide yellow strip just left of its frame, at x 370; the full
  // 50-wide fill is gone and only the black outline lines remain.
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 370, 150, 5, 100, kYellow));
  EXPECT_FALSE(Drew(*log, DrawOp::FillRect, 375, 150, 50, 100, kYellow));
  EXPECT_TRUE(Drew(*log, DrawOp::Line, 375, 150, 425, 150, kBlack));
  EXPECT_TRUE(Drew(*log, DrawOp::Line, 425, 150, 425, 250, kBlack));
  EXPECT_TRUE(Drew(*log, DrawOp::Line, 375, 250, 425, 250, kBlack));
  // The strip carries its own knob at x 367; door 1 keeps its knob at 255.
  EXPECT_TRUE(Drew(*log, DrawOp::FillOval, 367, 203, 5, 5, kBlack));
  EXPECT_TRUE(Drew(*log, DrawOp::FillOval, 255, 203, 5, 5, kBlack));
  // Only the doors still closed are numbered.
  EXPECT_EQ(TextsAt(*log, 184), (std::vector<String>{"1", "2"}));
  EXPECT_FALSE(Drew(*log, DrawOp::FillRect, 0, 0, 640, 34, kBlue)) << "no goal banner";
  EXPECT_EQ(TextsAt(*log, 82), std::vector<String>{"Net profit:"}) << "game 1 not yet in the strip";
}

struct OutcomeCase {
  Integer firstPick, finalPick, prizeDoor;
  const char* sentence;
};

class PickADoorOutcome : public PickADoorTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(PickADoorOutcome, AllDoorsOpenWithThePrizeMarkedAndTheVerdict) {
  const OutcomeCase c = GetParam();
  // Game 1's outcome screen, with the picks and prize taken from the case.
  gWindow = 4, gType = 0, gMoves = 1, gOrder(1) = c.firstPick, gSelected(1) = c.finalPick;
  gPopulation(1) = c.prizeDoor;
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 122), std::vector<String>{c.sentence});
  EXPECT_TRUE(TextsAt(*log, 184).empty()) << "opened doors show no number";
  // Left edge of the prize door.
  const Integer x0 = 215 + 80 * (c.prizeDoor - 1);
  // The prize mark is a 30-by-30 green square inside the prize door, with a bold "$" at x0 + 22 on
  // baseline 244.
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, x0 + 10, 220, 30, 30, kPrizeGreen));
  ASSERT_EQ(TextsAt(*log, 244), std::vector<String>{"$"});
  EXPECT_EQ(log->FindString("$")->x1, x0 + 22);
  EXPECT_TRUE(log->FindString("$")->state.bold);
  // The label plus the game just finished.
  EXPECT_EQ(TextsAt(*log, 82).size(), 2u) << "the current game joins the strip";
  EXPECT_FALSE(Drew(*log, DrawOp::FillRect, 0, 0, 640, 34, kBlue)) << "no goal banner";
}

INSTANTIATE_TEST_SUITE_P(
    WonOrLost, PickADoorOutcome,
    ::testing::Values(OutcomeCase{1, 2, 2, "The prize is behind Door 2.  You win!"},  // switched
                      OutcomeCase{2, 2, 2, "The prize is behind Door 2.  You win!"},  // stayed
                      OutcomeCase{1, 1, 3, "The prize is behind Door 3.  You lose."}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) {
      const OutcomeCase& c = info.param;
      return "Pick" + std::to_string(c.firstPick) + "Final" + std::to_string(c.finalPick) +
             "Prize" + std::to_string(c.prizeDoor);
    });

}  // namespace
}  // namespace quillomat
