/*
 * Puts a Graphics into black, non-bold text at size 12 in gFont.
 */
#include "screens/report_style.h"

#include "app/state.h"

namespace quillomat {

void SetReportStyle(platform::Graphics& g) {
  g.SetForeColor(platform::RGB(0, 0, 0));
  g.SetTextSize(12);
  g.SetTextFont(gFont);
  g.SetBold(false);
}

}  // namespace quillomat
