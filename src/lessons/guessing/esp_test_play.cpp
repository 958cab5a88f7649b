/*
 * Plays the test one guess at a time: a Heads or Tails press stores the guess beside the hidden
 * flip, scores it and tallies transitions and streaks, then draws the next flip or, after the
 * last, writes the results.
 */
#include "lessons/guessing/esp_test.h"
#include "platform/math.h"
#include "platform/random.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

String sideName(Integer guess) {
  return guess == kHeads ? " heads" : " tails";
}

// Counts the guess g after the previous guess p: the transition and the runs.
void countTransition(Integer g, Integer p) {
  gRoshUser(g, p) += 1;
  if (g != p) {
    // A change of side starts a new run of one.
    gN = 1;
    return;
  }
  gN += 1;
  // A later run that only equals the longest leaves the side of the first.
  if (gN > gK) {
    gK = gN;
    gName = sideName(g);
  }
}

}  // namespace

Integer drawFlip() {
  Double x = platform::Rnd();
  // Redrawing 0.5 keeps the rounding from ever meeting a tie.
  while (x == 0.5)
    x = platform::Rnd();
  return platform::Round(x) == 0 ? kHeads : kTails;
}

void espGuessButton(Integer index) {
  if (index != 0 && index != 1) return;
  gPopulation(100 + gMoves) = index == 0 ? kHeads : kTails;
  ESPButton();
}

void ESPButton() {
  LessonWindow& window = MainWindow();
  const Integer g = gPopulation(100 + gMoves);
  if (g == gPopulation(gMoves))
    gWin += 1;
  else
    gLose += 1;

  // The first guess has no guess before it, so it sets the streak and first-guess state instead of
  // counting a transition.
  if (gMoves == 1) {
    gRoshFirst = g;
    gN = 1;
    gK = 1;
    gName = sideName(g);
  } else {
    countTransition(g, gM);
  }
  gM = g;

  if (gMoves == gNumPop) {
    window.ColorButton(0).SetVisible(false);
    window.ColorButton(1).SetVisible(false);
    ESPResults();
    window.PlayButton().SetCaption("Results");
    window.PlayButton().SetVisible(true);
  } else {
    // The next flip is drawn only now, after this guess is stored.
    gMoves += 1;
    gPopulation(gMoves) = drawFlip();
  }
  window.Refresh();
}

void espResultsStep() {
  gWindow = 2;
  showResults();
  MainWindow().Refresh();
}

void espDataStep() {
  LessonWindow& window = MainWindow();
  window.PlayButton().SetCaption("Results");
  window.ResultsScrollBar().SetVisible(false);
  gWindow = 1;
  window.Refresh();
}

}  // namespace quillomat
