// The longest page the ESP Test's results code writes, 43 entries: twenty hits
// with the "lucky" remark, all three law-of-averages remarks (strictly
// alternating guesses) and the check of a prediction against a record of fifty
// tests, with its three-paragraph explanation.
#pragma once

#include "lessons/guessing/esp_test.h"
#include "state/state.h"

namespace quillomat::testing {

inline void WriteLongestESPPage() {
  // The run so far: fifty tests of 14 hits, a higher rate predicted.
  gESPGames = 50;
  for (Integer i = 1; i <= 50; ++i)
    gESPScores(i) = 14;
  gESPRemark = kEspHigherRate;
  // The test as twenty alternating guesses, heads first, all right, leave it.
  gNumPop = 20;
  gMoves = 20;
  gWin = 20;
  gLose = 0;
  gRoshFirst = kHeads;
  gRoshUser(kHeads, kHeads) = 0;
  gRoshUser(kHeads, kTails) = 9;
  gRoshUser(kTails, kHeads) = 10;
  gRoshUser(kTails, kTails) = 0;
  gK = 1;
  gName = " heads";
  ESPResults();
}

}  // namespace quillomat::testing
