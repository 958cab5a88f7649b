#include <cmath>

#include "lessons/games/tank_fight.h"
#include "lessons/lesson_common.h"
#include "platform/format.h"
#include "platform/math.h"
#include "platform/random.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Floor;
using platform::Rnd;
using platform::Round;
using platform::Str;

// Height of the band in which the battlefield's columns are spread.
constexpr Integer kColumnHeight = 266;

// Where each army's tank k keeps its state and roll.
Integer blueTank(Integer i) {
  return i;
}
Integer redTank(Integer j) {
  return kRedTankBase + j;
}

// Every live tank of one army rolls; returns the average roll (0 with no live tank).
Double rollArmy(Integer count, Integer (*tank)(Integer)) {
  Integer sum = 0;
  Integer rolled = 0;
  for (Integer k = 1; k <= count; ++k) {
    if (gSelected(tank(k)) != kTankAlive) continue;
    gPopulation(tank(k)) = Floor(1 + 6 * Rnd());
    sum += gPopulation(tank(k));
    rolled += 1;
  }
  return rolled == 0 ? 0.0 : static_cast<Double>(sum) / static_cast<Double>(rolled);
}

bool anyAlive(Integer count, Integer (*tank)(Integer)) {
  for (Integer k = 1; k <= count; ++k)
    if (gSelected(tank(k)) == kTankAlive) return true;
  return false;
}

// Each tank of one army still on the field whose roll reaches its threshold
// hits a live enemy tank, drawn at random until the draw finds one; with none
// left the hit is lost. A tank hit this round still fires.
void fire(Integer count, Integer (*tank)(Integer), Integer threshold, Integer enemyCount,
          Integer (*enemy)(Integer)) {
  for (Integer k = 1; k <= count; ++k) {
    if (gSelected(tank(k)) == kTankDestroyed || gPopulation(tank(k)) < threshold) continue;
    if (!anyAlive(enemyCount, enemy)) continue;
    Integer target = 0;
    do {
      target = Floor(1 + static_cast<Double>(enemyCount) * Rnd());
    } while (target < 1 || target > enemyCount || gSelected(enemy(target)) != kTankAlive);
    gSelected(enemy(target)) = kTankHit;
  }
}

// The hit tanks of one army are destroyed and every roll is cleared.
void clearRound(Integer count, Integer (*tank)(Integer)) {
  for (Integer k = 1; k <= count; ++k) {
    if (gSelected(tank(k)) == kTankHit) gSelected(tank(k)) = kTankDestroyed;
    gPopulation(tank(k)) = 0;
  }
}

// A decided game joins the run's record, which keeps the last ten.
void recordGame() {
  gNumTankPlays += 1;
  AddToRecord(gTankSmart, gNumTankPlays, gWin);
  AddToRecord(gTankUser, gNumTankPlays, gChoice);
  AddToRecord(gTankActual, gNumTankPlays, gType);
}

}  // namespace

Integer wagerIconX() {
  return Round(static_cast<Double>(MainWindow().Width() - 81) / 2.0);
}

void combatMouseDown(Integer x, Integer y) {
  if (gMoves != 0 || y <= 270 || y >= 293) return;
  const Integer c = wagerIconX();
  if (c - 26 < x && x < c + 26)
    gChoice = 1;
  else if (c + 55 < x && x < c + 107)
    gChoice = 2;
  else
    return;
  gMoves = 1;
  combatWager();
  MainWindow().Refresh();
}

void combatWager() {
  gName = gChoice == gWin ? "I bet you win.  Let's see." : "I bet you lose.  Let's see.";
  MainWindow().PlayButton().SetVisible(true);
}

void combatPlayStep() {
  gWindow = 2;
  gMoves = 2;
  combatPlay();
}

void combatFightStep() {
  gWindow = 3;
  combatBattle();
}

void combatKillsStep() {
  gWindow = 4;
  combatKills();
}

void combatAnalysisStep() {
  gWindow = 5;
  showResults();
  MainWindow().Refresh();
}

String thresholdsSentence() {
  const auto need = [](Integer threshold) {
    return threshold == 6 ? String("a 6") : "a " + Str(threshold) + " or higher";
  };
  if (gChoice == 1)
    return "Your Blue tanks need " + need(gBluePower) + "; a Red tank needs " + need(gRedPower) +
           ".";
  return "A Blue tank needs " + need(gBluePower) + "; your Red tanks need " + need(gRedPower) + ".";
}

void deployArmy(Integer n, Double s, Integer firstX, Integer direction, Integer slot) {
  const Integer b = Floor(7 * s);  // tank height
  const Integer perColumn = Floor(256.0 / static_cast<Double>(b + 10));
  const Integer step = Floor(15 * s) + 7;
  Integer d = n < perColumn ? n : perColumn;  // tanks in the current column
  Integer gap = Floor(static_cast<Double>(kColumnHeight - b * d) / static_cast<Double>(d + 1));
  Integer x = firstX;
  Integer y = Floor(static_cast<Double>(gap) + 5 * s);
  for (Integer k = 1; k <= n; ++k) {
    if (static_cast<Double>(y) + 2 * s > kColumnHeight) {
      // The column is full: a shorter last column spreads its tanks over the same height.
      const Integer left = n - k + 1;
      if (left < d) {
        d = left;
        gap = Floor(static_cast<Double>(kColumnHeight - left * b) / static_cast<Double>(left + 1));
      }
      y = Floor(static_cast<Double>(gap) + 5 * s);
      x += direction * step;
    }
    gXToGraph(k, slot) = static_cast<Double>(x);
    gYToGraph(k, slot) = static_cast<Double>(y);
    y += b + gap;
  }
}

void combatPlay() {
  LessonWindow& window = MainWindow();
  gBlueWidth = std::sqrt(static_cast<Double>(16 - 2 * gBluePower));
  gRedWidth = std::sqrt(static_cast<Double>(16 - 2 * gRedPower));
  for (Integer i = 1; i <= gBlueMen; ++i)
    gSelected(blueTank(i)) = kTankAlive;
  for (Integer j = 1; j <= gRedMen; ++j)
    gSelected(redTank(j)) = kTankAlive;
  const Double centre = static_cast<Double>(window.Width()) / 2.0;
  deployArmy(gBlueMen, gBlueWidth, Round(centre - 2 - 8 * gBlueWidth), -1, 1);
  deployArmy(gRedMen, gRedWidth, Round(centre + 2 + 8 * gRedWidth), 1, 2);
  // Screens 2 to 4 show the thresholds under the battlefield.
  gName = thresholdsSentence();
  window.Refresh();
  window.PlayButton().SetCaption("Fight");
}

void combatBattle() {
  // All rolls first, then the hits: a tank hit this round still fires.
  gTarget1 = rollArmy(gBlueMen, blueTank);
  gTarget2 = rollArmy(gRedMen, redTank);
  fire(gBlueMen, blueTank, gBluePower, gRedMen, redTank);
  fire(gRedMen, redTank, gRedPower, gBlueMen, blueTank);
  MainWindow().PlayButton().SetCaption("Kills");
  MainWindow().Refresh();
}

void combatKills() {
  clearRound(gBlueMen, blueTank);
  clearRound(gRedMen, redTank);
  const bool blueLeft = anyAlive(gBlueMen, blueTank);
  const bool redLeft = anyAlive(gRedMen, redTank);
  if (blueLeft)
    gType = redLeft ? kBattleGoesOn : kBlueWon;
  else
    gType = redLeft ? kRedWon : kBothDestroyed;

  const bool decided = gType == kBlueWon || gType == kRedWon;
  if (decided) {
    recordGame();
    if (gNumTankPlays > 3) combatAnalysis();
  }
  platform::PushButton& play = MainWindow().PlayButton();
  if (gType == kBattleGoesOn)
    play.SetCaption("Fight");
  else
    play.SetCaption(decided && gNumTankPlays >= 4 ? "Analysis" : "Another");
  MainWindow().Refresh();
}

}  // namespace quillomat
