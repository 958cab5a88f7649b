// Roshambo: a match of one hundred games of rock, scissors, paper against a
// computer that learns the user's habits. The computer fixes its move for each
// game before the user chooses: the first at random, every later one, right
// after the previous game is scored, from a prediction of the user's next move
// (see RoshamboStrategy). After the hundredth game an analysis page tests the
// score and names a pattern in the user's play that the computer exploited.
//
// Moves are coded 1 rock, 2 scissors, 3 paper; ColorButton i plays move i + 1.
//
// State, in the lesson variables: gWindow the screen (1 the game, also after
// the last game; 2 the results page); gNumPop the games in a match (100);
// gMoves the pending game (1 to 100, 101 once the match is over); gType the
// computer's move for the pending game; per game g: gPopulation(g) the
// computer's move, gPopulation(gNumPop + g) the user's (0 until played);
// gWin, gLose the games won by the user and by the computer; gWinLast50 and
// gLoseLast50 (a real holding a whole number) the same among games 51 to 100;
// gRoshFirst the user's move in game 1; gRoshUser(a, b) the games from game 2
// on in which the user played a after playing b himself; gRoshComp(a, b) those
// in which he played a after the computer had played b; gM and gN the user's
// and the computer's moves in the last game played; gXpixel the left edge of
// the move table.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

inline constexpr Integer kRock = 1;
inline constexpr Integer kScissors = 2;
inline constexpr Integer kPaper = 3;

// The move that `move` beats (rock beats scissors, scissors paper, paper rock),
// and the move that beats it.
Integer moveBeatenBy(Integer move);
Integer moveBeating(Integer move);
// "Rock", "Scissors" or "Paper".
String moveName(Integer move);

// ---- Set-up --------------------------------------------------------------------

// The menu handler: starts a new match.
bool InferenceRoshambo_Action();
// A new match: clears the record and draws the computer's first move.
void OpenRoshambo();

// ---- Play ----------------------------------------------------------------------

// A press of ColorButton(index): the user plays move index + 1 in the pending game.
void roshamboMove(Integer index);
// "Results": the analysis page.
void roshamboResultsStep();

// ---- Strategy ------------------------------------------------------------------

// The computer's move for the next game, into gType, once game gMoves has been
// recorded: the move that beats a predicted user move, drawn from a mix of what
// the user played after his own last move (gM) and after the computer's (gN).
// Before game 17 the three moves are equally likely.
void RoshamboStrategy();

// ---- Screens -------------------------------------------------------------------

void paintRoshambo(platform::Graphics& g);

// ---- Analysis ------------------------------------------------------------------

// Writes the results page of a finished match into the ResultsPage.
void RoshamboResults();

}  // namespace quillomat
