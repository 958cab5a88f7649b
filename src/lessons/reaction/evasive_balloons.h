// Evasive Balloons: twenty red balloons, one for each pairing of four sizes and
// five speeds, are released one at a time in random order and drift about a
// blue sky, changing direction at random and bouncing off the window's edges.
// The user pops each with the pin cursor; the time from release to pop is
// recorded, and the analysis regresses popping time on size and on speed.
//
// Units: sizes in hundredths of a square inch, speeds in hundredths of an inch a
// second, popping times in hundredths of a second; lengths in pixels (72 an
// inch); time in ticks (60 a second).
//
// State, in the lesson variables: gWindow the screen (1 introduction, 2 game,
// 3 data table, 4 results page, 5 charts); gNumPop the balloons in a game (20);
// gMoves the balloon in play; per balloon i, in the order of release:
// gPopulation(i) its speed, gPopulation(20 + i) its size, gPopulation(40 + i)
// its popping time; gSelected(1..20) the pairings already given out (set-up
// only); gXpixel the left edge of the introduction's sky panel.
// The balloon in play: gRadius1 its radius; gM its diameter as drawn (2 gRadius1
// in flight, shrinking to 0 once popped); gLeft, gTop the corner of its square;
// gLagX, gLagY that corner where it was last drawn; gSpeed pixels per tick;
// gDX, gDY its direction on each axis (-1, 0 or +1); gK the tick of its release;
// gMax the tick of its release or last change of direction; gTimeStart the tick
// of its release or last step (of flight, or of the shrink once popped).
// splashTimer runs while a balloon flies or shrinks; gBalloonShrinking tells
// the two apart.
#pragma once

#include "platform/graphics.h"
#include "platform/window.h"
#include "state/types.h"

namespace quillomat {

// The balloon popped and shrinking away: clicks are ignored and the timer
// shrinks it a step a tick until it is gone.
inline bool gBalloonShrinking = false;

// The balloons' sky and the balloons.
inline constexpr platform::Color kSkyBlue = platform::RGB(92, 135, 242);
inline constexpr platform::Color kBalloonRed = platform::RGB(235, 33, 23);

// ---- Set-up --------------------------------------------------------------------

// The menu handler: sets the lesson up and draws a new order of the balloons.
bool InferenceEvasiveBalloons_Action();
// Speed and size of pairing k (1 to 20), in speed-major order.
Integer balloonPairSpeed(Integer k);
Integer balloonPairSize(Integer k);

// ---- Play ----------------------------------------------------------------------

void balloonPlayStep();    // "Play": the game begins with balloon 1
void balloonTestStep();    // "Test": the results page
void balloonGraphsStep();  // "Graphs": the two charts
void balloonDataStep();    // HistogramButton "Data": the table of the balloons

// Releases balloon gMoves at a random place, 50 pixels or more away from the
// last, with random directions, and starts the timer.
void balloonRelease();
// One tick of the timer on the lesson's screen: a flight step, or a shrink step
// once the balloon has been popped.
void balloonTimer();
// A click: pops the balloon in flight when it lands strictly inside it.
void balloonMouseDown(Integer x, Integer y);

// The balloon's radius in pixels for a size, and its speed in pixels a tick.
Integer balloonRadius(Integer size);
Double balloonPixelsPerTick(Integer speed);
// A popping time in hundredths of a second from the ticks since the release.
Integer balloonPoppingTime(Integer ticks);
// Whether a click lies strictly inside the balloon's disc.
bool balloonHit(Integer x, Integer y);

// The pin-shaped cursor of the game.
platform::Cursor pincursor();

// ---- Screens -------------------------------------------------------------------

void paintBalloons(platform::Graphics& g);

// ---- Analysis ------------------------------------------------------------------

// The t test of one regression coefficient; undefined when the coefficient's
// standard error is zero or not a number.
struct CoefficientTest {
  bool defined = false;
  Double t = 0.0;
  Double p = 0.0;  // two-sided
};

// The regressions of popping time (seconds) on size (square inches) and on
// speed (inches a second), from the record of the twenty balloons.
struct BalloonRegressions {
  Double meanSize = 0.0, meanSpeed = 0.0, meanTime = 0.0;
  Double sizeIntercept = 0.0, sizeSlope = 0.0;    // popping time on size
  Double speedIntercept = 0.0, speedSlope = 0.0;  // popping time on speed
  Double multipleIntercept = 0.0;                 // on both; the slopes are the simple ones
  bool timesVary = true;                          // R-squared is undefined without it
  Double sizeRSquared = 0.0, speedRSquared = 0.0, multipleRSquared = 0.0;
  CoefficientTest size, speed;                  // the simple models, 18 degrees of freedom
  CoefficientTest sizeMultiple, speedMultiple;  // the multiple model, 17
};

BalloonRegressions balloonRegressions();
// The results page from the regressions.
void writeBalloonPage(const BalloonRegressions& r);
// Called once after the 20th pop: the results page, the fitted lines and the
// two scatter charts.
void balloonResults();

}  // namespace quillomat
