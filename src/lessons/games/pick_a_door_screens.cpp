#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/games/pick_a_door.h"
#include "lessons/games/tally_strip.h"
#include "platform/format.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Str;

constexpr platform::Color kPrizeGreen = platform::RGB(28, 135, 64);
constexpr Integer kKnobTop = 203;
constexpr Integer kKnobSize = 5;
constexpr Integer kMessageY = 122;

// Door 1 red, door 2 blue, door 3 yellow.
platform::Color doorColor(Integer door) {
  switch (door) {
    case 1:
      return kRed;
    case 2:
      return kBlue;
    default:
      return kYellow;
  }
}

Integer doorLeft(Integer door) {
  return gXpixel + kDoorPitch * (door - 1);
}

// A line of size-12 black text centred across the window.
void printMessage(platform::Graphics& g, const String& text) {
  g.SetForeColor(kBlack);
  g.SetTextFont(gFont);
  g.SetTextSize(12);
  g.SetBold(false);
  printText(g, text, 10, MainWindow().Width() - 10, kMessageY, kAlignCentre);
}

// The coloured parts: a closed door fills its frame; an opened door has swung
// to the left and shows as a 5-pixel strip before its frame.
void fillDoor(platform::Graphics& g, Integer door, bool opened) {
  g.SetForeColor(doorColor(door));
  if (opened)
    g.FillRect(doorLeft(door) - 5, kDoorTop, 5, kDoorHeight);
  else
    g.FillRect(doorLeft(door), kDoorTop, kDoorWidth, kDoorHeight);
}

// The black parts, drawn after the colours, in size 18 bold: a closed door's
// number and knob, or an opened door's empty doorway and the knob on its strip.
void detailDoor(platform::Graphics& g, Integer door, bool opened) {
  const Integer x0 = doorLeft(door);
  if (opened) {
    const Integer right = x0 + kDoorWidth;
    const Integer bottom = kDoorTop + kDoorHeight;
    g.DrawLine(x0, kDoorTop, right, kDoorTop);
    g.DrawLine(right, kDoorTop, right, bottom);
    g.DrawLine(x0, bottom, right, bottom);
    g.FillOval(x0 - 8, kKnobTop, kKnobSize, kKnobSize);
  } else {
    printText(g, Str(door), x0 + 15, x0 + 35, 184, kAlignCentre);
    g.FillOval(x0 + 40, kKnobTop, kKnobSize, kKnobSize);
  }
}

// The three doors, those for which isOpened holds swung open; bold is off afterwards.
template <typename IsOpened>
void paintDoorRow(platform::Graphics& g, IsOpened isOpened) {
  for (Integer door = 1; door <= 3; ++door)
    fillDoor(g, door, isOpened(door));
  g.SetForeColor(kBlack);
  g.SetTextFont(gFont);
  g.SetTextSize(18);
  g.SetBold(true);
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  for (Integer door = 1; door <= 3; ++door)
    detailDoor(g, door, isOpened(door));
  g.SetBold(false);
}

void paintClosedDoors(platform::Graphics& g) {
  paintDoorRow(g, [](Integer) { return false; });
}

// The prize marker in the prize door's doorway: "$" on a green square.
void paintPrize(platform::Graphics& g, Integer prizeDoor) {
  const Integer x0 = doorLeft(prizeDoor);
  g.SetForeColor(kPrizeGreen);
  g.FillRect(x0 + 10, 220, 30, 30);
  g.SetForeColor(kBlack);
  g.SetTextFont(gFont);
  g.SetTextSize(18);
  g.SetBold(true);
  printText(g, "$", x0 + 20, x0 + 30, 244, kAlignCentre);
  g.SetBold(false);
}

void paintRules(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, MainWindow().Width());
  g.SetForeColor(kBlack);
  g.SetTextFont(gFont);
  g.SetTextSize(12);
  g.SetBold(false);
  printText(g, "Your goal: win money by choosing the correct door", 10, width - 10, 22,
            kAlignCentre);
  SetMessages({"There is a $100 prize behind one of these three doors; there is nothing behind",
               "the other two doors. You pay $50 to play, but after you choose a door, the",
               "computer will open a (nonprize) door that you didn't select and give you a",
               "chance to change your mind.  Press the Play button to begin 10 games."});
  textHandler(g, 10, 10, width - 10, 52, 20, kAlignLeft);
  paintClosedDoors(g);
}

void paintFirstPick(platform::Graphics& g) {
  MonteTally(g);
  printText(g, "Click on the door you choose", gXpixel, gXpixel + kDoorRowWidth, kMessageY,
            kAlignCentre);
  paintClosedDoors(g);
}

void paintDoorOpened(platform::Graphics& g) {
  MonteTally(g);
  printMessage(g, "There is no prize behind Door " + Str(gN) + ".  You can keep Door " +
                      Str(gSelected(gMoves)) + " or change your mind.");
  paintDoorRow(g, [](Integer door) { return door == gN; });
}

void paintOutcome(platform::Graphics& g) {
  const Integer prizeDoor = gPopulation(gMoves);
  MonteTally(g);
  paintDoorRow(g, [](Integer) { return true; });
  paintPrize(g, prizeDoor);
  const String verdict = gSelected(gMoves) == prizeDoor ? "You win!" : "You lose.";
  printMessage(g, "The prize is behind Door " + Str(prizeDoor) + ".  " + verdict);
}

}  // namespace

void paintDoors(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintRules(g);
      break;
    case 2:
      paintFirstPick(g);
      break;
    case 3:
      paintDoorOpened(g);
      break;
    case 4:
      paintOutcome(g);
      break;
    case 5:
      paintResults(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
