#include "platform/qt_graphics.h"

#include <QFontMetricsF>
#include <QPolygon>
#include <QStaticText>
#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/fonts.h"

namespace platform {

namespace {

QColor ToQColor(Color c) {
  return QColor(c.r, c.g, c.b);
}

QString ToQString(const String& text) {
  return QString::fromUtf8(text.data(), text.size());
}

int Clip(Integer v) {
  return static_cast<int>(std::clamp<Integer>(v, -1000000, 1000000));
}

// The convex hull of the pen rectangle placed at both ends of a line: the area a
// rectangular pen sweeps when drawn from one point to the other.
QPolygon PenSweep(int x1, int y1, int x2, int y2, int w, int h) {
  QList<QPoint> points = {{x1, y1}, {x1 + w, y1}, {x1 + w, y1 + h}, {x1, y1 + h},
                          {x2, y2}, {x2 + w, y2}, {x2 + w, y2 + h}, {x2, y2 + h}};
  std::sort(points.begin(), points.end(), [](const QPoint& a, const QPoint& b) {
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
  });
  auto cross = [](const QPoint& o, const QPoint& a, const QPoint& b) {
    return static_cast<long long>(a.x() - o.x()) * (b.y() - o.y()) -
           static_cast<long long>(a.y() - o.y()) * (b.x() - o.x());
  };
  QList<QPoint> hull(points.size() * 2);
  qsizetype k = 0;
  for (const QPoint& p : points) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
      --k;
    hull[k++] = p;
  }
  for (qsizetype i = points.size() - 2, t = k + 1; i >= 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
      --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return QPolygon(hull);
}

// How many texts the layout cache keeps before it starts afresh.
constexpr std::size_t kTextsKept = 20000;

// A text shaped once for a font, drawn again without shaping it again.
struct LaidOutText {
  QStaticText text;
  int ascent = 0;  // from the top of the laid-out text to its baseline
};

// The text laid out in the font, kept for the next paint; nullptr for a text
// with control characters, which a one-line layout does not draw as drawText does.
const LaidOutText* LayOut(const QFont& font, const String& text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return nullptr;
  static std::map<std::pair<const QFont*, String>, LaidOutText> laidOut;
  auto key = std::make_pair(&font, text);
  auto found = laidOut.find(key);
  if (found != laidOut.end()) return &found->second;
  if (laidOut.size() >= kTextsKept) laidOut.clear();
  LaidOutText entry;
  entry.text = QStaticText(ToQString(text));
  entry.text.setTextFormat(Qt::PlainText);
  entry.text.prepare(QTransform(), font);
  entry.ascent = QFontMetrics(font).ascent();
  return &laidOut.emplace(std::move(key), std::move(entry)).first->second;
}

// Small filled ovals are drawn by the hundred on some screens (dots, balls,
// pegs); rendering each one antialiased is slow, so each size and colour is
// rendered once, at the device's pixel ratio, and then copied into place.
constexpr int kLargestOvalSprite = 16;

const QImage& OvalSprite(int width, int height, const QColor& color, qreal pixelRatio) {
  static std::map<std::tuple<int, int, QRgb, qreal>, QImage> cache;
  const auto key = std::make_tuple(width, height, color.rgb(), pixelRatio);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  QImage sprite(qRound(width * pixelRatio), qRound(height * pixelRatio),
                QImage::Format_ARGB32_Premultiplied);
  sprite.setDevicePixelRatio(pixelRatio);
  sprite.fill(Qt::transparent);
  {
    QPainter p(&sprite);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(0, 0, width, height));
  }
  return cache.emplace(key, std::move(sprite)).first->second;
}

}  // namespace

const QFont& FontFor(const String& name, Integer pixels, bool bold) {
  static std::map<std::tuple<String, Integer, bool>, QFont> cache;
  const auto key = std::make_tuple(name, pixels, bold);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  QFont font(ToQString(ResolveFontFamily(name)));
  font.setPixelSize(static_cast<int>(std::clamp<Integer>(pixels > 0 ? pixels : 12, 1, 400)));
  font.setBold(bold);
  // Unhinted glyphs keep the fonts' own advance widths, so text measures the
  // same on every machine and at every screen.
  font.setHintingPreference(QFont::PreferNoHinting);
  return cache.emplace(key, font).first->second;
}

namespace {

// Widths already measured, by font and text. A screen measures the same texts
// on every repaint (a word-wrapped paragraph measures its line once per word),
// and shaping text is most of the cost of painting a page of it.
Double MeasuredWidth(const QFont& font, const String& text) {
  constexpr std::size_t kMaxTextsPerFont = 8192;
  static std::map<const QFont*, std::unordered_map<String, Double>> widths;
  auto& known = widths[&font];
  auto found = known.find(text);
  if (found != known.end()) return found->second;
  if (known.size() >= kMaxTextsPerFont) known.clear();
  const Double width = QFontMetricsF(font).horizontalAdvance(ToQString(text));
  known.emplace(text, width);
  return width;
}

}  // namespace

QtGraphics::QtGraphics(QPainter* painter) : painter_(painter) {}

QtGraphics::QtGraphics(QImage* image, std::function<void(const QRect&)> damaged)
    : image_(image), damaged_(std::move(damaged)) {}

const QFont& QtGraphics::CurrentFont() const {
  return FontFor(state_.font, state_.size, state_.bold);
}

template <typename Draw>
void QtGraphics::Paint(const QRect& bounds, Draw draw) {
  if (painter_ != nullptr) {
    painter_->save();
    draw(*painter_);
    painter_->restore();
    return;
  }
  if (image_ == nullptr) return;
  {
    QPainter painter(image_);
    draw(painter);
  }
  if (damaged_) damaged_(bounds);
}

void QtGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) {
  const int w = Clip(state_.penWidth);
  const int h = Clip(state_.penHeight);
  if (w <= 0 || h <= 0) return;
  const int ax = Clip(x1), ay = Clip(y1), bx = Clip(x2), by = Clip(y2);
  const QRect bounds = QRect(QPoint(std::min(ax, bx), std::min(ay, by)),
                             QPoint(std::max(ax, bx) + w - 1, std::max(ay, by) + h - 1));
  const QColor color = ToQColor(state_.color);
  Paint(bounds, [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    if (w == 1 && h == 1) {
      p.setPen(QPen(color, 0));
      if (ax == bx && ay == by)
        p.drawPoint(ax, ay);
      else
        p.drawLine(ax, ay, bx, by);
      return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(PenSweep(ax, ay, bx, by, w, h));
  });
}

void QtGraphics::DrawRect(Integer x, Integer y, Integer width, Integer height) {
  const int w = Clip(width), h = Clip(height);
  if (w <= 0 || h <= 0) return;
  const int px = std::min(Clip(state_.penWidth), w), py = std::min(Clip(state_.penHeight), h);
  if (px <= 0 || py <= 0) return;
  const int left = Clip(x), top = Clip(y);
  const QColor color = ToQColor(state_.color);
  Paint(QRect(left, top, w, h), [&](QPainter& p) {
    p.fillRect(left, top, w, py, color);
    p.fillRect(left, top + h - py, w, py, color);
    p.fillRect(left, top, px, h, color);
    p.fillRect(left + w - px, top, px, h, color);
  });
}

void QtGraphics::FillRect(Integer x, Integer y, Integer width, Integer height) {
  const int w = Clip(width), h = Clip(height);
  if (w <= 0 || h <= 0) return;
  const QRect rect(Clip(x), Clip(y), w, h);
  const QColor color = ToQColor(state_.color);
  Paint(rect, [&](QPainter& p) { p.fillRect(rect, color); });
}

void QtGraphics::FillOval(Integer x, Integer y, Integer width, Integer height) {
  const int w = Clip(width), h = Clip(height);
  if (w <= 0 || h <= 0) return;
  const QRect rect(Clip(x), Clip(y), w, h);
  const QColor color = ToQColor(state_.color);
  if (w <= kLargestOvalSprite && h <= kLargestOvalSprite) {
    Paint(rect, [&](QPainter& p) {
      p.drawImage(rect.topLeft(), OvalSprite(w, h, color, p.device()->devicePixelRatioF()));
    });
    return;
  }
  Paint(rect, [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(rect));
  });
}

void QtGraphics::DrawString(const String& text, Integer x, Integer y) {
  if (text.empty()) return;
  const QFont& font = CurrentFont();
  const int left = Clip(x), base = Clip(y);
  const QColor color = ToQColor(state_.color);
  // Only a surface that reports what it changed needs the text's bounds.
  QRect bounds;
  if (painter_ == nullptr && damaged_) {
    const QFontMetrics metrics(font);
    bounds = QRect(left - 2, base - metrics.ascent() - 1,
                   metrics.horizontalAdvance(ToQString(text)) + 4, metrics.height() + 2);
  }
  const LaidOutText* laidOut = LayOut(font, text);
  if (laidOut == nullptr) {
    Paint(bounds, [&](QPainter& p) {
      p.setFont(font);
      p.setPen(color);
      p.drawText(QPointF(left, base), ToQString(text));
    });
    return;
  }
  Paint(bounds, [&](QPainter& p) {
    p.setFont(font);
    p.setPen(color);
    p.drawStaticText(QPointF(left, base - laidOut->ascent), laidOut->text);
  });
}

Double QtGraphics::StringWidth(const String& text) {
  if (text.empty()) return 0.0;
  return MeasuredWidth(CurrentFont(), text);
}

}  // namespace platform
