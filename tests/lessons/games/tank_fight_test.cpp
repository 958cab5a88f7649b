// Tank Fight: the armies' set-up, the wager, the deployment and the rules of a
// round of fire, and the run's record of decided games.
#include "lessons/games/tank_fight.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "state/state.h"
#include "support/lesson_state_test.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

// ---- Army sizes ------------------------------------------------------------------

TEST(TankArmySizes, WorkedExampleStopsOneBelowTheLargestFittingSize) {
  // s f = 2.5715: 28 tanks would need 72 partners (> 70), 27 need 69, so the
  // loop ends at 26; one fewer gives 25 against Round(64.29).
  EXPECT_EQ(armySizes(6, 2, 1.15, 0), (ArmySizes{26, 67}));
  // Each reduction takes one more tank off the deadlier army, and the weaker army is recomputed
  // from that size: 24 × 2.5715 = 61.7 rounds to 62.
  EXPECT_EQ(armySizes(6, 2, 1.15, 1), (ArmySizes{25, 64}));
  EXPECT_EQ(armySizes(6, 2, 1.15, 2), (ArmySizes{24, 62}));
  // Arguments are Blue's size and threshold, then Red's; the result is 1 for Blue and 2 for Red,
  // the same code gWin holds.
  EXPECT_EQ(favouredArmy(25, 2, 64, 6), 2) << "0.1526 is not above 0.2: Red";
  // The same two armies with sides swapped favour Blue, so the choice follows the armies and not
  // the side.
  EXPECT_EQ(favouredArmy(64, 6, 25, 2), 1);
  EXPECT_EQ(favouredArmy(30, 3, 30, 3), 2) << "a tie goes to Red";
}

// The high threshold belongs to the weaker army M and the low one to the deadlier army N; the four
// bounds are the smallest and largest sizes each army reaches over every tilt and reduction.
struct SizeRange {
  Integer high, low, minDeadlier, maxDeadlier, minWeaker, maxWeaker;
};

class TankArmySizeRanges : public ::testing::TestWithParam<SizeRange> {};

// Every tilt factor (113 to 118 either way up) and every reduction.
TEST_P(TankArmySizeRanges, CoverExactlyTheTableAndFavourTheTiltedArmy) {
  // The pair under test, with the sizes its table row expects.
  const SizeRange r = GetParam();
  // The minima start above, and the maxima below, any size the table holds, so the first sizes
  // computed replace them.
  Integer minN = 1000, maxN = 0, minM = 1000, maxM = 0;
  for (Integer factor = 113; factor <= 118; ++factor) {
    for (const bool up : {true, false}) {
      // A tilt above 1 when up (113 gives 1.13) and its reciprocal when down (113 gives about
      // 0.885).
      const Double f = up ? factor / 100.0 : 100.0 / factor;
      for (Integer reduction = 0; reduction <= 2; ++reduction) {
        const ArmySizes sizes = armySizes(r.high, r.low, f, reduction);
        // Running extremes of the deadlier army's size over all 36 combinations of factor,
        // direction and reduction.
        minN = std::min(minN, sizes.deadlier), maxN = std::max(maxN, sizes.deadlier);
        minM = std::min(minM, sizes.weaker), maxM = std::max(maxM, sizes.weaker);
        // Blue the weaker-tank army: Blue favoured exactly when the tilt is above 1.
        EXPECT_EQ(favouredArmy(sizes.weaker, r.high, sizes.deadlier, r.low), up ? 1 : 2)
            << "F " << factor << (up ? " up" : " down") << ", reduction " << reduction;
      }
    }
  }
  // Equality, not just containment: each bound of the table must actually be reached by some
  // combination.
  EXPECT_EQ(minN, r.minDeadlier);
  EXPECT_EQ(maxN, r.maxDeadlier);
  EXPECT_EQ(minM, r.minWeaker);
  EXPECT_EQ(maxM, r.maxWeaker);
  // The deadlier army stays at least one below the cap of its own threshold, and the weaker army
  // within the cap of its threshold.
  EXPECT_LE(maxN, tankSizeCap(r.low) - 1);
  EXPECT_LE(maxM, tankSizeCap(r.high));
}

// The ten pairs are every pair of thresholds from 1 to 6 that lie at least two apart; pairs one
// apart are redrawn during set-up.
INSTANTIATE_TEST_SUITE_P(
    ThresholdPairs, TankArmySizeRanges,
    ::testing::Values(SizeRange{3, 1, 19, 27, 26, 31}, SizeRange{4, 1, 21, 27, 30, 39},
                      SizeRange{4, 2, 23, 27, 27, 39}, SizeRange{5, 1, 23, 27, 37, 52},
                      SizeRange{5, 2, 25, 27, 33, 50}, SizeRange{5, 3, 29, 31, 35, 52},
                      SizeRange{6, 1, 21, 27, 52, 68}, SizeRange{6, 2, 23, 27, 47, 67},
                      SizeRange{6, 3, 26, 31, 49, 68}, SizeRange{6, 4, 31, 39, 54, 69}),
    [](const ::testing::TestParamInfo<SizeRange>& info) {
      // Test names such as High6Low2.
      return "High" + std::to_string(info.param.high) + "Low" + std::to_string(info.param.low);
    });

// ---- Deployment --------------------------------------------------------------------

// The tanks of point slot 1 by column x, in column order.
std::vector<std::vector<Integer>> Columns(Integer n) {
  // One inner vector per column, holding the y of each tank in that column in tank order.
  std::vector<std::vector<Integer>> columns;
  // -1 is below any x the deployment tests accept, so tank 1 always opens the first column.
  Double lastX = -1;
  for (Integer k = 1; k <= n; ++k) {
    // A new column starts whenever x changes from one tank to the next, so the tanks of a column
    // must be numbered consecutively.
    if (gXToGraph(k, 1) != lastX) columns.emplace_back();
    lastX = gXToGraph(k, 1);
    // y is truncated to an Integer, which is what the expected pixel lists compare against.
    columns.back().push_back(static_cast<Integer>(gYToGraph(k, 1)));
  }
  return columns;
}

// The deployment functions are driven directly, with only the lesson state set up.
class TankDeployment : public testing::LessonStateTest {};

TEST_F(TankDeployment, SixtyFourSmallTanksMakeSixColumnsOfTenAndOneOfFour) {
  // Direction -1 sets each further column to the left, as the x values checked below show; the
  // last argument is the point slot that Columns reads.
  deployArmy(64, 2.0, 302, -1, 1);
  const auto columns = Columns(64);
  ASSERT_EQ(columns.size(), 7u);
  for (std::size_t c = 0; c < 6; ++c) {
    // Gap Floor((266 - 140) / 11) = 11, first y 21, then every 25 pixels.
    EXPECT_EQ(columns[c], (std::vector<Integer>{21, 46, 71, 96, 121, 146, 171, 196, 221, 246}))
        << "column " << c + 1;
  }
  // Four tanks spread over the column: gap Floor((266 - 56) / 5) = 42, first y 52.
  EXPECT_EQ(columns[6], (std::vector<Integer>{52, 108, 164, 220}));
  // The first tank sits at the x passed in; each later column steps 37 further out at this size.
  EXPECT_EQ(gXToGraph(1, 1), 302);
  EXPECT_EQ(gXToGraph(11, 1), 265) << "the second column one step of 37 further out";
  // Tank 64 is in the seventh column, six steps from the first.
  EXPECT_EQ(gXToGraph(64, 1), 302 - 6 * 37);

  // Direction 1 steps columns to the right; 70 tanks fill seven columns of ten with no shorter
  // column.
  deployArmy(70, 2.0, 338, 1, 1);
  const auto full = Columns(70);
  ASSERT_EQ(full.size(), 7u);
  for (const auto& column : full)
    EXPECT_EQ(column.size(), 10u);
  // The last tank is six steps to the right of the first.
  EXPECT_EQ(gXToGraph(70, 1), 338 + 6 * 37);
}

class TankDeploymentByThreshold : public testing::LessonStateTest,
                                  public ::testing::WithParamInterface<Integer> {};

// Every army size a threshold can have: full columns of Floor(256 / (b + 10))
// tanks and one shorter last column, all of it inside the window and above the ground's edge.
TEST_P(TankDeploymentByThreshold, EveryArmyFitsInFullColumnsAndOneShorterColumn) {
  // Each threshold from 1 to 6 is checked for both sides and every army size up to its cap.
  const Integer threshold = GetParam();
  // The tank's scale: threshold 2 gives √12 ≈ 3.4641 and threshold 6 gives 2, the widths the Play
  // test expects.
  const Double s = std::sqrt(16.0 - 2.0 * static_cast<Double>(threshold));
  // With b = Floor(7 s): threshold 6 gives b = 14 and 256 / 24 → 10 per column; threshold 2 gives
  // b = 24 and 256 / 34 → 7.
  const Integer perColumn = static_cast<Integer>(std::floor(256.0 / (std::floor(7 * s) + 10)));
  for (const bool blue : {true, false}) {
    // The first column stands 2 + 8 s from the centre line: at s = 2 Blue starts at 302 and Red at
    // 338, the values the fixed-size test uses.
    const Integer firstX =
        static_cast<Integer>(std::round(blue ? 320.0 - 2 - 8 * s : 320.0 + 2 + 8 * s));
    // Every size from a single tank to the cap of this threshold.
    for (Integer n = 1; n <= tankSizeCap(threshold); ++n) {
      SCOPED_TRACE(::testing::Message() << (blue ? "Blue " : "Red ") << n << " tanks");
      // Blue deploys leftwards (-1) and Red rightwards (1), both into point slot 1.
      deployArmy(n, s, firstX, blue ? -1 : 1, 1);
      const auto columns = Columns(n);
      // Rounded-up division: 64 tanks at 10 per column need 7 columns.
      ASSERT_EQ(static_cast<Integer>(columns.size()), (n + perColumn - 1) / perColumn);
      // Every column but the last must be full.
      for (std::size_t c = 0; c + 1 < columns.size(); ++c)
        EXPECT_EQ(static_cast<Integer>(columns[c].size()), perColumn);
      for (Integer k = 1; k <= n; ++k) {
        const Double x = gXToGraph(k, 1);
        const Double y = gYToGraph(k, 1);
        // The bounds take a tank to reach 5 s above and 2 s below its y and 8 s to either side of
        // its x; 266 is the ground's edge and 640 the window's width.
        EXPECT_GE(y - 5 * s, 0.0);
        EXPECT_LE(y + 2 * s, 266.0);
        EXPECT_GE(x - 8 * s, 0.0);
        EXPECT_LE(x + 8 * s, 640.0);
        if (blue) {
          EXPECT_LE(x + 8 * s, 320.0) << "Blue stays left of the centre";
        } else {
          EXPECT_GE(x - 8 * s, 320.0) << "Red stays right of the centre";
        }
      }
    }
  }
}

// Range's end is exclusive, so the thresholds run from 1 to 6.
INSTANTIATE_TEST_SUITE_P(Thresholds, TankDeploymentByThreshold, ::testing::Range<Integer>(1, 7),
                         [](const ::testing::TestParamInfo<Integer>& info) {
                           return "Threshold" + std::to_string(info.param);
                         });

// ---- The lesson in the window ------------------------------------------------------

class TankFightTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(5);
    SkipSplash();
  }

  // Chooses the lesson with the worked example's draws: thresholds 6 and 2,
  // F 115 up, one fewer tank, Blue the deadlier army (25 tanks of threshold 2
  // against 64 of threshold 6, Red favoured).
  void ChooseWorkedExample() {
    // Exactly six values are scripted, and the check after choosing insists all six are used, so
    // any change in how many draws set-up takes shows up here.
    platform::ScriptedRandom draws({0.9, 0.2, 0.4, 0.1, 0.5, 0.7});
    platform::SetRandomSource(&draws);
    ASSERT_TRUE(Choose("UncertaintyTankFight"));
    EXPECT_EQ(draws.Used(), 6u);
    // The fixture's own source is put back before `draws` goes out of scope, so later draws never
    // reach the destroyed local.
    platform::SetRandomSource(random_.get());
  }

  void PressPlay() { Window().PlayButton().Press(); }
  String Caption() { return Window().PlayButton().Caption(); }

  // Fights rounds until the battle ends; returns the outcome.
  Integer FightToTheEnd() {
    // On entry the armies must already be deployed, with the button reading Fight. Each round is
    // two presses: Fight rolls the dice and Kills removes the hit tanks.
    do {
      EXPECT_EQ(Caption(), "Fight");
      PressPlay();
      EXPECT_EQ(Caption(), "Kills");
      PressPlay();
    } while (gType == kBattleGoesOn);
    return gType;
  }

  // One game from the menu item backing `army`; returns the outcome.
  Integer PlayGame(Integer army) {
    // Choosing the lesson again starts a fresh game. The click falls inside Blue's or Red's icon
    // band (army 1 is Blue, 2 is Red), and Play then deploys both armies.
    Choose("UncertaintyTankFight");
    ClickAt(army == 1 ? 280 : 361, 280);
    PressPlay();
    return FightToTheEnd();
  }

  // Counts the kTankAlive tanks in slots base + 1 to base + count; Blue's tanks start at base 0
  // and Red's at kRedTankBase.
  static Integer Alive(Integer count, Integer base) {
    Integer alive = 0;
    for (Integer k = 1; k <= count; ++k)
      alive += gSelected(base + k) == kTankAlive ? 1 : 0;
    return alive;
  }

  // What the game is at: Help must give all of it back.
  struct Snapshot {
    // Screen, move count, outcome, wager, each army's live tanks and the run's record count, then
    // the button's caption, the sentence in gName and whether Play shows.
    Integer window, moves, type, choice, blue, red, plays;
    String caption, name;
    bool playShown;
    // The defaulted comparison compares every field, so EXPECT_EQ can compare two snapshots whole.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  Snapshot GameState() {
    return Snapshot{gWindow,
                    gMoves,
                    gType,
                    gChoice,
                    Alive(gBlueMen, 0),
                    Alive(gRedMen, kRedTankBase),
                    gNumTankPlays,
                    Caption(),
                    gName,
                    Window().PlayButton().Visible()};
  }
};

TEST_F(TankFightTest, SetUpDrawsTheWorkedExampleAndShowsTheChoice) {
  // Traces of another lesson's controls.
  Window().HistogramButton().SetVisible(true);
  // Visible and misplaced controls left behind, which choosing Tank Fight must hide or move back.
  Window().ColorButton(1).SetVisible(true);
  Window().ResultsScrollBar().SetVisible(true);
  Window().PlayButton().SetLeft(12);
  // A run record planted before choosing, checked afterwards to be exactly as it was.
  gNumTankPlays = 7;
  gTankSmart(3) = 2;
  ChooseWorkedExample();

  EXPECT_EQ(gResult, kTankFightScreen);
  EXPECT_EQ(Window().Title(), "Tank Fight");
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gMoves, 0);
  EXPECT_EQ(gBluePower, 2);
  EXPECT_EQ(gBlueMen, 25);
  EXPECT_EQ(gRedPower, 6);
  EXPECT_EQ(gRedMen, 64);
  // Red is favoured: 25 deadlier tanks do not outweigh 64 weaker ones.
  EXPECT_EQ(gWin, 2);
  // Both widths read 3.0 before deployment; Play replaces them with each army's scale.
  EXPECT_EQ(gBlueWidth, 3.0);
  EXPECT_EQ(gRedWidth, 3.0);
  EXPECT_EQ(gNumTankPlays, 7) << "the run's record is kept";
  EXPECT_EQ(gTankSmart(3), 2);

  auto& play = Window().PlayButton();
  EXPECT_FALSE(play.Visible());
  EXPECT_EQ(play.Caption(), "Play");
  // Play is moved back to 570 from the 12 set above.
  EXPECT_EQ(play.Left(), 570);
  EXPECT_EQ(play.Width(), 60);
  ExpectResultsScrollBarPlacedAndHidden();
  EXPECT_FALSE(Window().HistogramButton().Visible());
  EXPECT_FALSE(Window().ColorButton(1).Visible());
}

TEST_F(TankFightTest, ThresholdsOneApartAreDrawnAgain) {
  // a = 3; b draws 3 (equal), 4 (one apart), then 1.
  platform::ScriptedRandom draws({0.4, 0.4, 0.55, 0.0, 0.0, 0.0, 0.0, 0.0});
  platform::SetRandomSource(&draws);
  Choose("UncertaintyTankFight");
  // Eight draws against the worked example's six; the existing comment puts the difference in the
  // two rejected values of b.
  EXPECT_EQ(draws.Used(), 8u);
  // F 113 up, no reduction, Blue the weaker-tank army.
  EXPECT_EQ(gBluePower, 3);
  EXPECT_EQ(gRedPower, 1);
  // ArmySizes lists the deadlier army first, which here is Red at threshold 1.
  EXPECT_EQ((ArmySizes{gRedMen, gBlueMen}), armySizes(3, 1, 1.13, 0));
}

TEST_F(TankFightTest, ArmiesOverManySeedsKeepTheirThresholdsAndSizes) {
  // (high, low) -> the ranges of the deadlier army N and of the weaker army M.
  const std::map<std::pair<Integer, Integer>, SizeRange> ranges = {
      {{3, 1}, {3, 1, 19, 27, 26, 31}}, {{4, 1}, {4, 1, 21, 27, 30, 39}},
      {{4, 2}, {4, 2, 23, 27, 27, 39}}, {{5, 1}, {5, 1, 23, 27, 37, 52}},
      {{5, 2}, {5, 2, 25, 27, 33, 50}}, {{5, 3}, {5, 3, 29, 31, 35, 52}},
      {{6, 1}, {6, 1, 21, 27, 52, 68}}, {{6, 2}, {6, 2, 23, 27, 47, 67}},
      {{6, 3}, {6, 3, 26, 31, 49, 68}}, {{6, 4}, {6, 4, 31, 39, 54, 69}}};
  // How often each pair of thresholds came up over the seeds.
  std::map<std::pair<Integer, Integer>, Integer> seen;
  Integer blueFavoured = 0;
  // 2000 seeded set-ups, each drawing a fresh pair of armies through OpenCombat.
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    platform::SeededRandom random(seed);
    platform::SetRandomSource(&random);
    OpenCombat();
    // Maps the two sides back to high and low, whichever side drew the higher threshold.
    const bool blueHigh = gBluePower > gRedPower;
    const Integer high = blueHigh ? gBluePower : gRedPower;
    const Integer low = blueHigh ? gRedPower : gBluePower;
    const Integer weaker = blueHigh ? gBlueMen : gRedMen;
    const Integer deadlier = blueHigh ? gRedMen : gBlueMen;
    // Asserting first stops the test on an unexpected pair, before at() would throw.
    ASSERT_EQ(ranges.count({high, low}), 1u) << "thresholds " << high << " and " << low;
    const SizeRange& r = ranges.at({high, low});
    EXPECT_GE(deadlier, r.minDeadlier);
    EXPECT_LE(deadlier, r.maxDeadlier);
    EXPECT_GE(weaker, r.minWeaker);
    EXPECT_LE(weaker, r.maxWeaker);
    // The stored favourite must agree with favouredArmy for the drawn armies.
    EXPECT_EQ(gWin, favouredArmy(gBlueMen, gBluePower, gRedMen, gRedPower));
    seen[{high, low}] += 1;
    blueFavoured += gWin == 1 ? 1 : 0;
  }
  platform::SetRandomSource(random_.get());
  EXPECT_EQ(seen.size(), 10u) << "every pair of thresholds occurs";
  // Blue should be favoured in roughly half of 2000 set-ups; the band allows 150 either way.
  EXPECT_GT(blueFavoured, 850);
  EXPECT_LT(blueFavoured, 1150);
}

TEST_F(TankFightTest, TheWagerCountsOnlyInsideAnIconBandAndOnlyOnce) {
  // A click position and the wager it should record: 0 none, 1 Blue, 2 Red.
  struct Click {
    Integer x, y, choice;
  };
  // c = 280: Blue 255..305, Red 336..386, y 271..292.
  const Click clicks[] = {{254, 280, 0}, {255, 280, 1}, {305, 280, 1}, {306, 280, 0},
                          {335, 280, 0}, {336, 280, 2}, {386, 280, 2}, {387, 280, 0},
                          {280, 270, 0}, {280, 271, 1}, {280, 292, 1}, {280, 293, 0},
                          {361, 270, 0}, {361, 293, 0}, {320, 200, 0}};
  // Each click lands one pixel inside or outside an edge of a band, and both edges count as
  // inside.
  for (const Click& click : clicks) {
    SCOPED_TRACE(::testing::Message() << "click at " << click.x << ", " << click.y);
    // Each click gets a fresh game, so one click's wager cannot carry over to the next.
    ChooseWorkedExample();
    gChoice = 0;
    // Cleared so that the repaint check sees only this click's requests.
    Window().ClearRepaintRequests();
    ClickAt(click.x, click.y);
    EXPECT_EQ(gChoice, click.choice);
    // A wager counts as a move; a click outside every band costs none.
    EXPECT_EQ(gMoves, click.choice == 0 ? 0 : 1);
    // Play appears only once a wager is placed.
    EXPECT_EQ(Window().PlayButton().Visible(), click.choice != 0);
    EXPECT_EQ(Window().RepaintRequests().empty(), click.choice == 0);
    if (click.choice == 0) continue;
    // Red is favoured in the worked example.
    EXPECT_EQ(gName,
              click.choice == 2 ? "I bet you win.  Let's see." : "I bet you lose.  Let's see.");
    // A second click, even on the other icon, changes nothing.
    ClickAt(click.choice == 1 ? 361 : 280, 280);
    EXPECT_EQ(gChoice, click.choice);
    EXPECT_EQ(gMoves, 1);
  }
}

TEST_F(TankFightTest, PlayDeploysBothArmiesAndNamesTheThresholds) {
  ChooseWorkedExample();
  // Backing Red.
  ClickAt(361, 280);  // Red
  // Play deploys the armies and makes the third step, window 2, with the button turned to Fight.
  PressPlay();
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(gMoves, 2);
  EXPECT_EQ(Caption(), "Fight");
  // Blue, at threshold 2, gets √(16 - 4) ≈ 3.4641; Red, at threshold 6, gets √(16 - 12) = 2.
  EXPECT_NEAR(gBlueWidth, 3.4641, 1e-4);
  EXPECT_EQ(gRedWidth, 2.0);
  // The sentence is the state's, not a paint's: it is there before any repaint.
  EXPECT_EQ(gName, "A Blue tank needs a 2 or higher; your Red tanks need a 6.");
  EXPECT_EQ(Alive(25, 0), 25);
  EXPECT_EQ(Alive(64, kRedTankBase), 64);
  // Round(320 - 2 - 8 × 3.4641) = Round(290.29) = 290.
  EXPECT_EQ(gXToGraph(1, 1), 290);
  EXPECT_EQ(gXToGraph(8, 1), 290 - 58) << "seven tanks to a column at threshold 2";
  // Red's tanks are in point slot 2, starting at 338 since s = 2.
  EXPECT_EQ(gXToGraph(1, 2), 338);
  EXPECT_EQ(gXToGraph(64, 2), 338 + 6 * 37);
  // Red's 64th tank is the fourth of a four-tank seventh column, at the same y as in the
  // deployment test.
  EXPECT_EQ(gYToGraph(64, 2), 220);

  // Clicks on the battlefield do nothing.
  ClickAt(280, 280);
  // Neither the wager nor the move count changes.
  EXPECT_EQ(gChoice, 2);
  EXPECT_EQ(gMoves, 2);
}

// ---- A round of fire -----------------------------------------------------------------

class TankRound : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Started with the lesson chosen, so the round functions can be called straight away.
    Start(3);
    SkipSplash();
    Choose("UncertaintyTankFight");
  }
  // Two armies with every tank alive and stale rolls from an earlier lesson.
  static void Armies(Integer blueMen, Integer bluePower, Integer redMen, Integer redPower) {
    // The sizes are set directly, with no deployment.
    gBlueMen = blueMen, gBluePower = bluePower, gRedMen = redMen, gRedPower = redPower;
    // Slots 0 to 1000 span both armies (these tests number Red's tanks from 501). Every roll is
    // set to 9 so the tests can tell which rolls get cleared.
    for (Integer k = 0; k <= 1000; ++k)
      gSelected(k) = kTankAlive, gPopulation(k) = 9;
  }
};

// Draw values that give a die roll of 1..6 and a target among n tanks.
Double Die(Integer roll) {
  // The middle of the roll's sixth of [0, 1): roll 3 gives 2.5 / 6 ≈ 0.417, well away from the
  // boundaries with rolls 2 and 4.
  return (static_cast<Double>(roll) - 0.5) / 6.0;
}
Double Target(Integer tank, Integer n) {
  // The middle of the tank's share of [0, 1), e.g. tank 2 of 4 gives 0.375.
  return (static_cast<Double>(tank) - 0.5) / static_cast<Double>(n);
}

TEST_F(TankRound, HitsAreSimultaneousAndHitsBeyondTheLastLiveTankAreLost) {
  // Blue has four tanks needing a 3 and Red two needing a 5.
  Armies(4, 3, 2, 5);
  platform::ScriptedRandom draws({Die(6), Die(3), Die(4), Die(5),              // Blue: all hit
                                  Die(5), Die(6),                              // Red: both hit
                                  Target(1, 2), Target(1, 2), Target(2, 2),    // Blue's targets
                                  Target(4, 4), Target(4, 4), Target(2, 4)});  // Red's
  // All rolls are drawn first, Blue's then Red's, then Blue's targets, then Red's. A target that
  // is already hit is drawn again: Red 1, then Red 1 again, then Red 2.
  platform::SetRandomSource(&draws);
  combatBattle();
  EXPECT_EQ(draws.Used(), 12u) << "the third and fourth Blue hits draw no target";
  EXPECT_EQ(gSelected(501), kTankHit);
  EXPECT_EQ(gSelected(502), kTankHit);
  EXPECT_EQ(gSelected(4), kTankHit) << "Red tanks hit this round still fire";
  EXPECT_EQ(gSelected(2), kTankHit) << "the second Red hit finds another tank";
  EXPECT_EQ(gSelected(1), kTankAlive);
  EXPECT_EQ(gSelected(3), kTankAlive);
  // The mean of Blue's rolls, (6 + 3 + 4 + 5) / 4; Red's is (5 + 6) / 2 = 5.5.
  EXPECT_EQ(gTarget1, 4.5);
  EXPECT_EQ(gTarget2, 5.5);
  EXPECT_EQ(MainWindow().PlayButton().Caption(), "Kills");

  // Hit tanks become destroyed. With both Red tanks gone, Blue wins.
  combatKills();
  EXPECT_EQ(gSelected(501), kTankDestroyed);
  EXPECT_EQ(gSelected(4), kTankDestroyed);
  EXPECT_EQ(gType, kBlueWon);
  // The rolls of both armies' tanks are reset to 0 after the kills.
  for (Integer k : {1, 2, 3, 4, 501, 502})
    EXPECT_EQ(gPopulation(k), 0) << "roll of tank " << k;
  EXPECT_EQ(gPopulation(503), 9) << "only the armies' rolls are cleared";
}

TEST_F(TankRound, DestroyedTanksNeitherRollNorFireNorCanBeHit) {
  // Equal armies of three tanks needing a 4, with Blue 1 and Red 2 already destroyed.
  Armies(3, 4, 3, 4);
  gSelected(1) = kTankDestroyed, gPopulation(1) = 0;
  gSelected(502) = kTankDestroyed, gPopulation(502) = 0;
  platform::ScriptedRandom draws({Die(2), Die(4),                // Blue 2 and 3
                                  Die(1), Die(6),                // Red 1 and 3
                                  Target(2, 3), Target(3, 3),    // Blue 3 fires: Red 2 is gone
                                  Target(1, 3), Target(2, 3)});  // Red 3: Blue 1 is gone
  platform::SetRandomSource(&draws);
  combatBattle();
  // Two rolls a side, plus two target draws for each of the two hitters, because each first target
  // is a destroyed tank.
  EXPECT_EQ(draws.Used(), 8u);
  // Destroyed tanks keep their 0 roll: no die is drawn for them.
  EXPECT_EQ(gPopulation(1), 0);
  EXPECT_EQ(gPopulation(502), 0);
  // (2 + 4) / 2; Red's is (1 + 6) / 2 = 3.5. Destroyed tanks are left out of the average.
  EXPECT_EQ(gTarget1, 3.0) << "the average of the two live Blue tanks";
  EXPECT_EQ(gTarget2, 3.5);
  EXPECT_EQ(gSelected(503), kTankHit);
  EXPECT_EQ(gSelected(2), kTankHit);
  EXPECT_EQ(gSelected(1), kTankDestroyed);
  EXPECT_EQ(gSelected(502), kTankDestroyed);
}

TEST_F(TankRound, TheLastLiveTankAmongSeventyIsFoundByDrawingAgain) {
  // One Blue tank needing a 1, against 70 Red tanks needing a 6, of which only tank 37 is alive.
  Armies(1, 1, 70, 6);
  for (Integer j = 1; j <= 70; ++j)
    gSelected(500 + j) = j == 37 ? kTankAlive : kTankDestroyed;
  // Blue rolls 3 and hits; Red 37 rolls 1.
  std::vector<Double> script = {Die(3), Die(1)};
  // Targets are drawn from all 70 slots each time, not only from the live tanks, so five draws on
  // destroyed tanks come before tank 37 is found.
  for (Integer j : {1, 70, 36, 38, 69, 37})
    script.push_back(Target(j, 70));
  platform::ScriptedRandom draws(script);
  platform::SetRandomSource(&draws);
  combatBattle();
  EXPECT_EQ(draws.Used(), 8u);
  EXPECT_EQ(gSelected(537), kTankHit);
  EXPECT_EQ(gSelected(1), kTankAlive) << "a roll of 1 misses at threshold 6";
}

// Whether each side's second tank survives, the outcome and caption expected, and the record count
// before the round.
struct OutcomeCase {
  const char* name;
  bool blueLeft, redLeft;
  Integer outcome;
  Integer playsBefore;
  const char* caption;
};

class TankOutcome : public TankRound, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(TankOutcome, DecidesTheRoundAndRecordsOnlyDecidedGames) {
  const OutcomeCase c = GetParam();
  // Two tanks a side, each side's first tank already hit, so the kills remove it.
  Armies(2, 4, 2, 4);
  gSelected(1) = kTankHit, gSelected(2) = c.blueLeft ? kTankAlive : kTankDestroyed;
  // A Red tank not left is hit rather than destroyed, so the kills must destroy it too.
  gSelected(501) = kTankHit, gSelected(502) = c.redLeft ? kTankAlive : kTankHit;
  gNumTankPlays = c.playsBefore;
  // Sentinels, so the checks below can tell whether the analysis page was written.
  gNumEF1 = 0;
  gMsg1(1) = "untouched";
  combatKills();
  EXPECT_EQ(gType, c.outcome);
  const bool decided = c.outcome == kBlueWon || c.outcome == kRedWon;
  EXPECT_EQ(gNumTankPlays, c.playsBefore + (decided ? 1 : 0));
  EXPECT_EQ(MainWindow().PlayButton().Caption(), c.caption);
  // The analysis is written only when a decided game brings the record to four or more.
  const bool analysed = decided && gNumTankPlays >= 4;
  EXPECT_EQ(gMsg1(1) != "untouched", analysed);
  EXPECT_EQ(gNumEF1 > 0, analysed);
}

// A decided game moves the record from 2 to 3 (Another) and from 3 to 4 (Analysis). Games where
// both sides are destroyed are never counted, even at 6.
INSTANTIATE_TEST_SUITE_P(
    Rounds, TankOutcome,
    ::testing::Values(OutcomeCase{"BattleGoesOn", true, true, kBattleGoesOn, 5, "Fight"},
                      OutcomeCase{"BlueWinsThirdGame", true, false, kBlueWon, 2, "Another"},
                      OutcomeCase{"RedWinsFourthGame", false, true, kRedWon, 3, "Analysis"},
                      OutcomeCase{"BlueWinsTwelfthGame", true, false, kBlueWon, 11, "Analysis"},
                      OutcomeCase{"BothDestroyedEarly", false, false, kBothDestroyed, 1, "Another"},
                      OutcomeCase{"BothDestroyedLate", false, false, kBothDestroyed, 6, "Another"}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

TEST_F(TankRound, TheRecordKeepsTheLastTenDecidedGamesOldestFirst) {
  // Game g: favoured army, army backed and winner from the bits of g.
  const auto army = [](Integer g, Integer bit) { return ((g >> bit) & 1) + 1; };
  for (Integer g = 1; g <= 12; ++g) {
    // One tank a side, reset for every game.
    Armies(1, 4, 1, 4);
    const Integer winner = army(g, 2);
    // Blue wins by hitting Red's only tank, Red by hitting Blue's.
    gSelected(winner == 1 ? 501 : 1) = kTankHit;
    gWin = army(g, 0), gChoice = army(g, 1);
    combatKills();
    // The outcome equals the winner's army number, so winning for Blue and for Red must be coded 1
    // and 2.
    ASSERT_EQ(gType, winner);
    ASSERT_EQ(gNumTankPlays, g);
    const Integer listed = std::min<Integer>(g, 10);
    for (Integer place = 1; place <= listed; ++place) {
      // After game 12, places 1 to 10 hold games 3 to 12.
      const Integer game = g - listed + place;
      EXPECT_EQ(gTankSmart(place), army(game, 0)) << "after game " << g << ", place " << place;
      EXPECT_EQ(gTankUser(place), army(game, 1)) << "after game " << g << ", place " << place;
      EXPECT_EQ(gTankActual(place), army(game, 2)) << "after game " << g << ", place " << place;
    }
  }
}

// ---- Whole games -----------------------------------------------------------------------

TEST_F(TankFightTest, GamesOfTheRunEndWithAnotherThenWithAnalysis) {
  Integer decided = 0;
  Integer games = 0;
  // Forty games is the limit, so a long run of games where both sides are destroyed cannot loop
  // forever.
  while (decided < 5 && games < 40) {
    games += 1;
    // Odd games back Red and even games back Blue.
    const Integer outcome = PlayGame(games % 2 == 0 ? 1 : 2);
    EXPECT_EQ(gWindow, 4);
    // A game where both sides are destroyed ends with Another and adds nothing to the record.
    if (outcome == kBothDestroyed) {
      EXPECT_EQ(Caption(), "Another");
      EXPECT_EQ(gNumTankPlays, decided);
      continue;
    }
    decided += 1;
    EXPECT_EQ(gNumTankPlays, decided);
    // The losing side has no tanks left; the winner has at least one.
    EXPECT_EQ(Alive(gBlueMen, 0) == 0, outcome == kRedWon);
    EXPECT_EQ(Alive(gRedMen, kRedTankBase) == 0, outcome == kBlueWon);
    EXPECT_EQ(Caption(), decided < 4 ? "Another" : "Analysis");
    if (decided < 4) continue;
    PressPlay();
    EXPECT_EQ(gWindow, 5);
    EXPECT_EQ(Caption(), "Another");
    EXPECT_TRUE(Window().PlayButton().Visible());
    // The scroll bar appears only when the page has more than 13 entries.
    EXPECT_EQ(Window().ResultsScrollBar().Visible(), gNumEF1 > 13) << gNumEF1 << " lines";
    // Another returns to the choosing screen with the move count reset.
    PressPlay();
    EXPECT_EQ(gWindow, 1);
    EXPECT_EQ(gMoves, 0);
    EXPECT_FALSE(Window().PlayButton().Visible());
    EXPECT_FALSE(Window().ResultsScrollBar().Visible());
  }
  EXPECT_EQ(decided, 5);
}

TEST_F(TankFightTest, HelpOnEveryStepGivesTheGameBackUnchanged) {
  const auto helpAndBack = [&] {
    // Everything is captured before Help, then compared after returning.
    const Snapshot before = GameState();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    // A click inside Blue's band, which must not place a wager while Help shows.
    ClickAt(280, 280);  // the help screen takes no wager
    Window().PlayButton().Press();
    EXPECT_EQ(gResult, kTankFightScreen);
    EXPECT_EQ(GameState(), before);
    EXPECT_EQ(Window().Title(), "Tank Fight");
  };

  // Three games already recorded, so a decided game here is the fourth and offers Analysis.
  gNumTankPlays = 3;
  Choose("UncertaintyTankFight");
  helpAndBack();
  ClickAt(280, 280);
  helpAndBack();
  PressPlay();
  helpAndBack();
  // Help is tried after every Fight and every Kills press until the battle ends.
  do {
    PressPlay();
    helpAndBack();
    PressPlay();
    helpAndBack();
  } while (gType == kBattleGoesOn);
  // Only a decided game leads on to Analysis.
  if (gType != kBothDestroyed) {
    ASSERT_EQ(Caption(), "Analysis");
    PressPlay();
    helpAndBack();
    EXPECT_EQ(gWindow, 5);
  }
}

TEST_F(TankFightTest, EveryScreenForTheGallery) {
  ChooseWorkedExample();
  SaveToGallery("tank_fight_1_choose");
  ClickAt(280, 280);  // Blue, the army the computer bets against
  SaveToGallery("tank_fight_2_bet");
  PressPlay();
  SaveToGallery("tank_fight_3_deployed");
  // Fight shows the rolls; the next press applies the kills.
  PressPlay();
  SaveToGallery("tank_fight_4_rolls");
  PressPlay();
  // The battle must still be going on, so this screen shows the end of a round and not an outcome.
  ASSERT_EQ(gType, kBattleGoesOn);
  SaveToGallery("tank_fight_5_round_over");
  FightToTheEnd();
  SaveToGallery("tank_fight_6_outcome");

  // Every tank still on the field hit in the same round.
  Choose("UncertaintyTankFight");
  ClickAt(361, 280);
  PressPlay();
  PressPlay();
  // Every live tank on both sides is marked hit before Kills, so no tank survives the round.
  for (Integer k = 1; k <= gBlueMen; ++k)
    if (gSelected(k) == kTankAlive) gSelected(k) = kTankHit;
  for (Integer k = kRedTankBase + 1; k <= kRedTankBase + gRedMen; ++k)
    if (gSelected(k) == kTankAlive) gSelected(k) = kTankHit;
  PressPlay();
  ASSERT_EQ(gType, kBothDestroyed);
  EXPECT_EQ(Caption(), "Another");
  SaveToGallery("tank_fight_7_both_destroyed");

  // Decided games until the analysis is offered, with the dice remark when it comes.
  while (Caption() != "Analysis")
    PlayGame(gNumTankPlays % 2 + 1);
  SaveToGallery("tank_fight_8_last_outcome");
  PressPlay();
  SaveToGallery("tank_fight_9_analysis");

  // Twelve decided games: the last ten are listed and the page scrolls.
  while (gNumTankPlays < 12 || Caption() != "Analysis")
    PlayGame(gNumTankPlays % 2 + 1);
  PressPlay();
  ASSERT_TRUE(Window().ResultsScrollBar().Visible());
  SaveToGallery("tank_fight_10_analysis_last_ten");
  // Scrolled to the bottom of the ten-game list.
  Window().ResultsScrollBar().SetValue(Window().ResultsScrollBar().Maximum());
  SaveToGallery("tank_fight_11_analysis_scrolled");
}

}  // namespace
}  // namespace quillomat
