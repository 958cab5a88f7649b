// The exercise's screen: the goal banner, three lines on the statistic, the
// minimum and the moves made, and the grid of numbers.
#include <algorithm>

#include "charts/text_painters.h"
#include "lessons/describing/mean_median_sd.h"
#include "lessons/lesson_common.h"
#include "platform/format.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

struct ModeTexts {
  const char* goal;
  const char* minimum;
  const char* instruction;
};

const ModeTexts& TextsOfMode() {
  static const ModeTexts kTexts[] = {
      {"Your goal: add numbers until the ",
       "Minimum number of additions needed: ", "Add a number (0 - 99) in the empty box:"},
      {"Your goal: delete numbers until the ", "Minimum number of deletions needed: ",
       "Select the number to be deleted by clicking on it:"},
      {"Your goal: change numbers until the ", "Minimum number of changes needed: ",
       "Change a number by clicking on it and entering a new number:"},
  };
  return kTexts[gM >= kCh3Add && gM <= kCh3Change ? gM : kCh3Add];
}

String StatisticName() {
  switch (gType) {
    case 1:
      return "mean";
    case 2:
      return "median";
    default:
      return "standard deviation";
  }
}

// The ends of the target, as whole numbers (with their sign).
String TargetText() {
  return platform::Format(gTarget1, "-##0") + " and " + platform::Format(gTarget2, "-##0");
}

// gMsg(1..3): the value of the statistic, the minimum and the moves made, and
// what to do next or how the exercise ended.
void SetLines() {
  const ModeTexts& texts = TextsOfMode();
  const String minimum = texts.minimum + platform::Str(gK);
  if (gMoves == 0) {
    gMsg(1) = "Current value: " + gName;
    gMsg(2) = minimum;
    gMsg(3) = texts.instruction;
    return;
  }
  gMsg(1) = "Previous value: " + gLabel(1);
  if (!(gM == kCh3Delete && gMoves == gNumPop)) gMsg(1) += "; Current value: " + gName;
  gMsg(2) = minimum + "; number you made: " + platform::Str(gMoves);
  if (gWin == 1) {
    gMsg(3) = "";
  } else if (gWin == 2) {
    gMsg(3) = "Unfortunately, you have run out of data.";
  } else if (gNumPop >= kCh3MaxCells) {
    gMsg(3) = "Unfortunately, you have run out of room.";
  } else {
    gMsg(3) = texts.instruction;
  }
}

// The lines of the grid's n cells, the last row possibly partial.
void DrawGridLines(platform::Graphics& g, Integer n) {
  const Integer rows = (n + kCh3Columns - 1) / kCh3Columns;
  const Integer last = n - kCh3Columns * (rows - 1);
  const Integer bottom = kCh3GridTop + kCh3CellHeight * rows;
  const Integer fullRight = gXpixel + kCh3Columns * kCh3CellWidth;
  const Integer lastRight = gXpixel + kCh3CellWidth * last;

  g.SetForeColor(kBlue);
  for (Integer k = 0; k <= std::min(n, kCh3Columns); ++k) {
    const Integer x = gXpixel + kCh3CellWidth * k;
    g.DrawLine(x, kCh3GridTop, x, k <= last ? bottom : bottom - kCh3CellHeight);
  }
  if (rows == 1) {
    g.DrawLine(gXpixel, kCh3GridTop, lastRight, kCh3GridTop);
    g.DrawLine(gXpixel, kCh3GridTop + kCh3CellHeight, lastRight, kCh3GridTop + kCh3CellHeight);
    return;
  }
  for (Integer j = 0; j < rows; ++j) {
    const Integer y = kCh3GridTop + kCh3CellHeight * j;
    g.DrawLine(gXpixel, y, fullRight, y);
  }
  g.DrawLine(gXpixel, bottom, lastRight, bottom);
}

void DrawCells(platform::Graphics& g) {
  for (Integer i = 1; i <= gNumPop; ++i) {
    if (gSelected(i) == 0) continue;
    const Integer x = ch3CellLeft(i);
    const Integer y = ch3CellTop(i);
    if (gSelected(i) == 2) {
      g.SetForeColor(kLightBlue);
      g.FillRect(x, y, kCh3CellWidth, kCh3CellHeight);
    }
    g.SetForeColor(kBlack);
    const String text = platform::Str(gPopulation(gOrder(i)));
    const Integer w = platform::Truncate(g.StringWidth(text));
    g.DrawString(text, x + platform::Floor((kCh3CellWidth - w) / 2.0), y + 13);
  }
}

}  // namespace

String ch3GoalSentence() {
  if (gMoves > 0 && gWin == 1) {
    return "CONGRATULATIONS!  The " + StatisticName() + " is now between " + TargetText() + ". ";
  }
  return TextsOfMode().goal + StatisticName() + " is between " + TargetText();
}

void paintCh3(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetLines();

  paintGoal(g, MainWindow().Width());
  SetBodyText(g);
  printText(g, ch3GoalSentence(), 10, width - 10, 22, kAlignCentre);
  for (Integer i = 1; i <= 3; ++i)
    printText(g, gMsg(i), 10, width, 32 + 20 * i, kAlignLeft);

  // In add mode the next, empty cell under the number field is drawn too.
  const bool inputCell = gM == kCh3Add && gNumPop < kCh3MaxCells && gWin != 1;
  DrawGridLines(g, inputCell ? gNumPop + 1 : gNumPop);
  DrawCells(g);
}

}  // namespace quillomat
