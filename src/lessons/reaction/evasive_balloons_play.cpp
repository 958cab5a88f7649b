#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "lessons/reaction/evasive_balloons.h"
#include "platform/clock.h"
#include "platform/math.h"
#include "platform/random.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// A new balloon's centre lies from 51 to the window's width (or height) less
// 50, and its corner at least 50 pixels from where the last balloon vanished.
constexpr Integer kMargin = 50;
// Ticks between changes of direction: a change comes with the first step
// after more than this many ticks.
constexpr Integer kDirectionTicks = 8;
// What a shrink step takes off the diameter.
constexpr Integer kShrinkStep = 3;

// A random edge for the new balloon on an axis `extent` pixels long, at least
// kMargin pixels from `current`.
Integer placeAway(Integer current, Integer extent) {
  Integer edge = current;
  while (std::abs(edge - current) < kMargin)
    edge = kMargin +
           platform::Floor(1 + static_cast<Double>(extent - 2 * kMargin) * platform::Rnd()) -
           gRadius1;
  return edge;
}

// -1, 0 or +1 with equal chance.
Integer anyDirection() {
  return platform::Floor(1 + 3 * platform::Rnd()) - 2;
}

// -1 or +1 with equal chance.
Integer diagonalDirection() {
  return 2 * platform::Floor(1 + 2 * platform::Rnd()) - 3;
}

// The bounces: a balloon past an edge is put back flush with it, heading away.
void keepInside(Integer width, Integer height) {
  const Integer diameter = 2 * gRadius1;
  if (gLeft + diameter > width) {
    gLeft = width - diameter;
    gDX = -1;
  }
  if (gLeft < 0) {
    gLeft = 0;
    gDX = 1;
  }
  if (gTop + diameter > height) {
    gTop = height - diameter;
    gDY = -1;
  }
  if (gTop < 0) {
    gTop = 0;
    gDY = 1;
  }
}

// One step of the flight: the balloon moves by its speed times the whole ticks
// since the last step, cut toward zero to whole pixels.
void flightStep() {
  LessonWindow& window = MainWindow();
  const Integer elapsed = platform::Ticks() - platform::Truncate(gTimeStart);
  if (elapsed < 1) return;
  if (platform::Ticks() - gMax > kDirectionTicks) {
    gDX = diagonalDirection();
    gDY = diagonalDirection();
    gMax = platform::Ticks();
  }
  const Double ticks = static_cast<Double>(elapsed);
  gLeft =
      platform::Truncate(static_cast<Double>(gLeft) + gSpeed * static_cast<Double>(gDX) * ticks);
  gTop = platform::Truncate(static_cast<Double>(gTop) + gSpeed * static_cast<Double>(gDY) * ticks);
  keepInside(window.Width(), window.Height());
  // The old place and the new.
  window.RefreshRect(gLagX, gLagY, gM, gM);
  window.RefreshRect(gLeft, gTop, gM, gM);
  gLagX = gLeft;
  gLagY = gTop;
  gTimeStart = static_cast<Double>(platform::Ticks());
}

// After the last balloon: the analysis and the table of the balloons.
void endGame() {
  LessonWindow& window = MainWindow();
  window.splashTimer().SetMode(0);
  window.SetMouseCursor(platform::Cursor::Arrow);
  balloonResults();
  gWindow = 3;
  window.Refresh();
  window.PlayButton().SetCaption("Test");
  window.PlayButton().SetVisible(true);
}

// One step of the popped balloon's shrink, at most one a tick: its corner moves
// a pixel right and down and it loses 3 pixels of diameter. When it is gone
// the next balloon is released, or the game ends.
void shrinkStep() {
  if (platform::Ticks() - platform::Truncate(gTimeStart) < 1) return;
  gLeft += 1;
  gTop += 1;
  gM = std::max<Integer>(gM - kShrinkStep, 0);
  // The square the balloon filled before this step.
  MainWindow().RefreshRect(gLeft - 1, gTop - 1, gM + kShrinkStep, gM + kShrinkStep);
  gTimeStart = static_cast<Double>(platform::Ticks());
  if (gM > 0) return;

  gBalloonShrinking = false;
  if (gMoves < gNumPop) {
    gMoves += 1;
    balloonRelease();
  } else {
    endGame();
  }
}

}  // namespace

Integer balloonRadius(Integer size) {
  return platform::Round(72.0 * std::sqrt(static_cast<Double>(size) / 314.159));
}

Double balloonPixelsPerTick(Integer speed) {
  return static_cast<Double>(speed * 72) / 6000.0;
}

Integer balloonPoppingTime(Integer ticks) {
  return platform::Round(1.67 * static_cast<Double>(ticks));
}

bool balloonHit(Integer x, Integer y) {
  const Double r = static_cast<Double>(gRadius1);
  const Double dx = static_cast<Double>(x - gLeft) - r;
  const Double dy = static_cast<Double>(y - gTop) - r;
  return dx * dx + dy * dy < r * r;
}

platform::Cursor pincursor() {
  return platform::Cursor::Pin;
}

void balloonRelease() {
  LessonWindow& window = MainWindow();
  gRadius1 = balloonRadius(gPopulation(20 + gMoves));
  gSpeed = balloonPixelsPerTick(gPopulation(gMoves));
  const Integer left = placeAway(gLeft, window.Width());
  const Integer top = placeAway(gTop, window.Height());
  gLeft = gLagX = left;
  gTop = gLagY = top;
  gM = 2 * gRadius1;
  gDX = anyDirection();
  gDY = anyDirection();
  const Integer now = platform::Ticks();
  gTimeStart = static_cast<Double>(now);
  gMax = now;
  gK = now;
  // The balloon shows at its first flight step.
  window.splashTimer().SetMode(2);
}

void balloonTimer() {
  if (gBalloonShrinking)
    shrinkStep();
  else
    flightStep();
}

void balloonMouseDown(Integer x, Integer y) {
  // Only a balloon in flight can be popped.
  if (MainWindow().splashTimer().Mode() <= 0 || gBalloonShrinking) return;
  if (!balloonHit(x, y)) return;
  // The balloon stops, its time is taken at the click, and the timer now
  // drives its shrink.
  gPopulation(40 + gMoves) = balloonPoppingTime(platform::Ticks() - gK);
  gBalloonShrinking = true;
  gTimeStart = static_cast<Double>(platform::Ticks());
}

void balloonPlayStep() {
  LessonWindow& window = MainWindow();
  gWindow = 2;
  gMoves = 1;
  window.SetMouseCursor(pincursor());
  // No button shows during the game.
  window.PlayButton().SetVisible(false);
  balloonRelease();
  window.Refresh();
}

void balloonTestStep() {
  gWindow = 4;
  showResults();
  MainWindow().Refresh();
  MainWindow().PlayButton().SetCaption("Graphs");
}

void balloonGraphsStep() {
  LessonWindow& window = MainWindow();
  gWindow = 5;
  window.Refresh();
  window.PlayButton().SetCaption("Test");
  window.ResultsScrollBar().SetVisible(false);
}

void balloonDataStep() {
  LessonWindow& window = MainWindow();
  gWindow = 3;
  window.Refresh();
  window.ResultsScrollBar().SetVisible(false);
  window.HistogramButton().SetVisible(false);
  window.PlayButton().SetCaption("Test");
}

}  // namespace quillomat
