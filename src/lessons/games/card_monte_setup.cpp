#include "lessons/games/card_monte.h"
#include "lessons/lesson_common.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

bool UncertaintyCardMonte_Action() {
  OpenMonte();
  return false;
}

void OpenMonte() {
  LessonWindow& window = MainWindow();
  gResult = kCardMonteScreen;
  gWindow = 1;
  window.SetTitle("3-Card Monte");

  // The three cards centred in the window.
  gXpixel = (window.Width() - kCardRowWidth) / 2;

  window.PlayButton().SetLeft(window.Width() - 70);
  window.PlayButton().SetWidth(60);
  window.PlayButton().SetCaption("Play");
  window.PlayButton().SetVisible(true);

  HideLessonControls();
  // The guess buttons, hidden until a section is revealed; the reveal moves
  // them under the chosen card.
  window.ColorButton(0).SetWidth(60);
  window.ColorButton(0).SetCaption("Red");
  window.ColorButton(1).SetWidth(60);
  window.ColorButton(1).SetCaption("Green");
  window.SetMouseCursor(platform::Cursor::Arrow);

  gNumPop = 10;
  gChoice = 0;
  for (Integer game = 1; game <= gNumPop; ++game) {
    gSelected(game) = 0;
    gPopulation(game) = 0;
  }
  gMoves = 0;
  gWin = 0;
  gLose = 0;
  gNum = 0;
  window.Refresh();
}

}  // namespace quillomat
