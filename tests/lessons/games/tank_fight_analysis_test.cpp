// Tank Fight's analysis page: the first round's expected kills of each army,
// the dice remark when the weaker army won, and the run's decided games.
#include <gtest/gtest.h>

#include <vector>

#include "charts/text_painters.h"
#include "lessons/games/tank_fight.h"
#include "platform/math.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

class TankAnalysis : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(4);
    SkipSplash();
    Choose("UncertaintyTankFight");
    // Seeding 99 and "stale" shows which margins and messages combatAnalysis rewrites; the
    // worked-example test finds every margin through 50 reset.
    for (Integer i = 0; i <= 50; ++i)
      gLeft1(i) = 99, gMsg1(i) = "stale";
  }

  // The worked example's armies, Red favoured and the winner, four decided games.
  static void WorkedExample() {
    // gWin is the favoured army (2 is Red), gType the winner, and gTarget1 and gTarget2 the Blue
    // and Red average rolls, as the dice-remark cases use them.
    gBlueMen = 25, gBluePower = 2, gRedMen = 64, gRedPower = 6, gWin = 2;
    gType = kRedWon, gTarget1 = 3.5, gTarget2 = 3.5;
    History(4);
  }

  // n decided games in the record: game g favoured Red when g is even, the
  // user backed Blue and Red won when g is a multiple of 3.
  static void History(Integer n) {
    gNumTankPlays = n;
    // At most ten games are listed; place 1 holds the oldest, so with n = 12 places 1 to 10 hold
    // games 3 to 12.
    const Integer listed = n < 10 ? n : 10;
    for (Integer place = 1; place <= listed; ++place) {
      const Integer game = n - listed + place;
      gTankSmart(place) = game % 2 == 0 ? 2 : 1;
      // The user always backs Blue (1) in this history.
      gTankUser(place) = 1;
      gTankActual(place) = game % 3 == 0 ? 2 : 1;
    }
  }

  static Integer SampleMargin() {
    platform::Graphics& surface = MainWindow().Surface();
    SetBodyText(surface);
    // Every game line shares this one left margin, which centres the sample line on the 640-pixel
    // page, even though the lines' own widths differ.
    const Integer w =
        platform::Truncate(surface.StringWidth("Game 5: Red stronger; you chose Blue; Blue won."));
    return platform::Round(static_cast<Double>(640 - w) / 2.0);
  }
};

TEST_F(TankAnalysis, WorkedExampleExplainsWhyRedIsStronger) {
  WorkedExample();
  combatAnalysis();
  // Blue needs a 2 or higher, 5/6 of rolls, so 25 × 5/6 = 20.8 kills, or 32.6 percent of 64. Red
  // needs a 6, so 64 / 6 = 10.7 kills, or 42.7 percent of 25. The larger share makes Red stronger.
  EXPECT_EQ(gMsg1(1), "Analyze the start of this battle. Each Blue tank needs a 2 or higher to");
  EXPECT_EQ(gMsg1(2), "kill a Red tank, which has a 5/6 probability of occurring.  With 25 tanks");
  EXPECT_EQ(gMsg1(3),
            "initially, the Blue army can expect to kill (5/6)25 = 20.8 red tanks, which");
  EXPECT_EQ(gMsg1(4), "is 32.6 percent of the Red army's initial 64 tanks.");
  EXPECT_EQ(gMsg1(5), "\rSimilarly, each Red tank needs a 6 to kill a Blue tank, which has");
  EXPECT_EQ(gMsg1(6), "a 1/6 probability of occurring.  With 64 tanks, the Red army can expect");
  EXPECT_EQ(gMsg1(7),
            "to kill (1/6)64 = 10.7 Blue tanks, which is 42.7 percent of the Blue army's");
  EXPECT_EQ(gMsg1(8), "initial 25 tanks.");
  EXPECT_EQ(gMsg1(9), "\rThus Red is stronger and, if the expected happens, will gain even more");
  EXPECT_EQ(gMsg1(10), "of an advantage as the opponent's army dwindles faster.  Of course, with");
  EXPECT_EQ(gMsg1(11), "sufficient luck, the weaker army can win.");
  // New paragraphs are indented; the game lines (13 to 16) have their own margin.
  for (Integer i = 1; i <= 50; ++i) {
    if (i >= 13 && i <= 16) continue;
    // Entries that open a paragraph with "\r" are indented to 25; the rest sit at 10.
    const bool indented = i == 5 || i == 9 || i == 12;
    EXPECT_EQ(gLeft1(i), indented ? 25 : 10) << "entry " << i;
  }
}

TEST_F(TankAnalysis, ASixToKillHasItsOwnWording) {
  gBlueMen = 64, gBluePower = 6, gRedMen = 25, gRedPower = 2, gWin = 1;
  gType = kBlueWon;
  History(4);
  combatAnalysis();
  EXPECT_EQ(gMsg1(1), "Analyze the start of this battle.  Each Blue tank needs a 6 to kill");
  EXPECT_EQ(gMsg1(2), "a Red tank, which has a 1/6 probability of occurring.  With 64 tanks");
  EXPECT_EQ(gMsg1(3),
            "initially, the Blue army can expect to kill (1/6)64 = 10.7 red tanks, which");
  EXPECT_EQ(gMsg1(4), "is 42.7 percent of the Red army's initial 25 tanks.");
  EXPECT_EQ(gMsg1(5), "\rSimilarly, each Red tank needs a 2 or higher to kill a Blue tank, which");
  EXPECT_EQ(gMsg1(6),
            "has a 5/6 probability of occurring.  With 25 tanks, the Red army can expect");
  EXPECT_EQ(gMsg1(7),
            "to kill (5/6)25 = 20.8 Blue tanks, which is 32.6 percent of the Blue army's");
  EXPECT_EQ(gMsg1(9), "\rThus Blue is stronger and, if the expected happens, will gain even more");
}

struct DiceCase {
  const char* name;
  Integer favoured, outcome;
  Double blueAverage, redAverage;
  const char* remark;  // nullptr: no remark
};

class TankDiceRemark : public TankAnalysis, public ::testing::WithParamInterface<DiceCase> {};

// A remark appears only when the unfavoured army won and its average beat the favoured army's by
// more than 0.1. At 3.55 against 3.5 the averages are too close, and a winner that rolled worse
// earns none.
TEST_P(TankDiceRemark, OnlyWhenTheWinnerOutrolledTheFavouredArmyByMoreThanATenth) {
  const DiceCase c = GetParam();
  WorkedExample();
  gWin = c.favoured, gType = c.outcome, gTarget1 = c.blueAverage, gTarget2 = c.redAverage;
  combatAnalysis();
  if (c.remark == nullptr) {
    EXPECT_EQ(gMsg1(11), "sufficient luck, the weaker army can win.");
    EXPECT_EQ(gMsg1(12), "\rHere are the results so far:");
    // Eleven paragraph entries, the heading at 12 and four game lines.
    EXPECT_EQ(gNumEF1, 12 + 4);
    return;
  }
  EXPECT_EQ(gMsg1(11), "sufficient luck, the weaker army can win. In this last game, for example,");
  EXPECT_EQ(gMsg1(12), c.remark);
  // The remark continues the paragraph at margin 10, which pushes the heading to 13 and the total
  // to 17.
  EXPECT_EQ(gLeft1(12), 10);
  EXPECT_EQ(gMsg1(13), "\rHere are the results so far:");
  EXPECT_EQ(gNumEF1, 13 + 4);
}

INSTANTIATE_TEST_SUITE_P(
    Averages, TankDiceRemark,
    ::testing::Values(DiceCase{"FavouredWon", 2, kRedWon, 5.0, 2.0, nullptr},
                      DiceCase{"WinnerWithinATenth", 2, kBlueWon, 3.55, 3.5, nullptr},
                      DiceCase{"WinnerRolledWorse", 1, kRedWon, 4.0, 3.0, nullptr},
                      DiceCase{"BlueOutrolledFavouredRed", 2, kBlueWon, 3.8, 3.5,
                               "Blue's average roll was 3.8, while Red's average roll was 3.5."},
                      DiceCase{"RedOutrolledFavouredBlue", 1, kRedWon, 2.0, 4.3,
                               "Blue's average roll was 2.0, while Red's average roll was 4.3."}),
    [](const ::testing::TestParamInfo<DiceCase>& info) { return info.param.name; });

TEST_F(TankAnalysis, FourthDecidedGameListsGamesOneToFourCentred) {
  WorkedExample();
  combatAnalysis();
  EXPECT_EQ(gNumEF1, 16);
  EXPECT_EQ(gMsg1(12), "\rHere are the results so far:");
  EXPECT_EQ(gLeft1(12), 25);
  EXPECT_EQ(gMsg1(13), "\rGame 1: Blue stronger; you chose Blue; Blue won.");
  EXPECT_EQ(gMsg1(14), "\rGame 2: Red stronger; you chose Blue; Blue won.");
  EXPECT_EQ(gMsg1(15), "\rGame 3: Blue stronger; you chose Blue; Red won.");
  EXPECT_EQ(gMsg1(16), "\rGame 4: Red stronger; you chose Blue; Blue won.");
  const Integer margin = SampleMargin();
  // These bounds show the margin comes from centring, not from the indent or a value past the
  // middle of the page.
  EXPECT_GT(margin, 100);
  EXPECT_LT(margin, 320);
  for (Integer i = 13; i <= 16; ++i)
    EXPECT_EQ(gLeft1(i), margin) << "entry " << i;
}

TEST_F(TankAnalysis, TwelfthDecidedGameListsTheLastTen) {
  WorkedExample();
  History(12);
  combatAnalysis();
  // The heading at 12 plus ten game lines, 13 to 22, which list games 3 to 12.
  EXPECT_EQ(gNumEF1, 22);
  EXPECT_EQ(gMsg1(12), "\rHere are the results of the last 10 games:");
  EXPECT_EQ(gMsg1(13), "\rGame 3: Blue stronger; you chose Blue; Red won.");
  EXPECT_EQ(gMsg1(22), "\rGame 12: Red stronger; you chose Blue; Red won.");
  for (Integer i = 13; i <= 22; ++i)
    EXPECT_EQ(gLeft1(i), SampleMargin()) << "entry " << i;

  // Ten games are still "so far"; the last-ten heading starts at eleven.
  History(10);
  combatAnalysis();
  EXPECT_EQ(gMsg1(12), "\rHere are the results so far:");
  EXPECT_EQ(gMsg1(13), "\rGame 1: Blue stronger; you chose Blue; Blue won.");
  History(11);
  combatAnalysis();
  EXPECT_EQ(gMsg1(12), "\rHere are the results of the last 10 games:");
  // With 11 games the oldest, game 1, drops out of the list.
  EXPECT_EQ(gMsg1(13), "\rGame 2: Red stronger; you chose Blue; Blue won.");
}

TEST_F(TankAnalysis, ThePageLaysOutWithEachGameOnALineOfItsOwn) {
  WorkedExample();
  History(12);
  gTarget1 = 4.0;
  gType = kBlueWon;  // the favoured Red army lost and rolled worse: 23 entries
  combatAnalysis();
  ASSERT_EQ(gNumEF1, 23);
  // showResults lays the page out on window 5, the analysis screen.
  gResult = kTankFightScreen;
  gWindow = 5;
  showResults();
  std::vector<String> games;
  // After layout the game entries start with "Game " rather than "\r" and end in a blank, as the
  // first one shows.
  for (Integer i = 1; i <= gNumEF1; ++i)
    if (gMsg1(i).rfind("Game ", 0) == 0) {
      games.push_back(gMsg1(i));
      EXPECT_EQ(gLeft1(i), SampleMargin()) << gMsg1(i);
    }
  ASSERT_EQ(games.size(), 10u);
  EXPECT_EQ(games.front(), "Game 3: Blue stronger; you chose Blue; Red won. ");
  EXPECT_LE(gNumEF1, 50);
  EXPECT_TRUE(MainWindow().ResultsScrollBar().Visible());
  EXPECT_EQ(MainWindow().PlayButton().Caption(), "Another");
}

// The page is written by the "Kills" that decides the game, with the averages of
// that game's last round, not of an earlier one.
TEST_F(TankAnalysis, TheDiceRemarkQuotesTheLastRoundOfTheGameJustEnded) {
  // die(r) is the midpoint of the r-th sixth of [0, 1) and redTank(j) the midpoint of the j-th
  // sixty-fourth, so a scripted draw lands squarely on that roll or that Red tank.
  const auto die = [](Integer roll) { return (static_cast<Double>(roll) - 0.5) / 6.0; };
  const auto redTank = [](Integer j) { return (static_cast<Double>(j) - 0.5) / 64.0; };
  gNumTankPlays = 3;
  History(3);
  // The worked example: Blue 25 tanks needing a 2, Red 64 needing a 6, Red favoured.
  platform::ScriptedRandom setUp({0.9, 0.2, 0.4, 0.1, 0.5, 0.7});
  platform::SetRandomSource(&setUp);
  ASSERT_TRUE(Choose("UncertaintyTankFight"));
  ASSERT_EQ(gWin, 2);
  // (280, 280) is on the Blue icon.
  MainWindow().Event_MouseDown(280, 280);  // Blue
  MainWindow().PlayButton().Press();
  // Two tanks a side are left.
  for (Integer k = 3; k <= 25; ++k)
    gSelected(k) = kTankDestroyed;
  // Red tanks occupy gSelected from 501 and Blue tanks from 1, so these ranges leave tanks 1, 2,
  // 501 and 502.
  for (Integer k = 503; k <= 564; ++k)
    gSelected(k) = kTankDestroyed;

  platform::ScriptedRandom rounds({die(1), die(2), die(1), die(1), redTank(2),  // Blue 1.5, Red 1
                                   die(4), die(1), die(2), redTank(1)});        // Blue 2.5, Red 2
  platform::SetRandomSource(&rounds);
  // Cleared so that a page written before the battle ends would show up in the check below.
  gNumEF1 = 0;
  MainWindow().PlayButton().Press();  // Fight
  MainWindow().PlayButton().Press();  // Kills
  ASSERT_EQ(gType, kBattleGoesOn);
  ASSERT_EQ(gNumEF1, 0) << "no page while the battle goes on";
  MainWindow().PlayButton().Press();
  MainWindow().PlayButton().Press();
  // First round: two Blue rolls, two Red rolls and one draw among the Red tanks. Second round: two
  // Blue rolls, one Red roll and one draw. That makes nine.
  EXPECT_EQ(rounds.Used(), 9u);
  ASSERT_EQ(gType, kBlueWon);
  EXPECT_EQ(gNumTankPlays, 4);
  EXPECT_EQ(MainWindow().PlayButton().Caption(), "Analysis");
  // Eleven paragraph entries, the last round's remark at 12, then the heading and four game lines.
  EXPECT_EQ(gNumEF1, 17);
  EXPECT_EQ(gMsg1(12), "Blue's average roll was 2.5, while Red's average roll was 2.0.");
  EXPECT_EQ(gMsg1(17), "\rGame 4: Red stronger; you chose Blue; Blue won.");

  MainWindow().PlayButton().Press();
  EXPECT_EQ(gWindow, 5);
  EXPECT_EQ(MainWindow().PlayButton().Caption(), "Another");
  // Restores the fixture's source, since the scripted sources are locals that end with this test.
  platform::SetRandomSource(random_.get());
}

}  // namespace
}  // namespace quillomat
