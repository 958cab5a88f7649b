// Starts either the whole program or a bare Qt window of the same size, waits
// for its first completed paint, and quits. The startup benchmark runs it as a
// child process to time both and read their peak memory.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/application.h"

namespace {

// Quits the event loop right after the watched widget's first paint.
class QuitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

class BareCanvas : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(254, 254, 255));
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QuitAfterFirstPaint quitter;
  if (bare) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* canvas = new BareCanvas;
    canvas->setFixedSize(640, 306);
    window.setCentralWidget(canvas);
    canvas->installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
  }
  auto app = platform::CreateApplication(argc, argv);
  quillomat::StartProgram();
  quillomat::MainWindow().ContentWidget()->installEventFilter(&quitter);
  const int code = platform::RunEventLoop();
  quillomat::StopProgram();
  return code;
}
