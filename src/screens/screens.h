// Help with this Window, the About screen and the report page.
#pragma once

namespace quillomat {

// Routes of the About (1) and Help (3) screens and their menu handlers.
void RegisterHelpScreens();

}  // namespace quillomat
