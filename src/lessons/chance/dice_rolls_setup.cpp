/*
 * Sets up the dice lesson from its menu: four six-sided dice rolled 10,000 times, no sums kept,
 * the dice screen on its introduction, an "Okay" button with HistogramButton placed left of it,
 * then a repaint; returns false.
 */
#include "lessons/chance/dice_rolls.h"
#include "lessons/lesson_common.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

bool UncertaintyDiceRolls_Action() {
  LessonWindow& window = MainWindow();
  const Integer width = window.Width();
  window.SetTitle("Dice Roll Simulations");
  gM = 6;
  gK = 4;
  gNum = 10000;
  gMax = 0;
  gResult = kDiceRollsScreen;
  gWindow = 1;

  SetUpButton(window.PlayButton(), width - 70, 60, "Okay");
  window.PlayButton().SetVisible(true);
  // "Start" captions the second button before it first shows it.
  window.HistogramButton().SetLeft(width - 170);
  window.HistogramButton().SetWidth(80);
  HideLessonControls();

  platform::SetApplicationCursor(platform::Cursor::Arrow);
  window.SetMouseCursor(platform::Cursor::Arrow);
  window.Refresh();
  return false;
}

}  // namespace quillomat
