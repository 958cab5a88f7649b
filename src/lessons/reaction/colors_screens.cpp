/*
 * Paints the four screens of the colours lesson, chosen by gWindow: the goal with a blue sample
 * patch, each trial's patch or black word, the forty times in four columns, and the test page. The
 * test page recomputes colorsTest on every paint. It lays out a table of size, mean and standard
 * deviation for both samples, then the paragraph from colorsTestParagraph and a remark chosen by
 * the pooled probability. Positions are pixel offsets centred on the window width.
 */
#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/reaction/colors.h"
#include "lessons/reaction/colour_trials.h"
#include "platform/format.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

using platform::Format;

const String kGoal = "Your goal: quickly click the button that matches the color or word";
const String kStatisticPicture = "###,###,###,###,##0.00";

// Left edge of the patch; a name is centred from 20 pixels left of it to 80 right.
Integer patchLeft() {
  return (MainWindow().Width() - 61) / 2;
}

void paintIntro(platform::Graphics& g) {
  paintTrialHeader(g, kGoal, "Blue");
  g.SetForeColor(kBlue);
  g.FillRect(patchLeft(), 100, 61, 18);
}

void paintTrial(platform::Graphics& g) {
  paintTrialHeader(g, kGoal, "Blue");
  const Integer x0 = patchLeft();
  // An empty gName marks a patch trial, filled in the colour coded by gM; otherwise the word is
  // drawn in black.
  if (gName.empty()) {
    g.SetForeColor(colourOfCode(gM));
    g.FillRect(x0, 100, 60, 18);
  } else {
    paintStimulusWord(g, gName, kBlack, x0 - 20, x0 + 80, 117);
  }
}

// The 40 times by stimulus: patches in the two left columns, names in the two right.
void paintTimes(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  printText(g, "Which are you able to process faster: a color or the name of a color?", 10, width,
            25, kAlignLeft);
  SetMessages({"Here are your reaction times (in seconds) when you were shown the",
               "color and the name of the color.  How can you decide if there is a",
               "statistically persuasive difference in the response times?"});
  textHandler(g, 25, 10, width - 10, 43, 18, kAlignLeft);

  // d centres the four columns in 310 pixels; each column is right-aligned at its entry in
  // columnRight.
  const Integer d = (width - 310) / 2;
  printText(g, "Color", 0, d + 40, 104, kAlignRight);
  printText(g, "Name", 0, d + 245, 104, kAlignRight);
  const Integer columnRight[] = {d, d + 80, d + 200, d + 280};
  // Stimulus k goes to column (k - 1) / 10 and row (k - 1) % 10: k = 23 lands in column 2, the
  // first name column, at row 2 counting from 0.
  for (Integer k = 1; k <= 40; ++k) {
    const Integer row = (k - 1) % 10;
    printText(g, Format(gDPVar(k), "-##############0.00"), 0, columnRight[(k - 1) / 10],
              122 + 16 * row, kAlignRight);
  }
}

void paintSummaryTable(platform::Graphics& g, const ColorsTest& test) {
  const Integer a = (MainWindow().Width() - 390) / 2;
  printText(g, "Color", a, a, 113, kAlignLeft);
  printText(g, "Name", a, a, 129, kAlignLeft);
  paintColumnHeading(g, "Sample", "Size", a + 80, a + 140, 81, 97);
  paintColumnHeading(g, "Sample", "Mean", a + 165, a + 225, 81, 97);
  paintColumnHeading(g, "Standard", "Deviation", a + 260, a + 320, 81, 97);
  const SampleSummary* samples[] = {&test.patches, &test.names};
  for (Integer row = 0; row < 2; ++row) {
    const Integer baseline = 113 + 16 * row;
    // Each sample always holds twenty times, so the size is printed as a constant.
    printText(g, Format(20, "###"), 0, a + 120, baseline, kAlignRight);
    printText(g, Format(samples[row]->mean, kStatisticPicture), 0, a + 215, baseline, kAlignRight);
    printText(g, Format(samples[row]->sd(), kStatisticPicture), 0, a + 310, baseline, kAlignRight);
  }
}

// The closing remark follows the pooled test alone.
void paintRemark(platform::Graphics& g, Double pooledP) {
  // Below 0.05 nothing is added. From 0.05 up to 0.25, for example 0.1, a larger sample is
  // suggested; at 0.25 and above the difference is called not persuasive.
  if (pooledP < 0.05) return;
  const Integer baseline = gYpixel + 20;
  if (pooledP < 0.25) {
    printText(g, "This difference might be made more persuasive by a larger sample.", 25, 25,
              baseline, kAlignLeft);
    return;
  }
  SetMessages({"The differences in reaction times were not statistically persuasive; try",
               "the Stroop effect to look at processing colors and words simultaneously."});
  textHandler(g, 25, 10, MainWindow().Width() - 10, baseline, 20, kAlignLeft);
}

void paintTest(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  const ColorsTest test = colorsTest();
  SetBodyText(g);
  SetMessages({"We can use a difference-in-means test to determine if the observed",
               "difference between the mean reaction times is statistically persuasive."});
  textHandler(g, 10, 10, width - 10, 22, 20, kAlignLeft);
  printText(g, "Here are the sample means and standard deviations:", 25, 25, 62, kAlignLeft);
  paintSummaryTable(g, test);

  const auto paragraph = colorsTestParagraph(test);
  SetMessages({paragraph[0], paragraph[1], paragraph[2], paragraph[3], paragraph[4]});
  // The paragraph starts at 147, below the table's second row at 129.
  textHandler(g, 10, 10, width - 10, 147, 20, kAlignLeft);
  paintRemark(g, test.pooledP);
}

}  // namespace

void paintColors(platform::Graphics& g) {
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
