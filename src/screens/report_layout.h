// The report page's layout: a lesson's entries (text fragments and the markers
// "LINE" and "TABLE1".."TABLE4") turned into display lines that fit the window.
#pragma once

#include <vector>

#include "screens/word_wrap.h"

namespace quillomat {

// The page holds at most this many entries and this many display lines.
inline constexpr Integer kReportCapacity = 50;
// A page of more lines than this scrolls, twelve lines at a time.
inline constexpr Integer kReportLinesWithoutScrolling = 13;
inline constexpr Integer kReportLinesScrolled = 12;
// Lines after the first of a paragraph start here.
inline constexpr Integer kReportContinuationX = 10;

struct ReportEntry {
  String text;
  Integer left = kReportContinuationX;
  friend bool operator==(const ReportEntry&, const ReportEntry&) = default;
};

// True for "LINE" and "TABLE1".."TABLE4", whatever their letter case.
bool IsReportMarker(const String& entry);

// The right limit of the wrapped text: a page of more than 13 entries leaves
// room for the scroll bar.
Integer ReportRightLimit(Integer entryCount, Integer windowWidth);

// Lays the entries out into at most 50 display lines. A text line holds its words,
// each followed by one space; a marker line holds the marker word.
std::vector<WrappedLine> LayOutReport(const std::vector<ReportEntry>& entries, Integer right,
                                      const TextMeasure& measure);

}  // namespace quillomat
