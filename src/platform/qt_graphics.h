// The drawing surface on top of QPainter. Used by the window and by tests that
// paint screens into images; screen code sees only platform::Graphics.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>

#include "platform/graphics.h"

namespace platform {

// The QFont for a font name, pixel size and boldness (cached).
const QFont& FontFor(const String& name, Integer pixels, bool bold);

class QtGraphics : public Graphics {
 public:
  // The surface's settings: colour, font, size, boldness and pen.
  struct Settings {
    Color color{0, 0, 0};
    String font = "System";
    Integer size = 12;
    bool bold = false;
    Integer penWidth = 1;
    Integer penHeight = 1;
  };

  // Draws with a painter that the caller has begun and keeps alive.
  explicit QtGraphics(QPainter* painter);
  // Draws straight into an image, one short-lived painter per operation; each
  // drawn rectangle is reported to `damaged` (if set).
  explicit QtGraphics(QImage* image, std::function<void(const QRect&)> damaged = {});

  void SetForeColor(Color c) override { state_.color = c; }
  Color ForeColor() const override { return state_.color; }
  void SetTextFont(const String& name) override { state_.font = name; }
  String TextFont() const override { return state_.font; }
  void SetTextSize(Integer pixels) override { state_.size = pixels; }
  Integer TextSize() const override { return state_.size; }
  void SetBold(bool bold) override { state_.bold = bold; }
  bool Bold() const override { return state_.bold; }
  void SetPenWidth(Integer pixels) override { state_.penWidth = pixels; }
  Integer PenWidth() const override { return state_.penWidth; }
  void SetPenHeight(Integer pixels) override { state_.penHeight = pixels; }
  Integer PenHeight() const override { return state_.penHeight; }
  const Settings& CurrentSettings() const { return state_; }

  void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) override;
  void DrawRect(Integer x, Integer y, Integer width, Integer height) override;
  void FillRect(Integer x, Integer y, Integer width, Integer height) override;
  void FillOval(Integer x, Integer y, Integer width, Integer height) override;
  void DrawString(const String& text, Integer x, Integer y) override;
  Double StringWidth(const String& text) override;

 private:
  template <typename Draw>
  void Paint(const QRect& bounds, Draw draw);
  const QFont& CurrentFont() const;

  QPainter* painter_ = nullptr;
  QImage* image_ = nullptr;
  std::function<void(const QRect&)> damaged_;
  Settings state_;
};

}  // namespace platform
