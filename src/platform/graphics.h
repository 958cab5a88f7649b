// A drawing surface: the operations every screen paints with.
//
// Coordinates are window pixels, origin at the top left, y downwards. Text is
// drawn with its baseline at y; sizes are pixel sizes.
#pragma once

#include "platform/types.h"

namespace platform {

struct Color {
  int r = 0;
  int g = 0;
  int b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int r, int g, int b) {
  return Color{r, g, b};
}

class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual void SetForeColor(Color c) = 0;
  virtual Color ForeColor() const = 0;
  virtual void SetTextFont(const String& name) = 0;
  virtual String TextFont() const = 0;
  virtual void SetTextSize(Integer pixels) = 0;
  virtual Integer TextSize() const = 0;
  virtual void SetBold(bool bold) = 0;
  virtual bool Bold() const = 0;
  virtual void SetPenWidth(Integer pixels) = 0;
  virtual Integer PenWidth() const = 0;
  virtual void SetPenHeight(Integer pixels) = 0;
  virtual Integer PenHeight() const = 0;

  // A line whose pen hangs right of and below each point it passes.
  virtual void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) = 0;
  // The outline of the rectangle, inside its width and height.
  virtual void DrawRect(Integer x, Integer y, Integer width, Integer height) = 0;
  virtual void FillRect(Integer x, Integer y, Integer width, Integer height) = 0;
  // The oval inscribed in the rectangle, filled.
  virtual void FillOval(Integer x, Integer y, Integer width, Integer height) = 0;
  // One line of text, no wrapping, starting at x with its baseline at y.
  virtual void DrawString(const String& text, Integer x, Integer y) = 0;
  // Width of the text in the current font, size and boldness.
  virtual Double StringWidth(const String& text) = 0;
};

}  // namespace platform
