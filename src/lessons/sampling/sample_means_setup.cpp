#include "charts/histogram.h"
#include "lessons/lesson_common.h"
#include "lessons/sampling/sample_means.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/descriptive.h"

namespace quillomat {

namespace {

// The quiz's radio buttons: x from the left edge of the first frame, and top.
constexpr Integer kChoiceOffset[] = {2, 63, 134, 2, 63, 134, 2, 109};
constexpr Integer kChoiceTop[] = {58, 58, 58, 93, 93, 93, 128, 128};

void placeControls() {
  LessonWindow& window = MainWindow();
  const Integer width = window.Width();
  SetUpButton(window.PlayButton(), width - 70, 60, "Okay");
  SetUpButton(window.HistogramButton(), width - 170, 80, "Histogram");
  HideLessonControls();

  // The data table scrolls with the bar inside its last column.
  platform::ScrollBar& bar = window.ResultsScrollBar();
  bar.SetLeft(platform::Truncate(static_cast<Double>(width - 511) / 2.0 + 495.0));
  bar.SetTop(42);
  bar.SetHeight(219);

  // The quiz: one frame per question, its answers inside it.
  for (Integer i = 0; i <= 2; ++i) {
    platform::GroupBox& frame = window.GroupBox1(i);
    frame.SetLeft(width - 200);
    frame.SetTop(50 + 35 * i);
    frame.SetWidth(195);
  }
  for (Integer i = 0; i <= 7; ++i) {
    platform::RadioButton& choice = window.ChoiceButton(i);
    choice.SetLeft(window.GroupBox1(0).Left() + kChoiceOffset[i]);
    choice.SetTop(kChoiceTop[i]);
    choice.SetValue(false);
  }
  window.SetMouseCursor(platform::Cursor::Arrow);
}

// The shape of the population: uniform, rising, falling or U-shaped; never
// the symmetric triangle (4), which is drawn again.
Integer drawShape() {
  Integer shape = 4;
  while (shape == 4)
    shape = platform::Floor(1 + 5 * platform::Rnd());
  return shape;
}

}  // namespace

PickGrid meansGrid() {
  return PickGrid{gXpixel, kMeansGridTop, kMeansGridColumns, gNumPop};
}

bool UncertaintySampleMeans_Action() {
  gResult = kSampleMeansScreen;
  OpenMeans();
  return false;
}

void OpenMeans() {
  LessonWindow& window = MainWindow();
  window.SetTitle("Sample Means");
  gWindow = 1;
  placeControls();

  gType = 1;
  gMax = 20;
  gNumPop = 250;
  gNumSample = 50;
  gNum = 1000;
  gXpixel = (window.Width() - kGridCellWidth * kMeansGridColumns) / 2;

  gMinVal = platform::Floor(1 + 20 * platform::Rnd());
  gMaxVal = gMinVal + 59 + platform::Floor(1 + 20 * platform::Rnd());
  const Integer shape = drawShape();

  // The observations, sample after sample. Each value's count and each
  // sample's sum are whole numbers, so every share and every mean is one
  // division: a mean of exactly 39.45 or 43.5 then rounds as it should, which
  // a mean built by adding twenty fractions v / 20 can miss by a hair.
  for (Integer i = 1; i <= gNumSample + 100; ++i)
    gDPVar(i) = 0.0;
  Array<Integer, decltype(gDPVar)::kUpper> sampleTotals;
  Integer total = 0;
  Integer squares = 0;
  for (Integer l = 1; l <= gNum; ++l) {
    const Integer v = probDist(gMinVal, gMaxVal, shape);
    gPopulation(l) = v;
    sampleTotals((l - 1) / gMax + 1) += v;
    total += v;
    squares += v * v;
    gDPVar(v) += 1.0;
  }
  countsToShares(100, gNum);
  gPopMean = static_cast<Double>(total) / static_cast<Double>(gNum);
  gPopSD = SampleSD(static_cast<Double>(total), static_cast<Double>(squares), gNum);

  // The means of equal samples average exactly to the mean of all the
  // observations; their spread is that of the sample sums, in whole numbers,
  // so equal means have a standard deviation of exactly 0.
  Integer totalSquares = 0;
  for (Integer k = 1; k <= gNumSample; ++k) {
    gDPVar(100 + k) = static_cast<Double>(sampleTotals(k)) / static_cast<Double>(gMax);
    totalSquares += sampleTotals(k) * sampleTotals(k);
  }
  gMean = gPopMean;
  gSD = WholeNumberSD(total, totalSquares, gNumSample) / static_cast<Double>(gMax);

  gOrderData = 0;
  ClearPicks(gNumPop);
  window.Refresh();
}

}  // namespace quillomat
