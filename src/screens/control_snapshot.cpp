// Entering Help or About and leaving them: the ControlSnapshot records what the
// two screens change (which controls show, PlayButton's place, width and
// caption, the title), and restoreWindow puts it back.
#include "screens/control_snapshot.h"
#include "screens/help_about.h"
#include "shell/main_window.h"
#include "state/state.h"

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
  okay.SetVisible(true);
  okay.SetCaption("Okay");
  ForEachSavedControl(window, [](platform::Control& control, Integer slot) {
    if (slot != kPlayButtonSlot) control.SetVisible(false);
  });
  window.Refresh();
}

void ShowIfSaved(platform::Control& control, Integer slot) {
  if (gControlStatus(slot) == 1) control.SetVisible(true);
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
  // Every control but PlayButton is still hidden from the switch, so showing
  // the saved ones gives back exactly the set that was visible.
  LessonWindow& window = MainWindow();
  gResult = gPrevResult;
  for (Integer i = 0; i <= 4; ++i)
    ShowIfSaved(window.ColorButton(i), kColorButtonSlot + i);
  for (Integer i = 0; i <= 7; ++i)
    ShowIfSaved(window.ChoiceButton(i), kChoiceButtonSlot + i);
  platform::PushButton& play = window.PlayButton();
  play.SetVisible(false);
  ShowIfSaved(play, kPlayButtonSlot);
  ShowIfSaved(window.HistogramButton(), kHistogramButtonSlot);
  ShowIfSaved(window.ResultsScrollBar(), kScrollBarSlot);
  ShowIfSaved(window.addBox(), kAddBoxSlot);
  play.SetLeft(gControlStatus(kPlayLeftSlot));
  play.SetWidth(gControlStatus(kPlayWidthSlot));
  for (Integer i = 0; i <= 2; ++i)
    ShowIfSaved(window.GroupBox1(i), kGroupBoxSlot + i);
  play.SetCaption(gControlMsg);
  window.SetTitle(gControlTitle);
  // The motion that choosing Help or About held goes on, from where the clock
  // has put it by now.
  window.splashTimer().Resume();
  window.Refresh();
}

}  // namespace quillomat
