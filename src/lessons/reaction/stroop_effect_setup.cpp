#include "lessons/reaction/colour_trials.h"
#include "lessons/reaction/stroop_effect.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Words of things of a colour other than their ink, four for each ink in turn.
constexpr const char* kRelatedWords[] = {
    "GRAPE",  "SEA",   "BLOOD", "COAL",  "YOLK", "OCEAN", "APPLE", "INK",   "LEMON", "LEAF",
    "CHERRY", "NIGHT", "SUN",   "GRASS", "SKY",  "CROW",  "DAISY", "MONEY", "JEANS", "BEET"};
// For each ink the other four colour names.
constexpr const char* kColourWords[] = {
    "GREEN", "BLUE",  "RED",    "BLACK", "YELLOW", "BLUE",  "RED",    "BLACK", "YELLOW", "GREEN",
    "RED",   "BLACK", "YELLOW", "GREEN", "BLUE",   "BLACK", "YELLOW", "GREEN", "BLUE",   "RED"};

// Stimulus k of each category of twenty has ink (k - 1) / 4 + 1.
void fillStimuli() {
  for (Integer k = 1; k <= 20; ++k) {
    const Integer ink = (k - 1) / 4 + 1;
    gPopulation(k) = ink;
    gPopulation(20 + k) = ink;
    gPopulation(40 + k) = ink;
    gLabel(k) = "OOOOO";
    gLabel(20 + k) = kRelatedWords[k - 1];
    gLabel(40 + k) = kColourWords[k - 1];
  }
}

}  // namespace

bool InferenceStroopEffect_Action() {
  LessonWindow& window = MainWindow();
  gResult = kStroopScreen;
  gNumPop = 60;
  fillStimuli();
  drawPresentationOrder();
  gMoves = 0;
  gM = kCodeRed;
  gName = "ABCDE";
  gWindow = 1;
  window.SetTitle("Stroop Effect");
  setUpTrialControls(kStroopButtons, (window.Width() - 380) / 2);
  window.Refresh();
  return false;
}

}  // namespace quillomat
