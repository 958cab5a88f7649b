// The colour-naming trials that Colors and Stroop Effect share.
//
// A lesson shows gNumPop stimuli in random order; the user answers each with the
// colour button of its colour code, and the time from putting a stimulus up to
// the press of its right answer (the button going down) is stored for that
// stimulus. After the last answer PlayButton steps between the table of times
// ("Test" shows the test) and the test ("Data" shows the times again).
//
// State, in the lesson variables: gWindow the screen (1 intro, 2 trial, 3 times,
// 4 test); gNumPop the number of stimuli and trials; per stimulus k:
// gPopulation(k) its colour code (the right answer), gLabel(k) its text (empty for
// a colour patch), gDPVar(k) its reaction time in seconds; gOrder(t) the stimulus
// of trial t, a permutation of 1..gNumPop; gMoves the trial shown (0 on the
// intro, gNumPop + 1 once all are answered); gM the colour code and gName the
// text of what is shown; gK the tick at which it was put up.
#pragma once

#include <functional>
#include <vector>

#include "platform/graphics.h"
#include "platform/window.h"
#include "state/types.h"
#include "window/screen_routes.h"

namespace quillomat {

// Colour codes: 1 yellow, 2 green, 3 blue, 4 red, 5 black. ColorButton(i)
// answers code i + 1.
inline constexpr Integer kCodeBlue = 3;
inline constexpr Integer kCodeRed = 4;
platform::Color colourOfCode(Integer code);

// gOrder(1..gNumPop): each of 1..gNumPop once, in random order. Each position
// is drawn until it differs from every earlier one.
void drawPresentationOrder();

// The controls of the trials: ColorButton(0..count - 1) captioned by their
// colours from x `firstLeft`, 80 apart, and shown; PlayButton captioned "Test"
// and hidden until the last answer; every other control hidden; the arrow cursor.
void setUpTrialControls(Integer count, Integer firstLeft);

// A press of ColorButton(index) during the trials, run as the button comes back
// up. A press that went down before the stimulus shown went up answers nothing.
// A wrong answer beeps and changes nothing; a right one stores the time of
// the stimulus shown, up to the moment the button went down, and puts up
// the next, repainting only the trial line and `stimulusArea`; the answer to the
// last trial hides the `buttons` answer buttons and shows the times.
void colourTrialAnswer(Integer index, Integer buttons, const platform::Rect& stimulusArea);

// The routes of a colour-naming lesson: its paint routine, its answers and the
// "Test" / "Data" steps. Every press of PlayButton repaints the whole window.
ScreenRoutes colourTrialRoutes(std::function<void(platform::Graphics&)> paint,
                               std::function<void(Integer)> answer);

// The goal banner with `goal`, then the line under it: on the intro the total
// and the button that begins, during the trials the total and the trial number.
void paintTrialHeader(platform::Graphics& g, const String& goal, const String& beginButton);

// A stimulus word in bold size 16, centred between x1 and x2; bold is off afterwards.
void paintStimulusWord(platform::Graphics& g, const String& word, platform::Color colour,
                       Integer x1, Integer x2, Integer baseline);

// A column heading of two lines, each centred between x1 and x2.
void paintColumnHeading(platform::Graphics& g, const String& top, const String& bottom, Integer x1,
                        Integer x2, Integer topBaseline, Integer bottomBaseline);

// A reaction time is a whole number of ticks, 60 to a second.
inline constexpr Integer kTicksPerSecond = 60;
// The times of stimuli first..last, gDPVar(first..last), in whole ticks.
std::vector<Integer> ticksOf(Integer first, Integer last);

}  // namespace quillomat
