#include "charts/palette.h"
#include "lessons/games/tank_fight.h"
#include "platform/format.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Floor;

constexpr platform::Color kHitGrey = platform::RGB(170, 170, 170);
constexpr platform::Color kGround = platform::RGB(199, 128, 89);

bool isBlue(Integer kind) {
  return kind == kBlueLive || kind == kBlueHit;
}

platform::Color tankColor(Integer kind) {
  switch (kind) {
    case kBlueLive:
      return kBlue;
    case kRedLive:
      return kRed;
    default:
      return kHitGrey;
  }
}

// Each hull row, from the back, which slopes inward half a pixel a row, to the
// front, which comes to a point at mid-height. Blue faces right, Red left.
void drawHull(platform::Graphics& g, Double x, Integer y, Integer top, Double s, bool blue) {
  const Double middle = static_cast<Double>(y + top) / 2.0;
  Double front = blue ? x + 5.5 * s : x - 5.5 * s - 1;
  for (Integer n = 0; top + n <= y - 1; ++n) {
    const Double half = static_cast<Double>(n) / 2.0;
    const Double back = blue ? x - 7 * s + half : x + 7 * s - 1 - half;
    const Integer row = top + n;
    g.DrawLine(Floor(back), row, Floor(front), row);
    // Outward until the middle row, then back in.
    const Double outward = blue ? 1.0 : -1.0;
    front += middle > static_cast<Double>(row) ? outward : -outward;
  }
}

// The roll's baseline above a tank's anchor: the smaller the tank, the lower.
Integer rollOffset(Integer threshold) {
  if (threshold == 6) return 0;
  return threshold == 5 ? 2 : 3;
}

// The tanks of one army still on the field, with their rolls when `showRolls`.
void drawArmy(platform::Graphics& g, Integer count, Integer slot, Integer base, Integer liveKind,
              Integer hitKind, Integer threshold, bool showRolls) {
  for (Integer k = 1; k <= count; ++k) {
    const Integer state = gSelected(base + k);
    if (state == kTankDestroyed) continue;
    const Integer x = Floor(gXToGraph(k, slot));
    const Integer y = Floor(gYToGraph(k, slot));
    combatTank(g, x, y, state == kTankHit ? hitKind : liveKind);
    if (!showRolls) continue;
    g.SetForeColor(kBlack);
    g.DrawString(platform::Str(gPopulation(base + k)), x - 6, y - rollOffset(threshold));
  }
}

}  // namespace

void combatTank(platform::Graphics& g, Integer x, Integer y, Integer kind) {
  const bool blue = isBlue(kind);
  const Double s = blue ? gBlueWidth : gRedWidth;
  const Double ax = static_cast<Double>(x);
  const Double ay = static_cast<Double>(y);
  g.SetForeColor(tankColor(kind));
  g.SetPenWidth(1);
  g.SetPenHeight(1);

  const Integer hullTop = Floor(ay - 3 * s);
  const Integer turretTop = Floor(static_cast<Double>(hullTop) - 2 * s);
  g.FillRect(Floor(ax - 3 * s), turretTop, Floor(6 * s), hullTop - turretTop);
  drawHull(g, ax, y, hullTop, s, blue);

  // The gun barrel, 2 pixels high, halfway up the turret.
  const Integer barrelTop = Floor(static_cast<Double>(turretTop + hullTop) / 2.0 - 1);
  const Integer barrelLeft = blue ? Floor(ax + 3 * s - 1) : Floor(ax - 8 * s);
  g.FillRect(barrelLeft, barrelTop, Floor(5 * s), 2);

  // Four wheels, then the track below them.
  const Integer wheelRow = Floor(ay + s - 1);
  const Integer diameter = Floor(2 * s);
  Integer wheelX = Floor(ax - 4.5 * s);
  for (Integer wheel = 1; wheel <= 4; ++wheel) {
    g.FillOval(Floor(static_cast<Double>(wheelX) - s), Floor(static_cast<Double>(wheelRow) - s),
               diameter, diameter);
    wheelX = Floor(static_cast<Double>(wheelX) + 3 * s);
  }
  const Integer trackRow = Floor(ay + 2 * s - 2);
  g.DrawLine(Floor(ax - 4.5 * s - 1), trackRow, Floor(ax + 4.5 * s - 2), trackRow);
}

void drawTanks(platform::Graphics& g) {
  g.SetForeColor(kGround);
  g.FillRect(0, 0, MainWindow().Width(), kGroundHeight);
  g.SetTextFont(gFont);
  g.SetTextSize(12);
  g.SetBold(true);
  // The rolls are on show between a "Fight" and the following "Kills".
  const bool showRolls = MainWindow().PlayButton().Caption() == "Kills";
  drawArmy(g, gBlueMen, 1, 0, kBlueLive, kBlueHit, gBluePower, showRolls);
  drawArmy(g, gRedMen, 2, kRedTankBase, kRedLive, kRedHit, gRedPower, showRolls);
}

}  // namespace quillomat
