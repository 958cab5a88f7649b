#include "charts/graphs.h"
#include "charts/histogram.h"
#include "lessons/sampling/sample_means.h"
#include "platform/format.h"
#include "platform/math.h"
#include "screens/report.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;

constexpr Integer kObservationsSlot = 1;
constexpr Integer kMeansSlot = 2;

// Bins are 2 wide; the bin of v is counted from the first edge.
Double binLeftEdge(Double firstEdge, Integer v) {
  return firstEdge + 2.0 * platform::Floor((static_cast<Double>(v) - firstEdge) / 2.0);
}

// The numbers of the picked cells, ascending: label i names sample i.
void labelPickedSamples() {
  Integer count = 0;
  for (Integer n = 1; n <= gNumPop; ++n) {
    if (gSelected(n) == 1 && count < gNumSample) gLabel(++count) = Str(n);
  }
}

// Slot settings both histograms share; the bins copied from slot 1.
void setUpHistogram(Integer slot, const String& title) {
  gXaxis = 40;
  gYaxis = 20;
  gMinorXMarks(slot) = 0;
  gMinorYMarks(slot) = 0;
  gChartType(2, slot) = kHistogramChart;
  gXAxisLabel(slot) = "value";
  gYAxisLabel(slot) = "density";
  gGraphTitle(slot) = title;
}

void prepareCharts() {
  labelPickedSamples();

  // The frequency table Histogram1 reads: entry i is the value i.
  gMinPoss = 1;
  gNumInt = 100;
  gIntWidth = 1;

  const MeansAxis axis = meansAxis(gMinVal, gMaxVal);
  gMinPlotX(kObservationsSlot) = axis.minX;
  gMaxPlotX(kObservationsSlot) = axis.maxX;
  gMajorXMarks(kObservationsSlot) = axis.majorMarks;
  gFirstObs = 1;
  gLastObs = axis.edges;
  gXToGraph(1, kObservationsSlot) = axis.firstEdge;
  for (Integer j = 1; j <= gLastObs - 1; ++j)
    gXToGraph(j + 1, kObservationsSlot) = gXToGraph(j, kObservationsSlot) + 2.0;
  setUpHistogram(kObservationsSlot, Str(gNum) + " observations");
  histogramBars(kObservationsSlot);

  // The sample means, each rounded to a whole value, into the same table.
  for (Integer i = 1; i <= 100; ++i)
    gDPVar(i) = 0.0;
  for (Integer k = 1; k <= gNumSample; ++k)
    gDPVar(platform::Round(gDPVar(100 + k))) += 1.0;
  countsToShares(100, gNumSample);
  gMinPlotX(kMeansSlot) = gMinPlotX(kObservationsSlot);
  gMaxPlotX(kMeansSlot) = gMaxPlotX(kObservationsSlot);
  gMajorXMarks(kMeansSlot) = gMajorXMarks(kObservationsSlot);
  for (Integer m = 1; m <= gLastObs; ++m)
    gXToGraph(m, kMeansSlot) = gXToGraph(m, kObservationsSlot);
  setUpHistogram(kMeansSlot, Str(gNumSample) + " sample means");
  // The normal curve is computed when the histograms are painted, over the
  // means' frame.
  histogramBars(kMeansSlot);

  gBell = 1;
}

void writeReport() {
  StartReportPage();
  const String V = Value(gPopMean, 2);
  const String U = Value(gPopSD, 2);
  const String S = Value(gMean, 2);
  const String R = Value(gSD, 2);
  gMsg1(1) = gM == 3 ? "Congratulations!  You got 3" : "You got " + Str(gM);
  gMsg1(2) = "of the 3 questions correct.  The " + Str(gNum) +
             " individual observations have a mean of " + V + " and a standard";
  gMsg1(3) = "deviation of " + U + "; the " + Str(gNumSample) + " sample means have a mean of " +
             S + " and standard";
  gMsg1(4) = "deviation of " + R + ".  The average of the means of equally sized samples equals";
  gMsg1(5) = "the mean of the data in these samples.  The standard deviation of the sample";
  gMsg1(6) = "means is smaller than the standard deviation of the individual observations,";
  gMsg1(7) = "and more so the larger are the samples: there is less variation in an";
  gMsg1(8) =
      "average of " + Str(gMax) + " observations than in the individual observations themselves.";
  gMsg1(9) = "\rThe central limit theorem tells us that no matter what the histogram of";
  gLeft1(9) = 25;
  gMsg1(10) = "the individual data looks like, the distribution of the means of samples";
  gMsg1(11) = "is approximated better and better by the bell-shaped normal distribution";
  gMsg1(12) = "as the size of the samples grows.  With samples of only 20 observations";
  gMsg1(13) = "and only 50 samples, the histogram of the sample means is a crude estimate";
  gMsg1(14) = "of that distribution.  Click the Histogram button to see it.";
  gNumEF1 = 14;
}

}  // namespace

MeansAxis meansAxis(Integer minVal, Integer maxVal) {
  MeansAxis axis;
  axis.firstEdge = static_cast<Double>(minVal) - 0.5;
  // The axis starts at a ten at or below the first bin's left edge (half a unit
  // below the smallest value), so that the bar of the smallest values is drawn.
  axis.minX = 20.0;
  while (axis.minX > axis.firstEdge)
    axis.minX -= 10.0;
  // It ends at a ten at or past the right edge of the largest value's bin, so
  // that the largest values are counted in a bin and their bar is drawn.
  axis.maxX = axis.minX + 60.0;
  const Double lastRightEdge = binLeftEdge(axis.firstEdge, maxVal) + 2.0;
  while (axis.maxX < lastRightEdge)
    axis.maxX += 10.0;
  const Integer span = platform::Round(axis.maxX - axis.minX);
  axis.majorMarks = span / 5;
  axis.edges = 1 + span / 2;
  return axis;
}

void meansResults() {
  if (gType == 1)
    prepareCharts();
  else if (gType == 2)
    writeReport();
}

}  // namespace quillomat
