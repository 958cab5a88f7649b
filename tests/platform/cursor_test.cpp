// The application's cursor covers the program's top-level windows; the window's
// own cursor still shows over its content.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/window.h"

namespace platform {
namespace {

TEST(ApplicationCursor, IsSetOnEveryTopLevelWindowAndLeavesTheContentCursor) {
  Window window(200, 100, Color{255, 255, 255});
  window.Show();
  window.SetMouseCursor(Cursor::Pin);
  SetApplicationCursor(Cursor::Arrow);
  EXPECT_EQ(ApplicationCursor(), Cursor::Arrow);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible()) continue;
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
  }
  // The content keeps the pin the lesson set on the window.
  EXPECT_EQ(window.MouseCursor(), Cursor::Pin);
  bool pinShown = false;
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->cursor().shape() == Qt::BitmapCursor) pinShown = true;
  EXPECT_TRUE(pinShown);
}

}  // namespace
}  // namespace platform
