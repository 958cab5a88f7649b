/*
 * Gives the rectangle around the patch or name, and passes each colour button press, with four
 * buttons and that rectangle, to the shared trial handler.
 */
#include "lessons/reaction/colors.h"
#include "lessons/reaction/colour_trials.h"
#include "shell/main_window.h"

namespace quillomat {

platform::Rect colorsStimulusArea() {
  return {(MainWindow().Width() - 61) / 2 - 20, 99, 100, 20};
}

void colorsAnswer(Integer index) {
  colourTrialAnswer(index, kColorsButtons, colorsStimulusArea());
}

}  // namespace quillomat
