#include <gtest/gtest.h>

#include <cmath>

#include "lessons/guessing/roshambo.h"
#include "lessons/guessing/roshambo_support.h"
#include "platform/random.h"
#include "state/state.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

using testing::MoveTable;
using testing::SetTable;

TEST(RoshamboMoves, EachMoveBeatsTheNextAndIsBeatenByThePrevious) {
  EXPECT_EQ(moveBeatenBy(kRock), kScissors);
  EXPECT_EQ(moveBeatenBy(kScissors), kPaper);
  EXPECT_EQ(moveBeatenBy(kPaper), kRock);
  for (Integer move = 1; move <= 3; ++move)
    EXPECT_EQ(moveBeatenBy(moveBeating(move)), move) << "move " << move;
}

// The transition tables, the game just played and the draw, and the move the
// computer then plays (1 rock, 2 scissors, 3 paper).
struct StrategyCase {
  const char* name;
  Integer game;      // gMoves, the game just played
  Integer user;      // gM, the user's move in it
  Integer computer;  // gN, the computer's move in it
  MoveTable own;     // gRoshUser
  MoveTable copied;  // gRoshComp
  Double draw;
  Integer move;
};

class RoshamboStrategyTest : public testing::LessonStateTest,
                             public ::testing::WithParamInterface<StrategyCase> {};

TEST_P(RoshamboStrategyTest, PlaysWhatBeatsTheDrawnPrediction) {
  const StrategyCase c = GetParam();
  gMoves = c.game;
  gM = c.user;
  gN = c.computer;
  SetTable(gRoshUser, c.own);
  SetTable(gRoshComp, c.copied);
  platform::ScriptedRandom draws({c.draw});
  platform::SetRandomSource(&draws);
  RoshamboStrategy();
  EXPECT_EQ(gType, c.move);
  EXPECT_EQ(draws.Used(), 1u);
}

const Double kThird = 1.0 / 3.0;
const Double kTwoThirds = 2.0 / 3.0;
constexpr MoveTable kEmpty = {};

// After rock the user played scissors 15 times; he never repeated a move and
// never copied the computer's (19 transitions).
constexpr MoveTable kScissorsAfterRock15 = {{{0, 0, 2}, {15, 0, 0}, {0, 2, 0}}};
// The same with only 14 after rock.
constexpr MoveTable kScissorsAfterRock14 = {{{0, 0, 2}, {14, 0, 0}, {0, 3, 0}}};
// 19 transitions, none after rock, none on the diagonal.
constexpr MoveTable kNoneAfterRock = {{{0, 0, 9}, {0, 0, 0}, {0, 10, 0}}};

// The worked mix after game 20: after scissors the user played 3, 9, 4 (h = 16);
// after the computer's paper 2, 3, 5 (m = 10), the diagonal summing to 6.
// P = (3, 9, 4) / 16, Q = (6.5, 6.5, 6) / 19, w = 16/35: q1 = 19/70, q1 + q2 = 5/7.
constexpr MoveTable kWorkedOwn = {{{1, 3, 0}, {0, 9, 0}, {0, 4, 2}}};
constexpr MoveTable kWorkedCopied = {{{1, 2, 2}, {4, 0, 3}, {0, 2, 5}}};
const Double kWorkedQ1 = 19.0 / 70.0;
const Double kWorkedQ12 = 5.0 / 7.0;

INSTANTIATE_TEST_SUITE_P(
    Cases, RoshamboStrategyTest,
    ::testing::Values(
        // Equal chances before game 17: below 1/3 paper, below 2/3 rock, else scissors;
        // a draw equal to a bound falls to the next move.
        StrategyCase{"Game1Draw0", 1, 1, 1, kEmpty, kEmpty, 0.0, kPaper},
        StrategyCase{"Game1DrawJustBelowAThird", 1, 1, 1, kEmpty, kEmpty,
                     std::nextafter(kThird, 0.0), kPaper},
        StrategyCase{"Game1DrawAThird", 1, 1, 1, kEmpty, kEmpty, kThird, kRock},
        StrategyCase{"Game1DrawJustBelowTwoThirds", 1, 1, 1, kEmpty, kEmpty,
                     std::nextafter(kTwoThirds, 0.0), kRock},
        StrategyCase{"Game1DrawTwoThirds", 1, 1, 1, kEmpty, kEmpty, kTwoThirds, kScissors},
        StrategyCase{"Game1DrawNearlyOne", 1, 1, 1, kEmpty, kEmpty, 0.999, kScissors},
        // Game 15 ignores even tables that predict scissors; game 16 uses them
        // (P = (0, 1, 0), the copy rate Q = (0, 1/2, 1/2), w = 1/2: q1 + q2 = 3/4).
        StrategyCase{"Game15IgnoresTheTables", 15, 1, 1, kScissorsAfterRock15, kNoneAfterRock, 0.2,
                     kPaper},
        StrategyCase{"Game16UsesTheTables", 16, 1, 1, kScissorsAfterRock15, kNoneAfterRock, 0.2,
                     kRock},
        // Game 20: 15 transitions after the user's rock are frequencies
        // (w = 15/34, q1 + q2 = 24.5/34); 14 fall back on the repeat rate
        // (P = (0, 1/2, 1/2), w = 1/2, q1 + q2 = 1/2).
        StrategyCase{"OwnCount15UsesFrequencies", 20, 1, 1, kScissorsAfterRock15, kNoneAfterRock,
                     0.6, kRock},
        StrategyCase{"OwnCount14UsesTheRepeatRate", 20, 1, 1, kScissorsAfterRock14, kNoneAfterRock,
                     0.6, kScissors},
        // The same boundary for the transitions after the computer's rock.
        StrategyCase{"ComputerCount15UsesFrequencies", 20, 1, 1, kNoneAfterRock,
                     kScissorsAfterRock15, 0.6, kRock},
        StrategyCase{"ComputerCount14UsesTheCopyRate", 20, 1, 1, kNoneAfterRock,
                     kScissorsAfterRock14, 0.6, kScissors},
        StrategyCase{"WorkedMixJustBelowQ1", 20, 2, 3, kWorkedOwn, kWorkedCopied, kWorkedQ1 - 1e-9,
                     kPaper},
        StrategyCase{"WorkedMixJustAboveQ1", 20, 2, 3, kWorkedOwn, kWorkedCopied, kWorkedQ1 + 1e-9,
                     kRock},
        StrategyCase{"WorkedMixJustBelowQ1PlusQ2", 20, 2, 3, kWorkedOwn, kWorkedCopied,
                     kWorkedQ12 - 1e-9, kRock},
        StrategyCase{"WorkedMixJustAboveQ1PlusQ2", 20, 2, 3, kWorkedOwn, kWorkedCopied,
                     kWorkedQ12 + 1e-9, kScissors},
        // Both counts 20: P = (1/2, 1/4, 1/4) after scissors, Q = (0, 0, 1) after
        // paper, w = 1/2: q1 = 1/4, q1 + q2 = 3/8.
        StrategyCase{"BothFrequenciesBelowQ1",
                     40,
                     2,
                     3,
                     {{{19, 10, 0}, {0, 5, 0}, {0, 5, 0}}},
                     {{{19, 0, 0}, {0, 0, 0}, {0, 0, 20}}},
                     0.24,
                     kPaper},
        StrategyCase{"BothFrequenciesBetween",
                     40,
                     2,
                     3,
                     {{{19, 10, 0}, {0, 5, 0}, {0, 5, 0}}},
                     {{{19, 0, 0}, {0, 0, 0}, {0, 0, 20}}},
                     0.26,
                     kRock},
        StrategyCase{"BothFrequenciesAbove",
                     40,
                     2,
                     3,
                     {{{19, 10, 0}, {0, 5, 0}, {0, 5, 0}}},
                     {{{19, 0, 0}, {0, 0, 0}, {0, 0, 20}}},
                     0.38,
                     kScissors},
        // Rock in all of games 1 to 16, the computer having played each move 5
        // times before and scissors last: P = (1, 0, 0), the copy rate gives
        // Q = (1/3, 1/3, 1/3), w = 1/2: paper with chance q1 = 2/3.
        StrategyCase{"AlwaysRockMeetsPaper",
                     16,
                     1,
                     2,
                     {{{15, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                     {{{5, 5, 5}, {0, 0, 0}, {0, 0, 0}}},
                     0.66,
                     kPaper},
        StrategyCase{"AlwaysRockAboveQ1",
                     16,
                     1,
                     2,
                     {{{15, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
                     {{{5, 5, 5}, {0, 0, 0}, {0, 0, 0}}},
                     0.67,
                     kRock}),
    [](const ::testing::TestParamInfo<StrategyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quillomat
