// The test page: do the twenty timing distances show a tendency to swing early
// or late? A t test of their mean against 0 and a sign test of late against
// early swings, written as two paragraphs into entries 38 to 50 of gMsg1.
#include <cmath>

#include "lessons/reaction/batting_practice.h"
#include "platform/format.h"
#include "state/state.h"
#include "stats/descriptive.h"
#include "stats/distributions.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;

constexpr Double kPixelsPerInch = 72.0;

// The t test. Sums are kept in whole pixels, so a sum of 0 gives a mean of
// exactly 0 and equal distances a standard deviation of exactly 0; the mean is
// one division of the whole sum, so a mean of exactly 0.1125 inch shows 0.113.
void tTest(Integer n) {
  Integer sum = 0;
  Integer squares = 0;
  for (Integer i = 1; i <= n; ++i) {
    sum += gPopulation(i);
    squares += gPopulation(i) * gPopulation(i);
  }
  gMean = static_cast<Double>(sum) / (static_cast<Double>(n) * kPixelsPerInch);
  gSD = WholeNumberSD(sum, squares, n) / kPixelsPerInch;

  gMsg1(38) = "We can use a t test to determine if the observed distances from home plate";
  gMsg1(39) = "are statistically persuasive evidence that the population mean is not 0.  The";
  gMsg1(40) = "sample mean is " + Value(gMean, 3) + ", and the standard deviation is " +
              Value(gSD, 3) + "; on average,";
  if (std::abs(gMean) < 0.0005)
    gMsg1(41) = "your timing was perfect!  If these data were a random sample from a";
  else if (gMean < 0.0)
    gMsg1(41) = "you tended to swing early.  If these data were a random sample from a";
  else
    gMsg1(41) = "you tended to swing late.  If these data were a random sample from a";
  gMsg1(42) = "population with a mean of 0, the sample mean and standard deviation give a";

  gProb = 0.5;
  if (gSD > 0.0) {
    const Double t = std::abs(gMean) * std::sqrt(static_cast<Double>(n)) / gSD;
    if (t * t > 0.0) gProb = tDistribution(t * t, static_cast<Double>(n - 1));
    gMsg1(43) =
        "t value of " + Value(t, 3) + "; with 20 - 1 = 19 degrees of freedom, the probability of";
    gMsg1(44) = "such a large t value is " + Value(gProb, 3) + ".  The two-sided p value is " +
                Value(2.0 * gProb, 3) + ".";
  } else {
    // Twenty equal distances: no t value exists, and no probability is given.
    gMsg1(43) = "t value that cannot be computed, since all 20 distances are the same and their";
    gMsg1(44) = "standard deviation is 0.  The t test needs some variation in the data.";
  }
}

// The sign test: late (positive) against early (negative) swings; distances of
// exactly 0 are neither.
void signTest(Integer n) {
  Integer late = 0;
  Integer early = 0;
  for (Integer i = 1; i <= n; ++i) {
    if (gPopulation(i) > 0) late += 1;
    if (gPopulation(i) < 0) early += 1;
  }
  const Integer nonzero = late + early;

  gMsg1(45) = "We can use the binomial distribution to test the null hypothesis that";
  gMsg1(46) = "you are equally likely to swing late or early; that is, that a nonzero";
  gMsg1(47) =
      "distance is equally likely to be positive or negative. Of the " + Str(nonzero) + " nonzero";
  gMsg1(48) = "distances, " + Str(late) + " were positive (swung late) and " + Str(early) +
              " were negative (swung early).";
  if (late == early) {
    gMsg1(49) = "Since there were the same number of positive and negative values, these";
    gMsg1(50) = "data provide no evidence whatsoever against the null hypothesis!";
    return;
  }
  const bool moreLate = early < late;
  gProb = binomial(moreLate ? early : late, nonzero, 0.5);
  gMsg1(49) = moreLate
                  ? "If the probability of a late swing is 0.5, the binomial probability of so"
                  : "If the probability of an early swing is 0.5, the binomial probability of so";
  gMsg1(50) = String(moreLate ? "many late swings is " : "many early swings is ") +
              formatProb(gProb, 3) + ".  The two-sided p value is " + Value(2.0 * gProb, 3) + ".";
}

}  // namespace

void baseballResults() {
  tTest(gNumPop);
  signTest(gNumPop);
}

}  // namespace quillomat
