// Pick a Door: a match of ten games of the three-door problem. A $100 prize
// lies behind one of three doors; the player pays $50 a game and picks a door,
// the computer opens another door that hides nothing, and the player stays or
// switches. After the tenth game an analysis page compares the player's result
// with switching every time.
//
// State, in the lesson variables: gWindow the screen (1 rules, 2 first pick,
// 3 one door opened, 4 outcome, 5 analysis); gType the pick awaited (0 none,
// 1 first, 2 final); gNumPop the games in a match (10); gMoves the current game;
// per game g: gPopulation(g) the prize door, gOrder(g) the first pick,
// gSelected(g) the door last picked (0 before the first pick); gN the door the
// computer opened in the current game (0 before the first pick); gWin the games
// won; gXpixel the left edge of door 1.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Door geometry in window pixels: door j's left edge is gXpixel + 80 (j - 1).
inline constexpr Integer kDoorWidth = 50;
inline constexpr Integer kDoorPitch = 80;
inline constexpr Integer kDoorTop = 150;
inline constexpr Integer kDoorHeight = 100;
// Width of the row of three doors.
inline constexpr Integer kDoorRowWidth = 2 * kDoorPitch + kDoorWidth;

// Set-up: the menu handler and a new match.
bool UncertaintyPickaDoor_Action();
void OpenDoor();

// Play: the steps of PlayButton and the clicks on the doors.
void doorPlay();
void doorPlayStep();      // "Play"
void doorAnalysisStep();  // "Analysis"
void doorMouseDown(Integer x, Integer y);

// The door (1 to 3) under a click, or 0 when the click hits none; the door the
// computer opened (gN) takes no click.
Integer doorHit(Integer x, Integer y);
// The door the computer opens after the first pick: never the pick, never the
// prize door. When the pick is the prize door, r (1 or 2) chooses between the
// two other doors in ascending order; otherwise r is not used.
Integer doorToOpen(Integer firstPick, Integer prizeDoor, Integer r);

// Screens: the screen gWindow names.
void paintDoors(platform::Graphics& g);

// Analysis: the report page of the match, written once after the tenth game.
void doorResults();

}  // namespace quillomat
