/*
 * Centres the Stroop word's area and passes each colour-button press, with that area, to the
 * shared colour-trial handler.
 */
#include "lessons/reaction/colour_trials.h"
#include "lessons/reaction/stroop_effect.h"
#include "shell/main_window.h"

namespace quillomat {

platform::Rect stroopStimulusArea() {
  return {(MainWindow().Width() - 112) / 2, 98, 113, 20};
}

void stroopAnswer(Integer index) {
  colourTrialAnswer(index, kStroopButtons, stroopStimulusArea());
}

}  // namespace quillomat
