// The Correlation screen: the goal or the success line, the instruction, the
// last coefficient and the scatter plot.
#include "charts/graphs.h"
#include "charts/text_painters.h"
#include "lessons/describing/correlation.h"
#include "lessons/describing/exercise_common.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

void paintCorrelation(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, MainWindow().Width());
  SetBodyText(g);
  // Both target ends are shown with one decimal.
  const String lo = axisValue(gTarget1, 1);
  const String hi = axisValue(gTarget2, 1);
  // Before the first test and after a miss, the goal and the instruction are shown.
  if (gChoice == 0 || gChoice == 1) {
    printText(
        g,
        "Your goal: plot at least 5 points with a correlation between " + lo + " and " + hi + ".",
        10, width - 10, 22, kAlignCentre);
    printText(g, "Click where you want a point. The button computes the correlation coefficient.",
              10, 0, 52, kAlignLeft);
  }
  // After a miss, the last coefficient is shown near the bottom with an invitation to keep trying.
  if (gChoice == 1)
    printText(g, "Correlation: " + gName + ".  Keep trying.", 10, 0, 288, kAlignLeft);
  // When solved, the success line takes the goal line's place.
  if (gChoice == 2) {
    printText(
        g,
        "CONGRATULATIONS! The correlation coefficient is now between " + lo + " and " + hi + ". ",
        10, width - 10, 22, kAlignCentre);
    printText(g, "Correlation: " + gName + ".", 10, 0, 288, kAlignLeft);
  }
  // The scatter plot is drawn only once a chart slot is set.
  if (gDataSet >= 1) drawGraph(g, gDataSet, gFirstObs, gLastObs);
}

}  // namespace quillomat
