// Starts either the whole program, as its main does, or a minimal Qt window of
// the same size with the same menu bar, and quits as soon as the window's first
// complete frame is on its way to the screen: the menu bar and the content both
// painted and the window's backing store flushed. Just before quitting it writes
// that moment (steady clock, nanoseconds) to standard output. The startup
// benchmark runs it as a child process to time both and read their peak memory.
//
//   quillomat_startup_probe program   the program
//   quillomat_startup_probe bare      the minimal window
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/application.h"
#include "platform/application.h"
#include "shell/main_window.h"

namespace {

// Waits for the first paint of both the menu bar and the content of a window.
// Qt paints a window's widgets and then flushes the window within one event, so
// a call queued behind the later of the two paints runs once the frame is
// flushed: that is the moment written.
class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(QMainWindow* frame)
      : menuBar_(frame->menuBar()), content_(frame->centralWidget()) {
    menuBar_->installEventFilter(this);
    content_->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || done_) return false;
    menuPainted_ = menuPainted_ || watched == menuBar_;
    contentPainted_ = contentPainted_ || watched == content_;
    if (menuPainted_ && contentPainted_) {
      done_ = true;
      QMetaObject::invokeMethod(this, &FirstFrameWatch::FrameFlushed, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void FrameFlushed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    QApplication::quit();
  }

  QObject* menuBar_;
  QObject* content_;
  bool menuPainted_ = false;
  bool contentPainted_ = false;
  bool done_ = false;
};

// The minimal window's content: background and title, as the splash begins.
class BareCanvas : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(254, 254, 255));
    QFont font("Liberation Serif");
    font.setPixelSize(36);
    painter.setFont(font);
    painter.setPen(QColor(23, 33, 204));
    painter.drawText(QRect(0, 20, 640, 50), Qt::AlignCenter, "Quillomat");
  }
};

int RunBareWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* menu : {"Describing Data", "Uncertainty", "Statistical Inference", "Help"})
    window.menuBar()->addMenu(menu)->addAction("Item");
  auto* canvas = new BareCanvas;
  canvas->setFixedSize(640, 306);
  window.setCentralWidget(canvas);
  FirstFrameWatch watch(&window);
  window.show();
  return QApplication::exec();
}

int RunProgram(int argc, char** argv) {
  auto app = platform::CreateApplication(argc, argv);
  quillomat::StartProgram();
  FirstFrameWatch watch(qobject_cast<QMainWindow*>(quillomat::MainWindow().TopLevelWidget()));
  const int code = platform::RunEventLoop();
  quillomat::StopProgram();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "bare") == 0) return RunBareWindow(argc, argv);
  return RunProgram(argc, argv);
}
