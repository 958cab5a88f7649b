// A light fixture for routines that work on the lesson state alone: every global
// starts at its initial value, and no array index may leave its bounds.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/random.h"
#include "platform/types.h"
#include "state/state.h"
#include "state/types.h"

namespace quillomat::testing {

// The report page's entries as a lesson's analysis wrote them, before layout.
inline std::vector<String> ReportEntries() {
  std::vector<String> entries;
  for (Integer i = 1; i <= gNumEF1; ++i)
    entries.push_back(gMsg1(i));
  return entries;
}

class LessonStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLessonState();
    platform::ResetBoundsViolations();
  }
  void TearDown() override {
    platform::SetRandomSource(nullptr);
    EXPECT_EQ(platform::BoundsViolations(), 0) << "an array index left its bounds";
  }
};

// Reference values are printed to six significant digits: they agree with the
// computed value to within half a unit of their last digit.
inline void ExpectPrinted(double actual, double printed) {
  EXPECT_NEAR(actual, printed, 5e-6 * std::fabs(printed));
}

}  // namespace quillomat::testing
