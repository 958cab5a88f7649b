// Playing the exercise: clicks choose the cell to delete or change, and
// PlayButton makes one move, recomputes the statistic and tests the target.
#include "lessons/describing/mean_median_sd.h"
#include "platform/format.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/descriptive.h"

namespace quillomat {

using platform::Ceil;

namespace {

void RepaintCell(Integer width, Integer height) {
  MainWindow().RefreshRect(gLeft, gTop, width, height);
}

// Chooses cell gN: tinted for deletion, or emptied into the number field for a change.
void ChooseCell() {
  gLeft = ch3CellLeft(gN);
  gTop = ch3CellTop(gN);
  if (gM == kCh3Delete) {
    gSelected(gN) = 2;
  } else {
    gSelected(gN) = 0;
    MainWindow().addBox().SetText(platform::Str(gPopulation(gOrder(gN))));
    ch3PlaceEntryField();
  }
  gChoice = gN;
}

// The number typed into the field: its leading number cut toward zero, 0 for none.
Integer EnteredValue() {
  return platform::Truncate(platform::Val(MainWindow().addBox().Text()));
}

void AddEnteredValue() {
  platform::TextField& addBox = MainWindow().addBox();
  ++gNumPop;
  gOrder(gNumPop) = gNumPop;
  gPopulation(gOrder(gNumPop)) = EnteredValue();
  gSelected(gNumPop) = 1;
  addBox.SetText("");
  if (gLeft == gXpixel + kCh3CellWidth * (kCh3Columns - 1)) {
    gLeft = gXpixel;
    gTop += kCh3CellHeight;
  } else {
    gLeft += kCh3CellWidth;
  }
}

void ChangeChosenValue() {
  platform::TextField& addBox = MainWindow().addBox();
  gPopulation(gOrder(gChoice)) = EnteredValue();
  gSelected(gChoice) = 1;
  addBox.SetVisible(false);
  addBox.SetLeft(10);
  addBox.SetTop(270);
}

// The statistics of the present cells; with one cell left they are its value
// (and no spread), since a sample standard deviation needs two values.
void RecomputeStatistics() {
  if (gM == kCh3Delete && gMoves == gNumPop - 1) {
    for (Integer k = 1; k <= gNumPop; ++k) {
      if (gSelected(k) != 1) continue;
      gMean = static_cast<Double>(gPopulation(gOrder(k)));
      gMedian = gMean;
      gSD = 0.0;
    }
  } else {
    MeanMedianSD();
  }
  gWin = 0;
  gName = ch3StatisticText();
  const Double s = ch3Statistic();
  if (gTarget1 <= s && s <= gTarget2) gWin = 1;
}

// After a move: the exercise ends (reached, out of data, out of room) or the
// controls get ready for the next move.
void UpdateControls() {
  LessonWindow& window = MainWindow();
  if (gWin == 1) {
    if (gM == kCh3Add) window.addBox().SetVisible(false);
    window.PlayButton().SetCaption("Another");
  } else if (gWin == 2) {
    window.PlayButton().SetCaption("Another");
  } else if (gNumPop < kCh3MaxCells) {
    gChoice = 0;
    if (gM == kCh3Add) {
      ch3PlaceEntryField();
    } else {
      window.PlayButton().SetVisible(false);
    }
  } else {
    window.addBox().SetVisible(false);
    window.PlayButton().SetCaption("Another");
  }
}

}  // namespace

void ch3PlaceEntryField() {
  platform::TextField& addBox = MainWindow().addBox();
  addBox.SetLeft(gLeft + 2);
  addBox.SetTop(gTop + 2);
  addBox.SetVisible(true);
  addBox.SetFocus();
}

Integer ch3CellAt(Integer x, Integer y) {
  if (!(gXpixel < x && x < gXpixel + kCh3Columns * kCh3CellWidth)) return 0;
  const Integer column = Ceil(static_cast<Double>(x - gXpixel) / kCh3CellWidth);
  const Integer row = Ceil(static_cast<Double>(y - kCh3GridTop) / kCh3CellHeight);
  return kCh3Columns * (row - 1) + column;
}

void ch3MouseDown(Integer x, Integer y) {
  if (gWin != 0 || (gM != kCh3Delete && gM != kCh3Change)) return;
  if (!(gXpixel < x && x < gXpixel + kCh3Columns * kCh3CellWidth)) return;
  gN = ch3CellAt(x, y);
  if (gN < 1 || gN > gNumPop || gSelected(gN) <= 0) return;

  LessonWindow& window = MainWindow();
  if (gChoice == 0) {
    ChooseCell();
    window.PlayButton().SetVisible(true);
  } else if (gN == gChoice) {
    gSelected(gN) = 1;
    gChoice = 0;
    window.PlayButton().SetVisible(false);
  } else {
    // The old choice goes back to its value; anything typed for it is dropped.
    gSelected(gChoice) = 1;
    if (gM == kCh3Delete) {
      RepaintCell(kCh3CellWidth, kCh3CellHeight);
    } else {
      window.addBox().SetVisible(false);
      RepaintCell(kCh3CellWidth + 2, kCh3CellHeight + 2);
    }
    ChooseCell();
  }
  RepaintCell(kCh3CellWidth, kCh3CellHeight);
}

void ch3Move() {
  ++gMoves;
  if (gM == kCh3Add) {
    AddEnteredValue();
  } else if (gChoice > 0) {
    if (gM == kCh3Delete) {
      gSelected(gChoice) = 0;
    } else {
      ChangeChosenValue();
    }
  }
  gLabel(1) = gName;

  if (gM == kCh3Delete && gMoves == gNumPop) {
    gWin = 2;  // every number deleted: the last value shown stays
  } else {
    RecomputeStatistics();
  }
  UpdateControls();
  RepaintCell(kCh3CellWidth, kCh3CellHeight);
  MainWindow().Refresh();
}

void ch3Another() {
  OpenCh3();
  MainWindow().Refresh();
}

}  // namespace quillomat
