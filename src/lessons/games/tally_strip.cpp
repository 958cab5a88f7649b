#include "lessons/games/tally_strip.h"

#include <algorithm>

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "platform/format.h"
#include "state/state.h"

namespace quillomat {

namespace {

constexpr Integer kGameRowY = 22;
constexpr Integer kChoiceRowY = 42;
constexpr Integer kActualRowY = 62;
constexpr Integer kNetRowY = 82;

// Column i (1 to 10) spans x 43i + 37 to 43i + 79; its texts are centred in it.
void printInColumn(platform::Graphics& g, const String& text, Integer column, Integer y) {
  printText(g, text, 43 * column + 37, 43 * column + 79, y, kAlignCentre);
}

void printLabel(platform::Graphics& g, const String& label, Integer y) {
  printText(g, label, 10, 100, y, kAlignLeft);
}

void printRowLabels(platform::Graphics& g, const String& choice, const String& actual) {
  printLabel(g, choice, kChoiceRowY);
  printLabel(g, actual, kActualRowY);
  printLabel(g, "Net profit:", kNetRowY);
}

// One filled column: the choice, the actual result and the running net after the game.
void printGame(platform::Graphics& g, Integer game, const String& choice, const String& actual,
               Integer net) {
  printInColumn(g, choice, game, kChoiceRowY);
  printInColumn(g, actual, game, kActualRowY);
  printInColumn(g, tallyNet(net), game, kNetRowY);
}

// Pick a Door: the finished games, and the current one once its outcome is
// shown; each game nets +$50 or -$50.
void doorColumns(platform::Graphics& g) {
  const Integer last = std::min(gWindow == 4 ? gMoves : gMoves - 1, kTallyGames);
  Integer net = 0;
  for (Integer game = 1; game <= last; ++game) {
    net += gSelected(game) == gPopulation(game) ? 50 : -50;
    printGame(g, game, platform::Str(gSelected(game)), platform::Str(gPopulation(game)), net);
  }
}

// 3-Card Monte: every game whose guess has been made, the current one as soon
// as its guess is stored; each nets +$100 or -$100.
void monteColumns(platform::Graphics& g) {
  const Integer last = std::min(gMoves, kTallyGames);
  Integer net = 0;
  for (Integer game = 1; game <= last; ++game) {
    if (gSelected(game) <= 0) continue;
    net += gSelected(game) == gPopulation(game) ? 100 : -100;
    printGame(g, game, cardColourWord(gSelected(game)), cardColourWord(gPopulation(game)), net);
  }
}

}  // namespace

String cardColourWord(Integer code) {
  if (code == kRedCard) return "red";
  if (code == kGreenCard) return "green";
  return "";
}

String tallyNet(Integer dollars) {
  return platform::Format(static_cast<Double>(dollars), "-\\$###0");
}

void MonteTally(platform::Graphics& g) {
  g.SetForeColor(kBlack);
  g.SetTextSize(12);
  g.SetTextFont(gFont);
  g.SetBold(false);

  printLabel(g, "Game:", kGameRowY);
  for (Integer game = 1; game <= kTallyGames; ++game)
    printInColumn(g, platform::Str(game), game, kGameRowY);

  if (gResult == kPickDoorScreen) {
    printRowLabels(g, "Your door:", "Prize door:");
    doorColumns(g);
  } else if (gResult == kCardMonteScreen) {
    printRowLabels(g, "Guess:", "Actual:");
    monteColumns(g);
  }
}

}  // namespace quillomat
