// 3-Card Monte: a match of ten games of the three-card problem. One card is red
// on both halves, one green on both halves and one red on one half and green on
// the other. Each game the cards are shuffled and dealt face down as six
// sections; the player clicks one section to reveal its colour and then guesses
// the colour of the other half of that card with the "Red" or "Green" button.
// A right guess wins $100, a wrong one loses $100. After the tenth game an
// analysis page explains why the hidden half has the revealed colour two times
// in three and compares the player's result with guessing that every time.
//
// Cards: card place k (1, 2, 3) has its left edge at gXpixel + 80 (k - 1); its
// top half is section 2k - 1 and its bottom half section 2k. Colours are codes:
// kRedCard (6) and kGreenCard (2).
//
// State, in the lesson variables: gWindow the screen (1 rules with the cards
// face up, 2 cards dealt face down, 3 one section revealed, 4 outcome of the
// game, 5 analysis); gType the input awaited in a game (1 the click on a
// section, 2 the colour guess); gNumPop the games in a match (10); gMoves the
// current game (0 before the first deal); gOrder(1..6) the colour of each
// section of the current deal; gChoice the section revealed (0 until the
// reveal); per game g: gPopulation(g) the colour of the hidden half (0 until
// the reveal) and gSelected(g) the guess (0 until the guess); gWin the games
// won; gLose the games whose hidden half had the revealed colour (what guessing
// the revealed colour every time would have won); gNum the games in which the
// guess was the revealed colour; gXpixel the left edge of card place 1.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Card geometry in window pixels.
inline constexpr Integer kCardWidth = 50;
inline constexpr Integer kCardPitch = 80;
inline constexpr Integer kCardTop = 150;
inline constexpr Integer kCardHalfHeight = 50;
// Width of the row of three cards.
inline constexpr Integer kCardRowWidth = 2 * kCardPitch + kCardWidth;
inline constexpr Integer kCardSections = 6;

// Left edge of card place 1 to 3.
Integer cardLeft(Integer place);

// Set-up: the menu handler and a new match.
bool UncertaintyCardMonte_Action();
void OpenMonte();

// Play: the steps of PlayButton, the click on a section and the colour guess.
void MontePlay();          // "Play": deals the next game
void monteAnalysisStep();  // "Analysis"
void monteMouseDown(Integer x, Integer y);
void monteColorButton(Integer index);
void MonteChoice();

// The deal from three uniform draws: the place of the two-coloured card, its
// orientation, and which solid card takes the left one of the other two places.
// Writes the colour of every section into gOrder(1..6).
void dealCards(Double placeDraw, Double orientationDraw, Double solidDraw);

// The section (1 to 6) strictly inside which a click lies, or 0.
Integer monteSection(Integer x, Integer y);
// The other half of the same card.
Integer otherHalf(Integer section);

// Screens: the screen gWindow names.
void paintMonte(platform::Graphics& g);

// Analysis: the report page of the match, written once after the tenth game.
void MonteResults();

}  // namespace quillomat
