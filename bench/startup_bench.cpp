// Start-up of the program to its first paint, against a minimal Qt window showing
// the same first picture, each in a fresh child process: the time from launch to
// the first paint, and the process's peak memory as a counter.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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
  // Headless unless a display is chosen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string path = QUILLOMAT_STARTUP_PROBE;
  std::vector<char*> args = {path.data(), const_cast<char*>(mode), nullptr};
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return {};
  }
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {};
  ChildRun run;
  const long long firstPaintNs = std::atoll(output.c_str());
  const long long startNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  run.seconds = static_cast<double>(firstPaintNs - startNs) * 1e-9;
  run.peakKilobytes = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && firstPaintNs > startNs;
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
