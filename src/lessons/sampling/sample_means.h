// Sample Means (screen 10): the means of samples vary much less than the
// observations themselves, and their histogram tends to the bell shape of the
// normal distribution. The user picks 50 of 250 numbered "samples of 20",
// answers three questions on the 50 sample means against the 1000 observations,
// and then sees the answers, the table of the samples and the two histograms.
// Only 50 samples are drawn: the picked numbers, in ascending order, label them.
//
// State, in the lesson variables: gWindow the screen (1 pick grid, 2 quiz,
// 3 answers and report, 4 data table, 5 histograms); gType 1 until the quiz is
// shown, then 2; gMax the sample size (20); gNumPop the grid cells (250);
// gNumSample the samples picked and drawn (50); gNum the observations (1000);
// gXpixel the grid's left edge; gMinVal, gMaxVal the bounds of the values;
// gPopulation(1..1000) the observations, sample k being entries 20(k - 1) + 1
// to 20k; gDPVar(v), v = 1..100, the share of the value v among the
// observations (the share of the rounded sample means once the charts are
// built); gDPVar(100 + k) the mean of sample k; gPopMean, gPopSD the mean and
// standard deviation of the observations; gMean, gSD those of the 50 sample
// means, which the normal curve also takes; gSelected(1..250) 1 for a picked
// cell, gNumSelected their count; gN the cell last clicked, gLeft, gTop its
// corner; gM the quiz score; gLabel(i) the number that labels sample i;
// gBell 1 once the charts are built.
#pragma once

#include "lessons/sampling/pick_grid.h"
#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// The pick grid: rows of 18 cells from (gXpixel, 75).
inline constexpr Integer kMeansGridTop = 75;
inline constexpr Integer kMeansGridColumns = 18;
PickGrid meansGrid();

// The quiz: the radio buttons of the right answers ("same", "smaller", "different").
inline constexpr Integer kMeansRightAnswers[] = {2, 4, 7};

// Set-up: the menu handler and a new exercise.
bool UncertaintySampleMeans_Action();
void OpenMeans();

// Play: clicks on the grid, the steps of PlayButton and HistogramButton.
void meansMouseDown(Integer x, Integer y);
void meansQuizStep();       // "Okay" once 50 samples are picked
void meansAnswerStep();     // "Okay" on the quiz
void meansDataStep();       // "Data"
void meansHistogramStep();  // HistogramButton
// The number of right answers chosen with the radio buttons.
Integer meansQuizScore();

// Screens: the screen gWindow names.
void paintMeans(platform::Graphics& g);

// Analysis: with gType 1 the table labels and the two histograms, with gType 2
// the report page.
void meansResults();

// The shared x axis of the two histograms and its bins: the axis runs in tens,
// one labelled interval per 5 units, and bins 2 wide start half a unit below
// the smallest value.
struct MeansAxis {
  Double minX = 0.0;
  Double maxX = 0.0;
  Integer majorMarks = 0;
  Integer edges = 0;  // bin edges: one more than the bins
  Double firstEdge = 0.0;
};
// The axis for values drawn between minVal and maxVal: from a ten to a ten, at
// least 60 long, and wide enough that every bin a value can fall in lies on it.
MeansAxis meansAxis(Integer minVal, Integer maxVal);

}  // namespace quillomat
