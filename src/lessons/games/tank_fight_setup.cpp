#include <cmath>
#include <cstdlib>

#include "lessons/games/tank_fight.h"
#include "lessons/lesson_common.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Floor;
using platform::Rnd;
using platform::Round;

// A die roll, 1 to 6.
Integer rollDie() {
  return Floor(1 + 6 * Rnd());
}

// Two kill thresholds at least 2 apart: the second is drawn until it is.
void drawThresholds(Integer& high, Integer& low) {
  const Integer a = rollDie();
  Integer b = a;
  while (std::abs(a - b) < 2)
    b = rollDie();
  high = a > b ? a : b;
  low = a > b ? b : a;
}

// The tilt factor: 1.13 to 1.18 favours the army of more, weaker tanks; its
// inverse favours the army of fewer, deadlier ones.
Double drawTilt() {
  const Double f = static_cast<Double>(Floor(113 + 6 * Rnd()));
  const Integer d = Floor(1 + 2 * Rnd());
  return d == 1 ? f / 100.0 : 100.0 / f;
}

}  // namespace

bool UncertaintyTankFight_Action() {
  OpenCombat();
  return false;
}

Integer tankSizeCap(Integer threshold) {
  switch (threshold) {
    case 3:
      return 32;
    case 4:
      return 40;
    case 5:
      return 54;
    case 6:
      return 70;
    default:
      return 28;
  }
}

ArmySizes armySizes(Integer high, Integer low, Double f, Integer reduction) {
  // Equal strength when (7 - low) N^2 = (7 - high) M^2, that is M = N s; the
  // weaker-tank army gets the balanced size times the tilt factor.
  const Double s = std::sqrt(static_cast<Double>(7 - low) / static_cast<Double>(7 - high));
  // From the largest size down, until the partner army fits its cap; the count
  // drops once more on the pass that fits.
  Integer n = tankSizeCap(low);
  Integer m = 0;
  do {
    m = Round(static_cast<Double>(n) * s * f);
    n -= 1;
  } while (m > tankSizeCap(high));
  n -= reduction;
  return ArmySizes{n, Round(static_cast<Double>(n) * s * f)};
}

Integer favouredArmy(Integer blueMen, Integer bluePower, Integer redMen, Integer redPower) {
  const Double ratio = static_cast<Double>(blueMen) / static_cast<Double>(redMen);
  const Double odds = static_cast<Double>(7 - redPower) / static_cast<Double>(7 - bluePower);
  return ratio * ratio > odds ? 1 : 2;
}

void OpenCombat() {
  LessonWindow& window = MainWindow();
  gResult = kTankFightScreen;
  gWindow = 1;
  window.SetTitle("Tank Fight");

  // PlayButton shows once an army is backed.
  SetUpButton(window.PlayButton(), window.Width() - 70, 60, "Play");
  HideLessonControls();
  window.SetMouseCursor(platform::Cursor::Arrow);
  gMoves = 0;

  // Draws in this order: thresholds, tilt factor, reduction, sides.
  Integer high = 0;
  Integer low = 0;
  drawThresholds(high, low);
  const Double f = drawTilt();
  const ArmySizes sizes = armySizes(high, low, f, Floor(3 * Rnd()));
  if (Floor(1 + 2 * Rnd()) == 1) {
    gBluePower = high, gBlueMen = sizes.weaker;
    gRedPower = low, gRedMen = sizes.deadlier;
  } else {
    gRedPower = high, gRedMen = sizes.weaker;
    gBluePower = low, gBlueMen = sizes.deadlier;
  }
  gWin = favouredArmy(gBlueMen, gBluePower, gRedMen, gRedPower);

  gBlueWidth = kIconScale;
  gRedWidth = kIconScale;
  window.Refresh();
}

}  // namespace quillomat
