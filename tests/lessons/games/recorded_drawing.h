// Queries on a recorded drawing that the game lessons' tests share.
#pragma once

#include <vector>

#include "support/recording_graphics.h"

namespace quillomat::testing {

// The texts drawn with baseline y, in drawing order.
inline std::vector<String> TextsAt(const RecordingGraphics& g, Integer y) {
  std::vector<String> found;
  for (const DrawCall& call : g.CallsOf(DrawOp::String))
    if (call.y1 == y) found.push_back(call.text);
  return found;
}

// Whether a shape was drawn at exactly this place (see DrawCall) in this colour.
inline bool Drew(const RecordingGraphics& g, DrawOp op, Integer x1, Integer y1, Integer x2,
                 Integer y2, Color color) {
  for (const DrawCall& call : g.CallsOf(op))
    if (call.x1 == x1 && call.y1 == y1 && call.x2 == x2 && call.y2 == y2 &&
        call.state.color == color)
      return true;
  return false;
}

}  // namespace quillomat::testing
