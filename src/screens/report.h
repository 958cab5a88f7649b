// The report page: a lesson's analysis laid out into lines and drawn, scrolled
// by ResultsScrollBar when it is longer than the window.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Lays the ResultsPage out into display lines and sets up the scroll bar and buttons.
void showResults();
// Draws the laid-out page.
void paintResults(platform::Graphics& g);

// The display lines a paint shows: first..last, and whether the page scrolls
// (then it is framed by two rules). Empty when first > last.
struct ReportView {
  Integer first = 1;
  Integer last = 0;
  bool scrolls = false;
  friend bool operator==(const ReportView&, const ReportView&) = default;
};
ReportView VisibleReportLines(Integer lineCount, Integer scrollValue);

}  // namespace quillomat
