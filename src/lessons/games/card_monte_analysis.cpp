#include "lessons/games/card_monte.h"
#include "lessons/games/ten_game_report.h"
#include "platform/format.h"
#include "screens/report.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Str;

// Why the hidden half has the revealed colour two times in three, in nine
// fragments of one paragraph.
constexpr const char* kExplanation[] = {
    "This is a classic puzzle, usually played with the fronts and backs of cards.",
    "It seems that the second color on the card you selected is equally likely to",
    "be red or green, but it is not.  Of the 6 card sections, 3 are red and 3 are",
    "green.  If the first color you see is red, it is equally likely to have come",
    "from any of the 3 red sections: 2 on the red-red card and 1 on the red-green",
    "card.  Being twice as likely to have come from the red-red card, the hidden",
    "section is red with probability 2/3.  The same logic holds when the first",
    "color is green.  So if you guess that the hidden section matches the first",
    "color, you will win about 2/3 of the time!",
};

// The net of `wins` games of the match at +$100 a win and -$100 a loss.
Integer matchNet(Integer wins) {
  return 200 * wins - 100 * gNumPop;
}

}  // namespace

void MonteResults() {
  writeExplanation(kExplanation);

  // The player's own match, as a new paragraph with its first line indented.
  AddReportEntry("\rIn " + Str(gNumPop) + " plays, you matched the first color " + Str(gNum) +
                     (gNum == 1 ? " time and won a total of " : " times and won a total of ") +
                     Str(gWin),
                 25);
  const Integer net = matchNet(gWin);
  const String players = netSentence(gWin, net);

  if (gNum == gNumPop) {
    AddReportEntry(players + " In this small sample of " + Str(gNumPop) + " games, matching");
    AddReportEntry(net > 0 ? "every time was profitable.  For more data, play again."
                           : "every time was not profitable.  For more data, play again.");
    return;
  }

  AddReportEntry(players + " If you had matched every time, you would");
  AddReportEntry(strategySentence(gLose, matchNet(gLose)));
  if (gWin == gLose)
    AddReportEntry("matching every time wouldn't have mattered.  For more data, play again.");
  else if (gWin < gLose)
    AddReportEntry("you would have done better matching every time.  For more data, play again.");
  else
    AddReportEntry("you would have done worse matching every time.  For more data, play again.");
}

}  // namespace quillomat
