// The screen numbers: which screen the window shows.
#pragma once

#include "state/types.h"

namespace quillomat {

// Screen numbers held in gResult and gPrevResult.
enum ScreenId : Integer {
  kSplashScreen = 0,
  kAboutScreen = 1,
  kHomeScreen = 2,
  kHelpScreen = 3,
  kDescribingScreen = 7,  // Mean, Median and Standard Deviation, told apart by gType
  kBoxplotsScreen = 8,
  kSelectingSampleScreen = 9,
  kSampleMeansScreen = 10,
  kPickDoorScreen = 11,
  kCardMonteScreen = 12,
  kTankFightScreen = 13,
  kCoinFlipsScreen = 14,
  kDiceRollsScreen = 15,
  kGaltonScreen = 16,
  kBattingScreen = 17,
  kESPScreen = 18,
  kTechnicalScreen = 19,
  kColorsScreen = 20,
  kStroopScreen = 21,
  kRoshamboScreen = 22,
  kBalloonsScreen = 23,
  kCorrelationScreen = 24,
  kNoScreen = 25,  // left behind when About was chosen on the splash
};

}  // namespace quillomat
