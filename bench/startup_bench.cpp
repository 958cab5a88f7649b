// Start-up of the program to its first completed paint, against a bare Qt window
// doing the same, each in a fresh child process: wall time, and peak memory as a
// counter.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
  double seconds = 0;
  long peakKilobytes = 0;
  bool ok = false;
};

ChildRun RunProbe(const char* mode) {
  std::string path = QUILLOMAT_STARTUP_PROBE;
  std::vector<char*> args = {path.data(), const_cast<char*>(mode), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, args.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {};
  const auto end = std::chrono::steady_clock::now();
  ChildRun run;
  run.seconds = std::chrono::duration<double>(end - start).count();
  run.peakKilobytes = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

void StartUp(benchmark::State& state, const char* mode) {
  long peak = 0;
  for (auto _ : state) {
    const ChildRun run = RunProbe(mode);
    if (!run.ok) {
      state.SkipWithError("the probe did not start and quit cleanly");
      return;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakKilobytes);
  }
  state.counters["peak_kB"] = static_cast<double>(peak);
}

void BM_StartupBareWindow(benchmark::State& state) {
  StartUp(state, "bare");
}
void BM_StartupQuillomat(benchmark::State& state) {
  StartUp(state, "program");
}

BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupQuillomat)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
