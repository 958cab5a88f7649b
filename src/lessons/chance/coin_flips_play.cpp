/*
 * PlayButton's steps for Coin Flips: each sets gWindow to the next screen and sets the next
 * caption, so Okay leads to Flips, then Graphs and Data alternate.
 */
#include "lessons/chance/coin_flips.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

void coinFlipOkayStep() {
  LessonWindow& window = MainWindow();
  gWindow = 2;
  // Only a chosen right answer scores: "more certain" of the percentage,
  // "less certain" of the number.
  gM = 0;
  if (window.ChoiceButton(0).Value()) gM += 1;
  if (window.ChoiceButton(3).Value()) gM += 1;
  // The quiz controls are hidden once scored; screen 2 shows the score instead.
  for (Integer i = 0; i <= 3; ++i)
    window.ChoiceButton(i).SetVisible(false);
  window.GroupBox1(0).SetVisible(false);
  window.GroupBox1(1).SetVisible(false);
  window.PlayButton().SetCaption("Flips");
  window.Refresh();
}

void coinFlipFlipsStep() {
  LessonWindow& window = MainWindow();
  gWindow = 3;
  gN = 0;
  // Hidden while the run is computed, and shown again only after the data screen is refreshed.
  window.PlayButton().SetVisible(false);
  coinFlipResults();
  window.Refresh();
  window.PlayButton().SetCaption("Graphs");
  window.PlayButton().SetVisible(true);
}

void coinFlipGraphsStep() {
  gWindow = 4;
  MainWindow().PlayButton().SetCaption("Data");
  MainWindow().Refresh();
}

void coinFlipDataStep() {
  gWindow = 3;
  MainWindow().Refresh();
  MainWindow().PlayButton().SetCaption("Graphs");
}

}  // namespace quillomat
