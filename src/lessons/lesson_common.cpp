#include "lessons/lesson_common.h"

#include "shell/main_window.h"

namespace quillomat {

void SetUpButton(platform::PushButton& button, Integer left, Integer width, const String& caption) {
  button.SetLeft(left);
  button.SetWidth(width);
  button.SetCaption(caption);
  button.SetVisible(false);
}

void HideLessonControls() {
  LessonWindow& window = MainWindow();
  window.HistogramButton().SetVisible(false);
  // The results scroll bar waits hidden at its place along the right edge, at
  // its full height, whatever another lesson's page left it at.
  platform::ScrollBar& bar = window.ResultsScrollBar();
  bar.SetLeft(window.Width() - 16);
  bar.SetTop(0);
  bar.SetHeight(260);
  bar.SetVisible(false);
  for (Integer i = 0; i <= 4; ++i)
    window.ColorButton(i).SetVisible(false);
  for (Integer i = 0; i <= 7; ++i)
    window.ChoiceButton(i).SetVisible(false);
  for (Integer i = 0; i <= 2; ++i)
    window.GroupBox1(i).SetVisible(false);
  window.addBox().SetVisible(false);
}

}  // namespace quillomat
