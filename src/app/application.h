// The application object: start-up, the open event that prepares the first
// screen, and the menu-enabling event.
#pragma once

#include "state/types.h"

namespace quillomat {

class App {
 public:
  // Launch values: the body font, the random warm-up, the per-run counters,
  // the chart text size, and the splash screen with its tables.
  void Event_Open();
  // Enables the menu items for the screen shown.
  void Event_EnableMenuItems();
  // True when an installed font has that name, ignoring case.
  bool fontAvailable(const String& name);
};

App& app();

// The number of values the random warm-up discards for a clock reading in seconds.
Integer WarmUpDraws(Integer dateSeconds);

// Where the window goes to be centred on a screen: Floor((screen - window) / 2).
Integer CentredOrigin(Integer screenExtent, Integer windowExtent);

// Everything start-up does before the event loop: the state, the application
// object and its menu bar with the handlers bound by item name, the window with
// its controls, the screens' routes, and both open events.
void StartProgram();

// Undoes StartProgram, so that a test can start the program afresh.
void StopProgram();

}  // namespace quillomat
