#include "window/window_state.h"

#include "app/main_window.h"

namespace quillomat::testing {

namespace {

ControlState Describe(const String& name, const platform::Control& control, String caption = {}) {
  return ControlState{name, control.Visible(), control.Left(), control.Top(), std::move(caption)};
}

}  // namespace

WindowState CaptureWindowState() {
  LessonWindow& window = MainWindow();
  WindowState state;
  state.registers = {gResult, gWindow, gType,   gM,    gN,   gK,          gMoves,
                     gChoice, gWin,    gXpixel, gLeft, gTop, gNumSelected};
  state.title = window.Title();
  state.controls.push_back(
      Describe("PlayButton", window.PlayButton(), window.PlayButton().Caption()));
  state.controls.push_back(
      Describe("HistogramButton", window.HistogramButton(), window.HistogramButton().Caption()));
  state.controls.push_back(Describe("ResultsScrollBar", window.ResultsScrollBar(),
                                    std::to_string(window.ResultsScrollBar().Value())));
  state.controls.push_back(Describe("addBox", window.addBox(), window.addBox().Text()));
  for (Integer i = 0; i <= 4; ++i)
    state.controls.push_back(Describe("ColorButton" + std::to_string(i), window.ColorButton(i),
                                      window.ColorButton(i).Caption()));
  for (Integer i = 0; i <= 7; ++i)
    state.controls.push_back(Describe("ChoiceButton" + std::to_string(i), window.ChoiceButton(i),
                                      window.ChoiceButton(i).Value() ? "chosen" : ""));
  for (Integer i = 0; i <= 2; ++i)
    state.controls.push_back(Describe("GroupBox1" + std::to_string(i), window.GroupBox1(i)));
  state.repaints = window.RepaintRequests();
  return state;
}

std::ostream& operator<<(std::ostream& out, const WindowState& state) {
  out << "registers";
  for (Integer value : state.registers)
    out << ' ' << value;
  out << "; title \"" << state.title << "\"; shown:";
  for (const ControlState& control : state.controls)
    if (control.visible) out << ' ' << control.name << "(" << control.caption << ")";
  out << "; " << state.repaints.size() << " repaint requests";
  return out;
}

}  // namespace quillomat::testing
