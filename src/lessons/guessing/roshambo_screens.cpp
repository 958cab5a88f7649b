#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/guessing/roshambo.h"
#include "platform/format.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// The move table: a Computer and a You column, 70 pixels wide and 20 apart,
// one row of 18 pixels per game under the headings; ten rows fit its frame.
constexpr Integer kColumnWidth = 70;
constexpr Integer kYouColumn = 90;
constexpr Integer kHeadingY = 82;
constexpr Integer kFrameTop = 85;
constexpr Integer kFrameWidth = 160;
constexpr Integer kFrameHeight = 180;
constexpr Integer kFirstRowY = 100;
constexpr Integer kRowHeight = 18;
constexpr Integer kRowsShown = 10;

void printInColumn(platform::Graphics& g, const String& text, Integer column, Integer y) {
  const Integer left = gXpixel + column;
  printText(g, text, left, left + kColumnWidth, y, kAlignCentre);
}

// Game `game` on baseline y: both moves, the winning one in blue.
void paintGameRow(platform::Graphics& g, Integer game, Integer y) {
  const Integer computer = gPopulation(game);
  const Integer user = gPopulation(gNumPop + game);
  g.SetForeColor(moveBeatenBy(computer) == user ? kBlue : kBlack);
  printInColumn(g, moveName(computer), 0, y);
  g.SetForeColor(moveBeatenBy(user) == computer ? kBlue : kBlack);
  printInColumn(g, moveName(user), kYouColumn, y);
  g.SetForeColor(kBlack);
}

// The last games played and the number of the pending one: the last nine
// games and the pending number while the match goes on, the last ten at its end.
void paintMoveTable(platform::Graphics& g) {
  printInColumn(g, "Computer", 0, kHeadingY);
  printInColumn(g, "You", kYouColumn, kHeadingY);
  const bool over = gMoves > gNumPop;
  if (gMoves > kRowsShown) g.DrawRect(gXpixel, kFrameTop, kFrameWidth, kFrameHeight);
  Integer first = 1;
  if (over)
    first = gNumPop - (kRowsShown - 1);
  else if (gMoves > kRowsShown)
    first = gMoves - (kRowsShown - 1);
  Integer y = kFirstRowY;
  for (Integer game = first; game < gMoves && game <= gNumPop; ++game) {
    paintGameRow(g, game, y);
    y += kRowHeight;
  }
  if (!over) printInColumn(g, platform::Str(gMoves), 0, y);
}

void paintGame(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, "Your goal: beat the computer in 100 games of Roshambo (rock, scissors, paper)", 10,
            width, 22, kAlignLeft);
  SetMessages({"The computer will make its choice first, but not reveal it until you choose.",
               "Remember: rock beats scissors; scissors beats paper; and paper beats rock."});
  textHandler(g, 10, 10, width - 10, 47, 16, kAlignLeft);
  paintMoveTable(g);
}

}  // namespace

void paintRoshambo(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintGame(g);
      break;
    case 2:
      paintResults(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
