// Key events with the timestamp and repeat flag a window system gives them,
// which QTest's own key functions leave at zero and false.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quillomat::testing {

inline void SendKey(QWidget* widget, QEvent::Type type, Qt::Key key, quint64 timestamp,
                    bool autoRepeat = false) {
  const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
  QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
  event.setTimestamp(timestamp);
  QCoreApplication::sendEvent(widget, &event);
}

}  // namespace quillomat::testing
