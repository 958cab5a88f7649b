/*
 * Builds the report of Selecting a Sample, entry by entry after StartReportPage. It opens with
 * fixed paragraphs on random sampling, including the ranges a random sample's mean falls in with
 * 50% and 95% probability. Then come a table of both samples against the population, a verdict on
 * which mean came closer, and a sentence on the standard deviations. Each later paragraph opens
 * with an entry that starts with "\r" and is added with 25. The TABLE1 to TABLE4 entries follow
 * setTable, which fills the four columns they name.
 */
#include <cmath>

#include "lessons/sampling/selecting_sample.h"
#include "screens/report.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

// Why a random sample beats a hand-picked one, in three paragraphs; the third
// one's numbers are filled in between kRangesOpening and kRangesClosing.
constexpr const char* kWhyRandom[] = {
    "This exercise illustrates some advantages of random sampling.  When you",
    "picked your sample by hand, you had the unrealistic advantage of seeing the",
    "entire population, in numerical order.  In reality the population is not",
    "seen; that is why we sample it.  So a hand-picked 'representative' sample",
    "rests on what the person picking it believes the population to be, and it",
    "represents those beliefs more than it represents the unseen population",
    "itself.",
};
constexpr const char* kUnbiased[] = {
    "\rEven when you see the entire population, you must exercise care to keep",
    "your sample free of bias.  One virtue of random sampling is that the sample",
    "mean is equally likely to lie above or below the population mean, and the",
    "sample variance is an unbiased estimator of the population variance.",
};
constexpr const char* kRangesOpening[] = {
    "\rWe can use probabilities with random samples. For example, the mean of",
    "a random sample from the population used here has a 50% chance of being",
};
constexpr const char* kRangesClosing[] = {
    "Furthermore, we can use a random sample's mean and standard deviation to",
    "construct a 95% confidence interval, an interval with a 0.95 probability",
    "of encompassing the population mean.  No similar inferences can be drawn",
    "from hand-picked samples.",
};

// A sentence of the report in its two fragments.
struct Sentence {
  const char* first;
  const char* second;
};

// The mean verdict: 1 the hand-picked mean was closer, 2 both were equally
// close, 3 the random one was closer, 4 the hand-picked one was very far.
Integer meanVerdict(Double standardError) {
  // Distances are absolute, so a mean 2 above and one 2 below the population mean count as equally
  // close.
  const Double userDistance = std::abs(gUserMean - gPopMean);
  const Double randomDistance = std::abs(gRndMean - gPopMean);
  // Thresholds: the random mean farther gives 1, a tie gives 2, and otherwise the hand-picked mean
  // lost by less than one standard error (3) or by at least one (4). With a standard error of 2.0,
  // random 1.0 and hand-picked 2.5 differ by 1.5, giving 3.
  if (randomDistance > userDistance) return 1;
  if (randomDistance == userDistance) return 2;
  if (userDistance - randomDistance < standardError) return 3;
  return 4;
}

// The sentence on the standard deviations that follows the mean verdict, or
// none (a null first fragment).
Sentence sdSentence(Integer verdict) {
  // The standard deviations are compared the same way; only the wording depends on the mean
  // verdict.
  const Double userDistance = std::abs(gUserSD - gPopSD);
  const Double randomDistance = std::abs(gRndSD - gPopSD);
  if (randomDistance > userDistance) {
    if (verdict == 1)
      return {"Your handpicked sample's standard deviation was also closer to the",
              "population standard deviation."};
    return {"However, your handpicked sample's standard deviation was closer to",
            "the population standard deviation."};
  }
  if (randomDistance == userDistance)
    return {"The standard deviations of the random sample and your handpicked",
            "sample were equally close to the population standard deviation."};
  // When the means tied and the random SD is closer, no sentence is added.
  if (verdict == 2) return {nullptr, nullptr};
  // The random SD counts as much closer only when it beats the hand-picked one by a tenth of the
  // population SD or more. With gPopSD 15 the margin is 1.5, so misses of 4 and 3 (a difference of
  // 1) read as just closer.
  if (userDistance - randomDistance < 0.1 * gPopSD) {
    if (verdict == 1)
      return {"However, the random sample's standard deviation was closer to the",
              "population standard deviation."};
    return {"In addition, the random sample's standard deviation was closer to the",
            "population standard deviation."};
  }
  if (verdict == 1)
    return {"However, the random sample's standard deviation was much closer to",
            "the population standard deviation."};
  return {"Also, the random sample's standard deviation was much closer to the",
          "population standard deviation."};
}

// Row 1 of each column is its heading, and rows 2 and 3 hold the mean and the SD to one decimal.
// The first column's empty heading sits above the row labels.
void setTable() {
  gTable1(1) = "";
  gTable1(2) = "Mean";
  gTable1(3) = "Standard Deviation";
  gTable2(1) = "Population";
  gTable2(2) = Value(gPopMean, 1);
  gTable2(3) = Value(gPopSD, 1);
  gTable3(1) = "Your sample";
  gTable3(2) = Value(gUserMean, 1);
  gTable3(3) = Value(gUserSD, 1);
  gTable4(1) = "Random sample";
  gTable4(2) = Value(gRndMean, 1);
  gTable4(3) = Value(gRndSD, 1);
}

}  // namespace

MeanRanges ch4MeanRanges(Double mean, Double sd, Integer populationSize, Integer sampleSize) {
  // The standard error of the mean, narrowed by the finite-population factor
  // since the sample is drawn without replacement.
  const Double standardError = sd / std::sqrt(static_cast<Double>(sampleSize));
  const Double finite = std::sqrt(static_cast<Double>(populationSize - sampleSize) /
                                  static_cast<Double>(populationSize - 1));
  // 0.675 and 1.96 are the standard normal points that leave 25% and 2.5% in each tail.
  const Double h50 = 0.675 * standardError * finite;
  const Double h95 = 1.96 * standardError * finite;
  return {mean - h50, mean + h50, mean - h95, mean + h95};
}

void ch4Results() {
  StartReportPage();

  for (const char* fragment : kWhyRandom)
    AddReportEntry(fragment);
  AddReportEntry(kUnbiased[0], 25);
  for (Integer i = 1; i < 4; ++i)
    AddReportEntry(kUnbiased[i]);
  AddReportEntry(kRangesOpening[0], 25);
  AddReportEntry(kRangesOpening[1]);
  // The ranges are centred on the population's own mean and use the population size and the picks
  // per phase.
  const MeanRanges r = ch4MeanRanges(gPopMean, gPopSD, gNumPop, gNumSample);
  AddReportEntry("between " + Value(r.low50, 1) + " and " + Value(r.high50, 1) +
                 " and a 95% chance of being between " + Value(r.low95, 1) + " and " +
                 Value(r.high95, 1) + ".");
  for (const char* fragment : kRangesClosing)
    AddReportEntry(fragment);

  AddReportEntry("LINE");
  AddReportEntry("Here are the results for this particular experiment:");
  setTable();
  AddReportEntry("TABLE1");
  AddReportEntry("TABLE2");
  AddReportEntry("TABLE3");
  AddReportEntry("TABLE4");

  // Unlike ch4MeanRanges, this standard error has no finite-population factor.
  const Double standardError = gPopSD / std::sqrt(static_cast<Double>(gNumSample));
  const Integer verdict = meanVerdict(standardError);
  switch (verdict) {
    case 1:
      AddReportEntry("Congratulations. This time, your handpicked sample's mean happened to");
      AddReportEntry("be closer to the population mean than was the mean of the random sample.");
      break;
    case 2:
      AddReportEntry("This time, the mean of the random sample and the mean of your");
      AddReportEntry("handpicked sample happened to be equally close to the population mean!");
      break;
    case 3:
      AddReportEntry("This time, the mean of the random sample happened to be closer to");
      AddReportEntry("the population mean than was the mean of your handpicked sample.");
      break;
    default:
      AddReportEntry("Your handpicked sample's mean was very far from the population mean.");
      break;
  }
  const Sentence sd = sdSentence(verdict);
  if (sd.first != nullptr) {
    // The SD sentence starts its own paragraph, the same way as the fixed paragraphs above.
    AddReportEntry(String("\r") + sd.first, 25);
    AddReportEntry(sd.second);
  }
}

}  // namespace quillomat
