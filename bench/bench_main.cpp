// The benchmarks' main: one offscreen Qt application for all of them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/application.h"
#include "bench_support.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  auto application = platform::CreateApplication(argc, argv, /*pinScale=*/true);
  benchmark::Initialize(&argc, argv);
  quillomat::RegisterPaintBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  quillomat::StopProgram();
  return 0;
}
