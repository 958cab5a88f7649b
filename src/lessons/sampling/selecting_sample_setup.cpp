#include "lessons/lesson_common.h"
#include "lessons/sampling/selecting_sample.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/descriptive.h"

namespace quillomat {

PickGrid ch4Grid() {
  return PickGrid{gXpixel, kCh4GridTop, gDX, gNumPop};
}

bool UncertaintySelectingaSample_Action() {
  OpenCh4();
  return false;
}

void OpenCh4() {
  LessonWindow& window = MainWindow();
  gResult = kSelectingSampleScreen;
  window.SetTitle("Representative Numbers");
  gWindow = 1;

  SetUpButton(window.PlayButton(), window.Width() - 70, 60, "Okay");
  HideLessonControls();
  window.SetMouseCursor(platform::Cursor::Arrow);

  // The grid: rows of 17 cells, the last row possibly partial, centred in the window.
  gDX = 17;
  gDY = 16;
  gNumPop = 272;
  gNumSample = 25;
  gDY = gNumPop / gDX + 1;
  gLagX = gNumPop % gDX;
  if (gLagX == 0) {
    gLagX = gDX;
    gDY -= 1;
  }
  gXpixel = (window.Width() - kGridCellWidth * gDX) / 2;

  // A new population: its bounds and its shape, then the values.
  gMinVal = platform::Floor(21 * platform::Rnd());
  gMaxVal = gMinVal + platform::Floor(60 + 20 * platform::Rnd());
  const Integer shape = platform::Floor(1 + 5 * platform::Rnd());
  for (Integer k = 1; k <= gNumPop; ++k) {
    gPopulation(k) = probDist(gMinVal, gMaxVal, shape);
    gSelected(k) = 1;
    gOrder(k) = k;
  }
  MeanMedianSD();
  gPopMean = gMean;
  gPopSD = gSD;

  // Hand-picking: the cells show the values sorted, none picked.
  gType = 1;
  gOrderData = 1;
  ch4ResetCells();
  NumOrder();
  window.Refresh();
}

void ch4ResetCells() {
  for (Integer k = 1; k <= gNumPop; ++k)
    gOrder(k) = k;
  ClearPicks(gNumPop);
}

}  // namespace quillomat
