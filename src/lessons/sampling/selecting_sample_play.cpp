#include "lessons/sampling/selecting_sample.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/descriptive.h"

namespace quillomat {

void ch4MouseDown(Integer x, Integer y) {
  const PickGrid grid = ch4Grid();
  const Integer cell = GridCellAt(grid, x, y);
  if (cell == 0) return;
  gN = cell;
  if (gN > gNumPop) return;

  if (gType == 1) {
    // Hand-picking: any cell can be picked or unpicked, with no limit.
    TogglePick(gN);
  } else if (gType == 2) {
    // Random-picking: a pick is final, and only 25 are taken.
    if (gNumSelected < gNumSample && gSelected(gN) == 0) TogglePick(gN);
  }

  gLeft = grid.CellLeft(gN);
  gTop = grid.CellTop(gN);
  MainWindow().RefreshRect(gLeft, gTop, kGridCellWidth, kGridCellHeight);
  RefreshGoalLine();
  MainWindow().PlayButton().SetVisible(gNumSelected == gNumSample);
}

void ch4HandPickedStep() {
  // Each picked cell counts with the value it shows, in sorted order.
  MeanMedianSD();
  gUserMean = gMean;
  gUserSD = gSD;

  // The same values, now in the order they were drawn and hidden.
  gType = 2;
  gOrderData = 0;
  ch4ResetCells();
  MainWindow().PlayButton().SetVisible(false);
  MainWindow().Refresh();
}

void ch4RandomStep() {
  MeanMedianSD();
  gRndMean = gMean;
  gRndSD = gSD;
  ch4Results();
  gWindow = 2;
  MainWindow().PlayButton().SetCaption("Another");
  showResults();
  MainWindow().Refresh();
}

}  // namespace quillomat
