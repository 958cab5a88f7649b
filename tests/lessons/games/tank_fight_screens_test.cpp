// Tank Fight's pictures and screens: the tanks, the battlefield with its rolls,
// the choice of an army, the status lines and the verdicts.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "lessons/games/tank_fight.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::Drew;
using testing::RecordingGraphics;
using testing::TextsAt;

// Colours the drawings must use: the two armies, grey for hit tanks, black for the rolls, and the
// ground.
constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
constexpr platform::Color kRed = platform::RGB(237, 23, 31);
constexpr platform::Color kGrey = platform::RGB(170, 170, 170);
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);
constexpr platform::Color kGround = platform::RGB(199, 128, 89);

class TankScreens : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(2);
    SkipSplash();
    Choose("UncertaintyTankFight");
  }

  // The worked example's armies: Blue 25 tanks of threshold 2, Red 64 of 6, Red favoured.
  static void WorkedExample() {
    gBlueMen = 25, gBluePower = 2, gRedMen = 64, gRedPower = 6, gWin = 2;
  }

  // The screen painted with every character 6 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() {
    // Fixed 6-pixel characters make centred x positions exact; for example, 26 characters are 156
    // wide.
    auto g = std::make_unique<RecordingGraphics>(RecordingGraphics::FixedWidth(6));
    paintCombat(*g);
    return g;
  }

  // Every text of a painting, one after the other; wrapped lines end in a blank.
  static String AllText(const RecordingGraphics& g) {
    String all;
    // Wrapped lines end in a blank, so joining them rebuilds a paragraph with single spaces
    // between its words.
    for (const String& text : g.Texts())
      all += text;
    return all;
  }

  // The hull rows drawn, as (left x, right x) from the top row down.
  static std::vector<std::pair<Integer, Integer>> Hull(const RecordingGraphics& g, Integer top,
                                                       Integer bottom) {
    std::vector<std::pair<Integer, Integer>> rows;
    // Only horizontal lines inside the band count as hull rows, and they are kept in drawing
    // order.
    for (const DrawCall& line : g.CallsOf(DrawOp::Line))
      if (line.y1 == line.y2 && line.y1 >= top && line.y1 <= bottom)
        rows.emplace_back(line.x1, line.x2);
    return rows;
  }
};

// ---- The tanks -----------------------------------------------------------------------

TEST_F(TankScreens, ABlueTankOfScaleThreeFacesRightWithItsFrontPointedAtMidHeight) {
  // Scale 3 multiplies every part. The 18 × 6 turret sits 15 above y and 9 either side of x, the
  // barrel is 15 long, and the wheels are 6 across.
  gBlueWidth = 3.0;
  RecordingGraphics g;
  combatTank(g, 280, 286, kBlueLive);
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 271, 271, 18, 6, kBlue)) << "turret rows 271 to 276";
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 288, 273, 15, 2, kBlue)) << "barrel";
  for (Integer wheelLeft : {263, 272, 281, 290})
    EXPECT_TRUE(Drew(g, DrawOp::FillOval, wheelLeft, 285, 6, 6, kBlue)) << wheelLeft;
  EXPECT_TRUE(Drew(g, DrawOp::Line, 265, 290, 291, 290, kBlue)) << "track";
  // The left edge steps in from 259 to 263, while the right edge reaches 301 on row 282 and then
  // falls back, which forms the pointed front.
  const std::vector<std::pair<Integer, Integer>> hull = {{259, 296}, {259, 297}, {260, 298},
                                                         {260, 299}, {261, 300}, {261, 301},
                                                         {262, 300}, {262, 299}, {263, 298}};
  EXPECT_EQ(Hull(g, 277, 285), hull);
  EXPECT_EQ(g.State().color, kBlue) << "the tank's colour is left set";
}

TEST_F(TankScreens, ARedTankIsTheMirrorImageWithTheSameTurretWheelsAndTrack) {
  gRedWidth = 3.0;
  RecordingGraphics g;
  combatTank(g, 280, 286, kRedLive);
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 271, 271, 18, 6, kRed));
  // The barrel ends at the turret's left edge: 256 + 15 = 271.
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 256, 273, 15, 2, kRed)) << "the barrel points left";
  for (Integer wheelLeft : {263, 272, 281, 290})
    EXPECT_TRUE(Drew(g, DrawOp::FillOval, wheelLeft, 285, 6, 6, kRed)) << wheelLeft;
  EXPECT_TRUE(Drew(g, DrawOp::Line, 265, 290, 291, 290, kRed));
  // Red hull lines are drawn from right to left, so each pair here is (right, left).
  const std::vector<std::pair<Integer, Integer>> hull = {{300, 262}, {299, 261}, {299, 260},
                                                         {298, 259}, {298, 258}, {297, 257},
                                                         {297, 258}, {296, 259}, {296, 260}};
  EXPECT_EQ(Hull(g, 277, 285), hull);
}

TEST_F(TankScreens, HitTanksAreGreyAtTheirArmysScale) {
  gBlueWidth = 2.0;
  gRedWidth = 3.7417;
  RecordingGraphics g;
  combatTank(g, 100, 100, kBlueHit);
  combatTank(g, 200, 100, kRedHit);
  // Turrets: Blue 12 wide from 94, Red 22 wide from 188; every length drops its fraction.
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 94, 90, 12, 4, kGrey));
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 188, 80, 22, 8, kGrey));
  // A hit tank draws every part in grey, whichever army it belongs to.
  for (const DrawCall& call : g.Calls())
    EXPECT_EQ(call.state.color, kGrey);
}

// ---- The battlefield ------------------------------------------------------------------

struct RollCase {
  // blueOffset and redOffset give how far above its tank's y each army's roll is written. The
  // instances show 0 for a threshold of 6, 2 for 5, and 3 for 4 or lower.
  Integer bluePower, redPower, blueOffset, redOffset;
};

class TankBattlefield : public TankScreens, public ::testing::WithParamInterface<RollCase> {};

TEST_P(TankBattlefield, ShowsTanksStillOnTheFieldAndTheirRollsOnlyWhileKillsIsAwaited) {
  const RollCase c = GetParam();
  // Blue tank i is alive, hit or destroyed in turn and rolled i + 2; Red tank j is stored at 500 +
  // j and rolled j.
  gBlueMen = 3, gRedMen = 2, gBluePower = c.bluePower, gRedPower = c.redPower;
  gBlueWidth = 3.0, gRedWidth = 3.0;
  const Integer states[] = {kTankAlive, kTankHit, kTankDestroyed};
  for (Integer i = 1; i <= 3; ++i) {
    gSelected(i) = states[i - 1], gPopulation(i) = i + 2;
    // The second index of gXToGraph and gYToGraph is 1 for Blue and 2 for Red.
    gXToGraph(i, 1) = 200, gYToGraph(i, 1) = 40 * i;
  }
  for (Integer j = 1; j <= 2; ++j) {
    gSelected(500 + j) = states[j - 1], gPopulation(500 + j) = j;
    gXToGraph(j, 2) = 400, gYToGraph(j, 2) = 40 * j;
  }

  // Rolls are drawn only while the button awaits Kills.
  Window().PlayButton().SetCaption("Kills");
  RecordingGraphics g;
  drawTanks(g);
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 0, 0, 640, 268, kGround));
  ASSERT_FALSE(g.Calls().empty());
  EXPECT_EQ(g.Calls().front().op, DrawOp::FillRect) << "the ground comes first";
  // Turrets of the tanks on the field; the destroyed ones leave their places empty.
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 191, 25, 18, 6, kBlue));
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 191, 65, 18, 6, kGrey));
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 391, 25, 18, 6, kRed));
  EXPECT_TRUE(Drew(g, DrawOp::FillRect, 391, 65, 18, 6, kGrey));
  EXPECT_FALSE(Drew(g, DrawOp::FillRect, 191, 105, 18, 6, kBlue));
  EXPECT_FALSE(Drew(g, DrawOp::FillRect, 191, 105, 18, 6, kGrey));
  // The destroyed Blue tank's roll, 5, is absent, while the hit tanks still show theirs.
  EXPECT_EQ(g.Texts(), (std::vector<String>{"3", "4", "1", "2"}));
  EXPECT_EQ(TextsAt(g, 40 - c.blueOffset).front(), "3");
  EXPECT_EQ(TextsAt(g, 80 - c.redOffset).back(), "2");
  for (const DrawCall& roll : g.CallsOf(DrawOp::String)) {
    // Each roll starts 6 pixels left of its tank's x.
    EXPECT_EQ(roll.x1, roll.text == "3" || roll.text == "4" ? 194 : 394);
    EXPECT_EQ(roll.state.color, kBlack);
    EXPECT_TRUE(roll.state.bold);
    EXPECT_EQ(roll.state.size, 12);
  }

  // Any other caption draws no text at all.
  for (const char* caption : {"Fight", "Another", "Analysis"}) {
    Window().PlayButton().SetCaption(caption);
    RecordingGraphics quiet;
    drawTanks(quiet);
    EXPECT_TRUE(quiet.Texts().empty()) << caption;
  }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TankBattlefield,
                         ::testing::Values(RollCase{6, 5, 0, 2}, RollCase{5, 6, 2, 0},
                                           RollCase{1, 4, 3, 3}, RollCase{3, 2, 3, 3}),
                         [](const ::testing::TestParamInfo<RollCase>& info) {
                           return "Blue" + std::to_string(info.param.bluePower) + "Red" +
                                  std::to_string(info.param.redPower);
                         });

// ---- Choosing an army -----------------------------------------------------------------

struct ArmiesCase {
  const char* name;
  Integer blueMen, bluePower, redMen, redPower;
  const char* paragraph;
};

class TankArmiesParagraph : public TankScreens, public ::testing::WithParamInterface<ArmiesCase> {};

TEST_P(TankArmiesParagraph, ReadsAsOneSentencePerArmy) {
  const ArmiesCase c = GetParam();
  gBlueMen = c.blueMen, gBluePower = c.bluePower, gRedMen = c.redMen, gRedPower = c.redPower;
  gMoves = 0;
  // A threshold of 6 reads "a 6 will kill"; any other threshold, even 1, reads "N or higher".
  EXPECT_NE(AllText(*Paint()).find(String(c.paragraph) + " "), String::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, TankArmiesParagraph,
    ::testing::Values(
        ArmiesCase{"RedNeedsASix", 25, 2, 64, 6,
                   "The Blue army has 25 tanks, each with sufficient strength that the roll of a "
                   "2 or higher will kill a Red tank. The Red army has 64 tanks, each with "
                   "sufficient strength that the roll of a 6 will kill a Blue tank."},
        ArmiesCase{"BlueNeedsASix", 64, 6, 25, 2,
                   "The Blue army has 64 tanks, each with sufficient strength that the roll of a "
                   "6 will kill a Red tank. The Red army has 25 tanks, each with sufficient "
                   "strength that the roll of a 2 or higher will kill a Blue tank."},
        ArmiesCase{"NeitherNeedsASix", 22, 1, 30, 3,
                   "The Blue army has 22 tanks, each with sufficient strength that the roll of a "
                   "1 or higher will kill a Red tank. The Red army has 30 tanks, each with "
                   "sufficient strength that the roll of a 3 or higher will kill a Blue tank."}),
    [](const ::testing::TestParamInfo<ArmiesCase>& info) { return info.param.name; });

TEST_F(TankScreens, ChoiceScreenOffersBothIconsThenKeepsTheChosenOneWithTheBet) {
  WorkedExample();
  auto before = Paint();
  // Before a choice the screen shows the blue banner, the goal at 22, the explanation from 52 and
  // both icons.
  EXPECT_TRUE(Drew(*before, DrawOp::FillRect, 0, 0, 640, 34, kBlue)) << "the goal banner";
  EXPECT_EQ(TextsAt(*before, 22),
            std::vector<String>{
                "Your goal: choose the army that is more likely to win a simulated battle"});
  ASSERT_FALSE(TextsAt(*before, 52).empty());
  EXPECT_EQ(TextsAt(*before, 52)[0].rfind("The computer simulates a clash of two tank armies", 0),
            0u);
  EXPECT_NE(AllText(*before).find("Think carefully before you choose your army by clicking on "
                                  "one of the tanks below.  (After 4 games, an optimal strategy "
                                  "will be explained.)"),
            String::npos);
  // Turrets of the Blue icon at 280 and the Red one at 361, scale 3.
  EXPECT_TRUE(Drew(*before, DrawOp::FillRect, 271, 271, 18, 6, kBlue));
  EXPECT_TRUE(Drew(*before, DrawOp::FillRect, 352, 271, 18, 6, kRed));
  // No bet line yet at y 241.
  EXPECT_TRUE(TextsAt(*before, 241).empty()) << "no bet yet";
  // The three paragraphs end above the icons and the bet line.
  for (const DrawCall& text : before->CallsOf(DrawOp::String))
    EXPECT_LT(text.y1, 241) << text.text;

  // A real click on the Red icon through Qt sets gChoice to 2.
  QTest::mouseClick(Window().ContentWidget(), Qt::LeftButton, {}, QPoint(361, 280));
  ASSERT_EQ(gChoice, 2);
  auto after = Paint();
  // Once Red is chosen, the Blue icon is no longer drawn.
  EXPECT_FALSE(Drew(*after, DrawOp::FillRect, 271, 271, 18, 6, kBlue));
  EXPECT_TRUE(Drew(*after, DrawOp::FillRect, 352, 271, 18, 6, kRed));
  ASSERT_EQ(TextsAt(*after, 241), std::vector<String>{"I bet you win.  Let's see."});
  // 26 characters of 6 pixels centred between 10 and 630.
  EXPECT_EQ(after->FindString("I bet you win.  Let's see.")->x1, 242);
}

// ---- The battlefield's status lines ---------------------------------------------------

struct SentenceCase {
  const char* name;
  Integer choice, bluePower, redPower;
  const char* sentence;
};

class TankThresholdsSentence : public TankScreens,
                               public ::testing::WithParamInterface<SentenceCase> {};

TEST_P(TankThresholdsSentence, NamesTheBackedArmyAsYours) {
  const SentenceCase c = GetParam();
  gChoice = c.choice, gBluePower = c.bluePower, gRedPower = c.redPower;
  // The backed army reads "Your ... tanks need" and the other "A ... tank needs"; a threshold of 6
  // drops "or higher".
  EXPECT_EQ(thresholdsSentence(), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Backed, TankThresholdsSentence,
    ::testing::Values(
        SentenceCase{"BlueSix", 1, 6, 3,
                     "Your Blue tanks need a 6; a Red tank needs a 3 or higher."},
        SentenceCase{"BlueRedSix", 1, 2, 6,
                     "Your Blue tanks need a 2 or higher; a Red tank needs a 6."},
        SentenceCase{"BlueNoSix", 1, 1, 4,
                     "Your Blue tanks need a 1 or higher; a Red tank needs a 4 or higher."},
        SentenceCase{"RedBlueSix", 2, 6, 4,
                     "A Blue tank needs a 6; your Red tanks need a 4 or higher."},
        SentenceCase{"RedSix", 2, 2, 6,
                     "A Blue tank needs a 2 or higher; your Red tanks need a 6."},
        SentenceCase{"RedNoSix", 2, 5, 3,
                     "A Blue tank needs a 5 or higher; your Red tanks need a 3 or higher."}),
    [](const ::testing::TestParamInfo<SentenceCase>& info) { return info.param.name; });

TEST_F(TankScreens, BattlefieldScreensWriteTheirStatusLinesBelowTheGround) {
  WorkedExample();
  // Back the Red army, then start the battle.
  QTest::mouseClick(Window().ContentWidget(), Qt::LeftButton, {}, QPoint(361, 280));
  Window().PlayButton().Press();
  const String sentence = "A Blue tank needs a 2 or higher; your Red tanks need a 6.";
  struct Screen {
    const char* step;
    const char* second;
  };
  // Each pass paints one screen, then presses Play to move on; the third screen repeats the first
  // one's second line.
  for (const Screen& screen :
       {Screen{"deployed", "The numbers rolled will be shown on the tanks."},
        Screen{"rolls", "The numbers rolled are on the tanks; the destroyed tanks are gray."},
        Screen{"round over", "The numbers rolled will be shown on the tanks."}}) {
    SCOPED_TRACE(screen.step);
    auto log = Paint();
    // The sentence sits at 281 and its follow-up at 298, both below the ground's bottom edge at
    // 268.
    EXPECT_EQ(TextsAt(*log, 281), std::vector<String>{sentence});
    EXPECT_EQ(TextsAt(*log, 298), std::vector<String>{screen.second});
    EXPECT_EQ(log->FindString(sentence)->x1, 10);
    EXPECT_EQ(log->FindString(sentence)->state.size, 12);
    EXPECT_FALSE(log->FindString(sentence)->state.bold);
    EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 0, 0, 640, 268, kGround));
    // Tanks and rolls stay on the ground, above the status lines.
    for (const DrawCall& call : log->Calls()) {
      // Texts above the status lines must lie on the ground.
      if (call.op == DrawOp::String) {
        if (call.y1 < 281) {
          EXPECT_LT(call.y1, 268) << call.text;
        }
        continue;
      }
      // For lines y2 is the second endpoint, so the bottom edge is the lower row plus 1; for other
      // ops y2 holds the height.
      const Integer bottom =
          call.op == DrawOp::Line ? std::max(call.y1, call.y2) + 1 : call.y1 + call.y2;
      EXPECT_LE(bottom, 268);
    }
    Window().PlayButton().Press();
    // Once the battle ends, the later screens no longer apply.
    if (gType != kBattleGoesOn) break;
  }
}

// outcome goes to gType: in the instances 1 means the Red army is destroyed, 2 the Blue army, 3
// both, and 0 means the battle goes on. favoured goes to gWin.
struct VerdictCase {
  const char* name;
  Integer outcome, choice, favoured;
  const char* first;
  const char* second;
};

class TankVerdict : public TankScreens, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(TankVerdict, NamesTheDestroyedArmyAndJudgesTheChoice) {
  const VerdictCase c = GetParam();
  // gName carries the status sentence, which the BattleGoesOn case shows in place of a verdict.
  gWindow = 4, gType = c.outcome, gChoice = c.choice, gWin = c.favoured;
  gName = "A Blue tank needs a 6; your Red tanks need a 4 or higher.";
  gBlueMen = 0, gRedMen = 0;
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 281), std::vector<String>{c.first});
  EXPECT_EQ(TextsAt(*log, 298), std::vector<String>{c.second});
}

// Wise means backing the favoured army and won means the backed army survived; each of the four
// pairs has its own second line.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, TankVerdict,
    ::testing::Values(VerdictCase{"WiseAndWon", 1, 1, 1,
                                  "The Red army is destroyed.  Your choice was wise and won.",
                                  "Play again to see if you can repeat your success."},
                      VerdictCase{"WrongButLucky", 1, 1, 2,
                                  "The Red army is destroyed.  Your choice was wrong but lucky.",
                                  "Play again to see if your luck holds."},
                      VerdictCase{"WiseButUnlucky", 1, 2, 2,
                                  "The Red army is destroyed.  Your choice was wise but unlucky.",
                                  "Play again to see if your luck changes."},
                      VerdictCase{"WrongAndLost", 2, 1, 2,
                                  "The Blue army is destroyed.  Your choice was wrong and lost.",
                                  "Play again and think more carefully this time."},
                      VerdictCase{"RedWiseAndWon", 2, 2, 2,
                                  "The Blue army is destroyed.  Your choice was wise and won.",
                                  "Play again to see if you can repeat your success."},
                      VerdictCase{
                          "BothDestroyed", 3, 1, 1,
                          "Both armies are destroyed!  These results aren't very conclusive.",
                          "We won't count that one.  Please try again."},
                      VerdictCase{"BattleGoesOn", 0, 2, 1,
                                  "A Blue tank needs a 6; your Red tanks need a 4 or higher.",
                                  "The numbers rolled will be shown on the tanks."}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quillomat
