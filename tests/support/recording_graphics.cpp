/*
 * Records each drawing call on a QtGraphics that has no painter, together with the surface's
 * settings at the moment of the call, and answers queries over the recorded list. The settings
 * live in the QtGraphics base, so State() shows whatever the drawing code set before each call.
 * Text width comes from the injected measurer when there is one, and otherwise from the base
 * class.
 */
#include "support/recording_graphics.h"

namespace quillomat::testing {

// A surface without a painter draws nothing of its own.
RecordingGraphics::RecordingGraphics() : QtGraphics(static_cast<QPainter*>(nullptr)) {}

RecordingGraphics::RecordingGraphics(Measurer measurer)
    : QtGraphics(static_cast<QPainter*>(nullptr)), measurer_(std::move(measurer)) {}

DrawState RecordingGraphics::State() const {
  return CurrentSettings();
}

// The width is perCharacter times the text's size; with 7 per character, "Mean" measures 28. The
// settings are ignored, so font changes do not alter the width.
RecordingGraphics::Measurer RecordingGraphics::FixedWidth(Double perCharacter) {
  return [perCharacter](const String& text, const DrawState&) {
    return perCharacter * static_cast<Double>(text.size());
  };
}

// Each call stores its own copy of State(), so a later colour change leaves calls already recorded
// as they were.
void RecordingGraphics::Record(DrawOp op, Integer x1, Integer y1, Integer x2, Integer y2,
                               const String& text) {
  calls_.push_back(DrawCall{op, x1, y1, x2, y2, text, State()});
}

void RecordingGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) {
  Record(DrawOp::Line, x1, y1, x2, y2);
}

void RecordingGraphics::DrawRect(Integer x, Integer y, Integer width, Integer height) {
  Record(DrawOp::Rect, x, y, width, height);
}

void RecordingGraphics::FillRect(Integer x, Integer y, Integer width, Integer height) {
  Record(DrawOp::FillRect, x, y, width, height);
}

void RecordingGraphics::FillOval(Integer x, Integer y, Integer width, Integer height) {
  Record(DrawOp::FillOval, x, y, width, height);
}

void RecordingGraphics::DrawString(const String& text, Integer x, Integer y) {
  Record(DrawOp::String, x, y, 0, 0, text);
}

// Falls back to the base class only when measurer_ is empty, as the default constructor leaves it.
Double RecordingGraphics::StringWidth(const String& text) {
  return measurer_ ? measurer_(text, State()) : QtGraphics::StringWidth(text);
}

std::vector<DrawCall> RecordingGraphics::CallsOf(DrawOp op) const {
  std::vector<DrawCall> found;
  for (const DrawCall& call : calls_)
    if (call.op == op) found.push_back(call);
  return found;
}

std::vector<String> RecordingGraphics::Texts() const {
  std::vector<String> texts;
  for (const DrawCall& call : calls_)
    if (call.op == DrawOp::String) texts.push_back(call.text);
  return texts;
}

// Returns a copy of the first exact match, or nullopt when there is none, so a missing string is
// not mistaken for one drawn at 0,0.
std::optional<DrawCall> RecordingGraphics::FindString(const String& text) const {
  for (const DrawCall& call : calls_)
    if (call.op == DrawOp::String && call.text == text) return call;
  return std::nullopt;
}

// The surface is handed back after draw returns, so the caller can query its calls. Seven pixels
// per character keeps text positions independent of installed fonts.
std::unique_ptr<RecordingGraphics> RecordDrawing(
    const std::function<void(platform::Graphics&)>& draw) {
  auto g = std::make_unique<RecordingGraphics>(RecordingGraphics::FixedWidth(7));
  draw(*g);
  return g;
}

}  // namespace quillomat::testing
