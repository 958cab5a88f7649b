// The report page: a lesson's analysis laid out into lines and drawn, scrolled
// by ResultsScrollBar when it is longer than the window.
#pragma once

#include "app/state.h"
#include "platform/graphics.h"

namespace quillomat {

// Lays the ResultsPage out into display lines and sets up the scroll bar and buttons.
void showResults();
// Draws the laid-out page.
void paintResults(platform::Graphics& g);

}  // namespace quillomat
