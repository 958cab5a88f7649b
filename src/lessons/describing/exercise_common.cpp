#include "lessons/describing/exercise_common.h"

#include "app/main_window.h"

namespace quillomat {

void SetBodyText(platform::Graphics& g) {
  g.SetForeColor(kBlack);
  g.SetTextFont(gFont);
  g.SetTextSize(12);
  g.SetBold(false);
}

void SetChartFrame(Integer slot, Integer left, Integer top, Integer right, Integer bottom) {
  gGraphLeft(slot) = left;
  gGraphTop(slot) = top;
  gGraphRight(slot) = right;
  gGraphBottom(slot) = bottom;
}

void SetChartStyle(Integer slot, Integer chartType, Integer minorXMarks) {
  gChartType(2, slot) = chartType;
  gMinorXMarks(slot) = minorXMarks;
  gMinorYMarks(slot) = 0;
  gXAxisLabel(slot) = "";
  gYAxisLabel(slot) = "";
  gGraphTitle(slot) = "";
}

void SetUpButton(platform::PushButton& button, Integer left, Integer width, const String& caption) {
  button.SetLeft(left);
  button.SetWidth(width);
  button.SetCaption(caption);
  button.SetVisible(false);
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
