/*
 * Writes the analysis page of a decided tank battle. It explains why the favoured army is
 * stronger, adds a remark on the last round's dice when the favoured army lost, and lists the
 * recent games. combatAnalysis starts a new report page and then runs the three writers in that
 * order. The order matters because addDiceRemark appends to the last entry that addStrengths
 * wrote. All figures come from the lesson globals set at set-up and during play.
 */
#include "charts/text_painters.h"
#include "lessons/games/tank_fight.h"
#include "platform/format.h"
#include "platform/math.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;

// What one army can expect of the first round: its chance to hit, the kills
// it can expect, and those kills as a percentage of the opposing army.
struct FirstRound {
  String chance;
  String formula;
  String share;
};

// A tank kills on a roll of its threshold or more, so p = 7 - threshold of the six faces succeed.
// For example, threshold 5 with 12 men against 15 gives p 2, a chance of "2/6", expected kills of
// 2/6 × 12 = 4 and a share of 100 × 4 / 15, about 26.7 percent.
FirstRound firstRound(Integer threshold, Integer men, Integer enemyMen) {
  const Integer p = 7 - threshold;
  const Double kills = static_cast<Double>(p) / 6.0 * static_cast<Double>(men);
  return FirstRound{Str(p) + "/6", "(" + Str(p) + "/6)" + Str(men) + " = " + Value(kills, 1),
                    Value(100.0 * kills / static_cast<Double>(enemyMen), 1)};
}

// Army 2 reads as Red; any other value, including 1, reads as Blue.
String armyName(Integer army) {
  return army == 2 ? "Red" : "Blue";
}

// Why the stronger army is stronger: the first round's expected kills of each side.
void addStrengths() {
  const FirstRound blue = firstRound(gBluePower, gBlueMen, gRedMen);
  const FirstRound red = firstRound(gRedPower, gRedMen, gBlueMen);
  // A threshold of 6 is worded "a 6" instead of "a 6 or higher", which moves where the sentence
  // breaks across entries.
  if (gBluePower == 6) {
    AddReportEntry("Analyze the start of this battle.  Each Blue tank needs a 6 to kill");
    AddReportEntry("a Red tank, which has a " + blue.chance + " probability of occurring.  With " +
                   Str(gBlueMen) + " tanks");
  } else {
    AddReportEntry("Analyze the start of this battle. Each Blue tank needs a " + Str(gBluePower) +
                   " or higher to");
    AddReportEntry("kill a Red tank, which has a " + blue.chance +
                   " probability of occurring.  With " + Str(gBlueMen) + " tanks");
  }
  AddReportEntry("initially, the Blue army can expect to kill " + blue.formula +
                 " red tanks, which");
  AddReportEntry("is " + blue.share + " percent of the Red army's initial " + Str(gRedMen) +
                 " tanks.");

  if (gRedPower == 6) {
    AddReportEntry("\rSimilarly, each Red tank needs a 6 to kill a Blue tank, which has", 25);
    AddReportEntry("a " + red.chance + " probability of occurring.  With " + Str(gRedMen) +
                   " tanks, the Red army can expect");
  } else {
    AddReportEntry("\rSimilarly, each Red tank needs a " + Str(gRedPower) +
                       " or higher to kill a Blue tank, which",
                   25);
    AddReportEntry("has a " + red.chance + " probability of occurring.  With " + Str(gRedMen) +
                   " tanks, the Red army can expect");
  }
  AddReportEntry("to kill " + red.formula + " Blue tanks, which is " + red.share +
                 " percent of the Blue army's");
  AddReportEntry("initial " + Str(gBlueMen) + " tanks.");

  // gWin is the army favoured at set-up, so this names it stronger whatever the dice did.
  AddReportEntry(
      "\rThus " + armyName(gWin) + " is stronger and, if the expected happens, will gain even more",
      25);
  AddReportEntry("of an advantage as the opponent's army dwindles faster.  Of course, with");
  AddReportEntry("sufficient luck, the weaker army can win.");
}

// When the weaker army won, the dice of the last round may show why.
void addDiceRemark() {
  // With Blue favoured, the remark needs Red's average roll (gTarget2) to beat Blue's by more than
  // 0.1; with Red favoured, the reverse. For example, Blue favoured with averages 3.2 and 3.5
  // passes.
  const bool favouredLost = gWin != gType;
  const bool blueRolledBetter = gWin == 1 && gTarget2 > gTarget1 + 0.1;
  const bool redRolledBetter = gWin == 2 && gTarget1 > gTarget2 + 0.1;
  if (!favouredLost || !(blueRolledBetter || redRolledBetter)) return;
  // This continues the last entry addStrengths wrote, the sentence about the weaker army winning.
  AppendToReportEntry(" In this last game, for example,");
  AddReportEntry("Blue's average roll was " + Value(gTarget1, 1) +
                 ", while Red's average roll was " + Value(gTarget2, 1) + ".");
}

// The decided games of the record, each line centred by the width of a sample line.
void addHistory() {
  // No more than kTankHistory games are listed, numbered by their place in the whole run. For
  // example, with 13 plays and a cap of 10, j from 1 to 10 gives games 4 to 13.
  const Integer listed = gNumTankPlays < kTankHistory ? gNumTankPlays : kTankHistory;
  AddReportEntry(gNumTankPlays <= kTankHistory ? "\rHere are the results so far:"
                                               : "\rHere are the results of the last 10 games:",
                 25);
  platform::Graphics& surface = MainWindow().Surface();
  // Body text is set first so the sample line is measured in that font.
  SetBodyText(surface);
  const Integer sampleWidth =
      platform::Truncate(surface.StringWidth("Game 5: Red stronger; you chose Blue; Blue won."));
  // The margin centres the sample line's width in the window; for example, a width of 600 and a
  // sample of 400 give 100. Every game line uses the same margin, so the lines share one left
  // edge.
  const Integer margin =
      platform::Round(static_cast<Double>(MainWindow().Width() - sampleWidth) / 2.0);
  // Each record holds, per game, the favoured army, the user's choice and the winner, in that
  // order of the three tables.
  for (Integer j = 1; j <= listed; ++j)
    AddReportEntry("\rGame " + Str(gNumTankPlays + j - listed) + ": " + armyName(gTankSmart(j)) +
                       " stronger; you chose " + armyName(gTankUser(j)) + "; " +
                       armyName(gTankActual(j)) + " won.",
                   margin);
}

}  // namespace

void combatAnalysis() {
  StartReportPage();
  addStrengths();
  addDiceRemark();
  addHistory();
}

}  // namespace quillomat
