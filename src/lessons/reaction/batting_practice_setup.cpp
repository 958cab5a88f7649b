#include <cmath>

#include "lessons/lesson_common.h"
#include "lessons/reaction/batting_practice.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Slope, rise over run, of the fan's widest zone mark on the field's edge: the
// field is made smaller when that point would come within 5 pixels of a side.
constexpr Double kWidestMarkSlope = 8.0 / 17.0;

}  // namespace

bool InferenceBattingPractice_Action() {
  OpenBaseball();
  return false;
}

void OpenBaseball() {
  LessonWindow& window = MainWindow();
  gResult = kBattingScreen;
  window.SetTitle("Batting Practice");
  gWindow = 1;

  window.PlayButton().SetLeft(window.Width() - 70);
  window.PlayButton().SetWidth(60);
  window.PlayButton().SetCaption("Play");
  window.PlayButton().SetVisible(true);
  HideLessonControls();
  SetUpButton(window.HistogramButton(), window.Width() - 150, 60, "Data");
  window.SetMouseCursor(platform::Cursor::Arrow);
  // A ball still moving in an abandoned game stops here.
  window.splashTimer().SetMode(0);

  gNumPop = kPitchesPerGame;
  gMoves = 0;
  gNum = 0;
  for (Integer k = 1; k <= gNumPop; ++k) {
    gPopulation(k) = 0;
    gPopulation(100 + k) = 0;
    gPopulation(200 + k) = 0;
  }
  window.Refresh();
}

void baseballPlay() {
  LessonWindow& window = MainWindow();
  const Integer width = window.Width();
  const Integer height = window.Height();
  gRadius1 = height - 42;
  const Double s = std::sqrt(1.0 + kWidestMarkSlope * kWidestMarkSlope);
  const Double halfWidthInside = static_cast<Double>(width) / 2.0 - 5.0;
  if (static_cast<Double>(gRadius1) / s > halfWidthInside)
    gRadius1 = platform::Truncate(halfWidthInside * s);
  gN = width / 2;
  gMax = height - 30;
  gM = 10;
  gK = gMax + gM - gRadius1 + 30;
  for (Integer column = 100 - kWidestHit; column <= kMissColumn; ++column)
    gSelected(column) = 0;
  gTop = 1;
  gXpixel = gN;
  gYpixel = -10;  // no ball until the first pitch
  window.Refresh();
  window.PlayButton().SetCaption("Pitch");
  gMoves += 1;
}

}  // namespace quillomat
