/*
 * Paints the Evasive Balloons screens that gWindow selects. These are the introduction with a
 * preview of sky and one balloon, the game's sky with the balloon in play, a table of the twenty
 * balloons' size, speed and time, the results page, and two charts. Each painter draws its whole
 * screen from the lesson's shared state: gXpixel for the preview panel, gLeft, gTop, gM and gMoves
 * for the balloon, and gPopulation for the table.
 */
#include "charts/chart_frame.h"
#include "charts/graphs.h"
#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/reaction/evasive_balloons.h"
#include "platform/format.h"
#include "platform/math.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Str;

// The balloon of the introduction's preview.
constexpr Integer kPreviewTop = 120;
// The panel is 331 wide, the same width the set-up subtracts when it computes gXpixel, so a panel
// drawn from gXpixel is centred.
constexpr Integer kPreviewWidth = 331;
constexpr Integer kPreviewHeight = 146;
constexpr Integer kPreviewBalloon = 31;
// The number on a balloon shows while its diameter is above this.
constexpr Integer kSmallestNumbered = 15;

void paintIntroduction(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, "Your goal: Use the mouse to pop balloons as quickly as you can", 10, width - 10, 22,
            kAlignCentre);
  SetMessages({"After you click Play to begin, a new window will open with blue sky and",
               "a sequence of 20 red balloons.  To pop a ballon, use the mouse to put the",
               "cursor over the balloon and then click the mouse."});
  textHandler(g, 10, 10, width - 10, 52, 20, kAlignLeft);
  g.SetForeColor(kSkyBlue);
  g.FillRect(gXpixel, kPreviewTop, kPreviewWidth, kPreviewHeight);
  g.SetForeColor(kBalloonRed);
  // The 31-pixel balloon sits 210 pixels into the panel at y 170, inside the panel's vertical band
  // from 120 to 266.
  g.FillOval(gXpixel + 210, 170, kPreviewBalloon, kPreviewBalloon);
}

// The sky and the balloon in play, with its number while it is large enough.
void paintGame(platform::Graphics& g) {
  LessonWindow& window = MainWindow();
  g.SetForeColor(kSkyBlue);
  g.FillRect(0, 0, window.Width(), window.Height());
  g.SetForeColor(kBalloonRed);
  // gLeft and gTop are the top-left corner of the balloon's bounding square, and gM is its
  // diameter.
  g.FillOval(gLeft, gTop, gM, gM);
  if (gM <= kSmallestNumbered) return;
  SetBodyText(g);
  // The count is centred across the balloon, with its baseline 6 pixels below the middle. For
  // example, gTop 100 and gM 30 give a baseline of 100 + Round(42 / 2) = 121.
  printText(g, Str(gMoves), gLeft, gLeft + gM,
            gTop + platform::Round(static_cast<Double>(gM + 12) / 2.0), kAlignCentre);
}

// A size, speed or time of the table: hundredths as units with two decimals.
String tableValue(Integer hundredths) {
  // For example, 1525 hundredths print as 15.25.
  return platform::Format(static_cast<Double>(hundredths) / 100.0, "-###,###,###,###,##0.00");
}

// The twenty balloons in two blocks of ten rows: size, speed and time.
void paintDataTable(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  SetMessages({"Here are data on the 20 balloons: the balloon's size (in square inches), the",
               "balloon's speed (inches per second), and the time (in seconds) it took you to",
               "pop the ball.  How could we use these data to determine if the balloon's",
               "size and speed had statistically persuasive effects on your popping time?"});
  textHandler(g, 10, 10, width - 10, 22, 20, kAlignLeft);

  // r centres a table 471 pixels wide, and the second block is shifted 215 pixels right of the
  // first.
  const Integer r = platform::Round(static_cast<Double>(width - 471) / 2.0);
  for (Integer block = 0; block <= 1; ++block) {
    const Integer right = r + 215 * block;  // the block's columns end at +60, +120, +180
    printText(g, "Size", 0, right + 60, 105, kAlignRight);
    printText(g, "Speed", 0, right + 120, 105, kAlignRight);
    printText(g, "Time", 0, right + 180, 105, kAlignRight);
    for (Integer row = 1; row <= 10; ++row) {
      // i runs 1..10 in the left block and 11..20 in the right block, one row per balloon.
      const Integer i = 10 * block + row;
      const Integer y = 105 + 16 * row;
      // Size is read from gPopulation(20 + i), speed from gPopulation(i) and time from
      // gPopulation(40 + i), each as hundredths.
      printText(g, tableValue(gPopulation(20 + i)), 0, right + 60, y, kAlignRight);
      printText(g, tableValue(gPopulation(i)), 0, right + 120, y, kAlignRight);
      printText(g, tableValue(gPopulation(40 + i)), 0, right + 180, y, kAlignRight);
    }
  }
}

// Popping time against size above, against speed below.
void paintCharts(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  const Integer height = MainWindow().Height();
  // Chart 1 ends 25 pixels above the middle and chart 2 starts 15 pixels above it, leaving a
  // 10-pixel gap. For example, height 500 gives chart 1 from 0 to 225 and chart 2 from 235 to 460.
  SetChartFrame(1, 10, 0, width - 1, platform::Round(static_cast<Double>(height) / 2.0 - 25.0));
  SetChartFrame(2, 10, platform::Round(static_cast<Double>(height) / 2.0 - 15.0), width - 1,
                height - 40);
  drawGraph(g, 1, 1, 20);
  drawGraph(g, 2, 1, 20);
}

}  // namespace

void paintBalloons(platform::Graphics& g) {
  SetBodyText(g);
  switch (gWindow) {
    case 1:
      paintIntroduction(g);
      break;
    case 2:
      paintGame(g);
      break;
    case 3:
      paintDataTable(g);
      break;
    case 4:
      paintResults(g);
      break;
    case 5:
      paintCharts(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
