// Batting Practice: twenty pitches fall down a fan-shaped field toward home
// plate; the user releases each with Return ("Pitch") and swings with Return
// again ("Bat"). A swing scores 0 to 5 points by how far the ball was from the
// front of the plate, and the batted (or missed) ball flies and comes to rest.
// After the twentieth pitch the lesson tests the twenty timing distances for a
// tendency to swing early or late (a t test and a sign test) and compares the
// game's score with the earlier games of the run, predicting a regression
// toward the mean that the next game checks.
//
// State, in the lesson variables:
// - gWindow the screen: 1 introduction, 2 field, 3 timing distances, 4 tests,
//   5 prediction page. PlayButton's caption is the step ("Play", "Pitch", "Bat",
//   "Results", "Test", "More", "Another"); HistogramButton's ("Data", "Test")
//   switches between screens 3 and 4 when no prediction page was written.
// - gType the timer's job on this screen: 1 the pitch (the ball moves from 15
//   ticks after the throw), 2 the batted or missed ball, 3 the ball at rest and
//   the bat about to return, 4 the bat back and the next pitch about to be
//   offered. gTimeStart stamps the start of the current job.
// - The game: gNumPop pitches (20); gMoves the current pitch (21 once the
//   twentieth is over); gNum the score; gPopulation(k) the timing distance of
//   pitch k in pixels (positive late, negative early), gPopulation(100 + k) and
//   gPopulation(200 + k) where its ball came to rest; gSelected(100 + d) the
//   hits credited with distance d (-25 to 25), gSelected(126) the misses.
// - The field: gN the x of the plate's centre, gMax the y of its front edge,
//   gM half its side, gRadius1 the field's radius about the plate's centre
//   (gN, gMax + gM), gK the height the pitches start from.
// - The ball: gXpixel, gYpixel its centre (no ball below y 4); gLagX, gLagY
//   where it was last drawn; gOrigX, gOrigY, gSpeed (pixels a tick), gDXD, gDYD
//   the current flight; gChoice the swing's distance; gTarget1 the batted
//   ball's direction (-25 to 25 for a hit, -26 and 26 an early and a late
//   miss); gTop the bat (1 ready, 2 swinging, 3 swung through).
// - The analyses: gMean, gSD the distances in inches; gProb the last p value;
//   gUserMean, gUserSD the earlier games' scores; gShow 1 when this game wrote a
//   prediction page (entries 1 to gNumEF1 of the ResultsPage); gMsg1(38..50)
//   the test page.
// - The run's record, never cleared: gBaseballGames, gBaseballScores(1..10),
//   gBaseballRemark (the pending prediction: 0 none, 1 lower, 2 higher),
//   gBaseballMean, gBaseballSD.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Pitches of one game.
inline constexpr Integer kPitchesPerGame = 20;
// Ticks between the throw and the ball's first move, and the two pauses at the
// end of a pitch: before the bat returns, and before the next pitch is offered.
inline constexpr Integer kPitchDelayTicks = 15;
inline constexpr Integer kBatReturnTicks = 2;
inline constexpr Integer kNextPitchTicks = 12;
// The widest timing distance, in pixels, that still hits the ball.
inline constexpr Integer kWidestHit = 25;
// The histogram column of the misses.
inline constexpr Integer kMissColumn = 126;

// Set-up: the menu handler and a new game at the introduction.
bool InferenceBattingPractice_Action();
void OpenBaseball();
// Lays the field out from the window's size and readies the first pitch.
void baseballPlay();

// Steps of PlayButton and HistogramButton.
void baseballPlayStep();     // "Play"
void baseballResultsStep();  // "Results"
void baseballTestStep();     // "Test"
void baseballMoreStep();     // "More"
void baseballHistogramStep(const String& caption);

// Requests the repaint of the 6-pixel square of a ball centred on (x, y).
void repaintBall(Integer x, Integer y);

// The pitch and the swing.
void BaseballStartPitch();  // "Pitch"
void baseballPitch();       // a timer step of the pitch
void baseballStartBat();    // "Bat", or by itself when the ball reaches the bottom

// What a swing scores by its timing distance d in pixels, and how fast the
// batted ball leaves; a miss keeps the pitch's speed.
struct SwingScore {
  Integer points = 0;
  Double exitSpeed = 0.0;
};
SwingScore scoreSwing(Integer d, Double pitchSpeed);
// The batted ball's direction t for a swing at distance d (see gTarget1). A hit
// at a distance that already has four hits is credited to the nearest free
// distance toward 0, and d becomes that distance.
Double swingDirection(Integer& d);

// The flight of the ball after the swing and the end of the pitch.
struct BallPlace {
  Integer x = 0;
  Integer y = 0;
  friend bool operator==(const BallPlace&, const BallPlace&) = default;
};
// Where a hit along the current flight line comes to rest: just beyond the fence.
BallPlace fenceRestingPlace();
// Where the m-th missed ball of the game comes to rest, along the bottom edge.
BallPlace missRestingPlace(Integer m);
void baseballBat();    // a timer step of the batted or missed ball
void baseballReset();  // the ball has come to rest: the pitch ends
// The timer on this screen: the step of the job gType names, once a tick.
void baseballTimerStep();

// Screens: the screen gWindow names.
void paintBaseball(platform::Graphics& g);

// Analyses at "Results": the run's record and its prediction page, then the
// tests of the twenty timing distances.
void baseballRegress();
void baseballResults();

}  // namespace quillomat
