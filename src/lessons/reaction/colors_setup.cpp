/*
 * Sets up the Colors lesson: forty stimuli, colour patches then colour names, get their colour
 * codes and texts, a random order of presentation, and an intro screen with centred answer
 * buttons.
 */
#include "lessons/reaction/colors.h"
#include "lessons/reaction/colour_trials.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

constexpr const char* kColourNames[] = {"YELLOW", "GREEN", "BLUE", "RED"};

// Stimuli 1..20 are patches and 21..40 names, five of each colour in turn.
void fillStimuli() {
  for (Integer k = 1; k <= 40; ++k) {
    // For example, k = 6 and k = 26 both give ((5) / 5) + 1 = 2, green.
    const Integer code = ((k - 1) % 20) / 5 + 1;
    gPopulation(k) = code;
    gLabel(k) = k <= 20 ? String() : kColourNames[code - 1];
  }
}

}  // namespace

bool InferenceColors_Action() {
  LessonWindow& window = MainWindow();
  gResult = kColorsScreen;
  gNumPop = 40;
  fillStimuli();
  drawPresentationOrder();
  gMoves = 0;
  gM = kCodeBlue;
  gName = "";
  gWindow = 1;
  window.SetTitle("Colors");
  // Starts the row so that a 300-pixel span is centred in the window.
  setUpTrialControls(kColorsButtons, (window.Width() - 300) / 2);
  window.Refresh();
  return false;
}

}  // namespace quillomat
