// Setting up a Correlation exercise: the target interval and the empty scatter plot.
#include "charts/graphs.h"
#include "lessons/describing/correlation.h"
#include "lessons/describing/exercise_common.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

using platform::Floor;
using platform::Rnd;

namespace {

// One of twenty intervals of width 0.1: from k/10 - 0.1 to k/10 for k = 1..10,
// or, one time in four, the same shifted down by 1.
void DrawTargetInterval() {
  gTarget2 = static_cast<Double>(Floor(1 + 10 * Rnd())) / 10;
  if (Rnd() < 0.25) gTarget2 = gTarget2 - 1;
  gTarget1 = gTarget2 - 0.1;
}

// Chart slot 1: a dot chart whose axes run from 0 to 60, 80 or 100, drawn
// independently, with a labelled tick every 20 units.
void SetUpChart() {
  LessonWindow& window = MainWindow();
  SetChartFrame(1, 90, 60, window.Width() - 80, window.Height() - 40);
  SetChartStyle(1, kDotsChart, 0);

  gMinPlotX(1) = 0.0;
  const Integer k = Floor(1 + 3 * Rnd());
  gMaxPlotX(1) = static_cast<Double>(40 + 20 * k);
  gMajorXMarks(1) = 2 + k;
  gXDecimals(1) = 0;

  gMinPlotY(1) = 0.0;
  const Integer m = Floor(1 + 3 * Rnd());
  gMaxPlotY(1) = static_cast<Double>(40 + 20 * m);
  gMajorYMarks(1) = 2 + m;
  gYDecimals(1) = 0;

  gFirstObs = 1;
  gLastObs = 0;
  gXaxis = 40;
  gYaxis = 20;
  gDataSet = 1;
}

}  // namespace

bool InferenceCorrelation_Action() {
  OpenCh11();
  return false;
}

void OpenCh11() {
  LessonWindow& window = MainWindow();
  gResult = kCorrelationScreen;
  gChoice = 0;
  // Titled like every other lesson, whichever screen it was chosen from.
  window.SetTitle("Correlation");
  DrawTargetInterval();
  SetUpChart();
  gType = 1;

  SetUpButton(window.PlayButton(), window.Width() - 90, 80, "Correlation");
  HideLessonControls();

  window.SetMouseCursor(platform::Cursor::Arrow);
  window.Refresh();
}

}  // namespace quillomat
