// Entering Help or About and leaving them: the ControlSnapshot records what the
// two screens change (which controls show, PlayButton's place, width and
// caption, the title), and restoreWindow puts it back.
#include "screens/control_snapshot.h"
#include "app/main_window.h"
#include "screens/help_about.h"

namespace quillomat {

namespace {

// Calls visit(control, slot) for every control whose visibility the snapshot keeps.
template <typename Visit>
void ForEachSavedControl(LessonWindow& window, Visit visit) {
  for (Integer i = 0; i <= 4; ++i)
    visit(window.ColorButton(i), kColorButtonSlot + i);
  for (Integer i = 0; i <= 7; ++i)
    visit(window.ChoiceButton(i), kChoiceButtonSlot + i);
  visit(window.PlayButton(), kPlayButtonSlot);
  visit(window.HistogramButton(), kHistogramButtonSlot);
  visit(window.ResultsScrollBar(), kScrollBarSlot);
  visit(window.addBox(), kAddBoxSlot);
  for (Integer i = 0; i <= 2; ++i)
    visit(window.GroupBox1(i), kGroupBoxSlot + i);
}

void TakeSnapshot() {
  LessonWindow& window = MainWindow();
  for (Integer slot = 1; slot <= kSnapshotSlots; ++slot)
    gControlStatus(slot) = 0;
  ForEachSavedControl(window, [](platform::Control& control, Integer slot) {
    if (control.Visible()) gControlStatus(slot) = 1;
  });
  gControlStatus(kPlayLeftSlot) = window.PlayButton().Left();
  gControlStatus(kPlayWidthSlot) = window.PlayButton().Width();
  gControlMsg = window.PlayButton().Caption();
  gControlTitle = window.Title();
}

// Shows Help or About: only an "Okay" button at the bottom right.
void SwitchToStandIn(Integer screen, const String& title) {
  LessonWindow& window = MainWindow();
  gResult = screen;
  window.SetTitle(title);
  platform::PushButton& okay = window.PlayButton();
  okay.SetLeft(window.Width() - 70);
  okay.SetWidth(60);
  ForEachSavedControl(window,
                      [](platform::Control& control, Integer) { control.SetVisible(false); });
  okay.SetVisible(true);
  okay.SetCaption("Okay");
  window.Refresh();
}

}  // namespace

bool HelpwithWindow_Action() {
  if (gResult <= kHelpScreen) return false;
  gPrevResult = gResult;
  TakeSnapshot();
  SwitchToStandIn(kHelpScreen, "Help with Quillomat");
  return false;
}

bool AppleAboutQuillomat_Action() {
  // Taken on Help or About, a second snapshot would overwrite the way back.
  if (gResult == kAboutScreen || gResult == kHelpScreen) return false;
  gPrevResult = gResult > kAboutScreen ? gResult : kNoScreen;
  TakeSnapshot();
  SwitchToStandIn(kAboutScreen, "About Quillomat");
  return false;
}

void restoreWindow() {
  LessonWindow& window = MainWindow();
  gResult = gPrevResult;
  window.PlayButton().SetVisible(false);
  ForEachSavedControl(window, [](platform::Control& control, Integer slot) {
    if (gControlStatus(slot) == 1) control.SetVisible(true);
  });
  window.PlayButton().SetLeft(gControlStatus(kPlayLeftSlot));
  window.PlayButton().SetWidth(gControlStatus(kPlayWidthSlot));
  window.PlayButton().SetCaption(gControlMsg);
  window.SetTitle(gControlTitle);
  window.Refresh();
}

}  // namespace quillomat
