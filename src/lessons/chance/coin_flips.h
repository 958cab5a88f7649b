// Coin Flips: two questions about 1000 flips of a fair coin (is one more or
// less certain of the PERCENTAGE of heads, and of the NUMBER of heads, as the
// flips grow?), the score and the theory, then 1000 simulated flips shown as a
// table and as two charts: the percentage of heads settles near 50 while the
// difference between heads and tails wanders ever further.
//
// State, in the lesson variables: gWindow the screen (1 quiz, 2 score and
// theory, 3 data, 4 graphs); gNum the flips of a run (1000); gN the flip
// counter, equal to gNum once the run is complete; gM the quiz score (0 to 2);
// gMax the half-range of the heads-minus-tails chart; gPopulation(i) the heads
// among flips 1 to i (element 0 is not used). Chart slot 1 holds the
// percentage of heads after each flip, slot 2 heads minus tails. The step is
// PlayButton's caption: "Okay", "Flips", "Graphs", "Data".
//
// The answers are ChoiceButton 0 and 1 (question 1, in GroupBox1(0)) and 2 and
// 3 (question 2, in GroupBox1(1)); 0 and 3 are the right ones.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Set-up: the menu handler is the lesson's whole set-up.
bool UncertaintyCoinFlips_Action();

// Play: the steps of PlayButton.
void coinFlipOkayStep();    // "Okay": scores the quiz
void coinFlipFlipsStep();   // "Flips": runs the flips
void coinFlipGraphsStep();  // "Graphs"
void coinFlipDataStep();    // "Data"

// Analysis: the run of gNum flips and the two charts drawn from it.
void coinFlipResults();
// The half-range of the heads-minus-tails axis for the largest |heads - tails|
// of a run: the first of 20, 40, 100, 200, 400 that holds it, else 1000.
Integer coinFlipHalfRange(Integer largestDifference);
// The heads among the first i flips of the run; 0 before the first flip.
Integer headsAfter(Integer i);

// Screens: the screen gWindow names.
void paintCoinFlips(platform::Graphics& g);

}  // namespace quillomat
