#include "lessons/guessing/roshambo.h"
#include "lessons/lesson_common.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

bool InferenceRoshambo_Action() {
  OpenRoshambo();
  return false;
}

void OpenRoshambo() {
  LessonWindow& window = MainWindow();
  gResult = kRoshamboScreen;
  window.SetTitle("Roshambo");
  gWindow = 1;

  // "Results" waits, hidden, for the end of the match.
  SetUpButton(window.PlayButton(), window.Width() - 70, 60, "Results");
  HideLessonControls();

  // The three move buttons, centred under the move table.
  const Integer firstLeft = (window.Width() - 220) / 2;
  const char* captions[] = {"Rock", "Scissors", "Paper"};
  for (Integer i = 0; i <= 2; ++i) {
    platform::PushButton& button = window.ColorButton(i);
    SetUpButton(button, firstLeft + 80 * i, 60, captions[i]);
    button.SetVisible(true);
  }
  window.SetMouseCursor(platform::Cursor::Arrow);

  gXpixel = (window.Width() - 160) / 2;

  // A fresh record: no game played, no habit learnt.
  gNumPop = 100;
  for (Integer i = 1; i <= 2 * gNumPop; ++i)
    gPopulation(i) = 0;
  for (Integer a = 1; a <= 3; ++a) {
    for (Integer b = 1; b <= 3; ++b) {
      gRoshUser(a, b) = 0;
      gRoshComp(a, b) = 0;
    }
  }
  gWin = 0;
  gLose = 0;
  gWinLast50 = 0;
  gLoseLast50 = 0.0;
  gMoves = 1;

  // The computer's move for game 1, each equally likely.
  gType = platform::Floor(1 + 3 * platform::Rnd());
  window.Refresh();
}

}  // namespace quillomat
