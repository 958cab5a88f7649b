// Paint time of each screen built so far, painted into a window-sized image as
// the window's paint event paints it. Run with QT_QPA_PLATFORM=offscreen.
//
// Each screen has two figures: PaintScreen/<name>/cold, the screen's first paint
// after the program is brought to it (one paint, timed alone; caches that the
// screens before it filled stay warm), and PaintScreen/<name>, its paint repeated.
// The program is brought to every screen from the same clock tick and the same
// seeded random draws, so the figures compare from one commit to the next,
// whichever screens a filter selects.
//
// The shell's screens and the first lessons are listed here; a lesson added
// since has its own bench/paint_<lesson>.cpp (see bench_support.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "app/application.h"
#include "bench_support.h"
#include "charts/graphs.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/qt_graphics.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "state/state.h"

namespace quillomat {
namespace {

constexpr Integer kBenchStartTick = 1000;
constexpr std::uint64_t kBenchSeed = 20240601;

platform::FakeClock gBenchClock{kBenchStartTick};
platform::SeededRandom gBenchRandom{kBenchSeed};

// Brings the program to a screen from the same clock tick and random draws every time.
void BringTo(const BenchScreen& screen) {
  gBenchClock.SetTicks(kBenchStartTick);
  gBenchRandom = platform::SeededRandom{kBenchSeed};
  screen.show();
}

// The splash with all three digits in flight.
void ShowSplash() {
  gResult = kSplashScreen;
  const Integer start = gBeginTime(1);
  for (Integer t = start + 1; t <= start + 60; ++t) {
    gBenchClock.SetTicks(t);
    MainWindow().splashTimer_Action();
  }
}

// Two charts of 1000 points each, as the heaviest charts of the lessons draw.
void ShowCoinFlipCharts() {
  gResult = kCoinFlipsScreen;
  gXaxis = 40;
  gYaxis = 20;
  for (Integer slot = 1; slot <= 2; ++slot) {
    gChartType(2, slot) = kPolylineChart;
    gGraphLeft(slot) = 320 * (slot - 1);
    gGraphRight(slot) = 320 * slot;
    gGraphTop(slot) = 20;
    gGraphBottom(slot) = 260;
    gMinPlotX(slot) = 0;
    gMaxPlotX(slot) = 1000;
    gMinPlotY(slot) = slot == 1 ? 0 : -60;
    gMaxPlotY(slot) = slot == 1 ? 100 : 60;
    gMajorXMarks(slot) = 5;
    gMajorYMarks(slot) = 4;
    gMinorXMarks(slot) = 1;
    gMinorYMarks(slot) = 1;
  }
  Integer heads = 0;
  for (Integer i = 1; i <= 1000; ++i) {
    heads += (i * 7919) % 11 < 5 ? 1 : 0;
    gXToGraph(i, 1) = gXToGraph(i, 2) = static_cast<Double>(i);
    gYToGraph(i, 1) = 100.0 * static_cast<Double>(heads) / static_cast<Double>(i);
    gYToGraph(i, 2) = static_cast<Double>(2 * heads - i);
  }
}

// Pick a Door in its third game, a door opened.
void ShowPickADoorGame() {
  ChooseItem("UncertaintyPickaDoor");
  for (int game = 1; game <= 3; ++game) {
    MainWindow().PlayButton().Press();
    ClickAt(gXpixel + 25, 200);
    if (game < 3) ClickAt(gXpixel + 25, 200);
  }
}

// The Pick a Door analysis page after ten games.
void ShowReportPage() {
  ChooseItem("UncertaintyPickaDoor");
  for (int game = 1; game <= 10; ++game) {
    MainWindow().PlayButton().Press();
    ClickAt(gXpixel + 25, 200);
    ClickAt(gXpixel + 25, 200);
  }
  MainWindow().PlayButton().Press();
}

// Correlation with a dozen points.
void ShowCorrelation() {
  ChooseItem("InferenceCorrelation");
  for (Integer i = 0; i < 12; ++i)
    ClickAt(140 + 30 * i, 90 + (i * 37) % 150);
}

const BenchScreen kScreens[] = {
    {"splash", ShowSplash},
    {"home", [] { MainWindow().closeSplash(); }},
    {"about", [] { ChooseItem("AppleAboutQuillomat"); }},
    {"mean", [] { ChooseItem("DescribingMean"); }},
    {"help_standard_deviation",
     [] {
       ChooseItem("DescribingStandardDev");
       ChooseItem("HelpwithWindow");
     }},
    {"boxplots", [] { ChooseItem("DescribingBoxplots"); }},
    {"correlation", ShowCorrelation},
    {"pick_a_door", ShowPickADoorGame},
    {"report_page", ShowReportPage},
};

QImage WindowImage() {
  return QImage(static_cast<int>(kWindowWidth), static_cast<int>(kWindowHeight),
                QImage::Format_RGB32);
}

void PaintOnce(QImage& image, const std::function<void(platform::Graphics&)>& paint) {
  image.fill(QColor(kWindowBackground.r, kWindowBackground.g, kWindowBackground.b));
  QPainter painter(&image);
  platform::QtGraphics g(&painter);
  paint(g);
}

void Paint(benchmark::State& state, const std::function<void(platform::Graphics&)>& paint) {
  QImage image = WindowImage();
  for (auto _ : state)
    PaintOnce(image, paint);
}

void PaintWindow(platform::Graphics& g) {
  MainWindow().Event_Paint(g);
}

void PaintScreen(benchmark::State& state, const BenchScreen& screen) {
  BringTo(screen);
  Paint(state, PaintWindow);
}

// The first paint after the program comes to the screen, timed by hand: one
// iteration only, since a second paint would no longer be the first.
void PaintScreenCold(benchmark::State& state, const BenchScreen& screen) {
  QImage image = WindowImage();
  for (auto _ : state) {
    state.PauseTiming();
    BringTo(screen);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    PaintOnce(image, PaintWindow);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
  }
}

void PaintCoinFlipCharts(benchmark::State& state) {
  ShowCoinFlipCharts();
  Paint(state, [](platform::Graphics& g) {
    drawGraph(g, 1, 1, 1000);
    drawGraph(g, 2, 1, 1000);
  });
}

}  // namespace

std::vector<BenchScreen>& LessonBenchScreens() {
  static std::vector<BenchScreen> screens;
  return screens;
}

AddBenchScreens::AddBenchScreens(std::initializer_list<BenchScreen> screens) {
  for (const BenchScreen& screen : screens)
    LessonBenchScreens().push_back(screen);
}

platform::FakeClock& BenchClock() {
  return gBenchClock;
}

void UseBenchRandom() {
  platform::SetRandomSource(&gBenchRandom);
}

void ChooseItem(const char* item) {
  if (gResult == kSplashScreen) MainWindow().closeSplash();
  MenuBar1().Choose(item);
}

void ClickAt(Integer x, Integer y) {
  MainWindow().Event_MouseDown(x, y);
}

void RegisterPaintBenchmarks() {
  platform::SetClockSource(&gBenchClock);
  platform::SetRandomSource(&gBenchRandom);
  StartProgram();
  auto add = [](const BenchScreen& screen) {
    const std::string name = "PaintScreen/" + screen.name;
    benchmark::RegisterBenchmark(
        (name + "/cold").c_str(),
        [&screen](benchmark::State& state) { PaintScreenCold(state, screen); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(name.c_str(), [&screen](benchmark::State& state) {
      PaintScreen(state, screen);
    })->Unit(benchmark::kMicrosecond);
  };
  for (const BenchScreen& screen : kScreens)
    add(screen);
  for (const BenchScreen& screen : LessonBenchScreens())
    add(screen);
  benchmark::RegisterBenchmark("PaintCharts/two_polylines_of_1000_points", PaintCoinFlipCharts)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace quillomat
