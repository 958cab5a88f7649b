#include "lessons/describing/exercise_common.h"

#include "app/main_window.h"

namespace quillomat {

void SetBodyText(platform::Graphics& g) {
  g.SetForeColor(kBlack);
  g.SetTextFont(gFont);
  g.SetTextSize(12);
  g.SetBold(false);
}

void HideUnusedControls() {
  LessonWindow& window = MainWindow();
  window.ResultsScrollBar().SetVisible(false);
  for (Integer i = 0; i <= 4; ++i)
    window.ColorButton(i).SetVisible(false);
  for (Integer i = 0; i <= 7; ++i)
    window.ChoiceButton(i).SetVisible(false);
  for (Integer i = 0; i <= 2; ++i)
    window.GroupBox1(i).SetVisible(false);
  window.addBox().SetVisible(false);
}

}  // namespace quillomat
