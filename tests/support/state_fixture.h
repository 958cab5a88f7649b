// A fixture for routines that work on the lesson state alone: every test starts
// from the initial state and fails if any array index left its bounds.
#pragma once

#include <gtest/gtest.h>

#include "app/state.h"
#include "platform/types.h"

namespace quillomat::testing {

class LessonStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLessonState();
    platform::ResetBoundsViolations();
  }
  void TearDown() override {
    EXPECT_EQ(platform::BoundsViolations(), 0) << "an array index left its bounds";
  }
};

}  // namespace quillomat::testing
