#include <algorithm>
#include <cmath>
#include <numeric>

#include "charts/graphs.h"
#include "charts/scaling.h"
#include "lessons/reaction/evasive_balloons.h"
#include "screens/report.h"
#include "state/state.h"
#include "stats/distributions.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

constexpr Integer kBalloons = 20;
// A standard error below this is taken as zero: the coefficient has no test.
constexpr Double kSmallestStandardError = 0.00000001;

Double square(Double x) {
  return std::pow(x, 2);
}

// A standard deviation from a mean square and a mean; rounding may leave the
// variance a hair below zero, which counts as none.
Double deviation(Double meanSquare, Double mean) {
  return std::sqrt(std::max(0.0, meanSquare - square(mean)));
}

// R-squared from a residual sum of squares, with values within 1e-8 of 1 or 0
// taken as 1 or 0.
Double rSquared(Double residuals, Double timeDeviation) {
  Double r = 1.0 - residuals / kBalloons / square(timeDeviation);
  if (r > 0.99999999) r = 1.0;
  if (r < 0.00000001) r = 0.0;
  return r;
}

// The two-sided t test of a slope b, from the standard deviation d of its
// explanatory variable and the residual standard error s of its model.
CoefficientTest testSlope(Double b, Double d, Double s, Double df) {
  const Double k = s / (std::sqrt(static_cast<Double>(kBalloons)) * d);
  CoefficientTest test;
  // A zero or not-a-number standard error leaves the slope without a test.
  if (!(k >= kSmallestStandardError)) return test;
  test.defined = true;
  test.t = std::fabs(b / k);
  test.p = 2.0 * tDistribution(std::pow(test.t, 2), df);
  return test;
}

// A least-squares line of popping time on one explanatory variable, from the
// whole-number sums in hundredths of n values x (sum sx, sum of squares qx), of
// their times (sum st) and of their products (sum px). The slope,
// (n px - sx st) / (n qx - sx^2), and the intercept in seconds,
// (st qx - sx px) / (100 (n qx - sx^2)), are each one division of whole numbers.
struct LeastSquares {
  Integer spread = 0;        // n qx - sx^2
  Integer slopeTop = 0;      // n px - sx st
  Integer interceptTop = 0;  // st qx - sx px
  Double slope() const { return static_cast<Double>(slopeTop) / static_cast<Double>(spread); }
  Double intercept() const {
    return static_cast<Double>(interceptTop) / (100.0 * static_cast<Double>(spread));
  }
};

LeastSquares leastSquares(Integer n, Integer sx, Integer qx, Integer st, Integer px) {
  return LeastSquares{n * qx - sx * sx, n * px - sx * st, st * qx - sx * px};
}

// The intercept of two lines less the mean time st / (100 n), in seconds, as
// one division of whole numbers over their least common denominator.
Double combinedIntercept(const LeastSquares& a, const LeastSquares& b, Integer n, Integer st) {
  if (a.spread <= 0 || b.spread <= 0)
    return a.intercept() + b.intercept() -
           static_cast<Double>(st) / (100.0 * static_cast<Double>(n));
  const Integer common = std::lcm(std::lcm(a.spread, b.spread), n);
  const Integer top = a.interceptTop * (common / a.spread) + b.interceptTop * (common / b.spread) -
                      st * (common / n);
  return static_cast<Double>(top) / (100.0 * static_cast<Double>(common));
}

// ---- Number texts of the page ----------------------------------------------------

// Two decimals, and "0.00" for anything that would round to it.
String twoPlaces(Double x) {
  return std::fabs(x) < 0.005 ? String("0.00") : Value(x, 2);
}

String pText(Double p) {
  return p < 0.0005 ? String("0.000") : formatProb(p, 3);
}

String tText(const CoefficientTest& test) {
  return test.defined ? twoPlaces(test.t) : String("undefined");
}

String pText(const CoefficientTest& test) {
  return test.defined ? pText(test.p) : String();
}

String rSquaredText(const BalloonRegressions& r, Double value) {
  return r.timesVary ? twoPlaces(value) : String("undefined");
}

// " - " before a negative coefficient, " + " otherwise; then its size.
String signedTerm(Double b, const char* name) {
  return String(b < 0.0 ? " - " : " + ") + twoPlaces(std::fabs(b)) + name;
}

// Persuasive: a defined test whose p value is below 0.05.
bool persuasive(const CoefficientTest& test) {
  return test.defined && test.p < 0.05;
}

// The close of a remark on a coefficient, by its multiple-regression test.
void closeRemark(String& remark, String& next, const CoefficientTest& test) {
  if (persuasive(test)) {
    remark += "and the p value";
    next = "is less than the 0.05 value often used to gauge statistical significance.";
  } else if (test.defined) {
    remark += "but the p value";
    next = "is larger than the 0.05 value often used to gauge statistical significance.";
  } else {
    remark += "but the p value";
    next =
        "is undefined and cannot be compared with the 0.05 value often used to gauge "
        "statistical significance.";
  }
}

// Why a multiple regression, and why here it gives the simple slopes.
constexpr const char* kMultipleRegression[] = {
    "model is appropriate.  Suppose, for example, that the large balloons had",
    "always moved slowly and the small balloons quickly.  A simple regression",
    "of popping time on size alone could not then tell whether a faster popping",
    "time was due to a balloon's size or to its speed.  In this experiment,",
    "however, each of the 5 speeds was paired with each of the 4 sizes, and the",
    "20 balloons appeared in random order.  So size and speed are unrelated:",
    "each size was fast as often as it was slow, and each speed came as often",
    "in a large balloon as in a small one.  Simple regression therefore cannot",
    "be misled by large balloons tending to be slow or tending to be fast, or",
    "by fast balloons tending to be large or small.",
};

// A paragraph opened on a new line of the results page at the entry's own margin.
void newLine(const String& text, Integer margin) {
  AddReportEntry("\r" + text, margin);
}

}  // namespace

BalloonRegressions balloonRegressions() {
  // Sums of whole hundredths (products formed as whole numbers).
  Integer sz = 0, sv = 0, st = 0, qz = 0, qv = 0, qt = 0, pz = 0, pv = 0;
  bool timesVary = false;
  for (Integer i = 1; i <= kBalloons; ++i) {
    const Integer z = gPopulation(20 + i);
    const Integer v = gPopulation(i);
    const Integer t = gPopulation(40 + i);
    sz += z;
    sv += v;
    st += t;
    qz += z * z;
    qv += v * v;
    qt += t * t;
    pz += z * t;
    pv += v * t;
    if (t != gPopulation(41)) timesVary = true;
  }

  BalloonRegressions r;
  const Double n = kBalloons;
  r.meanSize = static_cast<Double>(sz) / 2000;
  r.meanSpeed = static_cast<Double>(sv) / 2000;
  r.meanTime = static_cast<Double>(st) / 2000;
  const Double dz = deviation(static_cast<Double>(qz) / 10000 / n, r.meanSize);
  const Double dv = deviation(static_cast<Double>(qv) / 10000 / n, r.meanSpeed);
  const Double dt = deviation(static_cast<Double>(qt) / 10000 / n, r.meanTime);

  // Times that do not vary have slopes of exactly 0 and intercepts of their
  // mean. Otherwise each slope and each intercept is one division of whole
  // numbers, so that a coefficient of exactly 0.565 shows as 0.57.
  const LeastSquares size = leastSquares(kBalloons, sz, qz, st, pz);
  const LeastSquares speed = leastSquares(kBalloons, sv, qv, st, pv);
  r.sizeSlope = timesVary ? size.slope() : 0.0;
  r.speedSlope = timesVary ? speed.slope() : 0.0;
  r.sizeIntercept = timesVary ? size.intercept() : r.meanTime;
  r.speedIntercept = timesVary ? speed.intercept() : r.meanTime;
  // With every size paired with every speed the multiple model keeps the simple
  // slopes, and its intercept is the two simple ones less the mean time.
  r.multipleIntercept = timesVary ? combinedIntercept(size, speed, kBalloons, st) : r.meanTime;
  const Double bz = r.sizeSlope;
  const Double bv = r.speedSlope;

  Double ez = 0, ev = 0, em = 0;
  for (Integer i = 1; i <= kBalloons; ++i) {
    const Double z = static_cast<Double>(gPopulation(20 + i));
    const Double v = static_cast<Double>(gPopulation(i));
    const Double t = static_cast<Double>(gPopulation(40 + i)) * 0.01;
    ez += square((t - r.sizeIntercept) - z * (0.01 * bz));
    ev += square((t - r.speedIntercept) - v * (0.01 * bv));
    em += square(t - r.multipleIntercept - z * (0.01 * bz) - v * (0.01 * bv));
  }
  const Double sizeError = std::sqrt(ez / 18);
  const Double speedError = std::sqrt(ev / 18);
  const Double multipleError = std::sqrt(em / 17);

  // Times that do not vary leave nothing to explain: no R-squared is shown.
  r.timesVary = timesVary;
  if (timesVary) {
    r.sizeRSquared = rSquared(ez, dt);
    r.speedRSquared = rSquared(ev, dt);
    r.multipleRSquared = rSquared(em, dt);
  }

  r.size = testSlope(bz, dz, sizeError, 18);
  r.speed = testSlope(bv, dv, speedError, 18);
  r.sizeMultiple = testSlope(bz, dz, multipleError, 17);
  r.speedMultiple = testSlope(bv, dv, multipleError, 17);
  return r;
}

void writeBalloonPage(const BalloonRegressions& r) {
  StartReportPage();
  AddReportEntry("We can use regression models to see if there are statistically persuasive");
  AddReportEntry("relationships between your popping time and the balloon's size and speed.");

  // The two simple models.
  const String averageTime =
      "Average value of the dependent variable, Popping Time: " + Value(r.meanTime, 2) +
      " seconds.";
  newLine("Here are least squares estimates of two simple linear models:", 25);
  newLine(" ", 10);
  newLine("Popping Time = " + twoPlaces(r.sizeIntercept) + signedTerm(r.sizeSlope, "Size"), 200);
  newLine(averageTime, 100);
  newLine("Average value of the explanatory variable, Size: " + Value(r.meanSize, 2) +
              " square inches.",
          100);
  newLine("t value = " + tText(r.size) + "; two-sided p value = " + pText(r.size) +
              "; R-squared = " + rSquaredText(r, r.sizeRSquared),
          100);
  newLine(" ", 10);
  newLine("Popping Time = " + twoPlaces(r.speedIntercept) + signedTerm(r.speedSlope, "Speed"), 200);
  newLine(averageTime, 100);
  newLine("Average value of the explanatory variable, Speed: " + Value(r.meanSpeed, 2) +
              " inches/second.",
          100);
  newLine("t value = " + tText(r.speed) + "; two-sided p value = " + pText(r.speed) +
              "; R-squared = " + rSquaredText(r, r.speedRSquared),
          100);
  AddReportEntry("LINE");

  // The multiple regression.
  AddReportEntry("When there is more than one explanatory variable, a multiple regression", 25);
  for (const char* fragment : kMultipleRegression)
    AddReportEntry(fragment);
  newLine("When the explanatory variables are uncorrelated, the multiple and", 25);
  AddReportEntry("simple regression estimates of their coefficients are identical.(The");
  AddReportEntry("t and p values differ slightly because of the different degrees of freedom.)");
  newLine("Popping Time = " + twoPlaces(r.multipleIntercept) + signedTerm(r.sizeSlope, "Size") +
              signedTerm(r.speedSlope, "Speed"),
          150);
  newLine("Size: t = " + tText(r.sizeMultiple) + "; p = " + pText(r.sizeMultiple) +
              "; Speed: t = " + tText(r.speedMultiple) + "; p = " + pText(r.speedMultiple) +
              "; R-squared = " + rSquaredText(r, r.multipleRSquared),
          100);
  AddReportEntry("LINE");

  // A remark on each coefficient: its sign, then its p value against 0.05.
  String sizeRemark;
  if (r.sizeSlope < 0.0)
    sizeRemark = "The sign of the Size coefficient is negative, as expected, ";
  else if (r.sizeSlope == 0.0)
    sizeRemark = "The estimated coefficient of balloon Size rounds to 0.000, ";
  else
    sizeRemark = "The sign of the Size coefficient is unexpectedly positive, ";
  String sizeClose;
  closeRemark(sizeRemark, sizeClose, r.sizeMultiple);
  AddReportEntry(sizeRemark, 25);
  AddReportEntry(sizeClose);

  String speedRemark;
  if (r.speedSlope > 0.0)
    speedRemark = "The sign of the Speed coefficient is positive, as expected, ";
  else if (r.speedSlope == 0.0)
    speedRemark = "The estimated coefficient of balloon Speed rounds to 0.000, ";
  else
    speedRemark = "The sign of the Speed coefficient is unexpectedly negative, ";
  String speedClose;
  closeRemark(speedRemark, speedClose, r.speedMultiple);
  newLine(speedRemark, 25);
  AddReportEntry(speedClose);

  // A p value above 0.05, or none, leaves the question open.
  const auto open = [](const CoefficientTest& test) { return !test.defined || test.p > 0.05; };
  if (open(r.sizeMultiple) || open(r.speedMultiple))
    newLine("A larger sample might provide more definitive estimates.", 25);
}

void balloonResults() {
  const BalloonRegressions r = balloonRegressions();
  gRndMean = r.sizeIntercept;
  gRndSD = r.sizeSlope;
  gUserMean = r.speedIntercept;
  gUserSD = r.speedSlope;
  writeBalloonPage(r);

  // Two scatter charts of the popping times in seconds: against size (slot 1)
  // and against speed (slot 2), each with its fitted line.
  gXaxis = 40;
  gYaxis = 20;
  for (Integer slot = 1; slot <= 2; ++slot) {
    for (Integer i = 1; i <= kBalloons; ++i) {
      const Integer explanatory = slot == 1 ? gPopulation(20 + i) : gPopulation(i);
      gXToGraph(i, slot) = 0.01 * static_cast<Double>(explanatory);
      gYToGraph(i, slot) = 0.01 * static_cast<Double>(gPopulation(40 + i));
    }
    gFirstObs = 1;
    gLastObs = kBalloons;
    gMinorXMarks(slot) = 0;
    gMinorYMarks(slot) = 0;
    gChartType(2, slot) = kDotsChart;
    gXAxisLabel(slot) = slot == 1 ? "Size" : "Speed";
    gYAxisLabel(slot) = "Popping Time";
    gGraphTitle(slot) = "";
    minMax(slot, gFirstObs, gLastObs);
  }
}

}  // namespace quillomat
