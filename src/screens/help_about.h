// Help with this Window and the About screen: entering them saves the screen's
// controls, "Okay" restores them.
#pragma once

#include "app/state.h"
#include "platform/graphics.h"

namespace quillomat {

bool HelpwithWindow_Action();
bool AppleAboutQuillomat_Action();
void restoreWindow();
void paintHelp(platform::Graphics& g);
void paintAbout(platform::Graphics& g);

}  // namespace quillomat
