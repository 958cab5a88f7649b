/*
 * Do-nothing forms of the Help and About entry points; both menu handlers return false.
 */
#include "screens/help_about.h"

namespace quillomat {

bool HelpwithWindow_Action() { return false; }
bool AppleAboutQuillomat_Action() { return false; }
void restoreWindow() {}
void paintHelp(platform::Graphics&) {}
void paintAbout(platform::Graphics&) {}

}  // namespace quillomat
