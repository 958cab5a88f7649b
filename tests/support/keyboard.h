// The keyboard as a window system drives it: key events with the timestamp and
// repeat flag it gives them (which QTest's own key functions leave at zero and
// false), and the menus reached with Alt and Return.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

namespace quillomat::testing {

inline void SendKey(QWidget* widget, QEvent::Type type, Qt::Key key, quint64 timestamp,
                    bool autoRepeat = false) {
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
  QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
  event.setTimestamp(timestamp);
  QCoreApplication::sendEvent(widget, &event);
}

// Makes the window of `frame` the active one and returns its menu bar; nullptr
// when the window does not become active or has no menu bar.
inline QMenuBar* ActivateWithMenuBar(QWidget* frame) {
  frame->activateWindow();
  if (!QTest::qWaitForWindowActive(frame)) return nullptr;
  return frame->findChild<QMenuBar*>();
}

// Alt, then Return, as a user reaches the menus from the keyboard: Alt gives the
// menu bar the focus with a menu current, Return opens that menu, and Escape
// twice leaves the menus again.
inline ::testing::AssertionResult AltThenReturnOpensAMenu(QWidget* frame, QMenuBar* menuBar) {
  QTest::keyClick(frame, Qt::Key_Alt);
  if (QApplication::focusWidget() != menuBar)
    return ::testing::AssertionFailure() << "Alt left the focus off the menu bar";
  if (menuBar->activeAction() == nullptr)
    return ::testing::AssertionFailure() << "Alt made no menu current";
  QTest::keyClick(menuBar, Qt::Key_Return);
  QWidget* popup = QApplication::activePopupWidget();
  if (popup == nullptr) return ::testing::AssertionFailure() << "Return opened no menu";
  QTest::keyClick(popup, Qt::Key_Escape);
  QTest::keyClick(menuBar, Qt::Key_Escape);
  if (QApplication::focusWidget() == menuBar)
    return ::testing::AssertionFailure() << "Escape left the focus on the menu bar";
  return ::testing::AssertionSuccess();
}

}  // namespace quillomat::testing
