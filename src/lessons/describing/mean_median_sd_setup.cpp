// Starting an exercise: the menu handlers, the window's controls, and the random
// draw of numbers, mode and target, repeated until ten moves or fewer suffice.
#include "lessons/describing/mean_median_sd.h"
#include "lessons/lesson_common.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/descriptive.h"

namespace quillomat {

using platform::Floor;
using platform::Rnd;

namespace {

// Sets the screen and the statistic before OpenCh3, which reads gType for the draw and the title.
// Always returns false.
bool StartExercise(Integer statistic) {
  gResult = kDescribingScreen;
  gType = statistic;
  OpenCh3();
  return false;
}

// The number in cell p of the grid.
Integer CellValue(Integer p) {
  return gPopulation(gOrder(p));
}

}  // namespace

bool DescribingMean_Action() {
  return StartExercise(1);
}
bool DescribingMedian_Action() {
  return StartExercise(2);
}
bool DescribingStandardDev_Action() {
  return StartExercise(3);
}

void OpenCh3() {
  LessonWindow& window = MainWindow();
  gWindow = 1;
  window.PlayButton().SetLeft(window.Width() - 70);
  window.PlayButton().SetWidth(60);
  HideLessonControls();

  gK = 11;
  gWin = 0;
  // Draws again until ten moves or fewer suffice. ch3Setup sets gK to 11 both when the median has
  // no target and when ten moves are not enough.
  do {
    ch3Setup();
  } while (gK > 10);
  ch3ShowStart();
}

void ch3ShowStart() {
  LessonWindow& window = MainWindow();
  // Centres the 480-pixel grid (16 cells of 30). A 640-wide window gives gXpixel 80.
  gXpixel = platform::Round(static_cast<Double>(window.Width() - 480) / 2.0);
  static const char* const kTitles[] = {"Mean", "Median", "Standard Deviation"};
  if (gType >= 1 && gType <= 3) window.SetTitle(kTitles[gType - 1]);
  gName = ch3StatisticText();

  platform::TextField& addBox = window.addBox();
  switch (gM) {
    case kCh3Add:
      window.PlayButton().SetCaption("Add");
      window.PlayButton().SetVisible(true);
      // The entry field covers the first empty cell, gNumPop + 1. With 20 numbers that is cell 21:
      // row 2, column 5.
      gLeft = ch3CellLeft(gNumPop + 1);
      gTop = ch3CellTop(gNumPop + 1);
      addBox.SetText("");
      ch3PlaceEntryField();
      break;
    // In delete and change modes PlayButton stays hidden until a click on a cell chooses one.
    case kCh3Delete:
      window.PlayButton().SetCaption("Delete");
      window.PlayButton().SetVisible(false);
      addBox.SetVisible(false);
      break;
    default:
      window.PlayButton().SetCaption("Change");
      window.PlayButton().SetVisible(false);
      addBox.SetVisible(false);
      break;
  }

  window.SetMouseCursor(platform::Cursor::Arrow);
  gChoice = 0;
  // With gMoves at 0 the screen shows the starting lines and the goal, not a congratulation.
  gMoves = 0;
  window.Refresh();
}

void ch3Setup() {
  // Gives 10 to 50 numbers when Rnd lies in [0, 1).
  gNumPop = Floor(10 + 41 * Rnd());
  // The median and standard deviation always get gOrderData 1, so NumOrder always runs for them.
  gOrderData = gType == 1 ? Floor(2 * Rnd()) : 1;
  gMinVal = Floor(11 * Rnd());
  // gMinVal is 0 to 10 and the span is 78 to 89, so gMaxVal is at most 99.
  gMaxVal = gMinVal + 78 + Floor(12 * Rnd());
  const Integer shape = Floor(1 + 5 * Rnd());
  for (Integer i = 1; i <= gNumPop; ++i) {
    gPopulation(i) = probDist(gMinVal, gMaxVal, shape);
    gSelected(i) = 1;
    gOrder(i) = i;
  }
  if (gOrderData == 1) NumOrder();
  MeanMedianSD();
  gM = Floor(3 * Rnd());

  // Side 1 puts the target above the statistic and side 2 below it.
  const Integer side = Floor(1 + 2 * Rnd());
  if (gType == 2) {
    // With no two distinct values on that side, gK = 11 rejects the draw.
    if (!ch3MedianTarget(side)) {
      gK = 11;
      return;
    }
  } else {
    const Integer d = Floor(1 + 5 * Rnd());
    ch3UnitTarget(ch3Statistic(), side, d);
  }
  Ch3minChanges();
}

void ch3UnitTarget(Double s, Integer side, Integer d) {
  // For s = 47.6, t is 48. With d = 2, side 1 gives [50, 51] and side 2 gives [45, 46].
  const Integer t = Floor(s + 0.5);
  if (side == 1) {
    gTarget1 = static_cast<Double>(t + d);
    gTarget2 = static_cast<Double>(t + d + 1);
  } else {
    gTarget1 = static_cast<Double>(t - d - 1);
    gTarget2 = static_cast<Double>(t - d);
  }
}

bool ch3MedianTarget(Integer side) {
  const Integer n = gNumPop;
  // j is the middle position for odd n and the lower middle position for even n; n = 20 gives 10.
  const Integer j = n % 2 == 1 ? (n + 1) / 2 : n / 2;
  if (side == 1) {
    // Skips values equal to the median, then values equal to gTarget1, so the two ends always
    // differ. Cells from j + 1 holding 40, 42, 42, 45 with median 40 give [42, 45].
    Integer p = j + 1;
    while (p <= n && !(CellValue(p) > gMedian))
      ++p;
    if (p > n) return false;
    gTarget1 = static_cast<Double>(CellValue(p));
    ++p;
    while (p <= n && !(CellValue(p) > gTarget1))
      ++p;
    if (p > n) return false;
    gTarget2 = static_cast<Double>(CellValue(p));
  } else {
    // The mirror scan runs down from j - 1. gTarget2 is the first value below the median, and
    // gTarget1 is the next value below that.
    Integer p = j - 1;
    while (p >= 1 && !(CellValue(p) < gMedian))
      --p;
    if (p < 1) return false;
    gTarget2 = static_cast<Double>(CellValue(p));
    --p;
    while (p >= 1 && !(CellValue(p) < gTarget2))
      --p;
    if (p < 1) return false;
    gTarget1 = static_cast<Double>(CellValue(p));
  }
  return true;
}

}  // namespace quillomat
