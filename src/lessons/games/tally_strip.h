// The tally strip of the two ten-game lessons, Pick a Door and 3-Card Monte:
// four rows of text across the top of their game screens showing, game by
// game, the player's choice, the actual result and the running net profit.
//
// It is drawn from the lesson variables on every paint: gResult chooses the
// lesson, gMoves is the current game, gSelected(j) the player's choice in game j
// and gPopulation(j) the actual result; a game is won when the two are equal.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Games, and so columns, in the strip.
inline constexpr Integer kTallyGames = 10;

// 3-Card Monte's colour codes, which its games store and the strip reads.
inline constexpr Integer kRedCard = 6;
inline constexpr Integer kGreenCard = 2;

// Draws the strip; leaves g black, size 12, in gFont. Changes no variable.
void MonteTally(platform::Graphics& g);

// A running net in whole dollars: "$50", "$0", "-$50".
String tallyNet(Integer dollars);

// A 3-Card Monte colour code as a word: "red", "green", or "" for any other code.
String cardColourWord(Integer code);

}  // namespace quillomat
