// Runs the program as its main does, on the real clock, and measures its motion:
// the content's paint events (each one a repaint put on the window) and the
// processor time the process used (user and system, all threads), over a stretch
// of time. It then prints one line, "paints seconds cpu_seconds", and quits. The
// motion benchmark runs it as a child process.
//
//   quillomat_motion_probe pitch   five pitches of Batting Practice, each swung
//                                  at half a second after "Pitch" (an early
//                                  miss), from the first "Pitch" to the end of
//                                  the fifth pitch
//   quillomat_motion_probe left    Batting Practice left for Pick a Door in
//                                  mid-pitch: the two seconds after leaving
//
// The random draws are seeded once the program has started, so every run throws
// the same pitches.
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/application.h"
#include "platform/application.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"

namespace {

constexpr int kPitches = 5;
constexpr int kSwingAfterMs = 500;
constexpr int kLeftForMs = 2000;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

// Counts the paint events of the window's content between Begin and End.
class Measure : public QObject {
 public:
  explicit Measure(QWidget* content) { content->installEventFilter(this); }
  void Begin() {
    paints_ = 0;
    counting_ = true;
    wall_ = WallSeconds();
    cpu_ = CpuSeconds();
  }
  void End() {
    const double cpu = CpuSeconds() - cpu_;
    const double wall = WallSeconds() - wall_;
    counting_ = false;
    std::printf("%d %.6f %.6f\n", paints_, wall, cpu);
    std::fflush(stdout);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (counting_ && event->type() == QEvent::Paint) ++paints_;
    return false;
  }

 private:
  int paints_ = 0;
  bool counting_ = false;
  double wall_ = 0;
  double cpu_ = 0;
};

// Throws pitches one after another: each is swung at after a fixed delay, and the
// next is thrown when "Pitch" shows again.
class Pitcher : public QObject {
 public:
  explicit Pitcher(Measure& measure) : measure_(measure) {
    quillomat::MainWindow().PlayButton().Widget()->installEventFilter(this);
  }
  void Throw() {
    quillomat::MainWindow().PlayButton().Press();  // "Pitch"
    QTimer::singleShot(kSwingAfterMs, [] {
      quillomat::LessonWindow& window = quillomat::MainWindow();
      if (window.PlayButton().Caption() == "Bat") window.PlayButton().Press();
    });
  }

 protected:
  // PlayButton shows again when a pitch has ended.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (++pitched_ < kPitches) {
      QTimer::singleShot(0, this, &Pitcher::Throw);
    } else {
      measure_.End();
      QTimer::singleShot(0, [] { QApplication::quit(); });
    }
    return false;
  }

 private:
  Measure& measure_;
  int pitched_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const bool left = argc > 1 && std::strcmp(argv[1], "left") == 0;
  auto app = platform::CreateApplication(argc, argv);
  quillomat::StartProgram();
  platform::SeededRandom draws(20240601);
  Measure measure(quillomat::MainWindow().ContentWidget());
  std::unique_ptr<Pitcher> pitcher;

  QTimer::singleShot(300, [&] {
    quillomat::LessonWindow& window = quillomat::MainWindow();
    window.closeSplash();
    platform::SetRandomSource(&draws);
    quillomat::MenuBar1().Choose("InferenceBattingPractice");
    window.PlayButton().Press();  // "Play"
    QTimer::singleShot(300, [&] {
      if (!left) {
        pitcher = std::make_unique<Pitcher>(measure);
        measure.Begin();
        pitcher->Throw();
        return;
      }
      quillomat::MainWindow().PlayButton().Press();  // "Pitch"
      QTimer::singleShot(400, [&] {
        quillomat::MenuBar1().Choose("UncertaintyPickaDoor");
        QTimer::singleShot(100, [&] {
          measure.Begin();
          QTimer::singleShot(kLeftForMs, [&] {
            measure.End();
            QApplication::quit();
          });
        });
      });
    });
  });
  const int code = platform::RunEventLoop();
  pitcher.reset();
  quillomat::StopProgram();
  platform::SetRandomSource(nullptr);
  return code;
}
