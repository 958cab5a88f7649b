/*
 * Snapshots what a user could see of the window. NamedControls lists the window's controls in a
 * fixed order, and CaptureWindowState records the registers, the title, each control's visibility,
 * position and shown text, and the repaint requests. operator<< prints a short summary of a
 * snapshot. The fixed order lets two snapshots compare element by element.
 */
#include "window/window_state.h"

#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat::testing {

namespace {

// The text a control shows or holds: a caption, a value, a choice.
String ShownText(platform::Control* control) {
  // Each kind is tried in turn; a radio shows "chosen" only when its value is set, and other kinds
  // give empty text.
  if (auto* button = dynamic_cast<platform::PushButton*>(control)) return button->Caption();
  if (auto* radio = dynamic_cast<platform::RadioButton*>(control))
    return radio->Value() ? "chosen" : "";
  // For example, value 3 with maximum 10 gives "3 of 10".
  if (auto* bar = dynamic_cast<platform::ScrollBar*>(control))
    return std::to_string(bar->Value()) + " of " + std::to_string(bar->Maximum());
  if (auto* field = dynamic_cast<platform::TextField*>(control)) return field->Text();
  return {};
}

}  // namespace

std::vector<std::pair<String, platform::Control*>> NamedControls() {
  LessonWindow& window = MainWindow();
  std::vector<std::pair<String, platform::Control*>> controls;
  // Inclusive bounds give three group boxes here, then five color buttons and eight choice buttons
  // below.
  for (Integer i = 0; i <= 2; ++i)
    controls.emplace_back("GroupBox1(" + std::to_string(i) + ")", &window.GroupBox1(i));
  controls.emplace_back("PlayButton", &window.PlayButton());
  controls.emplace_back("HistogramButton", &window.HistogramButton());
  controls.emplace_back("ResultsScrollBar", &window.ResultsScrollBar());
  for (Integer i = 0; i <= 4; ++i)
    controls.emplace_back("ColorButton(" + std::to_string(i) + ")", &window.ColorButton(i));
  controls.emplace_back("addBox", &window.addBox());
  for (Integer i = 0; i <= 7; ++i)
    controls.emplace_back("ChoiceButton(" + std::to_string(i) + ")", &window.ChoiceButton(i));
  return controls;
}

WindowState CaptureWindowState() {
  WindowState state;
  // This order fixes where each register appears in the snapshot and in the printed text.
  state.registers = {gResult, gWindow, gType,   gM,    gN,   gK,          gMoves,
                     gChoice, gWin,    gXpixel, gLeft, gTop, gNumSelected};
  state.title = MainWindow().Title();
  for (auto& [name, control] : NamedControls())
    state.controls.push_back(ControlState{name, control->Visible(), control->Left(), control->Top(),
                                          ShownText(control)});
  state.repaints = MainWindow().RepaintRequests();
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
