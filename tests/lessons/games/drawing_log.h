// A drawing surface that draws nothing and logs what is drawn, with the colour,
// size and boldness in force, so tests can check texts and shapes by position.
// Every character is 7 pixels wide.
#pragma once

#include <vector>

#include "platform/graphics.h"

namespace quillomat::testing {

// One DrawString call as logged, together with the text size, boldness and fore colour in force
// when it was made.
struct LoggedText {
  platform::String text;
  platform::Integer x = 0;
  platform::Integer y = 0;
  platform::Integer size = 0;
  bool bold = false;
  platform::Color color;
};

// One shape call. kind tells how to read the four coordinates, and color is the fore colour at the
// time of the call. The defaulted == compares every field, so tests can match whole records.
struct LoggedShape {
  enum Kind { kLine, kRect, kFill, kOval } kind = kFill;
  platform::Integer x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // lines: end points; else x, y, w, h
  platform::Color color;
  friend bool operator==(const LoggedShape&, const LoggedShape&) = default;
};

// The setters only store state and the getters return it. Each draw call appends a record that
// copies the current colour (and, for text, size and boldness), so later setter calls leave
// earlier records unchanged.
class DrawingLog : public platform::Graphics {
 public:
  static constexpr platform::Integer kCharWidth = 7;

  std::vector<LoggedText> texts;
  std::vector<LoggedShape> shapes;

  // The texts drawn with baseline y, in drawing order.
  std::vector<platform::String> TextsAt(platform::Integer y) const {
    std::vector<platform::String> found;
    for (const LoggedText& t : texts)
      if (t.y == y) found.push_back(t.text);
    return found;
  }
  // Returns the first logged text equal to text, or nullptr. The pointer points into texts, so a
  // later DrawString that grows the vector can leave it dangling.
  const LoggedText* FindText(const platform::String& text) const {
    for (const LoggedText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }

  void SetForeColor(platform::Color c) override { color_ = c; }
  platform::Color ForeColor() const override { return color_; }
  void SetTextFont(const platform::String& name) override { font_ = name; }
  platform::String TextFont() const override { return font_; }
  void SetTextSize(platform::Integer pixels) override { size_ = pixels; }
  platform::Integer TextSize() const override { return size_; }
  void SetBold(bool bold) override { bold_ = bold; }
  bool Bold() const override { return bold_; }
  void SetPenWidth(platform::Integer pixels) override { penWidth_ = pixels; }
  platform::Integer PenWidth() const override { return penWidth_; }
  void SetPenHeight(platform::Integer pixels) override { penHeight_ = pixels; }
  platform::Integer PenHeight() const override { return penHeight_; }

  void DrawLine(platform::Integer x1, platform::Integer y1, platform::Integer x2,
                platform::Integer y2) override {
    shapes.push_back({LoggedShape::kLine, x1, y1, x2, y2, color_});
  }
  void DrawRect(platform::Integer x, platform::Integer y, platform::Integer w,
                platform::Integer h) override {
    shapes.push_back({LoggedShape::kRect, x, y, w, h, color_});
  }
  void FillRect(platform::Integer x, platform::Integer y, platform::Integer w,
                platform::Integer h) override {
    shapes.push_back({LoggedShape::kFill, x, y, w, h, color_});
  }
  void FillOval(platform::Integer x, platform::Integer y, platform::Integer w,
                platform::Integer h) override {
    shapes.push_back({LoggedShape::kOval, x, y, w, h, color_});
  }
  void DrawString(const platform::String& text, platform::Integer x, platform::Integer y) override {
    texts.push_back({text, x, y, size_, bold_, color_});
  }
  // kCharWidth times the element count of text, e.g. "abc" gives 21.0; font, size and boldness are
  // ignored.
  platform::Double StringWidth(const platform::String& text) override {
    return static_cast<platform::Double>(kCharWidth * static_cast<platform::Integer>(text.size()));
  }

 private:
  platform::Color color_;
  platform::String font_;
  // Text size 12 until SetTextSize is called; the pen is 1 by 1 by default.
  platform::Integer size_ = 12;
  bool bold_ = false;
  platform::Integer penWidth_ = 1;
  platform::Integer penHeight_ = 1;
};

}  // namespace quillomat::testing
