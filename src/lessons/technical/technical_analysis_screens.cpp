/*
 * Paints whichever Technical Analysis screen gWindow names. Screen 1 shows an example explanation
 * and chart slot 1, screen 2 shows a round's two charts and the reason labels with a blue frame
 * around the chosen chart, and screen 3 shows the results report. The example explanations share a
 * first line and differ only in their last three fragments, which gType picks. Every value painted
 * here is set elsewhere: chart data by technicalButton and techData, chart places by OpenTechnical
 * and placeRoundCharts, and gChoice by a click.
 */
#include "charts/graphs.h"
#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/technical/technical_analysis.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// The last three fragments of each example's explanation, by gType.
constexpr const char* kExplanations[kExampleCount][3] = {
    {"movements.  For example, this vertical-line chart suggests that this stock's",
     "price is trending upward within a definite channel. (Each vertical line spans",
     "that day's high and low prices; the horizontal slash shows the closing price.)"},
    {"movements.  This chart shows a bullish trend with each peak in the stock's",
     "price higher than the previous peak, and each valley higher than the",
     "previous valley; a break in this pattern would be bearish."},
    {"movements.  This chart shows a bearish trend with each peak in the stock's",
     "price lower than the previous peak, and each valley lower than the",
     "previous valley; a break in this pattern would be bullish."},
    {"movements.  This chart shows a support level at 50, perhaps because",
     "investors have become accustomed to thinking that the price won't fall",
     "below 50.  A piercing of this support level would be bearish."},
    {"movements.  This chart shows a resistance level at 50, perhaps because",
     "investors have become accustomed to thinking that the price won't rise",
     "above 50.  A piercing of this resistance level would be bullish."},
};

// Chart slot 1 holds the example prices that technicalButton wrote for gType before the repaint.
void paintExamples(platform::Graphics& g, Integer width) {
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, "Your goal: use technical analysis to select profitable stock investments", 10,
            width - 10, 22, kAlignCentre);
  // gType comes from the lesson's own buttons; any other value shows no explanation.
  if (gType >= 0 && gType < kExampleCount) {
    // With gType 3, for example, row 3 gives the support-level text.
    const auto& fragments = kExplanations[gType];
    SetMessages({"Technical analysts look for stock price patterns that foretell future price",
                 fragments[0], fragments[1], fragments[2]});
    textHandler(g, 10, 10, width - 10, 47, 16, kAlignLeft);
  }
  printText(g, "Click a button to see other examples or to begin your 5 selections.", 25,
            width - 10, gYpixel + 16, kAlignLeft);
  // Days gFirstObs to gLastObs, which OpenTechnical sets to 1 and 100, so the whole history is
  // drawn.
  drawGraph(g, 1, gFirstObs, gLastObs);
}

void paintRound(platform::Graphics& g, Integer width) {
  SetBodyText(g);
  SetMessages({"The prices have been adjusted so", "that the price is 50 on the 100th day.",
               "Click the chart of the stock you think", "did better over the next 30 days,",
               "and also click the button that best", "describes the reason for your choice."});
  // The text starts 245 pixels right of gXpixel, clear of the charts placed there. Each reason
  // label drawn below sits 20 pixels right of its radio button and 12 below the button's top; row
  // 2, for example, is at y 192 beside the button whose top is 180.
  textHandler(g, gXpixel + 245, gXpixel + 245, width - 10, 22, 20, kAlignLeft);
  // Each reason beside its radio button.
  for (Integer row = 0; row < kReasonCount; ++row)
    g.DrawString(kReasons[row], gXpixel + 285, 142 + 25 * row);

  // Slots 1 and 2 hold the upper and lower round charts that techData filled.
  drawGraph(g, 1, gFirstObs, gLastObs);
  drawGraph(g, 2, gFirstObs, gLastObs);

  // The chosen chart is framed in blue.
  g.SetForeColor(kBlue);
  // The frame offsets and sizes are fixed numbers matched to the chart positions in
  // placeRoundCharts, so a change to either must be made to both.
  if (gChoice == 1) g.DrawRect(gXpixel - 11, 7, 246, 150);
  if (gChoice == 2) g.DrawRect(gXpixel - 11, 155, 246, 149);
}

}  // namespace

void paintTechnical(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  switch (gWindow) {
    case 1:
      paintExamples(g, width);
      break;
    case 2:
      paintRound(g, width);
      break;
    case 3:
      paintResults(g);
      break;
    // A gWindow outside 1 to 3 paints nothing.
    default:
      break;
  }
}

}  // namespace quillomat
