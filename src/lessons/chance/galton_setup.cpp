#include "lessons/chance/galton.h"
#include "lessons/lesson_common.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

bool UncertaintyGaltonsApparatus_Action() {
  gResult = kGaltonScreen;
  OpenGalton();
  return false;
}

void OpenGalton() {
  LessonWindow& window = MainWindow();
  window.SetTitle("Galton's Apparatus");
  gXpixel = platform::Round(static_cast<Double>(window.Width()) / 2.0);
  gWindow = 1;

  window.PlayButton().SetLeft(window.Width() - 70);
  window.PlayButton().SetWidth(60);
  window.PlayButton().SetCaption("Okay");
  window.PlayButton().SetVisible(true);
  HideLessonControls();
  window.SetMouseCursor(platform::Cursor::Arrow);

  gType = 0;
  gM = 4;
  gN = 4;
  gLeft = gXpixel - 2;
  gTop = 2;
  // The bin counts stay until "Start" clears them; no screen before the run shows them.
  gGaltonRun = GaltonRunState{};
  window.Refresh();
}

}  // namespace quillomat
