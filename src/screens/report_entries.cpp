// Writing the entries of the report page.
#include "screens/report.h"
#include "screens/report_layout.h"
#include "state/state.h"

namespace quillomat {

// Every one of the 50 margins is reset to 10, not just the used ones.
void StartReportPage() {
  for (Integer i = 1; i <= kReportCapacity; ++i)
    gLeft1(i) = 10;
  gNumEF1 = 0;
}

void AddReportEntry(const String& text, Integer margin) {
  // Entries past the capacity are dropped silently.
  if (gNumEF1 >= kReportCapacity) return;
  gNumEF1 += 1;
  gMsg1(gNumEF1) = text;
  gLeft1(gNumEF1) = margin;
}

void AppendToReportEntry(const String& text) {
  // Appending before the first entry does nothing.
  if (gNumEF1 < 1 || gNumEF1 > kReportCapacity) return;
  gMsg1(gNumEF1) += text;
}

}  // namespace quillomat
