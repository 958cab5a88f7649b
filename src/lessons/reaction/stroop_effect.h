// Stroop Effect: reading gets in the way of naming the colour of the letters.
// Sixty trials (colour_trials.h) of words in five ink colours, answered by the
// ink with five colour buttons: twenty neutral strings ("OOOOO"), twenty words
// of things of another colour and twenty colour words naming another colour.
// The test screen compares the three categories by a one-way analysis of
// variance, with 95% confidence intervals for their means.
//
// State, beyond the trials' own (colour_trials.h): stimuli k, 20 + k and 40 + k
// share an ink; gDPVar(1..20) holds the neutral times, gDPVar(21..40) the
// related-word times and gDPVar(41..60) the colour-word times. On the intro gM
// is 4 (red) and gName "ABCDE". The test screen leaves the degrees of freedom
// within the groups (57) in gK and the probability of its F value in gProb.
#pragma once

#include <array>

#include "platform/graphics.h"
#include "platform/window.h"
#include "state/types.h"
#include "stats/sample_summary.h"

namespace quillomat {

inline constexpr Integer kStroopButtons = 5;

// Set-up: the menu handler does the whole set-up.
bool InferenceStroopEffect_Action();

// Play: a press of ColorButton(index).
void stroopAnswer(Integer index);
// The area of the word, repainted when the next stimulus goes up.
platform::Rect stroopStimulusArea();

// Screens: the screen gWindow names.
void paintStroop(platform::Graphics& g);

// Analysis: the three categories' times by a one-way analysis of variance.
struct StroopAnova {
  std::array<SampleSummary, 3> groups;  // neutral, related, colour words
  Double within = 0.0;                  // the within-groups sum of squares
  Double F = 0.0;                       // 0 when there is no variation within the groups
  Double prob = 1.0;
  Double halfWidth = 0.0;  // of each 95% confidence interval
};
// Also leaves the within-groups degrees of freedom in gK and the probability in gProb.
StroopAnova stroopAnova();
// The 95% point of Student's t with df degrees of freedom, found by halving.
Double tStar95(Double df);

}  // namespace quillomat
