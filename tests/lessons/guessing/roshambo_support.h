// Writing a Roshambo match record in tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "lessons/guessing/roshambo.h"
#include "state/state.h"

namespace quillomat::testing {

// A 3 x 3 table of counts: rows[a - 1][b - 1] is entry (a, b).
using MoveTable = std::array<std::array<Integer, 3>, 3>;

inline void SetTable(Array2<Integer, 3, 3>& table, const MoveTable& rows) {
  table.Clear();
  for (Integer a = 1; a <= 3; ++a)
    for (Integer b = 1; b <= 3; ++b)
      table(a, b) = rows[a - 1][b - 1];
}

// A finished match as the game leaves it: the score, the second half's score,
// how often the user played each move, repeated his own previous move and
// played the computer's previous move.
struct MatchRecord {
  Integer wins, losses, halfWins, halfLosses;
  Integer rock = 34, scissors = 33, paper = 33;
  Integer ownRepeats = 33, copied = 33;
};

// Fills a transition table whose rows (1 to 3) sum to the given counts and
// whose diagonal sums to `diagonal`.
inline void FillTable(Array2<Integer, 3, 3>& table, const Integer (&rows)[4], Integer diagonal) {
  table.Clear();
  for (Integer a = 1; a <= 3; ++a) {
    const Integer onDiagonal = std::min(diagonal, rows[a]);
    table(a, a) = onDiagonal;
    table(a, a % 3 + 1) = rows[a] - onDiagonal;
    diagonal -= onDiagonal;
  }
  ASSERT_EQ(diagonal, 0) << "the diagonal does not fit the counts";
}

// The record of a finished match, as RoshamboResults reads it.
inline void SetRecord(const MatchRecord& r) {
  gNumPop = 100;
  gMoves = 100;
  gWin = r.wins;
  gLose = r.losses;
  gWinLast50 = r.halfWins;
  gLoseLast50 = static_cast<Double>(r.halfLosses);
  // Game 1 was the first of rock, scissors and paper that the user played at
  // all; games 2 to 100 make up the rest of the counts.
  gRoshFirst = r.rock > 0 ? kRock : (r.scissors > 0 ? kScissors : kPaper);
  Integer rows[4] = {0, r.rock, r.scissors, r.paper};
  rows[gRoshFirst] -= 1;
  FillTable(gRoshUser, rows, r.ownRepeats);
  FillTable(gRoshComp, rows, r.copied);
}

}  // namespace quillomat::testing
