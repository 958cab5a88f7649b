// Starts either the whole program or a minimal Qt window showing the same first
// picture (menu bar, background, title), writes the moment of its first paint
// to standard output, and quits. The startup benchmark runs it as a
// child process to time both and read their peak memory.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "app/application.h"
#include "platform/application.h"
#include "shell/main_window.h"

namespace {

// Quits the event loop right after the watched widget's first paint. The
// program's splash animation is stopped then, so that its first hand flick
// (which holds the loop for a tenth of a second) does not delay the quit.
class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(bool program) : program_(program) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The moment of the first paint, on the clock the benchmark reads.
      std::printf("%lld\n",
                  static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                             std::chrono::steady_clock::now().time_since_epoch())
                                             .count()));
      std::fflush(stdout);
      if (program_) quillomat::MainWindow().splashTimer().SetMode(0);
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return false;
  }

 private:
  bool program_;
  bool seen_ = false;
};

// The same first picture, drawn by a minimal Qt program: background and title.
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

}  // namespace

int main(int argc, char** argv) {
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QuitAfterFirstPaint quitter(!bare);
  if (bare) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"Describing Data", "Uncertainty", "Statistical Inference", "Help"})
      window.menuBar()->addMenu(menu)->addAction("Item");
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
