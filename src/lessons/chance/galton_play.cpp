#include <algorithm>

#include "lessons/chance/galton.h"
#include "platform/clock.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Pegs, rows and bins of the large apparatus are 17 pixels apart; a bounce
// moves the ball half of that, in tenths of a pixel.
constexpr Integer kSpacing = 17;
constexpr Integer kBounce = 85;
// A ball resting on the floor has its middle on this line; each full row below
// it lifts it gM pixels.
constexpr Integer kFloorRestLine = 303;
// The bin walls' top: a stack whose resting line reaches it ends the run.
constexpr Integer kWallTop = 203;
constexpr Integer kFloor = 305;

GaltonRunState& run() {
  return gGaltonRun;
}

// Adds a rectangle to the area the next repaint covers.
void markChanged(Integer left, Integer top, Integer width, Integer height) {
  GaltonRunState& r = run();
  const bool empty = r.changedRight < r.changedLeft;
  r.changedLeft = empty ? left : std::min(r.changedLeft, left);
  r.changedTop = empty ? top : std::min(r.changedTop, top);
  r.changedRight = empty ? left + width - 1 : std::max(r.changedRight, left + width - 1);
  r.changedBottom = empty ? top + height - 1 : std::max(r.changedBottom, top + height - 1);
}

// The ball leaves its last picture at (gLagX, gLagY).
void eraseBall() {
  markChanged(gLagX, gLagY, gM, gM);
  run().ballShown = false;
}

// The ball shows at (gLeft, gTop); the caller records that place in gLagX, gLagY.
void drawBall() {
  markChanged(gLeft, gTop, gM, gM);
  run().ballShown = true;
}

// A new ball above the top peg.
void placeBallAtTop() {
  gLeft = gXpixel - gM / 2;
  gTop = gM / 2;
  gDX = 10 * gXpixel;
}

// One pixel down, for a falling or a settling ball.
void fallStep() {
  gTop += 1;
  eraseBall();
  drawBall();
  gLagY = gTop;
}

// Left or right by half a peg spacing; the ball shows again at its next step.
void bounce() {
  gDX += platform::Rnd() < 0.5 ? -kBounce : kBounce;
  gLeft = gDX / 10;
  gTop += 2;
  eraseBall();
  gLagX = gLeft;
  gLagY = gTop;
  gK += kSpacing;
}

// Below the last row: the ball drops into its bin, into the next free place of
// the stack there, and starts to settle.
void land() {
  GaltonRunState& r = run();
  const Integer bin = 1 + platform::Floor(static_cast<Double>(gLeft - r.origin) / kSpacing);
  gPopulation(bin) += 1;
  const Integer count = gPopulation(bin);
  const Integer row = (count - 1) / gN;
  r.bin = bin;
  r.place = (count - 1) % gN;
  r.restLine = kFloorRestLine - row * gM;
  gLeft = r.origin + kSpacing * (bin - 1) + 1 + r.place * gM;
  gTop += 2;
  eraseBall();
  drawBall();
  gLagX = gLeft;
  gLagY = gTop;
  r.phase = GaltonPhase::Settling;
}

void endRun() {
  LessonWindow& window = MainWindow();
  run().phase = GaltonPhase::Idle;
  window.splashTimer().SetMode(0);
  MenuBar1().SetEnabled(true);
  window.PlayButton().SetCaption("Another");
  window.PlayButton().SetVisible(true);
  window.Refresh();
}

// The ball has come to rest. The bin's right wall is drawn over it again; the
// second ball of a row that reaches the top of the walls ends the run, which
// first happens with a bin's 102nd ball. Otherwise the next ball appears at the top.
void finishBall() {
  GaltonRunState& r = run();
  const Integer wall = platform::Truncate(static_cast<Double>(gXpixel) - 110.5 +
                                          static_cast<Double>(kSpacing * r.bin));
  markChanged(wall, kWallTop, 1, kFloor - kWallTop + 1);
  if (r.restLine <= kWallTop && r.place == 1) {
    endRun();
    return;
  }
  placeBallAtTop();
  gK = 5;
  drawBall();
  gLagX = gLeft;
  gLagY = gTop;
  r.phase = GaltonPhase::Falling;
}

}  // namespace

void galtonOkayStep() {
  gWindow = 2;
  gBell = 1;
  galtonCurveFrame();
  MainWindow().PlayButton().SetCaption("Start");
  MainWindow().Refresh();
}

void galtonStartStep() {
  LessonWindow& window = MainWindow();
  window.PlayButton().SetVisible(false);
  gWindow = 3;
  for (Integer bin = 1; bin <= 14; ++bin)
    gPopulation(bin) = 0;
  galtonCurve();
  gType = 1;
  // The empty apparatus is painted before the first tick moves the ball.
  window.Refresh();

  // The first ball's bounce threshold lies 2 pixels above every later ball's
  // (gK 3, not 5): it bounces at once, unseen, and turns 2 pixels higher at every row.
  placeBallAtTop();
  gLagX = gLeft;
  gLagY = gTop;
  gDY = 197;
  gK = 3;
  GaltonRun();
}

void GaltonRun() {
  GaltonRunState& r = run();
  r = GaltonRunState{};
  r.phase = GaltonPhase::Falling;
  r.origin = platform::Round(static_cast<Double>(gXpixel) - 110.5);
  r.lastTick = platform::Ticks();
  MenuBar1().SetEnabled(false);
  MainWindow().splashTimer().SetMode(2);
}

void galtonStep() {
  GaltonRunState& r = run();
  if (r.phase == GaltonPhase::Falling) {
    if (gTop + gM < gK - 2 && gTop < gDY)
      fallStep();
    else if (gTop + gM / 2 > gDY + 1)
      land();
    else
      bounce();
  } else if (r.phase == GaltonPhase::Settling) {
    if (r.restLine > gTop + gM / 2)
      fallStep();
    else
      finishBall();
  }
}

void galtonTimer() {
  GaltonRunState& r = run();
  if (r.phase == GaltonPhase::Idle) return;
  const Integer now = platform::Ticks();
  if (now <= r.lastTick) return;
  // One tick's steps, however many ticks have passed since the last frame.
  r.lastTick = now;
  for (Integer i = 0; i < kGaltonStepsPerTick && r.phase != GaltonPhase::Idle; ++i) {
    galtonStep();
    r.steps += 1;
  }
  if (r.changedRight < r.changedLeft) return;
  MainWindow().RefreshRect(r.changedLeft, r.changedTop, r.changedRight - r.changedLeft + 1,
                           r.changedBottom - r.changedTop + 1);
  r.changedRight = r.changedLeft - 1;
}

bool galtonRunning() {
  return run().phase != GaltonPhase::Idle;
}

}  // namespace quillomat
