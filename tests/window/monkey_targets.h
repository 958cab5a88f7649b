// The targets the lessons offer the monkey, for the table of lessons: inputs
// made as a user makes them, and the providers of the lessons whose targets
// are worked out from their exercise's statistics.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"
#include "window/monkey_lessons.h"

namespace quillomat::testing {

Target Click(const std::string& what, Integer x, Integer y);
Target Press(platform::PushButton& button);
Target PressReturn(const std::string& why);
Target Type(const String& text);
// PlayButton when it is shown: the step a student takes once the screen's work is done.
std::vector<Target> PlayButtonIfShown();

// Mean, Median and Standard Deviation; Boxplots; Correlation.
std::vector<Target> Ch3Targets(Draws& draws);
std::vector<Target> BoxplotTargets(Draws& draws);
std::vector<Target> CorrelationTargets(Draws& draws);

}  // namespace quillomat::testing
