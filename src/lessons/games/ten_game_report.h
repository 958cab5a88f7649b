// What the analysis pages of the two ten-game lessons, Pick a Door and
// 3-Card Monte, share: a fixed explanation, then the player's own match set
// against playing one strategy every time.
#pragma once

#include <span>

#include "state/types.h"

namespace quillomat {

// Starts the ResultsPage with the explanation's fragments as its first entries.
void writeExplanation(std::span<const char* const> fragments);

// The player's net: "games, for a net profit of $200." or, for a loss,
// "game, for a net loss of $800." when only one game was won.
String netSentence(Integer wins, Integer net);

// What the strategy would have won: "have won 7 games, for a net profit of
// $400. In this small sample of 10 games,".
String strategySentence(Integer wins, Integer net);

}  // namespace quillomat
