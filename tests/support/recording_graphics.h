// A drawing surface for tests that records every drawing call together with the
// surface's settings at that moment, so that tests can check pixels, texts and
// colours without looking at an image.
//
// Text is measured with the real font (as the window measures it), or with a
// measurer the test injects, e.g. FixedWidth(6) for six pixels per character.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "platform/qt_graphics.h"

namespace quillomat::testing {

using platform::Color;
using platform::Double;
using platform::Integer;
using platform::String;

// The surface's settings.
using DrawState = platform::QtGraphics::Settings;

enum class DrawOp { Line, Rect, FillRect, FillOval, String };

// One drawing call. Lines use (x1, y1)-(x2, y2); rectangles and ovals use x1, y1
// as the left top and x2, y2 as width and height; strings use x1, y1 as the
// start and baseline.
struct DrawCall {
  DrawOp op = DrawOp::Line;
  Integer x1 = 0;
  Integer y1 = 0;
  Integer x2 = 0;
  Integer y2 = 0;
  String text;
  DrawState state;
};

// The settings are the window surface's own; only the drawing is recorded.
class RecordingGraphics : public platform::QtGraphics {
 public:
  using Measurer = std::function<Double(const String& text, const DrawState& state)>;

  // Measures text with the real font.
  RecordingGraphics();
  explicit RecordingGraphics(Measurer measurer);

  // A measurer that gives every character the same width.
  static Measurer FixedWidth(Double perCharacter);

  void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) override;
  void DrawRect(Integer x, Integer y, Integer width, Integer height) override;
  void FillRect(Integer x, Integer y, Integer width, Integer height) override;
  void FillOval(Integer x, Integer y, Integer width, Integer height) override;
  void DrawString(const String& text, Integer x, Integer y) override;
  Double StringWidth(const String& text) override;

  // The surface's settings now.
  DrawState State() const;
  const std::vector<DrawCall>& Calls() const { return calls_; }
  // The calls of one kind, in drawing order.
  std::vector<DrawCall> CallsOf(DrawOp op) const;
  // The texts drawn, in drawing order.
  std::vector<String> Texts() const;
  // The first string call with exactly this text.
  std::optional<DrawCall> FindString(const String& text) const;
  void Clear() { calls_.clear(); }

 private:
  void Record(DrawOp op, Integer x1, Integer y1, Integer x2, Integer y2, const String& text = {});

  Measurer measurer_;
  std::vector<DrawCall> calls_;
};

// What `draw` draws on a fresh recording surface where every character is
// 7 pixels wide: the lesson tests' view of a screen, free of the real font.
std::unique_ptr<RecordingGraphics> RecordDrawing(
    const std::function<void(platform::Graphics&)>& draw);

}  // namespace quillomat::testing
