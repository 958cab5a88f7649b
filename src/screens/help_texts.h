// Each lesson's help texts, chosen by the lesson's state as it stood when Help
// was chosen (gWindow, gType and the lesson's counters).
#pragma once

#include "screens/help_text.h"

namespace quillomat {

// Describing data and sampling.
HelpText MeanMedianSDHelp();
HelpText BoxplotsHelp();
HelpText CorrelationHelp();
HelpText SelectingSampleHelp();
HelpText SampleMeansHelp();

// Games and chance.
HelpText PickADoorHelp();
HelpText CardMonteHelp();
HelpText TankFightHelp();
HelpText CoinFlipsHelp();
HelpText DiceRollsHelp();
HelpText GaltonHelp();

// Inference.
HelpText BattingHelp();
HelpText ESPHelp();
HelpText TechnicalHelp();
HelpText ColorsHelp();
HelpText StroopHelp();
HelpText RoshamboHelp();
HelpText BalloonsHelp();

}  // namespace quillomat
