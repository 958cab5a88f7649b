// Tank Fight: two tank armies, Blue and Red, fight by dice. Every live tank rolls
// one six-sided die a round, and a roll at or above its army's kill threshold
// destroys an enemy tank. One army has fewer but deadlier tanks, the other more
// but weaker ones, sized so that the square law (fighting strength grows with
// the chance to hit times the square of the number of tanks) favours one of
// them moderately. The user backs an army, the computer bets, and rounds are
// fought until one or both armies are destroyed. From the fourth decided game
// of the run an analysis page explains which army was stronger and why.
//
// State, in the lesson variables: gWindow the screen (1 choose an army, 2 armies
// deployed, 3 rolls of a round shown, 4 result of the round, 5 analysis);
// gMoves 0 no army chosen yet, 1 army chosen, 2 battle under way;
// gBluePower, gRedPower the kill thresholds (1..6); gBlueMen, gRedMen the army
// sizes; gWin the favoured army (1 Blue, 2 Red); gChoice the army the user backs;
// gName the computer's bet on screen 1, then the thresholds sentence;
// gBlueWidth, gRedWidth each army's drawing scale; per tank (Blue i at index i,
// Red j at index 500 + j) gSelected the state (0 alive, 2 hit this round, 1
// destroyed) and gPopulation the roll of the current round (0 after "Kills");
// the tank anchors in gXToGraph/gYToGraph (slot 1 Blue, slot 2 Red);
// gTarget1, gTarget2 the average roll of Blue's and Red's live tanks in the
// latest round; gType the result of the latest "Kills" (0 the battle goes on,
// 1 Red destroyed, 2 Blue destroyed, 3 both destroyed).
//
// The record of the run, never reset by the lesson: gNumTankPlays counts the
// decided games; gTankSmart, gTankUser, gTankActual hold, for the last (at
// most) ten decided games, oldest first, the favoured army, the army backed
// and the outcome.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Index of Red tank j in gSelected and gPopulation.
inline constexpr Integer kRedTankBase = 500;
// Tank kinds of combatTank.
inline constexpr Integer kBlueLive = 1;
inline constexpr Integer kBlueHit = 2;
inline constexpr Integer kRedLive = 3;
inline constexpr Integer kRedHit = 4;
// Tank states in gSelected.
inline constexpr Integer kTankAlive = 0;
inline constexpr Integer kTankDestroyed = 1;
inline constexpr Integer kTankHit = 2;
// Outcomes of a round in gType.
inline constexpr Integer kBattleGoesOn = 0;
inline constexpr Integer kBlueWon = 1;
inline constexpr Integer kRedWon = 2;
inline constexpr Integer kBothDestroyed = 3;
// Decided games the run's record keeps.
inline constexpr Integer kTankHistory = 10;
// Drawing scale of the two wager icons of screen 1.
inline constexpr Double kIconScale = 3.0;
// Baseline of the wager icons and bottom of the battlefield.
inline constexpr Integer kIconY = 286;
inline constexpr Integer kGroundHeight = 268;

// ---- Set-up ------------------------------------------------------------------

bool UncertaintyTankFight_Action();
void OpenCombat();

// The largest army of a threshold that the size draw allows.
Integer tankSizeCap(Integer threshold);

// The two army sizes for thresholds high > low, tilt factor f and a reduction
// of 0, 1 or 2: `deadlier` has the low threshold, `weaker` the high one.
struct ArmySizes {
  Integer deadlier = 0;
  Integer weaker = 0;
  friend bool operator==(const ArmySizes&, const ArmySizes&) = default;
};
ArmySizes armySizes(Integer high, Integer low, Double f, Integer reduction);

// The army with the greater fighting strength, 1 Blue or 2 Red (Red on a tie).
Integer favouredArmy(Integer blueMen, Integer bluePower, Integer redMen, Integer redPower);

// ---- Play --------------------------------------------------------------------

// The wager click on screen 1, then the steps of PlayButton.
void combatMouseDown(Integer x, Integer y);
void combatWager();
void combatPlayStep();      // "Play"
void combatFightStep();     // "Fight"
void combatKillsStep();     // "Kills"
void combatAnalysisStep();  // "Analysis"

void combatPlay();    // deploys both armies
void combatBattle();  // one round of simultaneous fire
void combatKills();   // removes the tanks hit and decides the round

// The x of the Blue wager icon; the Red one stands 81 pixels to its right.
Integer wagerIconX();

// Lays out n tanks of scale s in columns from the first column x outward by
// `direction` (-1 leftwards, +1 rightwards), into point slot `slot`.
void deployArmy(Integer n, Double s, Integer firstX, Integer direction, Integer slot);

// The line under the battlefield naming both thresholds, for the army backed.
String thresholdsSentence();

// ---- Drawing -----------------------------------------------------------------

// One tank of the given kind with its anchor at (x, y); leaves the tank's colour set.
void combatTank(platform::Graphics& g, Integer x, Integer y, Integer kind);
// The battlefield with every tank on it, and the rolls while "Kills" is awaited.
void drawTanks(platform::Graphics& g);

// ---- Screens and analysis ----------------------------------------------------

void paintCombat(platform::Graphics& g);
void combatAnalysis();

}  // namespace quillomat
