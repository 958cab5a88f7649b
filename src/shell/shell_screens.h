// The splash screen (screen 0) with its juggled digits, and the home screen (2).
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Builds the splash tables: the path table in gPopulation(0..1000), the digits'
// places, path offsets and start ticks. The last step of the open event.
void SetUpSplash();

// One step of the splash animation, run on every timer tick of screen 0: moves
// the digits to where the elapsed ticks put them, tilts a hand as a digit leaves
// it, and levels the hand again 6 ticks later.
void splash();

void paintSplash(platform::Graphics& g);
void paintHome(platform::Graphics& g);

// The arc the digits travel on: the baseline y for a digit at x.
Integer SplashArcY(Integer x);

}  // namespace quillomat
