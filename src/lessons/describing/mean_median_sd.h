// Mean, Median and Standard Deviation (screen 7): add, delete or change whole
// numbers in a grid until the chosen statistic (gType 1 mean, 2 median, 3
// standard deviation) lies in a target interval, knowing beforehand the least
// number of moves that suffices.
//
// The exercise's state: gNumPop cells, cell k showing gPopulation(gOrder(k)) in
// state gSelected(k) (1 present, 0 empty, 2 chosen for deletion); the move kind
// gM (0 add, 1 delete, 2 change); the target [gTarget1, gTarget2]; the least
// number of moves gK; the moves made gMoves; gWin 0 playing, 1 reached, 2 out of
// data; the chosen cell gChoice and its corner (gLeft, gTop).
#pragma once

#include "platform/graphics.h"
#include "state/state.h"
#include "state/types.h"

namespace quillomat {

// Move kinds in gM.
inline constexpr Integer kCh3Add = 0;
inline constexpr Integer kCh3Delete = 1;
inline constexpr Integer kCh3Change = 2;

// The grid: 16 cells of 30 x 15 pixels to a row from (gXpixel, 100), 12 rows.
inline constexpr Integer kCh3Columns = 16;
inline constexpr Integer kCh3CellWidth = 30;
inline constexpr Integer kCh3CellHeight = 15;
inline constexpr Integer kCh3GridTop = 100;
inline constexpr Integer kCh3MaxCells = 192;

// Top-left corner of cell k (1-based, reading order).
inline Integer ch3CellLeft(Integer k) {
  return gXpixel + kCh3CellWidth * ((k - 1) % kCh3Columns);
}
inline Integer ch3CellTop(Integer k) {
  return kCh3GridTop + kCh3CellHeight * ((k - 1) / kCh3Columns);
}

// Menu handlers of "Mean", "Median" and "Standard Deviation".
bool DescribingMean_Action();
bool DescribingMedian_Action();
bool DescribingStandardDev_Action();

// Starts a new exercise of the statistic in gType and requests a repaint.
void OpenCh3();
// The start of the exercise just drawn: title, value text, controls by the move
// kind, no moves made; requests a repaint.
void ch3ShowStart();
// One random draw of numbers, mode and target; leaves the least moves in gK
// (11 for a draw to be rejected).
void ch3Setup();

// The target one unit wide, d whole units above (side 1) or below (side 2) the
// statistic s rounded to a whole number.
void ch3UnitTarget(Double s, Integer side, Integer d);
// The median's target: the two nearest distinct values above (side 1) or below
// (side 2) the median in the sorted grid. False when there are not two such values.
bool ch3MedianTarget(Integer side);

// The exercise's statistic (gMean, gMedian or gSD by gType) and its text.
Double ch3Statistic();
String ch3StatisticText();

// Sorts gDPVar(1..count) ascending and sets gUserMedian, gUserMean and gUserSD.
void ch3MeanMedianSD(Integer count);
// Simulates moves of kind gM towards the target and sets gK to the number needed:
// 0 when already inside, 1..10, or 11 when ten moves do not suffice.
void Ch3minChanges();

// Shows the number field inside the cell at (gLeft, gTop), with the keyboard focus.
void ch3PlaceEntryField();
// The cell under a click, 16 (row - 1) + column, or 0 when x is off the grid.
// Clicks above the grid give numbers below 1.
Integer ch3CellAt(Integer x, Integer y);
// A click on the screen: chooses, moves or releases the chosen cell.
void ch3MouseDown(Integer x, Integer y);
// PlayButton's move: adds, deletes or changes one number by gM.
void ch3Move();
// PlayButton's "Another": a new exercise of the same statistic.
void ch3Another();

// The sentence in the goal banner: the goal, or the congratulation once reached.
String ch3GoalSentence();
// Draws the whole screen.
void paintCh3(platform::Graphics& g);

}  // namespace quillomat
