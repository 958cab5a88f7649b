/*
 * Tests the Evasive Balloons regression analysis. SetRecord fills gPopulation with twenty
 * balloons: speeds in slots 1 to 20, sizes in 21 to 40 and popping times in 41 to 60, all in
 * hundredths. balloonRegressions computes the two simple fits and the multiple fit. balloonResults
 * sets the summary globals and charts and writes the report page, which Page reads back as
 * entries. writeBalloonPage writes the same page from a BalloonRegressions, so the remark and
 * number-text tests build one by hand with Given and need no fitting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "lessons/reaction/evasive_balloons.h"
#include "state/state.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

// The record of a game: balloon k has pairing k (speed-major order) and the
// popping time that `time` gives for its size and speed, in hundredths.
void SetRecord(const std::function<Integer(Integer size, Integer speed, Integer k)>& time) {
  // k is the pairing number; the record's size and speed come from the lesson's own pairing
  // functions.
  for (Integer k = 1; k <= 20; ++k) {
    gPopulation(k) = balloonPairSpeed(k);
    gPopulation(20 + k) = balloonPairSize(k);
    // The time is computed from the stored size and speed, so the time functions receive values in
    // hundredths.
    gPopulation(40 + k) = time(gPopulation(20 + k), gPopulation(k), k);
  }
}

// Popping time = 2 x size + speed / 2 (seconds, square inches, inches a second).
Integer Exact(Integer size, Integer speed, Integer) {
  // Integer division truncates an odd speed: speed 125 adds 62 hundredths.
  return 2 * size + speed / 2;
}

// The same with a fixed pattern of noise of up to 0.3 seconds.
Integer Noisy(Integer size, Integer speed, Integer k) {
  static const Integer kNoise[] = {25, -23, -28, 8,  9,   18, -28, -6,  15,  7,
                                   -9, 5,   26,  29, -13, 2,  -15, -28, -11, -30};
  // k runs from 1 to 20, so k - 1 indexes the twenty noise values.
  return Exact(size, speed, k) + kNoise[k - 1];
}

std::vector<String> Page() {
  // The report entries written by the last page call.
  return testing::ReportEntries();
}

const char kUndefinedClose[] =
    "is undefined and cannot be compared with the 0.05 value often used to gauge statistical "
    "significance.";
const char kLessClose[] =
    "is less than the 0.05 value often used to gauge statistical significance.";
const char kLargerClose[] =
    "is larger than the 0.05 value often used to gauge statistical significance.";
const char kLargerSample[] = "\rA larger sample might provide more definitive estimates.";

class BalloonAnalysisTest : public testing::LessonStateTest {};

// Popping times of 2 x size + 0.4 x speed, the first balloon 0.05 seconds slower:
// a speed slope of exactly 0.395 seconds per inch a second, which shows as 0.40.
TEST_F(BalloonAnalysisTest, ACoefficientOfExactlyAHalfHundredthRoundsUp) {
  // 2 × speed / 5 is integer division in hundredths. The first balloon gets 5 extra hundredths,
  // which moves the slopes off round values.
  SetRecord([](Integer size, Integer speed, Integer k) {
    return 2 * size + 2 * speed / 5 + (k == 1 ? 5 : 0);
  });
  const BalloonRegressions r = balloonRegressions();
  // Exact equality: these data are built so the sums come out exactly.
  EXPECT_EQ(r.speedSlope, 0.395);
  EXPECT_EQ(r.speedIntercept, 0.4625);
  EXPECT_EQ(r.sizeSlope, 1.94);
  EXPECT_EQ(r.sizeIntercept, 0.816);
  EXPECT_EQ(r.multipleIntercept, 0.026);
  // Two decimals round 0.4625 to 0.46, 0.816 to 0.82 and 0.026 to 0.03.
  writeBalloonPage(r);
  const std::vector<String> page = Page();
  for (const char* line :
       {"\rPopping Time = 0.46 + 0.40Speed", "\rPopping Time = 0.82 + 1.94Size",
        "\rPopping Time = 0.03 + 1.94Size + 0.40Speed"})
    EXPECT_NE(std::find(page.begin(), page.end(), line), page.end()) << line;
}

TEST_F(BalloonAnalysisTest, ExactTimesGiveTheirOwnCoefficientsAndNoMultipleTest) {
  // balloonResults also stores the simple fits in the shared mean and SD globals, as the comments
  // below record.
  SetRecord(Exact);
  balloonResults();

  EXPECT_NEAR(gRndMean, 1.0, 1e-12);    // size intercept
  EXPECT_NEAR(gRndSD, 2.0, 1e-12);      // size slope
  EXPECT_NEAR(gUserMean, 0.45, 1e-12);  // speed intercept
  EXPECT_NEAR(gUserSD, 0.5, 1e-12);     // speed slope

  // Size alone leaves the speed term unexplained: t = 2 / (sqrt(2.5 / 18) / (sqrt(20)
  // x sqrt(0.003125))) = 1.342, two-sided p 0.196 with 18 degrees of freedom;
  // R-squared 1 - 0.125 / 0.1375. Speed alone: t = 13.42, R-squared 1 - 0.0125 / 0.1375.
  const std::vector<String> expected = {
      "We can use regression models to see if there are statistically persuasive",
      "relationships between your popping time and the balloon's size and speed.",
      "\rHere are least squares estimates of two simple linear models:",
      "\r ",
      "\rPopping Time = 1.00 + 2.00Size",
      "\rAverage value of the dependent variable, Popping Time: 1.45 seconds.",
      "\rAverage value of the explanatory variable, Size: 0.23 square inches.",
      "\rt value = 1.34; two-sided p value = 0.196; R-squared = 0.09",
      "\r ",
      "\rPopping Time = 0.45 + 0.50Speed",
      "\rAverage value of the dependent variable, Popping Time: 1.45 seconds.",
      "\rAverage value of the explanatory variable, Speed: 2.00 inches/second.",
      "\rt value = 13.42; two-sided p value = 0.000; R-squared = 0.91",
      "LINE",
  };
  // Entries 1 to 14 are checked in full from the expected list; later entries are spot-checked.
  const std::vector<String> page = Page();
  // The page has 36 entries, including the line markers.
  ASSERT_EQ(page.size(), 36u);
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(page[i], expected[i]) << "entry " << i + 1;
  EXPECT_EQ(page[14], "When there is more than one explanatory variable, a multiple regression");
  EXPECT_EQ(page[15].rfind("model is appropriate.", 0), 0u);
  EXPECT_EQ(page[25], "\rWhen the explanatory variables are uncorrelated, the multiple and");
  EXPECT_EQ(page[26], "simple regression estimates of their coefficients are identical.(The");
  EXPECT_EQ(page[27],
            "t and p values differ slightly because of the different degrees of freedom.)");
  // Both fit exactly together: no standard error, no test, and no claim of significance.
  EXPECT_EQ(page[28], "\rPopping Time = 0.00 + 2.00Size + 0.50Speed");
  EXPECT_EQ(page[29], "\rSize: t = undefined; p = ; Speed: t = undefined; p = ; R-squared = 1.00");
  EXPECT_EQ(page[30], "LINE");
  EXPECT_EQ(page[31], "The sign of the Size coefficient is unexpectedly positive, but the p value");
  EXPECT_EQ(page[32], kUndefinedClose);
  EXPECT_EQ(page[33],
            "\rThe sign of the Speed coefficient is positive, as expected, but the p value");
  EXPECT_EQ(page[34], kUndefinedClose);
  EXPECT_EQ(page[35], kLargerSample);

  // The left margin of each of the 36 entries, in order.
  const Integer margins[] = {10,  10, 25, 10, 200, 100, 100, 100, 10, 200, 100, 100,
                             100, 10, 25, 10, 10,  10,  10,  10,  10, 10,  10,  10,
                             10,  25, 10, 10, 150, 100, 10,  25,  10, 25,  10,  25};
  for (Integer i = 1; i <= 36; ++i)
    EXPECT_EQ(gLeft1(i), margins[i - 1]) << "entry " << i;
  // Entries past the page keep the default margin of 10.
  EXPECT_EQ(gLeft1(37), 10);
  EXPECT_EQ(gLeft1(50), 10);
}

TEST_F(BalloonAnalysisTest, ExactTimesTestTheSimpleModelsWithEighteenDegreesOfFreedom) {
  SetRecord(Exact);
  const BalloonRegressions r = balloonRegressions();
  ASSERT_TRUE(r.size.defined);
  EXPECT_NEAR(r.size.t, 1.3416407865, 1e-9);
  // The tolerance allows for the program's approximation of the t distribution.
  EXPECT_NEAR(r.size.p, 0.19639, 0.002);  // the exact t(18) value; the program approximates
  ASSERT_TRUE(r.speed.defined);
  EXPECT_NEAR(r.speed.t, 13.416407865, 1e-8);
  EXPECT_LT(r.speed.p, 0.0005);
  // The residual sums come from the comment above: 0.125 for size, 0.0125 for speed, against a
  // total of 0.1375.
  EXPECT_NEAR(r.sizeRSquared, 1.0 - 0.125 / 0.1375, 1e-12);
  EXPECT_NEAR(r.speedRSquared, 1.0 - 0.0125 / 0.1375, 1e-12);
  EXPECT_EQ(r.multipleRSquared, 1.0);
  // With a perfect multiple fit the standard errors are zero, so neither coefficient is tested.
  EXPECT_FALSE(r.sizeMultiple.defined);
  EXPECT_FALSE(r.speedMultiple.defined);
}

// Least squares by centred sums, apart from the routine's own formulas.
struct Fit {
  Double intercept, slope, t, rSquared;
};
// offset 0 fits against speed and 20 against size. y is always the popping time in slots 41 to 60.
// scale converts hundredths to units.
Fit FitOn(Integer offset, Double scale) {
  Double mx = 0, my = 0;
  for (Integer i = 1; i <= 20; ++i) {
    mx += gPopulation(offset + i) * scale / 20;
    my += gPopulation(40 + i) * 0.01 / 20;
  }
  Double sxx = 0, sxy = 0, syy = 0;
  for (Integer i = 1; i <= 20; ++i) {
    const Double dx = gPopulation(offset + i) * scale - mx;
    const Double dy = gPopulation(40 + i) * 0.01 - my;
    sxx += dx * dx;
    sxy += dx * dy;
    syy += dy * dy;
  }
  // The residual sum is syy - slope × sxy. The t uses 18 degrees of freedom, and R-squared is 1 -
  // sse / syy.
  const Double slope = sxy / sxx;
  const Double sse = syy - slope * sxy;
  const Double t = slope / std::sqrt(sse / 18 / sxx);
  return {my - slope * mx, slope, t, 1 - sse / syy};
}

TEST_F(BalloonAnalysisTest, NoisyTimesAgreeWithCentredLeastSquares) {
  SetRecord(Noisy);
  const BalloonRegressions r = balloonRegressions();
  const Fit size = FitOn(20, 0.01);
  const Fit speed = FitOn(0, 0.01);
  EXPECT_NEAR(r.sizeIntercept, size.intercept, 1e-10);
  EXPECT_NEAR(r.sizeSlope, size.slope, 1e-9);
  // Compared with the magnitude of the reference t.
  EXPECT_NEAR(r.size.t, std::fabs(size.t), 1e-8);
  EXPECT_NEAR(r.sizeRSquared, size.rSquared, 1e-10);
  EXPECT_NEAR(r.speedIntercept, speed.intercept, 1e-10);
  EXPECT_NEAR(r.speedSlope, speed.slope, 1e-10);
  EXPECT_NEAR(r.speed.t, std::fabs(speed.t), 1e-8);
  EXPECT_NEAR(r.speedRSquared, speed.rSquared, 1e-10);
  // Size and speed are uncorrelated, so the multiple model keeps both slopes;
  // its residuals and 17 degrees of freedom give t values of their own.
  EXPECT_NEAR(r.multipleIntercept, size.intercept - speed.slope * 2.0, 1e-10);
  ASSERT_TRUE(r.sizeMultiple.defined);
  ASSERT_TRUE(r.speedMultiple.defined);
  EXPECT_NEAR(r.sizeMultiple.t, 0.88342765, 1e-6);
  // The tolerance allows for the approximated distribution, here with 17 degrees of freedom.
  EXPECT_NEAR(r.sizeMultiple.p, 0.38933, 0.003);  // exact t(17) two-sided
  EXPECT_NEAR(r.speedMultiple.t, 7.77987394, 1e-6);
  EXPECT_NEAR(r.multipleRSquared, 0.78290542, 1e-6);

  balloonResults();
  const std::vector<String> page = Page();
  ASSERT_EQ(page.size(), 36u);
  EXPECT_EQ(page[4], "\rPopping Time = 1.28 + 0.66Size");
  EXPECT_EQ(page[5], "\rAverage value of the dependent variable, Popping Time: 1.43 seconds.");
  EXPECT_EQ(page[7], "\rt value = 0.43; two-sided p value = 0.675; R-squared = 0.010");
  EXPECT_EQ(page[9], "\rPopping Time = 0.51 + 0.46Speed");
  EXPECT_EQ(page[12], "\rt value = 7.83; two-sided p value = 0.000; R-squared = 0.77");
  EXPECT_EQ(page[28], "\rPopping Time = 0.36 + 0.66Size + 0.46Speed");
  EXPECT_EQ(page[29], "\rSize: t = 0.88; p = 0.389; Speed: t = 7.78; p = 0.000; R-squared = 0.78");
  EXPECT_EQ(page[31], "The sign of the Size coefficient is unexpectedly positive, but the p value");
  EXPECT_EQ(page[32], kLargerClose);
  EXPECT_EQ(page[33],
            "\rThe sign of the Speed coefficient is positive, as expected, and the p value");
  EXPECT_EQ(page[34], kLessClose);
  EXPECT_EQ(page[35], kLargerSample);
}

TEST_F(BalloonAnalysisTest, EqualTimesHaveFlatLinesAndNoTestsAndClaimNothing) {
  // Every time is 57 hundredths, so there is no variation at all to explain.
  SetRecord([](Integer, Integer, Integer) { return 57; });
  balloonResults();
  // Both slopes come out zero, and the size intercept equals the mean time, 0.57.
  EXPECT_EQ(gRndSD, 0.0);
  EXPECT_EQ(gUserSD, 0.0);
  EXPECT_NEAR(gRndMean, 0.57, 1e-12);
  const std::vector<String> page = Page();
  ASSERT_EQ(page.size(), 36u);
  EXPECT_EQ(page[4], "\rPopping Time = 0.57 + 0.00Size");
  // With zero variation, t, p and R-squared are all shown as undefined or blank.
  EXPECT_EQ(page[7], "\rt value = undefined; two-sided p value = ; R-squared = undefined");
  EXPECT_EQ(page[12], "\rt value = undefined; two-sided p value = ; R-squared = undefined");
  EXPECT_EQ(page[29],
            "\rSize: t = undefined; p = ; Speed: t = undefined; p = ; R-squared = undefined");
  EXPECT_EQ(page[31], "The estimated coefficient of balloon Size rounds to 0.000, but the p value");
  EXPECT_EQ(page[32], kUndefinedClose);
  EXPECT_EQ(page[33],
            "\rThe estimated coefficient of balloon Speed rounds to 0.000, but the p value");
  EXPECT_EQ(page[34], kUndefinedClose);
  EXPECT_EQ(page[35], kLargerSample);
}

// ---- The remarks and number texts, from given regressions -------------------------

CoefficientTest Tested(Double t, Double p) {
  // A tested coefficient: defined, with the given t and p.
  return CoefficientTest{true, t, p};
}

// The means are fixed, so only the slopes and p values vary between cases. Each p is shared by the
// simple and the multiple test.
BalloonRegressions Given(Double sizeSlope, Double pSize, Double speedSlope, Double pSpeed) {
  BalloonRegressions r;
  r.meanSize = 0.225;
  r.meanSpeed = 2.0;
  r.meanTime = 1.2;
  r.sizeSlope = sizeSlope;
  r.speedSlope = speedSlope;
  r.size = r.sizeMultiple = Tested(1.5, pSize);
  r.speed = r.speedMultiple = Tested(2.5, pSpeed);
  return r;
}

struct RemarkCase {
  const char* name;
  BalloonRegressions r;
  // Index 31 of the page onwards.
  std::vector<String> remarks;  // entries 32 on
};

class BalloonRemarks : public testing::LessonStateTest,
                       public ::testing::WithParamInterface<RemarkCase> {};

TEST_P(BalloonRemarks, SignThenPValueAgainstFivePercent) {
  writeBalloonPage(GetParam().r);
  const std::vector<String> page = Page();
  // Checks that the page reaches entry 31, so the slice below starts inside the page.
  ASSERT_GE(page.size(), 31u);
  EXPECT_EQ(std::vector<String>(page.begin() + 31, page.end()), GetParam().remarks);
}

INSTANTIATE_TEST_SUITE_P(
    Remarks, BalloonRemarks,
    ::testing::Values(
        RemarkCase{"UnexpectedSignsOneNotPersuasive",
                   Given(0.8, 0.3, -0.2, 0.01),
                   {"The sign of the Size coefficient is unexpectedly positive, but the p value",
                    kLargerClose,
                    "\rThe sign of the Speed coefficient is unexpectedly negative, and the p value",
                    kLessClose, kLargerSample}},
        RemarkCase{"ExpectedSignsBothPersuasive",
                   Given(-1.5, 0.001, 0.4, 0.049),
                   {"The sign of the Size coefficient is negative, as expected, and the p value",
                    kLessClose,
                    "\rThe sign of the Speed coefficient is positive, as expected, and the p value",
                    kLessClose}},
        RemarkCase{"FivePercentExactlyIsNotPersuasiveYetAsksForNoMoreData",
                   Given(-1.5, 0.05, 0.4, 0.01),
                   {"The sign of the Size coefficient is negative, as expected, but the p value",
                    kLargerClose,
                    "\rThe sign of the Speed coefficient is positive, as expected, and the p value",
                    kLessClose}},
        RemarkCase{"ZeroCoefficients",
                   Given(0.0, 0.6, 0.0, 0.7),
                   {"The estimated coefficient of balloon Size rounds to 0.000, but the p value",
                    kLargerClose,
                    "\rThe estimated coefficient of balloon Speed rounds to 0.000, but the p value",
                    kLargerClose, kLargerSample}},
        RemarkCase{"ATinyCoefficientKeepsItsSign",
                   Given(0.0003, 0.6, -0.0003, 0.01),
                   {"The sign of the Size coefficient is unexpectedly positive, but the p value",
                    kLargerClose,
                    "\rThe sign of the Speed coefficient is unexpectedly negative, and the p value",
                    kLessClose, kLargerSample}},
        RemarkCase{"AnUntestedCoefficientIsNeverPersuasive",
                   [] {
                     BalloonRegressions r = Given(-1.5, 0.01, 0.4, 0.01);
                     r.speedMultiple = CoefficientTest{};
                     return r;
                   }(),
                   {"The sign of the Size coefficient is negative, as expected, and the p value",
                    kLessClose,
                    "\rThe sign of the Speed coefficient is positive, as expected, but the p value",
                    kUndefinedClose, kLargerSample}}),
    [](const ::testing::TestParamInfo<RemarkCase>& info) { return info.param.name; });

TEST_F(BalloonAnalysisTest, NumberTextsRoundSmallValuesToZero) {
  BalloonRegressions r = Given(-0.003, 0.0004, 0.4, 0.01);
  // The size intercept rounds to 0.00 and is shown without a minus sign.
  r.sizeIntercept = -0.004;  // rounds to 0.00 without a sign
  r.speedIntercept = -0.25;  // keeps its sign right after the equals sign
  r.size = Tested(0.004, 0.0004);
  r.sizeRSquared = 0.0049;
  writeBalloonPage(r);
  // gMsg1 is numbered from 1, so entry 5 is page[4]. A slope of -0.003 keeps its minus sign even
  // though it rounds to 0.00.
  EXPECT_EQ(gMsg1(5), "\rPopping Time = 0.00 - 0.00Size");
  // t 0.004 shows as 0.00, p 0.0004 as 0.000 and R-squared 0.0049 as 0.00.
  EXPECT_EQ(gMsg1(8), "\rt value = 0.00; two-sided p value = 0.000; R-squared = 0.00");
  EXPECT_EQ(gMsg1(10), "\rPopping Time = -0.25 + 0.40Speed");
  EXPECT_EQ(gMsg1(30), "\rSize: t = 1.50; p = 0.000; Speed: t = 2.50; p = 0.010; R-squared = 0.00");
}

TEST_F(BalloonAnalysisTest, ChartsShowTheTimesAgainstSizeAndSpeedOnTheDesignsAxes) {
  SetRecord(Noisy);
  // A stale title that balloonResults must clear.
  gGraphTitle(1) = "left from another lesson";
  balloonResults();
  EXPECT_EQ(gXaxis, 40);
  EXPECT_EQ(gYaxis, 20);
  EXPECT_EQ(gFirstObs, 1);
  EXPECT_EQ(gLastObs, 20);
  struct Axis {
    Integer slot;
    Double low, high;
    Integer intervals;
    const char* label;
  };
  // The size axis runs 0.1 to 0.3 in 2 intervals of 0.1. The speed axis runs 0.7 to 3.5 in 4
  // intervals of 0.7.
  for (const Axis& a : {Axis{1, 0.1, 0.3, 2, "Size"}, Axis{2, 0.7, 3.5, 4, "Speed"}}) {
    SCOPED_TRACE(a.label);
    EXPECT_EQ(gChartType(2, a.slot), 0);
    EXPECT_NEAR(gMinPlotX(a.slot), a.low, 1e-9);
    EXPECT_NEAR(gMaxPlotX(a.slot), a.high, 1e-9);
    EXPECT_EQ(gMajorXMarks(a.slot), a.intervals);
    EXPECT_EQ(gXDecimals(a.slot), 1);
    EXPECT_EQ(gMinorXMarks(a.slot), 0);
    EXPECT_EQ(gMinorYMarks(a.slot), 0);
    EXPECT_EQ(gXAxisLabel(a.slot), a.label);
    EXPECT_EQ(gYAxisLabel(a.slot), "Popping Time");
    EXPECT_EQ(gGraphTitle(a.slot), "");
    for (Integer i = 1; i <= 20; ++i) {
      // The plotted y values are the times converted from hundredths, and each lies within the y
      // range.
      EXPECT_DOUBLE_EQ(gYToGraph(i, a.slot), 0.01 * gPopulation(40 + i));
      EXPECT_LE(gMinPlotY(a.slot), gYToGraph(i, a.slot));
      EXPECT_GE(gMaxPlotY(a.slot), gYToGraph(i, a.slot));
    }
  }
  // Observation 7 plots its size (slot 27) on chart 1 and its speed (slot 7) on chart 2.
  EXPECT_DOUBLE_EQ(gXToGraph(7, 1), 0.01 * gPopulation(27));
  EXPECT_DOUBLE_EQ(gXToGraph(7, 2), 0.01 * gPopulation(7));
}

}  // namespace
}  // namespace quillomat
