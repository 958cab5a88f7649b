/*
 * Paints the About screen and opens the download page when its link is clicked. paintAbout draws
 * each line at a fixed baseline, then measures the centred address and leaves its left and right
 * ends and its baseline in the window's gURLleft, gURLright and gURLbottom. aboutClick tests
 * clicks against those fields, so the hit box follows the last paint.
 */
#include "screens/about_screen.h"

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "platform/math.h"
#include "platform/system.h"
#include "screens/help_about.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Baseline shared by the drawn address and the link's hit box; paintAbout copies it into
// gURLbottom.
constexpr Integer kLinkBaseline = 110;

const char* const kVersionLine = "Version 1.0    Copyright \xC2\xA9 2026 The Quillomat Developers";
const char* const kContactLines[] = {"The Quillomat Developers", "Quillomat Project",
                                     "Anytown, ST 00000",
                                     "quillomat@example.org    (555) 555-0142"};

}  // namespace

void paintAbout(platform::Graphics& g) {
  LessonWindow& window = MainWindow();
  const Integer width = window.Width();
  g.SetBold(false);

  g.SetForeColor(kBlue);
  g.SetTextFont("Times");
  g.SetTextSize(36);
  printText(g, "Quillomat", 10, width - 10, 40, kAlignCentre);

  g.SetForeColor(kBlack);
  g.SetTextFont(gFont);
  g.SetTextSize(12);
  printText(g, kVersionLine, 10, width - 10, 70, kAlignCentre);
  printText(g, "The most recent version can be downloaded from", 20, 0, 90, kAlignLeft);
  printText(g, kDownloadAddress, 10, width - 10, kLinkBaseline, kAlignCentre);
  printText(g, "Please send suggestions and questions to", 20, 0, 130, kAlignLeft);
  // The four contact lines, 20 pixels apart, land on baselines 150, 170, 190 and 210, which leaves
  // the paragraph to start at 230.
  Integer y = 150;
  for (const char* line : kContactLines) {
    printText(g, line, 10, width - 10, y, kAlignCentre);
    y += 20;
  }

  // Drawn without the lessons' text buffer, which the screen behind About still needs.
  DrawParagraph(g,
                {"This software may be used for private purposes only.  Commercial use",
                 "of any kind requires the written consent of the authors.  The software",
                 "is provided as it is, without warranty of any kind."},
                20, 20, width - 20, 230, 20, kAlignLeft);

  // The link's underline, exactly under the centred address.
  const Integer linkWidth = platform::Truncate(g.StringWidth(kDownloadAddress));
  // Centres the measured width in the window: a 500-pixel window and a 200-pixel address give
  // gURLleft 150 and gURLright 350.
  window.gURLleft = platform::Round(static_cast<Double>(width - linkWidth) / 2.0);
  window.gURLright = window.gURLleft + linkWidth;
  window.gURLbottom = kLinkBaseline;
  g.DrawLine(window.gURLleft, window.gURLbottom + 3, window.gURLright, window.gURLbottom + 3);
}

void aboutClick(Integer x, Integer y) {
  LessonWindow& window = MainWindow();
  const bool inWindow = x >= 0 && x < window.Width() && y >= 0 && y < window.Height();
  // The hit box runs from 12 pixels above the baseline down to the underline 3 below it, and stops
  // 5 pixels short of the link's right end.
  const bool onLink = window.gURLleft < x && x < window.gURLright - 5 &&
                      window.gURLbottom - 12 < y && y < window.gURLbottom + 3;
  if (inWindow && onLink) platform::OpenURL(kDownloadAddress);
}

}  // namespace quillomat
