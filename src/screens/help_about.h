// Help with this Window and the About screen: entering them saves the screen's
// controls, "Okay" restores them.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Menu handlers of "Help with this Window" and "About Quillomat ..."; both return false.
bool HelpwithWindow_Action();
bool AppleAboutQuillomat_Action();
// "Okay" on Help or About: puts back the screen that was left.
void restoreWindow();
void paintHelp(platform::Graphics& g);
void paintAbout(platform::Graphics& g);

}  // namespace quillomat
