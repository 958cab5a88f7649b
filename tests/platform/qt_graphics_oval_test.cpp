// Filled ovals: the small ones, which are copied from a rendered sprite, look
// exactly like an antialiased oval drawn in place.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/qt_graphics.h"

namespace platform {
namespace {

QImage Canvas() {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(QColor(204, 199, 194));
  return image;
}

struct OvalCase {
  int x, y, width, height;
  QColor color;
};

TEST(QtGraphicsOval, ASmallOvalMatchesTheOvalDrawnInPlacePixelForPixel) {
  const OvalCase cases[] = {
      {3, 4, 4, 4, QColor(0, 0, 0)},     {11, 2, 4, 4, QColor(23, 33, 204)},
      {20, 9, 5, 5, QColor(0, 0, 0)},    {1, 15, 9, 6, QColor(237, 23, 31)},
      {25, 12, 16, 16, QColor(0, 0, 0)},  // the largest copied size, partly outside
      {-2, -2, 4, 4, QColor(0, 0, 0)},    // clipped by the image's edge
  };
  for (const OvalCase& c : cases) {
    QImage expected = Canvas();
    {
      QPainter p(&expected);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.setPen(Qt::NoPen);
      p.setBrush(c.color);
      p.drawEllipse(QRectF(c.x, c.y, c.width, c.height));
    }
    const Color color = RGB(c.color.red(), c.color.green(), c.color.blue());
    // Through a paint event's painter, and straight into an image.
    QImage painted = Canvas();
    {
      QPainter painter(&painted);
      QtGraphics g(&painter);
      g.SetForeColor(color);
      g.FillOval(c.x, c.y, c.width, c.height);
    }
    QImage immediate = Canvas();
    QtGraphics surface(&immediate);
    surface.SetForeColor(color);
    surface.FillOval(c.x, c.y, c.width, c.height);

    EXPECT_EQ(painted, expected) << c.x << "," << c.y << " " << c.width << "x" << c.height;
    EXPECT_EQ(immediate, expected) << c.x << "," << c.y << " " << c.width << "x" << c.height;
  }
}

TEST(QtGraphicsOval, ACopiedOvalKeepsToThePaintersClip) {
  QImage drawn = Canvas();
  {
    QPainter painter(&drawn);
    painter.setClipRect(QRect(0, 0, 5, 30));
    QtGraphics g(&painter);
    g.SetForeColor(RGB(0, 0, 0));
    g.FillOval(3, 4, 4, 4);
  }
  for (int y = 4; y < 8; ++y)
    for (int x = 5; x < 7; ++x)
      EXPECT_EQ(drawn.pixelColor(x, y), QColor(204, 199, 194)) << x << "," << y;
  EXPECT_EQ(drawn.pixelColor(4, 5), QColor(0, 0, 0));
}

}  // namespace
}  // namespace platform
