#include <cmath>
#include <cstdlib>

#include "lessons/reaction/batting_practice.h"
#include "platform/clock.h"
#include "platform/math.h"
#include "platform/random.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Where perfect hits go, one after another: straight up the middle, then
// fanning out alternately right and left; the eighth goes up the middle again.
constexpr Double kPerfectHitFan[] = {0.0, 0.2, -0.2, 0.4, -0.4, 0.6, -0.6};
constexpr Integer kPerfectHitFanSize = 7;
// A distance other than 0 is credited with at most this many hits a game.
constexpr Integer kHitsPerColumn = 4;

// The flight of a hit with direction t: out from the plate's centre, starting
// 30 pixels along the line.
void aimHit(Double t) {
  gDXD = t / 25.0;
  gDYD = std::abs(t) / 25.0 - 1.0;
  gOrigX = platform::Truncate(static_cast<Double>(gN) + 30.0 * gDXD);
  gOrigY = platform::Truncate(static_cast<Double>(gMax + gM) + 30.0 * gDYD);
}

// The bat swings flat along the plate's front, then stands swung through above
// it; a hit leaves from the launch point.
void swingBat(bool hit) {
  LessonWindow& window = MainWindow();
  gTop = 2;
  window.RefreshRect(gN - 19, gMax, 4, 25);
  window.RefreshRect(gN - 15, gMax, 25, 4);
  if (hit) {
    gXpixel = gOrigX;
    gYpixel = gOrigY;
  }
  gTop = 3;
  window.RefreshRect(gN - 15, gMax, 25, 4);
  window.RefreshRect(gN - 19, gMax - 25, 4, 25);
}

}  // namespace

void repaintBall(Integer x, Integer y) {
  MainWindow().RefreshRect(x - 3, y - 3, 6, 6);
}

// ---- Steps ---------------------------------------------------------------------

void baseballPlayStep() {
  gWindow = 2;
  baseballPlay();
}

void baseballResultsStep() {
  gWindow = 3;
  baseballRegress();
  baseballResults();
  MainWindow().PlayButton().SetCaption("Test");
  MainWindow().Refresh();
}

void baseballTestStep() {
  LessonWindow& window = MainWindow();
  gWindow = 4;
  if (gShow == 1) {
    window.PlayButton().SetCaption("More");
  } else {
    window.HistogramButton().SetVisible(true);
    window.PlayButton().SetCaption("Another");
  }
  window.Refresh();
}

void baseballMoreStep() {
  gWindow = 5;
  showResults();
  MainWindow().Refresh();
}

void baseballHistogramStep(const String& caption) {
  platform::PushButton& button = MainWindow().HistogramButton();
  if (caption == "Data") {
    gWindow = 3;
    button.SetCaption("Test");
  } else if (caption == "Test") {
    gWindow = 4;
    button.SetCaption("Data");
  }
  MainWindow().Refresh();
}

// ---- The pitch -----------------------------------------------------------------

void BaseballStartPitch() {
  LessonWindow& window = MainWindow();
  window.PlayButton().SetCaption("Bat");
  gOrigX = gN;
  gOrigY = platform::Floor(static_cast<Double>(gK - 4) + 10.0 * platform::Rnd());
  gXpixel = gLagX = gOrigX;
  gYpixel = gLagY = gOrigY;
  repaintBall(gXpixel, gYpixel);
  gSpeed = 2.0 + 5.0 * platform::Rnd();
  // The ball shows at its start for a quarter of a second before it moves: its
  // clock starts that much later, and the pitch steps leave it alone till then.
  gTimeStart = static_cast<Double>(platform::Ticks() + kPitchDelayTicks);
  gType = 1;
  window.splashTimer().SetMode(2);
}

void baseballPitch() {
  const Double elapsed = static_cast<Double>(platform::Ticks()) - gTimeStart;
  if (elapsed < 0.0) return;
  const Integer bottom = MainWindow().Height() - 3;
  gYpixel = gOrigY + platform::Round(elapsed * gSpeed);
  if (gYpixel > bottom) gYpixel = bottom;
  repaintBall(gLagX, gLagY);
  repaintBall(gXpixel, gYpixel);
  gLagY = gYpixel;
  // A ball that reaches the bottom unswung is swung at by itself: a late miss.
  if (gYpixel == bottom) baseballStartBat();
}

// ---- The swing -----------------------------------------------------------------

SwingScore scoreSwing(Integer d, Double pitchSpeed) {
  const Integer distance = std::abs(d);
  if (distance <= 3) return {5, 15.0};
  if (distance <= 7) return {4, 13.0};
  if (distance <= 11) return {3, 11.0};
  if (distance <= 14) return {2, 9.0};
  if (distance <= 17) return {1, 7.0};
  if (distance <= kWidestHit) return {0, 7.0};
  return {0, pitchSpeed};
}

Double swingDirection(Integer& d) {
  if (d < -kWidestHit) return -26.0;
  if (d > kWidestHit) return 26.0;
  if (d == 0) {
    const Integer earlier = gSelected(100);
    return earlier >= 0 && earlier < kPerfectHitFanSize ? kPerfectHitFan[earlier] : 0.0;
  }
  // Hits with the same timing land side by side, each a quarter step nearer
  // the middle than the one before.
  if (d < 0) {
    while (gSelected(100 + d) >= kHitsPerColumn && d < kWidestHit)
      d += 1;
    return static_cast<Double>(d) + 0.25 * static_cast<Double>(gSelected(100 + d));
  }
  while (gSelected(100 + d) >= kHitsPerColumn && d > -kWidestHit)
    d -= 1;
  return static_cast<Double>(d) - 0.25 * static_cast<Double>(gSelected(100 + d));
}

void baseballStartBat() {
  LessonWindow& window = MainWindow();
  window.splashTimer().SetMode(0);
  window.PlayButton().SetVisible(false);

  // The timing is where the last pitch step put the ball.
  Integer d = gYpixel - gMax;
  const SwingScore score = scoreSwing(d, gSpeed);
  gNum += score.points;
  gSpeed = score.exitSpeed;
  gTarget1 = swingDirection(d);
  gChoice = d;
  if (std::abs(d) <= kWidestHit)
    gSelected(100 + d) += 1;
  else
    gSelected(kMissColumn) += 1;

  const bool hit = std::abs(gTarget1) <= static_cast<Double>(kWidestHit);
  if (hit) {
    aimHit(gTarget1);
  } else {
    // A missed ball carries on straight down from where it is.
    gDXD = 0.0;
    gDYD = 1.0;
    gOrigX = gN;
    gOrigY = gYpixel;
  }
  // The bat moves only for a swing of the user's; at the bottom it stays ready.
  if (gYpixel < window.Height() - 3) swingBat(hit);
  gPopulation(gMoves) = d;

  repaintBall(gLagX, gLagY);
  gLagX = gOrigX;
  gLagY = gOrigY;
  gTimeStart = static_cast<Double>(platform::Ticks());
  gType = 2;
  window.splashTimer().SetMode(2);
}

}  // namespace quillomat
