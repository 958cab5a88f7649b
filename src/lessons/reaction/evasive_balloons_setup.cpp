#include "lessons/lesson_common.h"
#include "lessons/reaction/evasive_balloons.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

constexpr Integer kPairings = 20;
// Width of the introduction's sky panel.
constexpr Integer kPanelWidth = 331;

// Every pairing of a speed and a size once, in random order: balloon i gets
// speed gPopulation(i) and size gPopulation(20 + i).
void drawBalloonOrder() {
  for (Integer k = 1; k <= kPairings; ++k)
    gSelected(k) = 0;
  for (Integer i = 1; i <= kPairings; ++i) {
    Integer k = 0;
    do {
      k = platform::Floor(1 + static_cast<Double>(kPairings) * platform::Rnd());
    } while (gSelected(k) != 0);
    gPopulation(20 + i) = balloonPairSize(k);
    gPopulation(i) = balloonPairSpeed(k);
    gSelected(k) = 1;
  }
}

}  // namespace

Integer balloonPairSpeed(Integer k) {
  return 100 + 50 * ((k - 1) / 4);
}

Integer balloonPairSize(Integer k) {
  return 15 + 5 * ((k - 1) % 4);
}

bool InferenceEvasiveBalloons_Action() {
  LessonWindow& window = MainWindow();
  const Integer width = window.Width();
  window.SetTitle("Evasive Balloons");
  gWindow = 1;
  gXpixel = (width - kPanelWidth) / 2;

  window.PlayButton().SetLeft(width - 70);
  window.PlayButton().SetWidth(60);
  window.PlayButton().SetCaption("Play");
  window.PlayButton().SetVisible(true);
  SetUpButton(window.HistogramButton(), width - 150, 60, "Data");
  HideLessonControls();
  window.SetMouseCursor(platform::Cursor::Arrow);

  gResult = kBalloonsScreen;
  gDataSet = 0;
  // A balloon still in flight or shrinking from an earlier game is gone.
  window.splashTimer().SetMode(0);
  gBalloonShrinking = false;
  gNumPop = kPairings;
  drawBalloonOrder();
  window.Refresh();
  return false;
}

}  // namespace quillomat
