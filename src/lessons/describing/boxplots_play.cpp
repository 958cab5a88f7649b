// Playing Boxplots: picking numbers from the grid and rating the match.
#include "lessons/describing/boxplots.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Asks for the text that shows the counter of picked numbers to be drawn again.
void RefreshCounter() {
  LessonWindow& window = MainWindow();
  if (gWindow == 1) {
    window.RefreshRect(10, 9, window.Width() - 10, 22);  // the goal line
  } else {
    // The verdict paragraph above the grid: the counter at its end may wrap
    // onto any of its lines as the count changes.
    window.RefreshRect(10, 0, window.Width() - 10, kGridTop);
  }
}

}  // namespace

void boxPlotsClick(Integer x, Integer y) {
  if (!(gXpixel < x && x < gXpixel + kGridWidth && kGridTop < y && y < kGridBottom)) return;
  const Integer column = platform::Ceil(static_cast<Double>(x - gXpixel) / kGridCellWidth);
  const Integer row = platform::Ceil(static_cast<Double>(y - kGridTop) / kGridCellHeight);
  gN = kGridColumns * (row - 1) + column;
  if (gN > gNumPop) return;

  if (gSelected(gN) == 0) {
    gSelected(gN) = 1;
    ++gNumSelected;
  } else {
    gSelected(gN) = 0;
    --gNumSelected;
  }

  LessonWindow& window = MainWindow();
  gLeft = gXpixel + kGridCellWidth * (column - 1);
  gTop = kGridTop + kGridCellHeight * (row - 1);
  window.RefreshRect(gLeft, gTop, kGridCellWidth, kGridCellHeight);
  RefreshCounter();
  window.PlayButton().SetVisible(gNumSelected == gNumSample);
}

void boxPlotsOkay() {
  Integer j = 0;
  for (Integer k = 1; k <= gNumPop; ++k) {
    if (gSelected(k) != 1) continue;
    ++j;
    gPopulation(200 + j) = gPopulation(k);
  }
  gNumBoxes = 2;
  boxPlotResults();
  gBarName(1) = "target";
  gBarName(2) = "yours";

  const BoxPlotVerdict verdict = VerdictFor(MatchDistance());
  gName = verdict.text;
  gWindow = verdict.window;
  LessonWindow& window = MainWindow();
  if (gWindow == 2) window.PlayButton().SetCaption("Another");
  window.Refresh();
}

}  // namespace quillomat
