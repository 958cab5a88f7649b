// The report page: a lesson's analysis laid out into lines and drawn, scrolled
// by ResultsScrollBar when it is longer than the window.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Writing a page, as a lesson's analysis does: StartReportPage empties the page
// and sets every margin to 10; AddReportEntry stores the next entry with the x
// of the paragraph it opens (an entry past the page's 50 is dropped);
// AppendToReportEntry continues the last entry.
void StartReportPage();
void AddReportEntry(const String& text, Integer margin = 10);
void AppendToReportEntry(const String& text);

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
