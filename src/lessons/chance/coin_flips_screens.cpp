/*
 * Paints the coin-flip lesson's screens; paintCoinFlips picks one by gWindow: 1 the quiz, 2 the
 * scored theory, 3 the flip data, 4 the two graphs, and any other value paints nothing. The
 * painters only read state left by set-up and the run: gM as the number of right answers, gN
 * against gNum to tell whether the run is complete, and headsAfter for the running count of heads.
 * After the first block of text on a screen, each block is placed from gYpixel as the block before
 * left it, so their order fixes the layout. The quiz labels are drawn beside the choice buttons,
 * so set-up must place those first.
 */
#include "charts/chart_frame.h"
#include "charts/graphs.h"
#include "charts/text_painters.h"
#include "lessons/chance/coin_flips.h"
#include "platform/format.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Format;
using platform::Str;

// The quiz: the goal, why many flips can be anticipated, and the two questions
// left of their answer frames, with each answer's words beside its button.
void paintQuiz(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, "Your goal: anticipate the differences in the results of 100 and 1000 coin flips",
            10, width - 10, 22, kAlignCentre);
  SetMessages({"The computer will simulate flipping a fair coin 1000 times. (If you want an",
               "unfair coin or a different number of flips, use a statistical software package.)"});
  textHandler(g, 10, 10, width - 10, 55, 20, kAlignLeft);
  SetMessages({"Although we cannot reliably predict the outcome of a single coin flip,",
               "we can anticipate the overall result of many flips with confidence.  Consider",
               "the following questions, which compare the results after 100 flips with the",
               "results after 1000 flips:"});
  textHandler(g, 25, 10, width - 10, gYpixel + 20, 20, kAlignLeft);
  SetMessages({"1.  As the number of flips increases, are we more or less certain about the",
               "PERCENTAGE of flips that will be heads?"});
  // The questions stop 240 pixels short of the right edge, where set-up puts the answer frames
  // (left at width - 240, 230 wide).
  textHandler(g, 25, 10, width - 240, gYpixel + 20, 20, kAlignLeft);
  SetMessages({"2.  As the number of flips increases, are we more or less certain about the",
               "NUMBER of the flips that will be heads?"});
  textHandler(g, 25, 10, width - 240, gYpixel + 20, 20, kAlignLeft);

  // Entry i labels ChoiceButton(i): buttons 0 and 1 answer question 1, and 2 and 3 answer question
  // 2, as set-up arranges them.
  constexpr const char* kAnswers[] = {"more certain", "less certain", "more certain",
                                      "less certain"};
  for (Integer i = 0; i <= 3; ++i) {
    const platform::RadioButton& answer = MainWindow().ChoiceButton(i);
    g.DrawString(kAnswers[i], answer.Left() + 20, answer.Top() + 12);
  }
}

// The score, then the theory behind both right answers.
void paintTheory(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  // gM is the count of right answers, and the next line completes the sentence: gM = 1 reads "You
  // got 1" / "of these 2 questions right", while 2 gets the congratulation instead.
  SetMessages({gM == 2 ? String("Congratulations!  You got both") : "You got " + Str(gM),
               "of these 2 questions right.  If you look at the results of repeated experiments",
               "and compare, say, 100 and 1000 coin flips, you will notice the following:"});
  textHandler(g, 10, 10, width - 10, 25, 18, kAlignLeft);
  SetMessages({"1.  As the number of flips increases, we are MORE certain that the",
               "percentage of heads will be close to 50%.  For example, with 100 flips of a",
               "fair coin, the probability that the percentage of heads lies between 47% and",
               "53% is only 0.52; with 1000 flips, the probability that it lies between 47%",
               "and 53% is 0.95."});
  textHandler(g, 25, 10, width - 10, gYpixel + 18, 18, kAlignLeft);
  SetMessages({"2.  As the number of flips increases, we are LESS certain about the exact",
               "number of heads.  With 100 flips, the probability of getting exactly 50 heads",
               "is 0.08; with 1000 flips, the probability of getting exactly 500 heads is",
               "only 0.03.  Similarly, with 100 flips the probability that the number of heads",
               "exceeds the number of tails, or the number of tails exceeds the number of",
               "heads, by 20 or more is only 0.06; with 1000 flips this probability", "is 0.55."});
  textHandler(g, 25, 10, width - 10, gYpixel + 18, 18, kAlignLeft);
}

// Flips 1 to 100 as letters, 25 to a row, each ending at its column's right edge.
void paintFirstHundred(platform::Graphics& g, Integer width) {
  // The 25 columns are 15 pixels apart, 375 in all, centred in 400: with width 640, x0 is 120,
  // flip 1 ends at x 135 and flip 26 starts the second row at y 45.
  const Integer x0 = (width - 400) / 2;
  for (Integer k = 1; k <= 100; ++k) {
    const Integer column = (k - 1) % 25 + 1;
    const Integer row = (k - 1) / 25;
    // A flip is heads when the running count of heads rises by one from k - 1 to k.
    const bool heads = headsAfter(k) - headsAfter(k - 1) == 1;
    printText(g, heads ? "H" : "T", 0, x0 + 15 * column, 30 + 15 * row, kAlignRight);
  }
}

// Heads, tails and the percentage of heads after every 50 flips, in two blocks
// of ten rows side by side.
void paintSummaryTable(platform::Graphics& g, Integer width) {
  // Two blocks of four 60-pixel columns, 260 apart, centred in 500 pixels; the numbers below start
  // 20 pixels further left (f).
  const Integer d = (width - 500) / 2;
  constexpr const char* kHeadings[] = {"Flips", "Heads", "Tails", "%Heads"};
  for (Integer block = 0; block <= 1; ++block) {
    for (Integer h = 0; h <= 3; ++h) {
      const Integer left = d + 260 * block + 60 * h;
      printText(g, kHeadings[h], left, left + 60, 110, kAlignCentre);
    }
  }
  const Integer f = (width - 500) / 2 - 20;
  for (Integer n = 50; n <= 1000; n += 50) {
    // Flips 50 to 500 fill the left block and 550 to 1000 the right, ten rows each: n = 550 gives
    // block 1 and y = 110 + 15 × 1 = 125, while n = 500 gives block 0 and y = 260.
    const Integer block = n > 500 ? 1 : 0;
    const Integer left = f + 260 * block;
    const Integer y = 110 + 15 * ((n - 500 * block) / 50);
    const Integer heads = headsAfter(n);
    const Double percent = 100.0 * static_cast<Double>(heads) / static_cast<Double>(n);
    printText(g, Str(n), left, left + 60, y, kAlignRight);
    printText(g, Str(heads), left + 60, left + 120, y, kAlignRight);
    printText(g, Str(n - heads), left + 120, left + 180, y, kAlignRight);
    printText(g, Format(percent, "##0.00"), left + 190, left + 250, y, kAlignRight);
  }
}

// The data: the first 100 flips and the summary of all of them, once the run is complete.
void paintData(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  printText(g, "The results of your first 100 flips, each with 0.5 probability of heads:", 20,
            width, 14, kAlignLeft);
  // Until the run is complete (gN reaches gNum), only the heading shows.
  if (gN != gNum) return;
  paintFirstHundred(g, width);
  printText(g, "Here is a summary of the 1000 outcomes:", 20, width, 92, kAlignLeft);
  paintSummaryTable(g, width);
}

// The percentage of heads above, heads minus tails below, flip by flip.
void paintGraphs(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  const Integer height = MainWindow().Height();
  SetBodyText(g);
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  // The window is split at its middle: slot 1 above it, slot 2 from 10 pixels below it to 10 above
  // the bottom, each with 70-pixel side margins.
  const Integer middle = platform::Round(static_cast<Double>(height) / 2.0);
  SetChartFrame(1, 70, 15, width - 70, middle);
  // Both graphs read observations 1 to 1000, one per flip.
  drawGraph(g, 1, 1, 1000);
  SetChartFrame(2, 70, middle + 10, width - 70, height - 10);
  drawGraph(g, 2, 1, 1000);
}

}  // namespace

void paintCoinFlips(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintQuiz(g);
      break;
    case 2:
      paintTheory(g);
      break;
    case 3:
      paintData(g);
      break;
    case 4:
      paintGraphs(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
