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
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Launch {
  double milliseconds = 0;
  double cpuMilliseconds = 0;
  long peakKilobytes = 0;
  bool ok = false;
};

// Launches the probe in `mode` on `platform` and waits for it to quit.
Launch RunProbe(const char* mode, const std::string& platform) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) environment.emplace_back(*entry);
  environment.push_back("QT_QPA_PLATFORM=" + platform);
  std::vector<char*> envp;
  for (std::string& entry : environment)
    envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::string path = QUILLOMAT_STARTUP_PROBE;
  std::vector<char*> args = {path.data(), const_cast<char*>(mode), nullptr};
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // Qt's notes on the platform would bury the figures.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return {};
  }
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {};

  const long long frameNs = std::atoll(output.c_str());
  const long long startNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  Launch launch;
  launch.milliseconds = static_cast<double>(frameNs - startNs) * 1e-6;
  launch.peakKilobytes = usage.ru_maxrss;
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec * 1e-3; };
  launch.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
  launch.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && frameNs > startNs;
  return launch;
}

struct Spread {
  double min = 0, median = 0, max = 0;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
  return {values.front(), median, values.back()};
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
