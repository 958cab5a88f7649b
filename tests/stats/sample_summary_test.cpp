#include "stats/sample_summary.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/format.h"

namespace quillomat {
namespace {

struct SummaryCase {
  const char* name;
  std::vector<Integer> units;
  Integer perValue;
  Double mean, variance;
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
  *os << c.name;
}

class SummarizeSample : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummarizeSample, MeanAndVarianceFromWholeSums) {
  const SummaryCase c = GetParam();
  const SampleSummary s = SummarizeUnits(c.units, c.perValue);
  EXPECT_EQ(s.n, static_cast<Integer>(c.units.size()));
  EXPECT_EQ(s.mean, c.mean);
  EXPECT_EQ(s.variance, c.variance);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SummarizeSample,
    ::testing::Values(
        SummaryCase{"Empty", {}, 60, 0.0, 0.0}, SummaryCase{"One", {150}, 60, 2.5, 0.0},
        SummaryCase{"Two", {60, 180}, 60, 2.0, 2.0},
        SummaryCase{"WholeValues", {1, 2, 3, 4}, 1, 2.5, 5.0 / 3.0},
        // Twenty times of 53 ticks: their mean is the real nearest 53/60, and
        // equal values have no spread at all.
        SummaryCase{"EqualTickTimes", std::vector<Integer>(20, 53), 60, 53.0 / 60.0, 0.0},
        // Ten times of 20 ticks and ten of 55: 750 ticks in all, a mean of
        // exactly 0.625 seconds.
        SummaryCase{
            "AHalfHundredth",
            {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55},
            60,
            0.625,
            0.089546783625731}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return info.param.name; });

TEST(SummarizeSample, AMeanOfAHalfHundredthRoundsUp) {
  std::vector<Integer> ticks(10, 20);
  ticks.insert(ticks.end(), 10, 55);
  EXPECT_EQ(platform::Format(SummarizeUnits(ticks, 60).mean, "##0.00"), "0.63");
}

TEST(SummarizeSample, SdIsTheRootOfTheVariance) {
  EXPECT_DOUBLE_EQ(SummarizeUnits({1, 2, 3, 4}, 1).sd(), 1.2909944487358056);
}

}  // namespace
}  // namespace quillomat
