// Text drawn on the Qt drawing surface: as Qt draws it, however often the same
// text comes back, in whichever font.
#include "platform/qt_graphics.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

namespace platform {
namespace {

// One text to draw, with the font name, point size and boldness to draw it in.
struct TextCase {
  String text;
  String font;
  Integer size;
  bool bold;
};

const std::vector<TextCase>& Cases() {
  // This is a function-local static, built once and shared by both tests. It includes a tab, a
  // carriage return and runs of spaces, all of which DrawString must pass to Qt unchanged.
  static const std::vector<TextCase> cases = {{"42", "arial", 12, false},
                                              {"42", "arial", 9, false},
                                              {"42", "arial", 18, true},
                                              {"Numbers selected: 0", "arial", 12, false},
                                              {"Quillomat", "Times", 36, false},
                                              {"with\ttab", "arial", 12, false},
                                              {"a\rreturn", "arial", 12, false},
                                              {"  spaced  out  ", "arial", 12, false},
                                              {"\xc2\xb1 0.05", "arial", 12, false}};
  return cases;
}

QImage Blank() {
  // A fresh white canvas for each drawing, so that every comparison starts from identical pixels.
  QImage image(200, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// What QPainter::drawText draws for the case at baseline (10, 40).
QImage DrawnByQt(const TextCase& c) {
  QImage image = Blank();
  QPainter painter(&image);
  painter.setFont(FontFor(c.font, c.size, c.bold));
  painter.setPen(QColor(23, 33, 204));
  painter.drawText(QPointF(10, 40), QString::fromStdString(c.text));
  return image;
}

// Puts the surface into the same font, size, boldness and colour that DrawnByQt uses. The colour
// 23, 33, 204 must match the pen colour there.
void UseCase(QtGraphics& g, const TextCase& c) {
  g.SetTextFont(c.font);
  g.SetTextSize(c.size);
  g.SetBold(c.bold);
  g.SetForeColor(RGB(23, 33, 204));
}

// The second round repeats every case, so drawing a text again must give the same pixels as the
// first time. The inner scope ends the painter before the comparison, so all painting is finished.
TEST(QtGraphicsText, DrawsEveryTextAsQtDrawsItTheFirstTimeAndAfter) {
  for (int round = 1; round <= 2; ++round) {
    for (const TextCase& c : Cases()) {
      QImage image = Blank();
      {
        QPainter painter(&image);
        QtGraphics g(&painter);
        UseCase(g, c);
        g.DrawString(c.text, 10, 40);
      }
      EXPECT_EQ(image, DrawnByQt(c)) << "round " << round << ": \"" << c.text << "\" in " << c.font
                                     << " " << c.size << (c.bold ? " bold" : "");
    }
  }
}

// A surface built on an image reports each changed area through the callback; damaged keeps the
// last rectangle. Every pixel that differs from the blank canvas must lie inside it, and the
// ASSERT stops the test at the first stray pixel.
TEST(QtGraphicsText, AnImageSurfaceDrawsTheSameAndReportsWhereTheTextLies) {
  for (const TextCase& c : Cases()) {
    QImage image = Blank();
    QRect damaged;
    QtGraphics g(&image, [&damaged](const QRect& r) { damaged = r; });
    UseCase(g, c);
    g.DrawString(c.text, 10, 40);
    const QImage expected = DrawnByQt(c);
    EXPECT_EQ(image, expected) << c.text;
    // Every changed pixel lies in the reported rectangle.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != Blank().pixel(x, y)) {
          ASSERT_TRUE(damaged.contains(x, y)) << c.text << " at " << x << ", " << y;
        }
  }
}

}  // namespace
}  // namespace platform
