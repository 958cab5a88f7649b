#include "stats/sample_summary.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace quillomat {
namespace {

struct SummaryCase {
  const char* name;
  std::vector<Double> values;
  Double mean, variance;
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
  *os << c.name;
}

class SummarizeSample : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummarizeSample, MeanAndVarianceAboutTheMean) {
  const SummaryCase c = GetParam();
  const SampleSummary s = Summarize(c.values);
  EXPECT_EQ(s.n, static_cast<Integer>(c.values.size()));
  EXPECT_DOUBLE_EQ(s.mean, c.mean);
  EXPECT_DOUBLE_EQ(s.variance, c.variance);
  EXPECT_GE(s.variance, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SummarizeSample,
    ::testing::Values(
        SummaryCase{"Empty", {}, 0.0, 0.0}, SummaryCase{"One", {2.5}, 2.5, 0.0},
        SummaryCase{"Two", {1.0, 3.0}, 2.0, 2.0},
        // Twenty times of 53 ticks: their sum is not exactly 20 of them, yet
        // equal values have no spread at all.
        SummaryCase{"EqualTickTimes", std::vector<Double>(20, 53.0 / 60.0), 53.0 / 60.0, 0.0},
        // Sums of squares would lose the spread next to so large a mean.
        SummaryCase{"SmallSpreadFarFromZero", {1e9 + 1, 1e9 + 2, 1e9 + 3}, 1e9 + 2, 1.0}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return info.param.name; });

TEST(SummarizeSample, SdIsTheRootOfTheVariance) {
  EXPECT_DOUBLE_EQ(Summarize({1.0, 2.0, 3.0, 4.0}).sd(), 1.2909944487358056);
}

}  // namespace
}  // namespace quillomat
