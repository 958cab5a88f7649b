// Laying out the report page (showResults) and setting up its controls.
#include "screens/report.h"

#include <algorithm>

#include "charts/text_painters.h"
#include "platform/math.h"
#include "screens/report_layout.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

constexpr Integer kScrollBarHeight = 260;

// The page as the last layout found it and as it left it. A lesson that shows
// its page again (after looking at another view) calls showResults on lines it
// has already laid out; those are recognised and laid out again from the
// entries, which gives the same lines.
struct LaidOutPage {
  std::vector<ReportEntry> entries;
  std::vector<WrappedLine> lines;
};

LaidOutPage& LastLayout() {
  static LaidOutPage page;
  return page;
}

Integer PageCount() {
  return std::clamp<Integer>(gNumEF1, 0, kReportCapacity);
}

bool PageHoldsLines(const std::vector<WrappedLine>& lines) {
  if (gNumEF1 != static_cast<Integer>(lines.size())) return false;
  for (Integer i = 1; i <= gNumEF1; ++i) {
    const WrappedLine& line = lines[static_cast<std::size_t>(i - 1)];
    if (gMsg1(i) != line.text || gLeft1(i) != line.x) return false;
  }
  return true;
}

std::vector<ReportEntry> PageEntries() {
  std::vector<ReportEntry> entries;
  for (Integer i = 1; i <= PageCount(); ++i)
    entries.push_back(ReportEntry{gMsg1(i), gLeft1(i)});
  return entries;
}

void WriteLines(const std::vector<WrappedLine>& lines) {
  Integer i = 0;
  for (const WrappedLine& line : lines) {
    ++i;
    gMsg1(i) = line.text;
    gLeft1(i) = line.x;
  }
  gNumEF1 = i;
}

void SetUpScrollBar() {
  platform::ScrollBar& bar = MainWindow().ResultsScrollBar();
  if (gNumEF1 <= kReportLinesWithoutScrolling) {
    bar.SetVisible(false);
    return;
  }
  bar.SetMaximum(gNumEF1 - (kReportLinesScrolled - 1));
  bar.SetValue(bar.Minimum());  // the page opens at its first line
  bar.SetHeight(kScrollBarHeight);
  bar.SetVisible(true);
}

void SetUpStepButtons() {
  LessonWindow& window = MainWindow();
  switch (gResult) {
    case kTankFightScreen:
      window.PlayButton().SetCaption("Another");
      break;
    case kESPScreen:
      window.PlayButton().SetCaption("Data");
      break;
    case kBalloonsScreen:
      window.HistogramButton().SetVisible(true);
      break;
    default:
      window.PlayButton().SetCaption("Another");
      window.HistogramButton().SetVisible(false);
      break;
  }
}

}  // namespace

void showResults() {
  LaidOutPage& last = LastLayout();
  if (!PageHoldsLines(last.lines)) last.entries = PageEntries();

  platform::Graphics& surface = MainWindow().Surface();
  SetBodyText(surface);
  const TextMeasure measure = [&surface](const String& text) {
    return platform::Truncate(surface.StringWidth(text));
  };
  const Integer right =
      ReportRightLimit(static_cast<Integer>(last.entries.size()), MainWindow().Width());
  last.lines = LayOutReport(last.entries, right, measure);

  WriteLines(last.lines);
  SetUpScrollBar();
  SetUpStepButtons();
}

}  // namespace quillomat
