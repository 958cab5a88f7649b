/*
 * Paints the tank fight screen that gWindow selects. Screen 1 is the choice of army, screens 2 to
 * 4 are the battlefield with two status lines under it, and screen 5 is the results page. The
 * choice screen sets each paragraph with SetMessages and then prints it with textHandler. It then
 * draws both wager tanks, or only the chosen one with the bet sentence held in gName. The
 * battlefield screens share paintBattlefield. On screen 4 the lines depend on gType, the battle's
 * state after the kills step.
 */
#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/games/tank_fight.h"
#include "platform/format.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Str;

// Baselines of the two status lines under the battlefield.
constexpr Integer kStatusY1 = 281;
constexpr Integer kStatusY2 = 298;

// The armies paragraph of screen 1: sizes and thresholds of both armies.
void setArmiesParagraph() {
  const String blue =
      "The Blue army has " + Str(gBlueMen) + " tanks, each with sufficient strength that the roll";
  // Thresholds are drawn at least 2 apart, so with Blue at 6, Red's threshold is at most 4 and
  // always takes the "or higher" wording.
  if (gBluePower == 6) {
    SetMessages(
        {blue,
         "of a 6 will kill a Red tank. The Red army has " + Str(gRedMen) +
             " tanks, each with sufficient",
         "strength that the roll of a " + Str(gRedPower) + " or higher will kill a Blue tank."});
    return;
  }
  // Here Red may be the army at 6, which is worded "a 6".
  const String red =
      gRedPower == 6
          ? String("with sufficient strength that the roll of a 6 will kill a Blue tank.")
          : "with sufficient strength that the roll of a " + Str(gRedPower) +
                " or higher will kill a Blue tank.";
  SetMessages({blue,
               "of a " + Str(gBluePower) + " or higher will kill a Red tank. The Red army has " +
                   Str(gRedMen) + " tanks, each",
               red});
}

void paintChooseArmy(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, "Your goal: choose the army that is more likely to win a simulated battle", 10,
            width - 10, 22, kAlignCentre);
  SetMessages({"The computer simulates a clash of two tank armies by rolling an electronic",
               "six-sided die for each tank.  The number rolled decides whether that tank kills",
               "an opponent.  The carnage continues until one army is eliminated."});
  textHandler(g, 10, 10, width - 10, 52, 20, kAlignLeft);
  setArmiesParagraph();
  // Later blocks start 20 pixels below gYpixel instead of at a fixed row like the first block at
  // 52.
  textHandler(g, 25, 10, width - 10, gYpixel + 20, 20, kAlignLeft);
  SetMessages({"Think carefully before you choose your army by clicking on one of the tanks",
               "below.  (After 4 games, an optimal strategy will be explained.)"});
  textHandler(g, 25, 10, width - 10, gYpixel + 20, 20, kAlignLeft);

  // The Blue icon sits at c and the Red one 81 pixels to its right, matching the click ranges
  // combatMouseDown tests around c and c + 81.
  const Integer c = wagerIconX();
  // gMoves 0 means no army is backed yet. After a choice, only the chosen tank stays, with the bet
  // sentence from combatWager.
  if (gMoves == 0) {
    combatTank(g, c, kIconY, kBlueLive);
    combatTank(g, c + 81, kIconY, kRedLive);
    return;
  }
  if (gChoice == 1)
    combatTank(g, c, kIconY, kBlueLive);
  else
    combatTank(g, c + 81, kIconY, kRedLive);
  g.SetForeColor(kBlack);
  printText(g, gName, 10, width - 10, 241, kAlignCentre);
}

// The verdict on a decided game, after the name of the destroyed army.
void outcomeLines(String& first, String& second) {
  // "won" means the chosen army won the battle, and "wise" means it was the favoured one. For
  // example, Red favoured, Blue chosen and Blue winning gives "wrong but lucky".
  const bool won = gChoice == gType;
  const bool wise = gChoice == gWin;
  // Called only for decided games, so any gType other than kBlueWon is treated as Red's win.
  first = gType == kBlueWon ? "The Red army is destroyed.  " : "The Blue army is destroyed.  ";
  if (won && wise) {
    first += "Your choice was wise and won.";
    second = "Play again to see if you can repeat your success.";
  } else if (won) {
    first += "Your choice was wrong but lucky.";
    second = "Play again to see if your luck holds.";
  } else if (wise) {
    first += "Your choice was wise but unlucky.";
    second = "Play again to see if your luck changes.";
  } else {
    first += "Your choice was wrong and lost.";
    second = "Play again and think more carefully this time.";
  }
}

// Two status lines under the battlefield, then the battlefield.
void paintBattlefield(platform::Graphics& g, const String& first, const String& second) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  printText(g, first, 10, width, kStatusY1, kAlignLeft);
  printText(g, second, 10, width, kStatusY2, kAlignLeft);
  // drawTanks switches to its own bold font, so the status lines are printed first in body text.
  drawTanks(g);
}

void paintRoundResult(platform::Graphics& g) {
  String first;
  String second;
  switch (gType) {
    case kBattleGoesOn:
      // While the battle goes on, gName still holds the thresholds sentence combatPlay set.
      first = gName;
      second = "The numbers rolled will be shown on the tanks.";
      break;
    case kBothDestroyed:
      // combatKills does not record a game in which both armies fall.
      first = "Both armies are destroyed!  These results aren't very conclusive.";
      second = "We won't count that one.  Please try again.";
      break;
    default:
      outcomeLines(first, second);
      break;
  }
  paintBattlefield(g, first, second);
}

}  // namespace

void paintCombat(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintChooseArmy(g);
      break;
    case 2:
      paintBattlefield(g, gName, "The numbers rolled will be shown on the tanks.");
      break;
    // Screen 3 follows the Fight step, when the rolls are drawn on the tanks and hit tanks are
    // grey.
    case 3:
      paintBattlefield(g, gName,
                       "The numbers rolled are on the tanks; the destroyed tanks are gray.");
      break;
    case 4:
      paintRoundResult(g);
      break;
    case 5:
      paintResults(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
