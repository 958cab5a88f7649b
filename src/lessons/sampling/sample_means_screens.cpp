/*
 * Paints the Sample Means lesson, one screen per gWindow value: the grid of samples to pick from,
 * the quiz over the observations' histogram, the report, a scrolling table of samples with their
 * means, and the two histograms with a normal curve. The control steps set gWindow and refresh the
 * window, and paintMeans dispatches on it. The data come from OpenMeans (gPopulation, gDPVar, the
 * sample totals), from labelPickedSamples (gLabel) and from prepareCharts (chart slots 1 and 2).
 * paintHistograms resets gFirstObs and gLastObs for each chart it draws.
 */
#include "charts/chart_frame.h"
#include "charts/graphs.h"
#include "charts/histogram.h"
#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/sampling/sample_means.h"
#include "platform/format.h"
#include "platform/math.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;

// Order follows the radio buttons: 0 to 2 answer question 1, 3 to 5 question 2, and 6 and 7
// question 3, matching the three rows of kChoiceTop in set-up.
constexpr const char* kAnswerLabels[] = {"larger",  "smaller", "same",       "larger",
                                         "smaller", "same",    "same shape", "different"};

void paintPickGrid(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintCountedGoal(g,
                   "Your goal: anticipate the distribution of sample means.    Numbers selected: ",
                   gNumSelected);
  SetMessages({"The computer selected 250 random samples of size 20 from a constructed",
               "population of 2-digit numbers. Select 50 of these samples by clicking on them."});
  textHandler(g, 10, 10, width - 5, 52, 16, kAlignLeft);

  const PickGrid grid = meansGrid();
  DrawGridLines(g, grid);
  SetBodyText(g);
  // Cells are numbered from 1 to gNumPop. A picked cell is filled first and its number drawn over
  // it, with the color reset to black after each fill.
  for (Integer k = 1; k <= gNumPop; ++k) {
    const Integer left = grid.CellLeft(k);
    const Integer top = grid.CellTop(k);
    if (gSelected(k) == 1) FillPickedCell(g, left, top);
    g.SetForeColor(kBlack);
    printText(g, Str(k), left, left + kGridCellWidth, top + 13, kAlignCentre);
  }
}

// One question, 16 pixels below the last line drawn, wrapped left of the answers.
void printQuestion(platform::Graphics& g, std::initializer_list<String> fragments) {
  SetMessages(fragments);
  // The right edge, Width minus 200, is where placeControls puts the left side of the answer
  // frames.
  textHandler(g, 25, 10, MainWindow().Width() - 200, gYpixel + 16, 16, kAlignLeft);
}

void paintQuiz(platform::Graphics& g) {
  LessonWindow& window = MainWindow();
  SetBodyText(g);
  SetMessages({"If we combine all the data in your 50 samples, we have 1000 observations,",
               "with a mean of " + Value(gPopMean, 2) + ", a standard deviation of " +
                   Value(gPopSD, 2) + ", and the histogram",
               "below.  If we instead examine the means of the 50 samples, do you think that the"});
  textHandler(g, 10, 10, window.Width() - 10, 19, 16, kAlignLeft);
  printQuestion(g, {"1. mean of these 50 sample means is larger or smaller than the",
                    "mean of the 1000 individual observations?"});
  printQuestion(g, {"2. standard deviation of the 50 sample means is larger or smaller",
                    "than the standard deviation of the 1000 individual observations?"});
  printQuestion(g, {"3. histogram for the sample means has this shape or something different?"});

  // Each answer's label to the right of its radio button.
  for (Integer i = 0; i <= 7; ++i) {
    const platform::RadioButton& choice = window.ChoiceButton(i);
    g.DrawString(kAnswerLabels[i], choice.Left() + 17, choice.Top() + 12);
  }

  // Graph 1 is the observations' histogram that prepareCharts built in slot 1, drawn across its
  // bin edges gFirstObs to gLastObs.
  SetChartFrame(1, 20, 160, window.Width() - 10, window.Height() - 40);
  drawGraph(g, 1, gFirstObs, gLastObs);
}

void paintDataTable(platform::Graphics& g) {
  LessonWindow& window = MainWindow();
  SetBodyText(g);
  printText(g, "Notice that there is relatively little variation in the sample means", 10, 0, 17,
            kAlignLeft);
  // a centres the 511-pixel table; on an 811-pixel window a is 150. The scroll bar is placed at a
  // plus 495, inside the last column.
  const Integer a = (window.Width() - 511) / 2;
  printText(g, "Sample", a, 0, 37, kAlignLeft);
  printText(g, "Data", a, a + 400, 37, kAlignCentre);
  printText(g, "Mean", 0, a + 491, 37, kAlignRight);

  g.DrawLine(a, 42, a, 260);
  g.DrawLine(a, 42, a + 511, 42);
  g.DrawLine(a, 260, a + 511, 260);
  // Column rules: the sample label ends at a+48, the twenty values at a+455 (the twentieth is
  // right-aligned at a+449), and the mean at a+511.
  for (Integer x : {a + 48, a + 455, a + 511})
    g.DrawLine(x, 42, x, 260);

  // Twelve samples from the scroll bar's row; the last screenful ends at the last sample.
  Integer first = window.ResultsScrollBar().Value();
  // The bar runs from 0 to gNumSample minus 11, and 0 is clamped to row 1. With 50 samples, the
  // value 39 shows rows 39 to 50.
  if (first < 1) first = 1;
  if (first + 11 > gNumSample) first = gNumSample - 11;
  for (Integer i = first; i <= first + 11; ++i) {
    const Integer y = 57 + 18 * (i - first);
    g.SetForeColor(kBlue);
    printText(g, gLabel(i), 0, a + 35, y, kAlignRight);
    g.SetForeColor(kBlack);
    for (Integer j = 1; j <= gMax; ++j)
      printText(g, Str(gPopulation((i - 1) * gMax + j)), 0, a + 69 + 20 * (j - 1), y, kAlignRight);
    g.SetForeColor(kBlue);
    // gDPVar(100 + i) is sample i's mean as set by OpenMeans, shown to one decimal.
    printText(g, Value(gDPVar(100 + i), 1), 0, a + 490, y, kAlignRight);
  }
  g.SetForeColor(kBlack);
}

void paintHistograms(platform::Graphics& g) {
  LessonWindow& window = MainWindow();
  const Integer width = window.Width();
  const Integer height = window.Height();
  const Integer middle = platform::Round(static_cast<Double>(height) / 2.0);

  SetChartFrame(1, 10, 15, width - 1, middle - 25);
  gFirstObs = 1;
  // Bins are 2 wide, so an axis from 0 to 80 gives 1 + 40 = 41 edges, the same count meansAxis
  // stored as edges.
  gLastObs = 1 + platform::Round((gMaxPlotX(1) - gMinPlotX(1)) / 2.0);
  drawGraph(g, 1, 1, gLastObs);

  SetChartFrame(2, 10, middle + 5, width - 1, height - 35);
  gFirstObs = 1;
  gLastObs = 1 + platform::Round((gMaxPlotX(2) - gMinPlotX(2)) / 2.0);
  drawGraph(g, 2, 1, gLastObs);

  // The normal curve of the sample means over their histogram; a standard
  // deviation of 0 has no curve.
  if (gBell == 1 && gSD > 0.0) {
    // Frame 3 copies the plotted area of the means' chart, so graph 3 is drawn over those bars.
    SetChartFrame(3, gGraphLeft(2), gGraphTop(2), gGraphRight(2), gGraphBottom(2));
    drawNormal(2);
    drawGraph(g, 3, 1, 100);
  }
}

}  // namespace

void paintMeans(platform::Graphics& g) {
  // Any gWindow outside 1 to 5 paints nothing.
  switch (gWindow) {
    case 1:
      paintPickGrid(g);
      break;
    case 2:
      paintQuiz(g);
      break;
    case 3:
      paintResults(g);
      break;
    case 4:
      paintDataTable(g);
      break;
    case 5:
      paintHistograms(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
