#include "lessons/games/pick_a_door.h"
#include "lessons/games/ten_game_report.h"
#include "platform/format.h"
#include "screens/report.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Str;

// Why switching wins two games in three, in nine fragments of one paragraph.
constexpr const char* kExplanation[] = {
    "This is a classic probability puzzle, often called the Three-Door",
    "Problem.  It seems as if the opening of a nonprize door gives each of the",
    "two remaining doors a 50% chance of hiding the prize.  But you already knew",
    "that at least one of the doors you did not pick had no prize behind it, so",
    "being shown this known fact does not change the 1/3 probability that your",
    "first choice is the winning door.  Put another way, the door you picked",
    "first has a 1/3 chance of hiding the prize; if you stick with it and ignore",
    "all offers to switch doors, you will win the prize only about 1/3",
    "of the time.  Therefore, switching doors gives you a 2/3 chance of winning!",
};

}  // namespace

void doorResults() {
  // K: games in which the player stayed with the first pick; F: games whose
  // first pick was the prize door, which is what staying every time would win.
  Integer stayed = 0;
  Integer firstPickWins = 0;
  for (Integer game = 1; game <= gNumPop; ++game) {
    if (gSelected(game) == gOrder(game)) stayed += 1;
    if (gOrder(game) == gPopulation(game)) firstPickWins += 1;
  }
  const Integer switched = gNumPop - stayed;
  const Integer switchingWins = gNumPop - firstPickWins;
  const Integer stakes = 50 * gNumPop;

  writeExplanation(kExplanation);

  // The player's own match, as a new paragraph with its first line indented.
  AddReportEntry(
      "\rIn " + Str(gNumPop) +
          (switched == 1 ? " plays, you switched your initial choice one time and won a total of "
                         : " plays, you switched your initial choice " + Str(switched) +
                               " times and won a total of ") +
          Str(gWin),
      25);
  AddReportEntry(netSentence(gWin, 100 * gWin - stakes));

  if (stayed == 0) {
    AppendToReportEntry("  In this small sample of " + Str(gNumPop) + " games, switching");
    AddReportEntry(100 * firstPickWins < stakes
                       ? "every time was profitable.  For more data, play again."
                       : "every time was not profitable.  For more data, play again.");
    return;
  }

  const Integer switchingNet = 100 * switchingWins - stakes;
  AppendToReportEntry("  If you had switched every time, you would");
  AddReportEntry(strategySentence(switchingWins, switchingNet));
  if (gWin == switchingWins)
    AddReportEntry("switching every time wouldn't have mattered. For more data, play again.");
  else if (gWin < switchingWins)
    AddReportEntry("you would have done better switching every time. For more data, play again.");
  else
    AddReportEntry("you would have done worse switching every time. For more data, play again.");
}

}  // namespace quillomat
