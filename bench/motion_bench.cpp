// The program's motion on the real clock: the repaints a second that reach the
// window and the processor time the process uses (user and system, as a share of
// one core), in two stretches that quillomat_motion_probe measures in a fresh
// process:
//
//   pitch  five pitches of Batting Practice, from "Pitch" to the end of the fifth
//   left   the two seconds after Batting Practice is left in mid-pitch for
//          another lesson: a still screen, which should wake nobody
//
// With `--baseline PROBE` it measures another build's probe as well (built from
// an earlier commit, say), alternating the two within each round, and prints
// both. Run it from the build folder on a real X server:
//
//   Xvfb :25 -screen 0 1024x768x24 &
//   DISPLAY=:25 bench/quillomat_motion_bench [--rounds N] [--baseline PROBE] [platform]
//
// The platform is xcb when DISPLAY is set, else offscreen. `--rounds N` changes
// the number of rounds (7). A round of the pitches takes some ten seconds;
// continuous integration does not run it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"

namespace {

using quillomat::bench::Spread;
using quillomat::bench::SpreadOf;

struct Stretch {
  double paintsPerSecond = 0;
  double cpuPercent = 0;
  bool ok = false;
};

Stretch RunProbe(const std::string& probe, const char* mode, const std::string& platform) {
  const quillomat::bench::ChildRun run = quillomat::bench::RunChild(probe, {mode}, platform);
  std::istringstream line(run.output);
  double paints = 0, seconds = 0, cpuSeconds = 0;
  Stretch stretch;
  if (!(line >> paints >> seconds >> cpuSeconds) || seconds <= 0) return stretch;
  stretch.paintsPerSecond = paints / seconds;
  stretch.cpuPercent = 100.0 * cpuSeconds / seconds;
  stretch.ok = run.ok;
  return stretch;
}

struct Series {
  std::string name;
  std::string probe;
  std::vector<double> paints, cpu;
};

void Print(const char* mode, const std::vector<Series>& series) {
  std::printf("  %-6s %-10s %28s %28s\n", mode, "", "repaints a second", "processor, % of a core");
  std::printf("  %-17s %9s %9s %9s %9s %9s %9s\n", "", "min", "median", "max", "min", "median",
              "max");
  for (const Series& s : series) {
    const Spread p = SpreadOf(s.paints), c = SpreadOf(s.cpu);
    std::printf("  %-17s %9.1f %9.1f %9.1f %9.2f %9.2f %9.2f\n", s.name.c_str(), p.min, p.median,
                p.max, c.min, c.median, c.max);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 7;
  std::string platform;
  std::vector<Series> series = {{"this build", QUILLOMAT_MOTION_PROBE, {}, {}}};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--baseline") == 0 && i + 1 < argc) {
      series.insert(series.begin(), Series{"baseline", argv[++i], {}, {}});
    } else {
      platform = argv[i];
    }
  }
  if (platform.empty()) {
    const char* display = std::getenv("DISPLAY");
    platform = display != nullptr && *display != '\0' ? "xcb" : "offscreen";
  }

  std::printf("%s, %d rounds, %u cores\n", platform.c_str(), rounds,
              std::thread::hardware_concurrency());
  for (const char* mode : {"pitch", "left"}) {
    std::vector<Series> results = series;
    for (int round = 0; round < rounds; ++round) {
      // Each round runs every probe once, in turn, starting with a different one.
      for (std::size_t k = 0; k < results.size(); ++k) {
        Series& s = results[(k + static_cast<std::size_t>(round)) % results.size()];
        const Stretch stretch = RunProbe(s.probe, mode, platform);
        if (!stretch.ok) {
          std::fprintf(stderr, "%s: the probe did not finish; run QT_QPA_PLATFORM=%s %s %s\n",
                       s.name.c_str(), platform.c_str(), s.probe.c_str(), mode);
          return 1;
        }
        s.paints.push_back(stretch.paintsPerSecond);
        s.cpu.push_back(stretch.cpuPercent);
      }
    }
    Print(mode, results);
  }
  return 0;
}
