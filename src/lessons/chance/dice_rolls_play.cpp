/*
 * Steps the dice lesson through its screens by setting gWindow and the captions of PlayButton and
 * HistogramButton. The routes map each caption back to one of these steps, so a caption set here
 * decides what the next click does.
 */
#include "lessons/chance/dice_rolls.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// The sums screen, offering the table and the histogram.
void showSums() {
  gWindow = 3;
  MainWindow().Refresh();
  MainWindow().PlayButton().SetCaption("Table");
  MainWindow().HistogramButton().SetCaption("Histogram");
}

}  // namespace

void diceOkayStep() {
  gWindow = 2;
  MainWindow().PlayButton().SetCaption("Start");
  MainWindow().Refresh();
}

void diceStartStep() {
  LessonWindow& window = MainWindow();
  gWindow = 3;
  gN = 0;
  window.PlayButton().SetVisible(false);
  // Served once the run is over: the screen never shows a part of it.
  window.Refresh();
  // The whole run finishes inside this call; the buttons are captioned and shown only after it.
  diceRollResults();
  window.PlayButton().SetCaption("Table");
  window.PlayButton().SetVisible(true);
  window.HistogramButton().SetCaption("Histogram");
  window.HistogramButton().SetVisible(true);
}

void diceTableStep() {
  gWindow = 4;
  MainWindow().PlayButton().SetCaption("Data");
  MainWindow().HistogramButton().SetCaption("Histogram");
  MainWindow().Refresh();
}

void diceDataStep() {
  showSums();
}

void diceHistogramButton(const String& caption) {
  LessonWindow& window = MainWindow();
  if (caption == "Histogram") {
    gWindow = 5;
    window.PlayButton().SetCaption("Table");
    window.HistogramButton().SetCaption("Data");
    window.Refresh();
  } else if (caption == "Data") {
    showSums();
  } else {
    window.Refresh();
  }
}

}  // namespace quillomat
