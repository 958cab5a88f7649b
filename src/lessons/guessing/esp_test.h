// ESP Test: the computer flips an electronic coin twenty times and hides each
// outcome until the user has guessed it with "Heads" or "Tails"; the table of
// flips and guesses shows the right guesses in blue. After the twentieth guess
// the results page tests the hits against chance, looks for the law-of-averages
// fallacy in the guesses (heads and tails balanced too evenly, too few repeats,
// streaks too short), and, from the run's second test on, checks the
// prediction made after the previous test or tests the run's whole record.
//
// State, in the lesson variables (heads is 1 and tails 2, for flips and
// guesses alike):
// - gWindow the screen: 1 the table of flips and guesses, 2 the results page.
//   PlayButton's caption is the step ("Results", "Data"); it is hidden while a
//   guess is awaited.
// - gNumPop the flips of a test (20); gMoves the flip awaiting its guess (it
//   stays 20 after the twentieth guess); gPopulation(i) flip i (0 before it is
//   drawn), gPopulation(100 + i) guess i (0 before it is made).
// - gWin the hits, gLose the misses; gRoshFirst the first guess;
//   gRoshUser(a, b) the guesses a made right after a guess b (a, b 1 or 2).
// - gM the latest guess; gN the length of the current run of equal guesses;
//   gK the longest run so far and gName its side (" heads" or " tails").
// - gProb the last p value of the results page.
// - The run's record, never cleared: gESPGames the finished tests (at most
//   50), gESPScores(1..gESPGames) their hits, oldest first, and gESPRemark the
//   prediction the last results page made for the next test (see
//   EspPrediction).
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

inline constexpr Integer kHeads = 1;
inline constexpr Integer kTails = 2;
inline constexpr Integer kFlipsPerTest = 20;

// A one-sided p value below this, of the hits or of the record, earns a
// prediction for the next test.
inline constexpr Double kEspPredictionLevel = 0.1;

// The prediction a results page makes for the next test, kept in gESPRemark.
enum EspPrediction : Integer {
  kEspNoPrediction = 0,
  kEspMoreHits = 1,    // this test's hits far below chance: more hits next time
  kEspFewerHits = 2,   // this test's hits far above chance: fewer hits next time
  kEspHigherRate = 3,  // the record far below chance: a rate above the record's
  kEspLowerRate = 4,   // the record far above chance: a rate below the record's
};

// Set-up: the menu handler and a new test.
bool InferenceESPTest_Action();
void OpenESPTest();

// Play: a hidden flip drawn for gMoves, the guess buttons and the steps.
// A draw of exactly 0.5 is drawn again; below it is heads, above it tails.
Integer drawFlip();
void espGuessButton(Integer index);  // "Heads" (0) or "Tails" (1)
void ESPButton();                    // scores the guess stored for gMoves
void espResultsStep();               // "Results"
void espDataStep();                  // "Data"

// Screens: the screen gWindow names.
void paintESP(platform::Graphics& g);

// Analysis: the results page, written once after the twentieth guess.
void ESPResults();

// The run's record across tests: this test's hits join it; the page's section
// on the record, after the previous test's prediction (gESPRemark), given the
// prediction this page's hits test made, returns the prediction to store.
void recordESPTest();
Integer espRecordSection(Integer prediction);

}  // namespace quillomat
