// Galton's Apparatus (screen 16): balls drop one at a time through twelve rows
// of pegs, bouncing left or right with equal chance at each row, into thirteen
// bins, until one bin holds 102 balls; then the normal curve is drawn over the
// bins. Screen 1 introduces the apparatus, screen 2 explains why the bins'
// counts come out bell-shaped, screen 3 shows the run and its result.
//
// State, in the lesson variables: gWindow the screen (1 introduction, 2 theory,
// 3 run and result); gType the apparatus drawn (0 the small one, 1 the large
// one); gXpixel the apparatus's centre line (320); gM the ball's diameter (4);
// gN balls side by side in a row of a bin (4); gLeft, gTop the current ball's
// top-left corner and gLagX, gLagY where it was last drawn; gDX the ball's x in
// tenths of a pixel; gDY the y of the last row of pegs (197); gK the bounce
// threshold (the ball bounces when its bottom edge reaches gK - 2); gPopulation(1..14)
// the balls in each bin (bin 14 never receives one); gMean, gSD and chart slot 3
// the normal curve (mean 6, standard deviation the square root of 3).
//
// The run is driven by the window's timer: the first firing in each new tick of
// the clock takes one tick's steps (one step moves the ball one pixel, bounces
// it or lands it) and repaints what they changed; the paint draws the ball from
// the state. A frame never takes more, so a stall delays the run instead of
// dropping balls unseen into the bins.
// Until the run ends no input is taken: PlayButton is hidden and the menus are
// disabled.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Screen 3's grey field, which is also the colour the run leaves where a ball was.
inline constexpr platform::Color kGaltonField = platform::RGB(204, 199, 194);

// The run's pace: steps per tick of the clock (60 ticks a second), and the
// most that one frame takes. A run of some 440 balls takes about 110,000
// steps, so close to two minutes.
inline constexpr Integer kGaltonStepsPerTick = 16;

// Where a run stands, besides the lesson variables above.
enum class GaltonPhase {
  Idle,      // no run going on
  Falling,   // the ball falls and bounces through the pegs
  Settling,  // the ball has landed in `bin` and sinks onto the stack there
};

struct GaltonRunState {
  GaltonPhase phase = GaltonPhase::Idle;
  // Whether the current ball shows, at (gLagX, gLagY); a bounce leaves it
  // unseen until its next step.
  bool ballShown = false;
  // Left wall of bin 1 as the run counts it: Round(gXpixel - 110.5).
  Integer origin = 0;
  // The bin the settling ball landed in, its place from the left in its row
  // (0 to 3) and the line its middle comes to rest on.
  Integer bin = 0;
  Integer place = 0;
  Integer restLine = 0;
  // The clock tick of the last frame that took steps, and the steps taken
  // since the run started.
  Integer lastTick = 0;
  Integer steps = 0;
  // The area the steps since the last repaint changed, as edges (empty when
  // right < left).
  Integer changedLeft = 0;
  Integer changedTop = 0;
  Integer changedRight = -1;
  Integer changedBottom = -1;
};

inline GaltonRunState gGaltonRun;

// Set-up: the menu handler and the lesson's first screen.
bool UncertaintyGaltonsApparatus_Action();
void OpenGalton();

// Play: the steps of PlayButton, the run and the timer's part in it.
void galtonOkayStep();   // "Okay": the theory screen
void galtonStartStep();  // "Start": empty bins, the first ball, the run
// Starts the run of balls that the clock then drives; the lesson state must
// hold the first ball's place.
void GaltonRun();
// One step of the run: a pixel of fall, a bounce, a landing, a pixel of
// settling or the end of a ball (the next one, or the end of the run).
void galtonStep();
// The timer's firing: in a new tick of the clock, one tick's steps and one
// repaint of what they changed; otherwise nothing.
void galtonTimer();
bool galtonRunning();

// Screens: the screen gWindow names, with the apparatus gType names.
void paintGalton(platform::Graphics& g);

// Analysis: the normal curve over the large apparatus.
// Frames chart slot 3 so that x = k (0 to 12) lies over the middle of bin k + 1
// and the density's peak at the top of the bin walls.
void galtonCurveFrame();
// The curve of twelve fair bounces, mean 6 and standard deviation the square
// root of 3, as 100 points of slot 3.
void galtonCurve();

}  // namespace quillomat
