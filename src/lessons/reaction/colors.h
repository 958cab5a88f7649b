// Colors: is a colour named faster when it is shown as a patch or as its name?
// Forty trials (colour_trials.h): twenty colour patches and twenty colour names
// printed in black, answered with four colour buttons. The test screen compares
// the patch times with the name times by a difference-in-means test, without and
// with the assumption of equal population variances.
//
// State, beyond the trials' own (colour_trials.h): stimuli 1 to 20 are the
// patches (gLabel empty), 21 to 40 the names ("YELLOW", "GREEN", "BLUE", "RED"
// in black), five of each colour; gDPVar(1..20) the patch times and
// gDPVar(21..40) the name times. On the intro gM is 3 (blue) and gName empty.
#pragma once

#include <array>

#include "platform/graphics.h"
#include "platform/window.h"
#include "state/types.h"
#include "stats/sample_summary.h"

namespace quillomat {

inline constexpr Integer kColorsButtons = 4;

// Set-up: the menu handler does the whole set-up.
bool InferenceColors_Action();

// Play: a press of ColorButton(index).
void colorsAnswer(Integer index);
// The area of the patch or name, repainted when the next stimulus goes up.
platform::Rect colorsStimulusArea();

// Screens: the screen gWindow names.
void paintColors(platform::Graphics& g);

// Analysis: the patch times against the name times.
struct ColorsTest {
  SampleSummary patches, names;
  // When neither sample has any spread the t values are infinite (or 0 for
  // equal means) and the Welch degrees of freedom those of the pooled test.
  Double welchT = 0.0, welchDf = 0.0, welchP = 0.0;
  Double pooledVariance = 0.0, pooledT = 0.0, pooledP = 0.0;
};
ColorsTest colorsTest();
// The paragraph of the two tests, as five fragments.
std::array<String, 5> colorsTestParagraph(const ColorsTest& test);

}  // namespace quillomat
