// What a user could see change after an input: the screen and step registers,
// the window title, every control's place, caption and visibility, and the
// repaint requests. Two equal snapshots mean the input changed nothing visible.
#pragma once

#include <ostream>
#include <utility>
#include <vector>

#include "platform/window.h"
#include "state/types.h"

namespace quillomat::testing {

struct ControlState {
  String name;
  bool visible = false;
  Integer left = 0;
  Integer top = 0;
  String caption;
  friend bool operator==(const ControlState&, const ControlState&) = default;
};

struct WindowState {
  std::vector<Integer> registers;  // gResult, gWindow, gType and the general registers
  String title;
  std::vector<ControlState> controls;
  std::vector<platform::Rect> repaints;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

WindowState CaptureWindowState();

// The window's controls other than the timer, by name, in creation order.
std::vector<std::pair<String, platform::Control*>> NamedControls();

std::ostream& operator<<(std::ostream& out, const WindowState& state);

}  // namespace quillomat::testing
