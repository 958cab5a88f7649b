// Help texts of Mean, Median, Standard Deviation, Boxplots, Correlation,
// Selecting a Sample and Sample Means.
#include "screens/help_text.h"
#include "screens/help_texts.h"
#include "state/state.h"

namespace quillomat {

// Chooses by gType alone: 1 gives the mean, 2 the median, and 3 the variance and standard
// deviation. Any other value gives an empty text.
HelpText MeanMedianSDHelp() {
  switch (gType) {
    case 1:
      return MakeHelpText({{"The mean of a set of data is the sum of the values divided by",
                            "the number of values: the ordinary arithmetic average."}});
    // A single paragraph of 4 fragments, so no fragment carries a carriage return and all of them
    // share margin 50.
    case 2:
      return MakeHelpText({{"The median is the middle value of the data: half of the values lie",
                            "at or below it and half lie at or above it.  (When there is an",
                            "even number of observations, the median is halfway between the",
                            "two middle values.)"}});
    case 3:
      return MakeHelpText({{"The variance and the standard deviation measure how spread out the",
                            "data are about their mean.  The variance is the average squared",
                            "deviation of the values from the mean, and the standard deviation",
                            "is the square root of the variance, which puts it back in the units",
                            "of the data."}});
    default:
      return HelpText{};
  }
}

// Two paragraphs of 3 and 6 fragments fill 9 of the 12 slots. The second paragraph opens with a
// carriage return at margin 65.
HelpText BoxplotsHelp() {
  return MakeHelpText(
      {{"A box plot, also called a box-and-whiskers diagram, summarizes data by",
        "showing the median, the range of the center half of the data, and", "the extreme values."},
       {"The left end of the box is the first quartile and the right end is",
        "the third quartile, so the length of the box is the interquartile",
        "range, which contains about half of the data.  The line inside the",
        "box is the median.  The 'whiskers' reach from the ends of the box",
        "to the smallest value, the minimum, and to the largest value,", "the maximum."}});
}

// Fills all 12 slots exactly, with 2 fragments and then 10. One more line would be dropped by
// MakeHelpText.
HelpText CorrelationHelp() {
  return MakeHelpText({{"Each dot in this scatter diagram represents one paired observation",
                        "of the two variables."},
                       {"The correlation coefficient measures how closely the two variables",
                        "move together along a straight line; it always lies between -1 and 1.",
                        "A value near 1 says that above-average values of one variable tend",
                        "to go with above-average values of the other, and below-average",
                        "values with below-average values, so the dots lie close to a rising",
                        "line.  A value near -1 says that above-average values of one variable",
                        "tend to go with below-average values of the other, so the dots lie",
                        "close to a falling line.  A value near 0 says that there is no such",
                        "straight-line tendency: above- and below-average values of the two",
                        "variables go together about as often as not."}});
}

HelpText SelectingSampleHelp() {
  // The counter paragraph closes both gWindow 1 texts, which come to 7 and 5 fragments.
  const HelpParagraph counter = {
      "The number of values you have selected is shown in the upper right",
      "corner of the window.  When you have selected exactly 25, the",
      "\"Okay\" button becomes active."};
  // On gWindow 1 the sample is picked by hand with gType 1 and at random with gType 2. gWindow 1
  // with any other gType gives no text.
  if (gWindow == 1 && gType == 1)
    return MakeHelpText({{"This window shows a population of numbers.  Select a sample of 25",
                          "that you think is representative of the population by clicking the",
                          "values you want.  The mean and standard deviation of your sample",
                          "will be used to estimate those of the population."},
                         counter});
  if (gWindow == 1 && gType == 2)
    return MakeHelpText({{"The numbers have now been shuffled and hidden, so the cells you",
                          "click make up a random sample of the population."},
                         counter});
  // gWindow 2 gives the same text whatever gType holds.
  if (gWindow == 2)
    return MakeHelpText(
        {{"This window explains differences between a random sample and a",
          "hand-picked 'representative' sample of the same population."},
         {"Click \"Another\" to try again, with a different population to", "sample from."}});
  // Any other gWindow, such as 0 or 3, draws nothing.
  return HelpText{};
}

HelpText SampleMeansHelp() {
  // One text for each window from 1 to 5; any other gWindow gives an empty text.
  switch (gWindow) {
    case 1:
      // Seven fragments: the 4-line instruction and the 3-line counter paragraph.
      return MakeHelpText({{"Each of the 250 boxes holds a random sample of 20 observations from",
                            "a theoretically infinite population; the samples are numbered in",
                            "the order they were drawn.  Pick any 50 of the samples, using",
                            "whatever criteria you like, by clicking them."},
                           {"The number of samples you have selected is shown in the upper",
                            "right corner of the window.  When you have selected exactly 50,",
                            "the \"Okay\" button becomes active."}});
    case 2:
      return MakeHelpText({{"This window describes all 1000 observations in the 50 samples you",
                            "chose and asks some questions about the properties of the 50",
                            "sample means.  Answer them with the buttons, then click \"Okay\"",
                            "to see whether your answers are right."},
                           HistogramParagraph()});
    case 3:
      // The first paragraph is a single fragment, and the button paragraph starts on a new,
      // indented line.
      return MakeHelpText({{"This window answers the questions in the preceding window."},
                           {"Click \"Histogram\" to compare the histograms of the individual data",
                            "and of the sample means, or click \"Data\" to see the data in each",
                            "of your samples."}});
    case 4:
      // Two paragraphs of 2 fragments each; the second is indented at margin 65.
      return MakeHelpText({{"This table shows the 20 observations in each of your 50 samples,",
                            "together with the mean of each sample."},
                           {"Notice how little the sample means vary compared with the values",
                            "within each sample."}});
    case 5:
      // Three paragraphs of 2 + 2 + 5 fragments make 9, and the second and third each open
      // indented.
      return MakeHelpText({{"The sample means vary much less than the individual observations",
                            "do, as these two histograms show."},
                           {"A histogram describes data visually.  Here one histogram describes",
                            "the 1000 individual observations and the other the 50 sample means."},
                           HistogramParagraph()});
    default:
      return HelpText{};
  }
}

}  // namespace quillomat
