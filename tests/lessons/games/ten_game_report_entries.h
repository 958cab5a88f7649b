// Checks on the analysis page of the two ten-game lessons that their tests share.
#pragma once

#include <gtest/gtest.h>

#include "state/state.h"

namespace quillomat::testing {

// The player's paragraph: entry 10 opens it on a new line, and the page ends
// with entry 12 when `entry13` is empty, else with entry 13.
inline void ExpectPlayersParagraph(const String& entry10, const String& entry11,
                                   const String& entry12, const String& entry13) {
  EXPECT_EQ(gMsg1(10), "\r" + entry10);
  EXPECT_EQ(gMsg1(11), entry11);
  EXPECT_EQ(gMsg1(12), entry12);
  if (entry13.empty()) {
    EXPECT_EQ(gNumEF1, 12);
  } else {
    EXPECT_EQ(gNumEF1, 13);
    EXPECT_EQ(gMsg1(13), entry13);
  }
}

}  // namespace quillomat::testing
