// A fixture for chart drawing: a chart slot set up on the lesson state, drawn on
// a recording surface that measures every character 5 pixels wide.
#pragma once

#include <vector>

#include "support/lesson_state_test.h"
#include "support/recording_graphics.h"

namespace quillomat::testing {

inline constexpr platform::Color kChartBlue{23, 33, 204};
inline constexpr platform::Color kChartRed{237, 23, 31};
inline constexpr platform::Color kChartBlack{0, 0, 0};

class ChartTest : public LessonStateTest {
 protected:
  void SetUp() override;

  // The chart rectangle (90, 60, 560, 266) with insets 40 and 20 and both ranges
  // 0 to 100: plot area 390 by 166 pixels from the origin (130, 246).
  void SetUpSlot(Integer slot, Integer chartType);
  // Sets point i of the slot.
  void Point(Integer slot, Integer i, Double x, Double y);

  // The recorded calls of one kind drawn in the given colour.
  std::vector<DrawCall> CallsOf(DrawOp op, platform::Color color) const;

  RecordingGraphics g{RecordingGraphics::FixedWidth(5.0)};
};

}  // namespace quillomat::testing
