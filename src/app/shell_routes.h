// The splash and home screens plug into the window's events.
#pragma once

namespace quillomat {

// Routes of the splash and home screens.
void RegisterShellScreens();

}  // namespace quillomat
