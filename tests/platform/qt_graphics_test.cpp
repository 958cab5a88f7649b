// Text measurement on the drawing surface.
#include "platform/qt_graphics.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

namespace platform {
namespace {

// The width Qt gives for the text in the surface's current font.
Double FreshWidth(const QtGraphics& g, const String& text) {
  return QFontMetricsF(FontFor(g.TextFont(), g.TextSize(), g.Bold()))
      .horizontalAdvance(QString::fromStdString(text));
}

TEST(QtGraphicsTest, TextIsMeasuredInTheCurrentFontEveryTimeAlike) {
  QImage image(100, 100, QImage::Format_RGB32);
  QtGraphics g(&image);
  g.SetTextFont("arial");
  const String text = "Score: 100";
  // Each style measured twice, the second time from what the first found.
  for (int pass = 0; pass < 2; ++pass) {
    for (Integer size : {12, 14}) {
      for (bool bold : {false, true}) {
        SCOPED_TRACE(testing::Message() << "size " << size << (bold ? " bold" : ""));
        g.SetTextSize(size);
        g.SetBold(bold);
        EXPECT_EQ(g.StringWidth(text), FreshWidth(g, text));
        EXPECT_EQ(g.StringWidth(text + " "), FreshWidth(g, text + " "));
      }
    }
  }
  g.SetTextSize(12);
  g.SetBold(false);
  const Double plain = g.StringWidth(text);
  g.SetBold(true);
  EXPECT_GT(g.StringWidth(text), plain);
  EXPECT_EQ(g.StringWidth(""), 0.0);
}

}  // namespace
}  // namespace platform
