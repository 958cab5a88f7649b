/*
 * Turns report entries into display lines with a WordWrapper. A marker entry takes a line of its
 * own holding the marker word, and a text entry flows into the open paragraph. A leading carriage
 * return opens a new line and is skipped. Layout stops once kReportCapacity lines exist.
 */
#include "screens/report_layout.h"

#include "platform/fonts.h"

namespace quillomat {

namespace {
constexpr char kCarriageReturn = '\r';
}  // namespace

bool IsReportMarker(const String& entry) {
  for (const char* marker : {"LINE", "TABLE1", "TABLE2", "TABLE3", "TABLE4"})
    if (platform::SameText(entry, marker)) return true;
  return false;
}

Integer ReportRightLimit(Integer entryCount, Integer windowWidth) {
  // A scrolling page gives up 26 pixels instead of 10; a 640-pixel window gives 614 instead of
  // 630.
  return entryCount > kReportLinesWithoutScrolling ? windowWidth - 26 : windowWidth - 10;
}

std::vector<WrappedLine> LayOutReport(const std::vector<ReportEntry>& entries, Integer right,
                                      const TextMeasure& measure) {
  WordWrapper wrapper(right, kReportContinuationX, kReportCapacity, measure);
  bool paragraphOpen = false;
  for (const ReportEntry& entry : entries) {
    if (wrapper.Full()) break;
    if (IsReportMarker(entry.text)) {
      wrapper.OpenLine(entry.left, entry.text);
      // The next text entry must open a fresh line rather than continue the marker's line.
      paragraphOpen = false;
      continue;
    }
    if (!paragraphOpen) {
      wrapper.OpenLine(entry.left);
      paragraphOpen = true;
    }
    std::size_t from = 0;
    if (!entry.text.empty() && entry.text[0] == kCarriageReturn) {
      // A new paragraph: when the page or a marker has just opened a line, that
      // line stays empty.
      wrapper.OpenLine(entry.left);
      from = 1;
    }
    wrapper.AddWords(entry.text, from);
  }
  return wrapper.Lines();
}

}  // namespace quillomat
