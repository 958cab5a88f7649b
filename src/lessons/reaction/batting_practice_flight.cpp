// The flight of the ball after the swing, and the end of a pitch: the ball at
// rest, a short pause, the bat back at the ready, a longer pause, and the next
// pitch (or the results) offered. The pauses are timer jobs, so the window
// shows each frame while it waits.
#include <cmath>
#include <cstdlib>

#include "lessons/reaction/batting_practice.h"
#include "platform/clock.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// A hit comes to rest once it is this close to the fence...
constexpr Integer kFenceCatch = 15;
// ...and rests this far beyond it.
constexpr Integer kBeyondFence = 3;
// Missed balls line up along the bottom edge, right of the plate.
constexpr Integer kMissRowStart = 30;
constexpr Integer kMissSpacing = 7;

Integer bottomOfWindow() {
  return MainWindow().Height() - 3;
}

Double ticksSinceStart() {
  return static_cast<Double>(platform::Ticks()) - gTimeStart;
}

// Timer job 3: the ball lies at rest; the bat goes back to the ready.
void baseballBatReturns() {
  if (ticksSinceStart() < kBatReturnTicks) return;
  gTop = 1;
  MainWindow().RefreshRect(gN - 19, gMax - 25, 4, 25);
  MainWindow().RefreshRect(gN - 19, gMax, 4, 25);
  gTimeStart = static_cast<Double>(platform::Ticks());
  gType = 4;
}

// Timer job 4: the pitch is over; the next one, or the results, are offered.
void baseballPitchEnds() {
  if (ticksSinceStart() < kNextPitchTicks) return;
  LessonWindow& window = MainWindow();
  window.splashTimer().SetMode(0);
  gMoves += 1;
  window.PlayButton().SetCaption(gMoves <= gNumPop ? "Pitch" : "Results");
  window.PlayButton().SetVisible(true);
  window.Refresh();
}

}  // namespace

BallPlace fenceRestingPlace() {
  const Integer centreY = gMax + gM;
  const Integer restRadius = gRadius1 + kBeyondFence;
  if (gTarget1 == 0.0) return {gN, centreY - restRadius};
  const Double slope = std::abs(gDYD / gDXD);
  const Double across = static_cast<Double>(restRadius) / std::sqrt(1.0 + slope * slope);
  const Double x =
      gTarget1 > 0.0 ? static_cast<Double>(gN) + across : static_cast<Double>(gN) - across;
  return {platform::Truncate(x), platform::Floor(static_cast<Double>(centreY) - across * slope)};
}

BallPlace missRestingPlace(Integer m) {
  return {gN + kMissRowStart + kMissSpacing * m, bottomOfWindow()};
}

void baseballBat() {
  const Double travelled = gSpeed * ticksSinceStart();
  BallPlace place{platform::Floor(static_cast<Double>(gOrigX) + gDXD * travelled),
                  platform::Floor(static_cast<Double>(gOrigY) + gDYD * travelled)};
  const Integer bottom = bottomOfWindow();
  bool atRest = false;
  if (std::abs(gTarget1) <= static_cast<Double>(kWidestHit)) {
    const Double r =
        std::hypot(static_cast<Double>(place.x - gN), static_cast<Double>(place.y - gMax - gM));
    if (r >= static_cast<Double>(gRadius1 - kFenceCatch)) {
      place = fenceRestingPlace();
      atRest = true;
    }
  } else if (place.y >= bottom) {
    place = missRestingPlace(gSelected(kMissColumn));
    atRest = true;
  } else if (gTarget1 < 0.0 && place.y >= gMax - 3 && place.y < gMax + 4) {
    // An early miss is never drawn on the band around the plate's front line.
    place.y = gMax + 4;
  }

  gXpixel = place.x;
  gYpixel = place.y;
  repaintBall(gLagX, gLagY);
  repaintBall(gXpixel, gYpixel);
  gLagX = gXpixel;
  gLagY = gYpixel;
  if (atRest) baseballReset();
}

void baseballReset() {
  gPopulation(100 + gMoves) = gXpixel;
  gPopulation(200 + gMoves) = gYpixel;
  repaintBall(gXpixel, gYpixel);
  // The timer keeps running for the two pauses that end the pitch.
  gTimeStart = static_cast<Double>(platform::Ticks());
  gType = 3;
}

void baseballTimerStep() {
  switch (gType) {
    case 1:
      baseballPitch();
      break;
    case 2:
      baseballBat();
      break;
    case 3:
      baseballBatReturns();
      break;
    case 4:
      baseballPitchEnds();
      break;
    default:
      break;
  }
}

}  // namespace quillomat
