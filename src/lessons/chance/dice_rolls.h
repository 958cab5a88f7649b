// Dice Rolls: the central limit theorem on a small scale. The computer rolls
// four six-sided dice 10,000 times and adds each roll up; the lesson shows the
// first 100 sums with the mean, standard deviation and skewness coefficient of
// all of them, a frequency table of the sums 4 to 24, and a histogram of their
// relative frequencies with the fitted normal curve over it.
//
// State, in the lesson variables: gWindow the screen (1 introduction, 2 theory,
// 3 first 100 sums and statistics, 4 frequency table, 5 histogram); gM the
// sides of a die (6); gK the dice in a roll (4); gNum the rolls (10,000); gN the
// roll counter, equal to gNum once the run is over; gMax the sums kept for
// screen 3 (0 after set-up, 100 after a run); gPopulation(1..gMax) those sums in
// roll order; gDPVar(s) the relative frequency of the sum s (1 to gM gK);
// gMean, gSD, gSkew the statistics of all sums; gBell 1 when the histogram
// carries the normal curve. Chart slot 1 holds the histogram, slot 3 the curve.
// The step is the pair of captions: PlayButton "Okay", "Start", "Table" or
// "Data"; HistogramButton "Histogram" or "Data".
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Set-up: the menu handler is the lesson's whole set-up.
bool UncertaintyDiceRolls_Action();

// Play: the steps of PlayButton and of HistogramButton.
void diceOkayStep();   // "Okay"
void diceStartStep();  // "Start": the run
void diceTableStep();  // "Table"
void diceDataStep();   // "Data"
void diceHistogramButton(const String& caption);

// Analysis: gNum rolls of gK dice with gM sides, their statistics and histogram.
void diceRollResults();
// The times the sum s occurred in the run, as the table shows it.
Integer diceCount(Integer s);

// Screens: the screen gWindow names.
void paintDiceRolls(platform::Graphics& g);

}  // namespace quillomat
