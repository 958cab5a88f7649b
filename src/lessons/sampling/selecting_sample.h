// Selecting a Sample (screen 9): a hand-picked, supposedly representative
// sample of 25 against a random one from the same population of 272 numbers.
// First the user picks 25 numbers from the sorted population; then the same
// values stand in the order they were drawn, hidden, and the 25 cells the user
// picks form a random sample, since a cell's place tells nothing of its value.
// The report compares both samples with the population.
//
// State, in the lesson variables: gWindow the screen (1 picking, 2 report);
// gType the phase (1 hand-picking, 2 random-picking, still 2 on the report);
// gNumPop the population (272) and grid cells; gNumSample the picks of each
// phase (25); gNumSelected the cells picked so far; gPopulation(1..272) the
// values in the order drawn; gOrder(k) the value cell k shows (sorted while
// hand-picking, the identity afterwards); gSelected(k) 1 when cell k is picked;
// gDX, gDY the grid's columns and rows, gLagX the cells in its last row,
// gXpixel its left edge; gMinVal, gMaxVal the bounds the values are drawn
// within; gPopMean, gPopSD, gUserMean, gUserSD, gRndMean, gRndSD the means and
// standard deviations of the population and of both samples; gOrderData 1 while
// hand-picking; gN the cell last clicked and gLeft, gTop its corner.
#pragma once

#include "lessons/sampling/pick_grid.h"
#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// The grid's top edge.
inline constexpr Integer kCh4GridTop = 40;

// The population grid as the lesson variables describe it.
PickGrid ch4Grid();

// Set-up: the menu handler and a new exercise.
bool UncertaintySelectingaSample_Action();
void OpenCh4();
// Every cell back to the value of its own number (the order drawn), unpicked.
void ch4ResetCells();

// Play: clicks on the grid and the two "Okay" steps.
void ch4MouseDown(Integer x, Integer y);
void ch4HandPickedStep();  // "Okay" while hand-picking
void ch4RandomStep();      // "Okay" while random-picking

// Screens: the picking screen of both phases, or the report.
void paintCh4(platform::Graphics& g);

// Analysis: the report page, once both samples are taken.
void ch4Results();

// Where the mean of a random sample of n from a population of N (mean m,
// standard deviation sd) falls with 50% and 95% probability.
struct MeanRanges {
  Double low50 = 0.0, high50 = 0.0, low95 = 0.0, high95 = 0.0;
};
MeanRanges ch4MeanRanges(Double mean, Double sd, Integer populationSize, Integer sampleSize);

}  // namespace quillomat
