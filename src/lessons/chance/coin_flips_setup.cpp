/*
 * Sets up the coin-flip lesson from its menu: 1000 flips, the coin-flip screen on its quiz, an
 * "Okay" button, and two answer frames at the right edge holding the four choice buttons with none
 * chosen; returns false.
 */
#include "lessons/chance/coin_flips.h"
#include "lessons/lesson_common.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

bool UncertaintyCoinFlips_Action() {
  LessonWindow& window = MainWindow();
  const Integer width = window.Width();
  window.SetTitle("Coin Flip Simulations");
  gNum = 1000;
  gResult = kCoinFlipsScreen;
  gWindow = 1;

  SetUpButton(window.PlayButton(), width - 70, 60, "Okay");
  window.PlayButton().SetVisible(true);
  HideLessonControls();

  // One frame per question, the two answers of a question side by side in it.
  platform::GroupBox& first = window.GroupBox1(0);
  platform::GroupBox& second = window.GroupBox1(1);
  first.SetTop(144);
  first.SetLeft(width - 240);
  first.SetWidth(230);
  first.SetVisible(true);
  second.SetTop(184);
  second.SetLeft(width - 240);
  second.SetWidth(230);
  second.SetVisible(true);
  // Even buttons sit 5 pixels into a frame and odd ones 121; buttons 0 and 1 go in the first
  // frame, 2 and 3 in the second, each 9 pixels below its frame's top.
  for (Integer i = 0; i <= 3; ++i) {
    platform::RadioButton& answer = window.ChoiceButton(i);
    answer.SetLeft(first.Left() + (i % 2 == 0 ? 5 : 121));
    answer.SetTop((i < 2 ? first.Top() : second.Top()) + 9);
    answer.SetValue(false);
    answer.SetVisible(true);
  }

  platform::SetApplicationCursor(platform::Cursor::Arrow);
  window.SetMouseCursor(platform::Cursor::Arrow);
  window.Refresh();
  return false;
}

}  // namespace quillomat
