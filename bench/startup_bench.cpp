// Start-up of the program against a minimal Qt window of the same size and menu
// bar: the time from launching the process to the end of its first complete
// frame (menu bar and content painted and flushed), and each process's peak
// memory. Each round launches both, one after the other, in fresh processes
// (quillomat_startup_probe), alternating which goes first; the figure that
// counts is the ratio of the two times within a round. Beside it stands the
// processor time each process used (user and system, to its exit), which a busy
// machine stretches far less than the time on the clock.
//
// Run it from the build folder, offscreen and on a real X server:
//
//   bench/quillomat_startup_bench offscreen
//   Xvfb :25 -screen 0 1024x768x24 &
//   DISPLAY=:25 bench/quillomat_startup_bench xcb
//
// With no platform named it runs offscreen, and on xcb as well when DISPLAY is
// set. `--rounds N` changes the number of rounds (40). One unmeasured round of
// each comes first, so that both start from warm file caches. It takes a few
// seconds per platform; continuous integration does not run it.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"

namespace {

using quillomat::bench::Spread;
using quillomat::bench::SpreadOf;

struct Launch {
  double milliseconds = 0;
  double cpuMilliseconds = 0;
  long peakKilobytes = 0;
  bool ok = false;
};

// Launches the probe in `mode` on `platform` and waits for it to quit.
Launch RunProbe(const char* mode, const std::string& platform) {
  const quillomat::bench::ChildRun run =
      quillomat::bench::RunChild(QUILLOMAT_STARTUP_PROBE, {mode}, platform);
  const long long frameNs = std::atoll(run.output.c_str());
  const long long startNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(run.start.time_since_epoch()).count();
  Launch launch;
  launch.milliseconds = static_cast<double>(frameNs - startNs) * 1e-6;
  launch.peakKilobytes = run.usage.ru_maxrss;
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec * 1e-3; };
  launch.cpuMilliseconds = ms(run.usage.ru_utime) + ms(run.usage.ru_stime);
  launch.ok = run.ok && frameNs > startNs;
  return launch;
}

void PrintTable(const char* title, const Spread& bare, const Spread& program, const Spread& ratio) {
  std::printf("  %-16s %9s %9s %9s\n", title, "min", "median", "max");
  std::printf("  %-16s %6.1f ms %6.1f ms %6.1f ms\n", "minimal window", bare.min, bare.median,
              bare.max);
  std::printf("  %-16s %6.1f ms %6.1f ms %6.1f ms\n", "Quillomat", program.min, program.median,
              program.max);
  std::printf("  %-16s %8.2fx %8.2fx %8.2fx\n", "ratio per round", ratio.min, ratio.median,
              ratio.max);
}

// Runs the rounds on one platform and prints the figures; false when a launch failed.
bool Measure(const std::string& platform, int rounds) {
  std::vector<double> program, bare, ratios, programCpu, bareCpu, cpuRatios;
  long programPeak = 0, barePeak = 0;
  for (int round = 0; round <= rounds; ++round) {
    const bool programFirst = round % 2 == 0;
    Launch first = RunProbe(programFirst ? "program" : "bare", platform);
    Launch second = RunProbe(programFirst ? "bare" : "program", platform);
    const Launch& p = programFirst ? first : second;
    const Launch& b = programFirst ? second : first;
    if (!p.ok || !b.ok) {
      std::fprintf(stderr,
                   "%s: a launch did not reach its first frame and quit cleanly; run "
                   "QT_QPA_PLATFORM=%s %s program (or bare) to see why\n",
                   platform.c_str(), platform.c_str(), QUILLOMAT_STARTUP_PROBE);
      return false;
    }
    if (round == 0) continue;  // the warm-up round
    program.push_back(p.milliseconds);
    bare.push_back(b.milliseconds);
    ratios.push_back(p.milliseconds / b.milliseconds);
    programCpu.push_back(p.cpuMilliseconds);
    bareCpu.push_back(b.cpuMilliseconds);
    cpuRatios.push_back(p.cpuMilliseconds / b.cpuMilliseconds);
    programPeak = std::max(programPeak, p.peakKilobytes);
    barePeak = std::max(barePeak, b.peakKilobytes);
  }
  std::printf("%s, %d rounds, %u cores\n", platform.c_str(), rounds,
              std::thread::hardware_concurrency());
  PrintTable("to first frame", SpreadOf(bare), SpreadOf(program), SpreadOf(ratios));
  PrintTable("processor time", SpreadOf(bareCpu), SpreadOf(programCpu), SpreadOf(cpuRatios));
  std::printf("  peak memory: minimal window %ld kB, Quillomat %ld kB\n", barePeak, programPeak);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 40;
  std::vector<std::string> platforms;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else {
      platforms.emplace_back(argv[i]);
    }
  }
  if (platforms.empty()) {
    platforms.emplace_back("offscreen");
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') platforms.emplace_back("xcb");
  }
  bool ok = true;
  for (const std::string& platform : platforms)
    ok = Measure(platform, rounds) && ok;
  return ok ? 0 : 1;
}
