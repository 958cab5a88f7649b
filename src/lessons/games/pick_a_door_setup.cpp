#include "lessons/games/pick_a_door.h"
#include "lessons/lesson_common.h"
#include "platform/math.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

bool UncertaintyPickaDoor_Action() {
  OpenDoor();
  return false;
}

void OpenDoor() {
  LessonWindow& window = MainWindow();
  gResult = kPickDoorScreen;
  window.SetTitle("Pick a Door");
  gWindow = 1;

  window.PlayButton().SetLeft(window.Width() - 70);
  window.PlayButton().SetWidth(60);
  window.PlayButton().SetCaption("Play");
  window.PlayButton().SetVisible(true);

  HideLessonControls();
  window.SetMouseCursor(platform::Cursor::Arrow);

  // The prize door of every game, each door equally likely.
  gNumPop = 10;
  for (Integer game = 1; game <= gNumPop; ++game) {
    gPopulation(game) = platform::Floor(1 + 3 * platform::Rnd());
    gSelected(game) = 0;
  }
  gMoves = 0;
  gWin = 0;
  gType = 0;

  // The three doors centred in the window.
  gXpixel = (window.Width() - kDoorRowWidth) / 2;
  window.Refresh();
}

}  // namespace quillomat
