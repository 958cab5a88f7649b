/*
 * Paints the dice lesson's screens; paintDiceRolls picks one by gWindow: 1 introduction, 2 theory,
 * 3 first sums and statistics, 4 frequency table, 5 histogram, and any other value paints nothing.
 * Everything shown is read from what diceRollResults leaves: gPopulation up to gMax, gN against
 * gNum, gMean, gSD and gSkew, the counts through diceCount, chart slot 1 and gBell. After the
 * first block of text on a screen, each block is placed from gYpixel as the block before left it,
 * so their order fixes the layout.
 */
#include "charts/chart_frame.h"
#include "charts/graphs.h"
#include "charts/histogram.h"
#include "charts/text_painters.h"
#include "lessons/chance/dice_rolls.h"
#include "platform/format.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;

// The goal, then what the simulation does and what to think about before it.
void paintIntroduction(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, "Your goal: anticipate the results when four standard dice are rolled", 10,
            width - 10, 22, kAlignCentre);
  SetMessages({"The computer will simulate rolling four 6-sided dice 10,000 times. (If you",
               "want other dice or a different number of rolls, use a statistical software "
               "package.)"});
  textHandler(g, 10, 10, width - 10, 55, 20, kAlignLeft);
  SetMessages({"For each roll, the computer will add up the numbers that appear on",
               "the four dice, giving a sum from 4 to 24.  No one can predict the sum of a",
               "single roll, but probabilities describe the chances of the possible outcomes.",
               "Before the simulation begins, think about which outcomes are likely and which",
               "are unlikely, and about why these probabilities follow a regular", "pattern."});
  textHandler(g, 25, 10, width - 10, gYpixel + 20, 20, kAlignLeft);
}

// The central limit theorem and the theoretical distribution of the sum.
void paintTheory(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  SetMessages({"The sum of the 4 numbers in each roll is the cumulation of the outcomes",
               "of four independent, identical dice.  The central limit theorem says that as",
               "the number of dice in each roll grows, the distribution of the sum comes",
               "closer and closer to the bell-shaped normal distribution.  Even with only",
               "four dice, the distribution of the sum is already remarkably", "bell-shaped."});
  textHandler(g, 10, 10, width - 10, 20, 20, kAlignLeft);
  SetMessages({"The average of the six possible numbers on a single die is 3.5; the average",
               "of the sum of four dice is 4(3.5) = 14.  The distribution of the sum peaks",
               "at 14 and drops off symmetrically on either side of it: a sum of 14 + d is",
               "exactly as likely as a sum of 14 - d.  The 10,000 simulated rolls will only",
               "approximate this theoretical distribution, since every experiment varies.",
               "Let's see if it turns out to be bell-shaped."});
  textHandler(g, 25, 10, width - 10, gYpixel + 20, 20, kAlignLeft);
}

// The first sums in rows of ten, each ending at its column's right edge.
void paintFirstSums(platform::Graphics& g, Integer width) {
  // Ten columns 35 pixels apart, centred in 370: with width 640, x0 is 135, sum 1 ends at x 170
  // and sum 11 begins the second row at y 54.
  const Integer x0 = (width - 370) / 2;
  // gMax is 0 after set-up and 100 after a run, so this draws either no rows or ten.
  for (Integer k = 1; k <= gMax; ++k) {
    const Integer column = (k - 1) % 10 + 1;
    const Integer row = (k - 1) / 10;
    printText(g, Str(gPopulation(k)), 0, x0 + 35 * column, 40 + 14 * row, kAlignRight);
  }
}

// The mean, the standard deviation and the skewness of all the sums.
void paintStatistics(platform::Graphics& g, Integer width) {
  SetMessages({"This experiment used four 6-sided dice.  Each roll could have been as low",
               "as 4 or as high as 24.  In these particular 10,000 rolls,"});
  textHandler(g, 10, 10, width - 10, 185, 20, kAlignLeft);
  const Integer x = (width - 200) / 2;
  printText(g, "The mean is " + Value(gMean, 3) + ".", x, width, 230, kAlignLeft);
  printText(g, "The standard deviation is " + Value(gSD, 3) + ".", x, width, 250, kAlignLeft);
  // With equal sums gSD is 0 and diceRollResults computes no skewness, so gSkew is not shown then.
  printText(g,
            gSD == 0.0 ? String("The skewness coeffic. isn't defined for a std. dev. of zero.")
                       : "The skewness coefficient is " + Value(gSkew, 3) + ".",
            x, width, 270, kAlignLeft);
}

void paintSums(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  printText(g, "Here are the results of your first 100 rolls:", 10, width, 22, kAlignLeft);
  // The sums show once a run has set gN; the statistics show only when it has counted all gNum
  // rolls.
  if (gN > 0) paintFirstSums(g, width);
  if (gN == gNum) paintStatistics(g, width);
}

// How often each sum occurred: 4 to 14 on the left, 15 to 24 on the right.
void paintTable(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  printText(g, "The complete results from rolling four 6-sided dice 10,000 times:", 10, width, 25,
            kAlignLeft);
  // Two pairs of columns: numbers right-aligned at c and c + 170, frequencies 70 pixels further
  // right.
  const Integer c = (width - 260) / 2;
  printText(g, "Number", c - 50, c + 30, 45, kAlignCentre);
  printText(g, "Frequency", c + 20, c + 100, 45, kAlignCentre);
  printText(g, "Number", c + 120, c + 200, 45, kAlignCentre);
  printText(g, "Frequency", c + 190, c + 270, 45, kAlignCentre);
  for (Integer s = 4; s <= 24; ++s) {
    const bool left = s <= 14;
    const Integer right = left ? c : c + 170;
    // Sums 4 to 14 take eleven rows on the left and 15 to 24 take ten on the right: 14 lands at y
    // 265, 15 at y 65.
    const Integer y = 65 + 20 * (s - (left ? 4 : 15));
    printText(g, Str(s), 0, right, y, kAlignRight);
    // diceCount turns the stored share back into a whole count by multiplying by gNum and
    // rounding.
    printText(g, Str(diceCount(s)), 0, right + 70, y, kAlignRight);
  }
}

// The bars of the relative frequencies, and the normal curve over them.
void paintHistogram(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  const Integer height = MainWindow().Height();
  SetBodyText(g);
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  SetChartFrame(1, 20, 20, width - 10, height - 36);
  // frameHistogram set gFirstObs and gLastObs to 1 and 23, one observation per bin edge.
  drawGraph(g, 1, gFirstObs, gLastObs);
  // The curve is skipped when diceRollResults cleared gBell.
  if (gBell != 1) return;
  // The curve lies over the bars' frame.
  SetChartFrame(3, gGraphLeft(1), gGraphTop(1), gGraphRight(1), gGraphBottom(1));
  drawNormal(1);
  // The curve is drawn from the first 100 points of slot 3.
  drawGraph(g, 3, 1, 100);
}

}  // namespace

void paintDiceRolls(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintIntroduction(g);
      break;
    case 2:
      paintTheory(g);
      break;
    case 3:
      paintSums(g);
      break;
    case 4:
      paintTable(g);
      break;
    case 5:
      paintHistogram(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
