#include <array>

#include "lessons/guessing/roshambo.h"
#include "platform/random.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Games 2 to 16 are played with equal chances; the move for game 17 is the
// first to be predicted.
constexpr Integer kGamesBeforePredicting = 15;
// A count of at least this many transitions after a move is trusted as
// frequencies; fewer fall back on the overall repeat rate.
constexpr Integer kTrustedCount = 15;

// Chances of the user's next move, indexed by move 1 to 3 (0 unused).
using Prediction = std::array<Double, 4>;

// The transitions recorded after move `after`: column `after` of a table.
template <typename Table>
Integer countAfter(const Table& table, Integer after) {
  return table(1, after) + table(2, after) + table(3, after);
}

// The user's next move as predicted from a table, `count` being its
// transitions after move `after`: their frequencies when there are enough;
// else the rate at which the table's diagonal shows the user playing the move
// of the previous game (his own, or the computer's) over all `chances`
// transitions, given to move `after`, the other two moves sharing the rest.
template <typename Table>
Prediction predictAfter(const Table& table, Integer after, Integer count, Integer chances) {
  Prediction p{};
  if (count >= kTrustedCount) {
    for (Integer move = 1; move <= 3; ++move)
      p[move] = static_cast<Double>(table(move, after)) / count;
    return p;
  }
  const Integer again = table(1, 1) + table(2, 2) + table(3, 3);
  for (Integer move = 1; move <= 3; ++move) {
    p[move] = move == after ? static_cast<Double>(again) / chances
                            : 0.5 * static_cast<Double>(chances - again) / chances;
  }
  return p;
}

}  // namespace

void RoshamboStrategy() {
  const Integer played = gMoves;
  const Integer chances = played - 1;  // transitions recorded so far
  Double rock = 1.0 / 3.0;
  Double scissors = 1.0 / 3.0;

  // From game 17 on, the tables are consulted: what the user played after
  // his own last move, and after the computer's.
  if (played > kGamesBeforePredicting) {
    Integer h = countAfter(gRoshUser, gM);
    Integer m = countAfter(gRoshComp, gN);
    const Prediction own = predictAfter(gRoshUser, gM, h, chances);
    const Prediction copy = predictAfter(gRoshComp, gN, m, chances);
    // A rate prediction weighs as much as all the transitions behind it.
    if (h < kTrustedCount) h = chances;
    if (m < kTrustedCount) m = chances;
    const Double w = static_cast<Double>(h) / static_cast<Double>(h + m);
    rock = w * own[kRock] + (1 - w) * copy[kRock];
    scissors = w * own[kScissors] + (1 - w) * copy[kScissors];
  }

  // Draw the predicted move and play what beats it; paper takes the rest.
  const Double r = platform::Rnd();
  Integer predicted = kPaper;
  if (rock > r)
    predicted = kRock;
  else if (rock + scissors > r)
    predicted = kScissors;
  gType = moveBeating(predicted);
}

}  // namespace quillomat
