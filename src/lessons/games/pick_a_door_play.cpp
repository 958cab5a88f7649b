#include "lessons/games/pick_a_door.h"
#include "platform/math.h"
#include "platform/random.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

void doorPlay() {
  MainWindow().PlayButton().SetVisible(false);
  gMoves += 1;
  gN = 0;
  gType = 1;
  MainWindow().Refresh();
}

void doorPlayStep() {
  gWindow = 2;
  doorPlay();
}

void doorAnalysisStep() {
  showResults();
  gWindow = 5;
  MainWindow().PlayButton().SetCaption("Another");
  MainWindow().Refresh();
}

Integer doorHit(Integer x, Integer y) {
  for (Integer door = 1; door <= 3; ++door) {
    const Integer left = gXpixel + kDoorPitch * (door - 1);
    // Every comparison is strict: x gXpixel and gXpixel + 50, y 151 and 251 miss door 1.
    const bool inside = left < x && x < left + kDoorWidth && 151 < y && y < 251;
    if (inside && door != gN) return door;
  }
  return 0;
}

Integer doorToOpen(Integer firstPick, Integer prizeDoor, Integer r) {
  if (firstPick != prizeDoor) return 6 - firstPick - prizeDoor;  // the one door left
  Integer count = 0;
  for (Integer door = 1; door <= 3; ++door) {
    if (door == firstPick) continue;
    if (++count == r) return door;
  }
  return 0;
}

namespace {

// The first pick: the computer opens a door that is neither the pick nor the prize door.
void firstPick(Integer door) {
  gOrder(gMoves) = door;
  const Integer prizeDoor = gPopulation(gMoves);
  const Integer r = door == prizeDoor ? platform::Floor(1 + 2 * platform::Rnd()) : 0;
  gN = doorToOpen(door, prizeDoor, r);
  gType = 2;
  gWindow = 3;
  MainWindow().Refresh();
}

// The final pick: the player stayed with the first pick or switched; the game is scored.
void finalPick(Integer door) {
  if (door == gPopulation(gMoves)) gWin += 1;
  gType = 0;
  gWindow = 4;
  MainWindow().Refresh();
  if (gMoves == gNumPop) {
    doorResults();
    MainWindow().PlayButton().SetCaption("Analysis");
  }
  MainWindow().PlayButton().SetVisible(true);
}

}  // namespace

void doorMouseDown(Integer x, Integer y) {
  // A pick is awaited only on the first-pick and door-opened screens.
  if ((gType != 1 && gType != 2) || (gWindow != 2 && gWindow != 3)) return;
  const Integer door = doorHit(x, y);
  if (door == 0) return;
  gSelected(gMoves) = door;
  if (gType == 1)
    firstPick(door);
  else
    finalPick(door);
}

}  // namespace quillomat
