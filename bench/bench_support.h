// Benchmarks that need the program started register themselves from the shared main.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "state/types.h"

namespace quillomat {

// Starts the program on a fake clock and registers the paint benchmarks.
void RegisterPaintBenchmarks();

// A screen of the paint benchmark: its name and how to bring the program to it.
// `show` runs from the same state of BenchClock() and of the random draws every
// time, so that a screen's figures compare from one run to the next.
struct BenchScreen {
  std::string name;
  std::function<void()> show;
};

// The screens of the paint benchmark beyond the shell's own. A lesson's bench
// file (bench/paint_<lesson>.cpp) adds its screens with a file-scope
// `const AddBenchScreens kScreens{...};`.
std::vector<BenchScreen>& LessonBenchScreens();
struct AddBenchScreens {
  AddBenchScreens(std::initializer_list<BenchScreen> screens);
};

// The fake clock the paint benchmarks run on.
platform::FakeClock& BenchClock();
// Gives the draws back to the benchmarks' seeded source after a screen has
// scripted some of its own.
void UseBenchRandom();

// Leaves the splash if it still shows, then chooses a menu item as a user would.
void ChooseItem(const char* item);
// A click on the window's content.
void ClickAt(Integer x, Integer y);

}  // namespace quillomat
