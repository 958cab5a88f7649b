// Boxplots (screen 8): a hidden target sample is shown only as its box plot; the
// user picks as many numbers from a grid of the population so that their box
// plot matches, and "Okay" rates the match.
//
// Lesson state: gNumPop population values in gPopulation(1..gNumPop), ascending,
// one per grid cell; the target sample in gPopulation(101..100 + gNumSample);
// the user's picks at the last "Okay" in gPopulation(201..200 + gNumSample);
// gSelected(k) = 1 for a picked cell and gNumSelected their count; gWindow 1
// choosing, 2 matched, 3 not matched, with the verdict in gName; gN the grid
// place of the last click in the grid area (the counter shows once it is set).
#pragma once

#include <vector>

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// The grid of population values: 16 columns by 4 rows of 30 by 15 pixels, its
// top edge at y 58 and its left edge at gXpixel.
inline constexpr Integer kGridColumns = 16;
inline constexpr Integer kGridCellWidth = 30;
inline constexpr Integer kGridCellHeight = 15;
inline constexpr Integer kGridTop = 58;
inline constexpr Integer kGridBottom = kGridTop + 4 * kGridCellHeight;
inline constexpr Integer kGridWidth = kGridColumns * kGridCellWidth;

// Menu handler of "Boxplots".
bool DescribingBoxplots_Action();
// A new population, a new hidden target and nothing selected, on screen 1.
void OpenBoxPlots();
// The five-number summary of box 1 (the target) or box 2 (the user's picks)
// into gBoxplot(box, 1..5).
void boxPlotBox(Integer box);
// Places boxes 1..gNumBoxes in chart slot gDataSet and computes their summaries.
void boxPlotResults();

// A click on the screen: picks or unpicks the grid cell under it.
void boxPlotsClick(Integer x, Integer y);
// "Okay": the user's box beside the target's and the verdict on the match.
void boxPlotsOkay();
void paintBoxPlots(platform::Graphics& g);

// ---- pure computations ----------------------------------------------------------

struct FiveNumbers {
  Double minimum = 0.0;
  Double maximum = 0.0;
  Double firstQuartile = 0.0;
  Double median = 0.0;
  Double thirdQuartile = 0.0;
};

// Minimum, maximum, the median, and the quartiles as the medians of the lower
// and upper halves (the middle value of an odd count belongs to neither half).
FiveNumbers FiveNumberSummary(std::vector<Integer> values);

// The largest difference between the target's and the user's summary entries.
Double MatchDistance();

struct BoxPlotVerdict {
  String text;     // gName
  Integer window;  // 2 matched, 3 not matched
};
BoxPlotVerdict VerdictFor(Double distance);

// The x axis of the chart for a population from minVal to maxVal: ends on
// multiples of 10 with a labelled tick every 10 units, or, for a range under
// 10, from the smallest to the largest value with a tick at every unit.
struct BoxPlotAxis {
  Double minimum = 0.0;
  Double maximum = 0.0;
  Integer majorMarks = 0;
};
BoxPlotAxis BoxPlotAxisFor(Integer minVal, Integer maxVal);

}  // namespace quillomat
