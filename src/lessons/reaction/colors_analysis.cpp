/*
 * Compares the twenty patch times (stimuli 1 to 20) with the twenty name times (21 to 40), both
 * turned from ticks into seconds. It runs a Welch test, which lets the variances differ, and a
 * pooled test, which assumes them equal, then words both results for the test screen. colorsTest
 * does the arithmetic; colorsTestParagraph only formats its result, matching the pooled figures'
 * decimals to the Welch ones.
 */
#include <cmath>
#include <limits>

#include "lessons/reaction/colors.h"
#include "lessons/reaction/colour_trials.h"
#include "platform/format.h"
#include "stats/distributions.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

// Each sample has twenty times, so the pooled test has 38 degrees of freedom, the figure the
// paragraph prints.
constexpr Double kSampleSize = 20.0;
constexpr Double kPooledDf = 2.0 * (kSampleSize - 1.0);

// The number of characters after the decimal point of a number's text.
Integer decimalsOf(const String& text) {
  // For "0.125" this gives 3; text with no point, such as "infinite", gives 0.
  const auto point = text.find('.');
  if (point == String::npos) return 0;
  return static_cast<Integer>(text.size() - point - 1);
}

// A t value, or the word for one without a finite value.
String tText(Double t, Integer places) {
  return std::isinf(t) ? String("infinite") : Value(t, places);
}

// The one-tailed probability of a t value at least this large.
Double tProbability(Double t, Double df) {
  return std::isinf(t) ? 0.0 : tDistribution(t * t, df);
}

}  // namespace

ColorsTest colorsTest() {
  ColorsTest test;
  test.patches = SummarizeUnits(ticksOf(1, 20), kTicksPerSecond);
  test.names = SummarizeUnits(ticksOf(21, 40), kTicksPerSecond);
  // Squared standard errors of the two means.
  const Double ex = test.patches.variance / kSampleSize;
  const Double ey = test.names.variance / kSampleSize;
  const Double difference = std::fabs(test.patches.mean - test.names.mean);
  // With equal sample sizes the pooled variance is the plain average of the two variances.
  test.pooledVariance = (test.patches.variance + test.names.variance) / 2.0;
  if (ex + ey > 0.0) {
    test.welchT = difference / std::sqrt(ex + ey);
    // Welch–Satterthwaite degrees of freedom: with ex = ey = 0.01 this is 0.0004 / (2 × 0.0001 /
    // 19) = 38, the pooled figure.
    test.welchDf =
        (ex + ey) * (ex + ey) / (ex * ex / (kSampleSize - 1.0) + ey * ey / (kSampleSize - 1.0));
    test.pooledT = difference / std::sqrt(2.0 * test.pooledVariance / kSampleSize);
  } else {
    const Double t = difference > 0.0 ? std::numeric_limits<Double>::infinity() : 0.0;
    test.welchT = t;
    test.welchDf = kPooledDf;
    test.pooledT = t;
  }
  // An infinite t gets probability 0 without calling tDistribution.
  test.welchP = tProbability(test.welchT, test.welchDf);
  test.pooledP = tProbability(test.pooledT, kPooledDf);
  return test;
}

std::array<String, 5> colorsTestParagraph(const ColorsTest& test) {
  const String tW = tText(test.welchT, 2);
  const String pWt = formatProb(test.welchP, 3);
  const String dfW = platform::Format(test.welchDf, "-###,###,###,###,##0.0");
  // The pooled test shows as many decimals as the Welch test.
  const Integer probPlaces = test.welchP >= 5e-11 ? decimalsOf(pWt) : 10;
  const String vpt = Value(test.pooledVariance, 3);
  const String pPt = formatProb(test.pooledP, probPlaces);
  const String tPt = tText(test.pooledT, decimalsOf(tW));
  return {
      "If the population variances can differ, the t value is " + tW + "; with " + dfW,
      "degrees of freedom, the probability of such a large t value is " + pWt + ".",
      "If we assume the population variances are equal, we can use the pooled",
      "variance (" + vpt + ") and obtain a t value of " + tPt + "; with 38 degrees of",
      "freedom, the probability of such a large t value is " + pPt + ".",
  };
}

}  // namespace quillomat
