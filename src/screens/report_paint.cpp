// Drawing the laid-out report page (paintResults).
#include <algorithm>

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "platform/fonts.h"
#include "screens/report.h"
#include "screens/report_layout.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Colour of the "LINE" rules.
constexpr platform::Color kRuleBlue = platform::RGB(21, 33, 204);
// Slot n has its baseline at 20n+5, so slot 1 is at 25 and slot 12 at 245. The lower rule at 260
// therefore lies below the twelfth slot.
constexpr Integer kLineSpacing = 20;
constexpr Integer kLowerRuleY = 260;

// The row of table cells a "TABLE1".."TABLE4" line draws: the header row
// centred in three columns, the body rows right-aligned in them.
void DrawTableRow(platform::Graphics& g, const Array<String, 3>& cells, bool header,
                  Integer baseline) {
  // The three columns sit 130 pixels apart in a 375-pixel block centred in the window. A 640-pixel
  // window gives x0 132 and columns at 132, 262 and 392. Body cells end at columnStart+70.
  const Integer x0 = (MainWindow().Width() - 375) / 2;
  for (Integer column = 1; column <= 3; ++column) {
    const Integer columnStart = x0 + 130 * (column - 1);
    if (header)
      printText(g, cells(column), columnStart - 10, columnStart + 120, baseline, kAlignCentre);
    else
      printText(g, cells(column), 0, columnStart + 70, baseline, kAlignRight);
  }
}

const Array<String, 3>* TableRowCells(const String& line) {
  if (platform::SameText(line, "TABLE1")) return &gTable1;
  if (platform::SameText(line, "TABLE2")) return &gTable2;
  if (platform::SameText(line, "TABLE3")) return &gTable3;
  if (platform::SameText(line, "TABLE4")) return &gTable4;
  return nullptr;
}

void DrawLineInSlot(platform::Graphics& g, Integer line, Integer slot) {
  LessonWindow& window = MainWindow();
  const String& text = gMsg1(line);
  const Integer baseline = kLineSpacing * slot + 5;
  // Black is set again for every line, because a "LINE" rule switches the colour to blue.
  g.SetForeColor(kBlack);
  if (platform::SameText(text, "LINE")) {
    g.SetForeColor(kRuleBlue);
    const Integer right =
        window.ResultsScrollBar().Visible() ? window.Width() - 17 : window.Width();
    g.DrawLine(0, kLineSpacing * slot, right, kLineSpacing * slot);
  } else if (const Array<String, 3>* cells = TableRowCells(text)) {
    // Only "TABLE1" is the header row; "TABLE2" to "TABLE4" are drawn right-aligned.
    DrawTableRow(g, *cells, cells == &gTable1, baseline);
  } else {
    printText(g, text, gLeft1(line), 0, baseline, kAlignLeft);
  }
}

}  // namespace

ReportView VisibleReportLines(Integer lineCount, Integer scrollValue) {
  const Integer count = std::clamp<Integer>(lineCount, 0, kReportCapacity);
  if (count <= kReportLinesWithoutScrolling) return ReportView{1, count, false};
  Integer first = scrollValue < 1 ? 1 : scrollValue;
  if (first + kReportLinesScrolled - 1 > count) first = count - (kReportLinesScrolled - 1);
  return ReportView{first, first + kReportLinesScrolled - 1, true};
}

void paintResults(platform::Graphics& g) {
  LessonWindow& window = MainWindow();
  // The page is drawn plain with one-pixel rules; the caller's boldness and pen
  // are given back afterwards.
  const bool bold = g.Bold();
  const Integer penWidth = g.PenWidth();
  const Integer penHeight = g.PenHeight();
  SetBodyText(g);
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  // gNumEF1 here is the display line count that showResults wrote.
  const ReportView view = VisibleReportLines(gNumEF1, window.ResultsScrollBar().Value());
  if (view.scrolls) {
    g.DrawLine(0, 0, window.Width(), 0);
    g.DrawLine(0, kLowerRuleY, window.Width(), kLowerRuleY);
  }
  for (Integer line = view.first; line <= view.last; ++line)
    DrawLineInSlot(g, line, line - view.first + 1);
  g.SetBold(bold);
  g.SetPenWidth(penWidth);
  g.SetPenHeight(penHeight);
}

}  // namespace quillomat
