/*
 * Paints the four Stroop screens that gWindow selects. The introduction and each trial show the
 * string gName under the shared trial header: the introduction always in red, a trial in the ink
 * that colourOfCode gives for gM. The times screen lists the sixty reaction times in six columns.
 * The test screen runs stroopAnova on every paint, then shows its summary table and the F-test
 * sentence.
 */
#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/reaction/colour_trials.h"
#include "lessons/reaction/stroop_effect.h"
#include "platform/format.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Format;
using platform::Str;

const String kGoal = "Your goal: quickly click the button that matches the color of the letters";
const String kStatisticPicture = "###,###,###,###,##0.00";
const String kPlusMinus = "\u00B1";
constexpr Integer kWordBand = 111;
constexpr Integer kWordBaseline = 116;

void paintIntro(platform::Graphics& g) {
  paintTrialHeader(g, kGoal, "Red");
  // The preview stands one pixel left of where the trial words stand.
  const Integer x1 = (MainWindow().Width() - kWordBand) / 2;
  paintStimulusWord(g, gName, kRed, x1, x1 + kWordBand, kWordBaseline);
}

void paintTrial(platform::Graphics& g) {
  paintTrialHeader(g, kGoal, "Red");
  // Here the half is rounded, while the introduction's integer division truncates it.
  const Integer x1 = platform::Round(static_cast<Double>(MainWindow().Width() - kWordBand) / 2.0);
  paintStimulusWord(g, gName, colourOfCode(gM), x1, x1 + kWordBand, kWordBaseline);
}

// The 60 times by stimulus, two columns under each category.
void paintTimes(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  SetMessages({"The Stroop effect demonstrates that highly practiced mental processes (like",
               "reading) interfere with other processes (like naming a color)."});
  textHandler(g, 10, 10, width - 10, 18, 16, kAlignLeft);
  SetMessages({"Your reaction times (in seconds) are in 3 categories: Neutral (OOOOO),",
               "Related (a word related to another color: GRASS written in yellow), and Color",
               "(a word naming another color: BLACK written in yellow).  How can you decide",
               "if the differences among these categories are statistically persuasive?"});
  textHandler(g, 25, 10, width - 10, gYpixel + 16, 16, kAlignLeft);

  // f centres a table 333 pixels wide. The three headings are centred over spans 170 wide, placed
  // 130 apart.
  const Integer f = (width - 333) / 2;
  printText(g, "Neutral", f - 70, f + 100, 117, kAlignCentre);
  printText(g, "Related", f + 60, f + 230, 117, kAlignCentre);
  printText(g, "Color", f + 190, f + 360, 117, kAlignCentre);
  // Each category gets two right-aligned columns 50 apart, and column (k - 1) / 10 takes stimuli
  // in runs of ten. For example, k 27 falls in column 2, right edge f + 130, on the seventh row at
  // y 222.
  const Integer columnRight[] = {f, f + 50, f + 130, f + 180, f + 260, f + 310};
  for (Integer k = 1; k <= 60; ++k) {
    const Integer row = (k - 1) % 10;
    printText(g, Format(gDPVar(k), "-###,###,###,###,##0.00"), 0, columnRight[(k - 1) / 10],
              132 + 15 * row, kAlignRight);
  }
}

void paintSummaryTable(platform::Graphics& g, const StroopAnova& anova) {
  // c centres a 450-wide table. The interval text ends at c + 450, while its heading spans c + 350
  // to c + 480.
  const Integer c = (MainWindow().Width() - 450) / 2;
  paintColumnHeading(g, "Sample", "Size", c + 80, c + 140, 112, 128);
  paintColumnHeading(g, "Sample", "Mean", c + 160, c + 220, 112, 128);
  paintColumnHeading(g, "Standard", "Deviation", c + 260, c + 320, 112, 128);
  paintColumnHeading(g, "95%", "Confidence Interval", c + 350, c + 480, 112, 128);
  const char* labels[] = {"Neutral", "Related", "Color"};
  // All three rows share one half-width because the intervals use the pooled within-groups
  // variance.
  const String half = Format(anova.halfWidth, kStatisticPicture);
  for (Integer row = 0; row < 3; ++row) {
    const SampleSummary& group = anova.groups[row];
    const Integer baseline = 144 + 16 * row;
    const String mean = Format(group.mean, kStatisticPicture);
    printText(g, labels[row], c, c, baseline, kAlignLeft);
    // Every category holds 20 times, so the size is printed as a constant.
    printText(g, Format(20, "###"), 0, c + 120, baseline, kAlignRight);
    printText(g, mean, 0, c + 210, baseline, kAlignRight);
    printText(g, Format(group.sd(), kStatisticPicture), 0, c + 310, baseline, kAlignRight);
    // Printed as the mean, a plus-minus sign and the half-width, for example 0.85 ± 0.07.
    printText(g, mean + " " + kPlusMinus + " " + half, 0, c + 450, baseline, kAlignRight);
  }
}

void paintFTest(platform::Graphics& g, const StroopAnova& anova) {
  // within is zero only when all three groups have zero variance. stroopAnova then leaves F at 0,
  // so this sentence replaces the test.
  if (anova.within <= 0.0) {
    printText(g, "Because each of the sample variances is zero, the F value is infinite.", 10, 10,
              206, kAlignLeft);
    return;
  }
  const String Ft = Format(anova.F, kStatisticPicture);
  const String Pt = formatProb(anova.prob, 3);
  const String first =
      "The F value is " + Ft + ".  With 2 and " + Str(gK) + " degrees of freedom, the probability";
  // Only a probability strictly between 0.05 and 0.25 adds the note about a larger sample. A
  // probability of exactly 0.05 or 0.25 gets the plain sentence.
  if (anova.prob > 0.05 && anova.prob < 0.25) {
    SetMessages(
        {first,
         "of an F value greater than " + Ft + " is " + Pt + ".  These results are suggestive",
         "and might be made persuasive by a larger sample."});
  } else {
    SetMessages({first, "of an F value greater than " + Ft + " is " + Pt + "."});
  }
  textHandler(g, 10, 10, MainWindow().Width() - 10, 206, 20, kAlignLeft);
}

void paintTest(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  // The analysis is recomputed on each paint and sets gK, which the F sentence prints as the
  // second degrees of freedom.
  const StroopAnova anova = stroopAnova();
  SetBodyText(g);
  SetMessages({"We can use an ANOVA test to determine if the observed differences in",
               "reaction times among these categories are statistically persuasive."});
  textHandler(g, 10, 10, width - 10, 22, 20, kAlignLeft);
  SetMessages({"Here are the sample means and standard deviations, and 95% confidence",
               "intervals for the population means:"});
  textHandler(g, 25, 10, width - 10, gYpixel + 20, 20, kAlignLeft);
  paintSummaryTable(g, anova);
  paintFTest(g, anova);
}

}  // namespace

// A gWindow outside 1..4 paints nothing.
void paintStroop(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintIntro(g);
      break;
    case 2:
      paintTrial(g);
      break;
    case 3:
      paintTimes(g);
      break;
    case 4:
      paintTest(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
