#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/guessing/esp_test.h"
#include "platform/format.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Str;

// Ten rows a block; the second block stands 170 pixels right of the first.
constexpr Integer kRowsPerBlock = 10;
constexpr Integer kBlockPitch = 170;
constexpr Integer kHeadingY = 102;
constexpr Integer kRowPitch = 15;

String sideText(Integer side) {
  return side == kHeads ? "Heads" : "Tails";
}

// The left edge of the first block: the two blocks centred in the window.
Integer firstBlockLeft() {
  return (MainWindow().Width() - 270) / 2;
}

// The "Computer" and "You" columns of the block at x.
void paintHeadings(platform::Graphics& g, Integer x) {
  printText(g, "Computer", x, x + 40, kHeadingY, kAlignCentre);
  printText(g, "You", x + 60, x + 100, kHeadingY, kAlignCentre);
}

// Row i: the flip's number while its guess is awaited, else the flip and the
// guess, in blue when they agree.
void paintRow(platform::Graphics& g, Integer i) {
  const Integer block = (i - 1) / kRowsPerBlock;
  const Integer x = firstBlockLeft() + kBlockPitch * block;
  const Integer y = kHeadingY + kRowPitch * (i - kRowsPerBlock * block);
  const Integer flip = gPopulation(i);
  const Integer guess = gPopulation(100 + i);
  g.SetForeColor(guess == flip ? kBlue : kBlack);
  if (guess == 0) {
    printText(g, Str(i), x, x + 40, y, kAlignCentre);
    return;
  }
  printText(g, sideText(guess), x + 60, x + 100, y, kAlignCentre);
  printText(g, sideText(flip), x, x + 40, y, kAlignCentre);
}

void paintTable(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, "Your goal: see if there is statistically persuasive evidence that you have ESP", 10,
            width - 10, 22, kAlignCentre);
  SetMessages({"The computer will flip an electronic coin 20 times, but not reveal each",
               "outcome until you have guessed whether it was a head or tail."});
  textHandler(g, 10, 10, width - 10, 52, 20, kAlignLeft);

  paintHeadings(g, firstBlockLeft());
  if (gMoves > kRowsPerBlock) paintHeadings(g, firstBlockLeft() + kBlockPitch);
  for (Integer i = 1; i <= gMoves; ++i)
    paintRow(g, i);
}

}  // namespace

void paintESP(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintTable(g);
      break;
    case 2:
      paintResults(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
