#include "lessons/guessing/esp_test.h"
#include "lessons/lesson_common.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

bool InferenceESPTest_Action() {
  OpenESPTest();
  return false;
}

void OpenESPTest() {
  LessonWindow& window = MainWindow();
  window.SetTitle("Extrasensory Perception (ESP)");
  gResult = kESPScreen;
  gWindow = 1;

  SetUpButton(window.PlayButton(), window.Width() - 70, 60, "Results");
  HideLessonControls();
  // "Heads" and "Tails" side by side, centred under the table.
  const Integer headsLeft = (window.Width() - 140) / 2;
  SetUpButton(window.ColorButton(0), headsLeft, 60, "Heads");
  SetUpButton(window.ColorButton(1), headsLeft + 80, 60, "Tails");
  window.ColorButton(0).SetVisible(true);
  window.ColorButton(1).SetVisible(true);
  window.SetMouseCursor(platform::Cursor::Arrow);

  // The first guess sets gM, gName and gRoshFirst before anything reads them.
  gNumPop = kFlipsPerTest;
  gWin = 0;
  gLose = 0;
  gK = 0;
  gN = 0;
  for (Integer a = 1; a <= 2; ++a)
    for (Integer b = 1; b <= 2; ++b)
      gRoshUser(a, b) = 0;
  for (Integer i = 1; i <= gNumPop; ++i) {
    gPopulation(i) = 0;
    gPopulation(100 + i) = 0;
  }

  gMoves = 1;
  gPopulation(gMoves) = drawFlip();
  window.Refresh();
}

}  // namespace quillomat
