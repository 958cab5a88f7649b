// Setting up a Boxplots exercise: the population, the hidden target sample and
// the chart that shows the target's box plot.
#include <algorithm>

#include "charts/graphs.h"
#include "lessons/describing/boxplots.h"
#include "lessons/describing/exercise_common.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/descriptive.h"

namespace quillomat {

using platform::Floor;
using platform::Rnd;

namespace {

// gNumPop values of one random shape between gMinVal and gMaxVal, ascending,
// in gPopulation(1..gNumPop), none of them selected.
void DrawPopulation(Integer shape) {
  for (Integer k = 1; k <= gNumPop; ++k) {
    gPopulation(k) = probDist(gMinVal, gMaxVal, shape);
    gSelected(k) = 0;
  }
  std::vector<Integer> sorted;
  for (Integer k = 1; k <= gNumPop; ++k)
    sorted.push_back(gPopulation(k));
  std::sort(sorted.begin(), sorted.end());
  for (Integer k = 1; k <= gNumPop; ++k)
    gPopulation(k) = sorted[static_cast<std::size_t>(k - 1)];
}

// gNumSample distinct cells drawn at random; their values go to
// gPopulation(101..100 + gNumSample) in the order drawn.
void DrawTargetSample() {
  for (Integer i = 1; i <= gNumSample; ++i) {
    Integer cell = 0;
    do {
      cell = Floor(1 + static_cast<Double>(gNumPop) * Rnd());
    } while (gSelected(cell) != 0);
    gPopulation(100 + i) = gPopulation(cell);
    gSelected(cell) = 1;
  }
  for (Integer k = 1; k <= gNumPop; ++k)
    gSelected(k) = 0;
}

// Chart slot 1: the target's box plot over the population's range.
void SetUpChart() {
  const BoxPlotAxis axis = BoxPlotAxisFor(gMinVal, gMaxVal);
  gMinPlotX(1) = axis.minimum;
  gMaxPlotX(1) = axis.maximum;
  gMajorXMarks(1) = axis.majorMarks;
  gXDecimals(1) = 0;
  gMinPlotY(1) = 0.0;
  gMaxPlotY(1) = static_cast<Double>(3 * gNumBoxes + 1);
  gMajorYMarks(1) = 0;
  gYDecimals(1) = 0;

  gDataSet = 1;
  boxPlotResults();

  gXaxis = 40;
  gYaxis = 20;
  LessonWindow& window = MainWindow();
  SetChartFrame(1, 10, 150, window.Width() - 10, window.Height() - 35);
  SetChartStyle(1, kBoxPlotChart, 1);
}

}  // namespace

bool DescribingBoxplots_Action() {
  OpenBoxPlots();
  return false;
}

void OpenBoxPlots() {
  LessonWindow& window = MainWindow();
  gResult = kBoxplotsScreen;
  window.SetTitle("Boxplots");
  gWindow = 1;
  gXpixel = platform::Round(static_cast<Double>(window.Width() - kGridWidth) / 2.0);

  gNumPop = Floor(49 + 16 * Rnd());
  gNumSample = Floor(11 + 5 * Rnd());
  gMinVal = Floor(11 * Rnd());
  gMaxVal = gMinVal + 78 + Floor(12 * Rnd());
  const Integer shape = Floor(1 + 5 * Rnd());

  DrawPopulation(shape);
  DrawTargetSample();
  gMinVal = gPopulation(1);
  gMaxVal = gPopulation(gNumPop);

  gNumBoxes = 1;
  SetUpChart();
  gNumSelected = 0;

  SetUpButton(window.PlayButton(), window.Width() - 70, 60, "Okay");
  SetUpButton(window.HistogramButton(), window.Width() - 170, 80, "Another");
  HideLessonControls();

  window.SetMouseCursor(platform::Cursor::Arrow);
  window.Refresh();
}

}  // namespace quillomat
