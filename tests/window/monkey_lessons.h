// The twenty lessons as a curious student sees them: the menu item that opens
// each, the screens that end it, what it shows to click or press on each of its
// screens, and how long the student watches its motion before acting.
// Everything here reads the lesson state; nothing changes it but the inputs a
// target makes through the window, as a user's would.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "state/types.h"

namespace quillomat::testing {

// The monkey's seeded draws, which the lessons' targets use as well, so that
// one seed always gives the same run.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : random_(seed) {}
  // A whole number from `low` to `high`, inclusive.
  long Between(long low, long high) {
    return std::uniform_int_distribution<long>(low, high)(random_);
  }
  bool OneIn(long n) { return Between(1, n) == 1; }
  template <typename T>
  const T& AnyOf(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<long>(items.size()) - 1))];
  }

 private:
  std::mt19937_64 random_;
};

// One thing a student might do on a lesson screen, and what it is for the trace.
struct Target {
  std::string what;
  std::function<void()> act;
};

// A screen (or state) that ends a lesson: its analysis, results or closing page.
struct LessonEnd {
  std::string name;
  std::function<bool()> reached;
};

struct MonkeyLesson {
  std::string name;
  String menuItem;
  // gResult, and the gType that tells apart the lessons sharing a screen number (0 any).
  Integer screen = 0;
  Integer type = 0;
  // The lesson's own screens, numbered by gWindow from 1; 0 when it has none.
  Integer screens = 0;
  std::vector<LessonEnd> ends{};
  // What the lesson shows to click or press now (shown buttons count as
  // targets only where a student would press one above the others).
  std::function<std::vector<Target>(Draws&)> targets{};
  // For a lesson with motion of its own: drawn as the student starts to watch
  // it, whether to stop watching and act now (empty: watch to the end).
  std::function<std::function<bool()>(Draws&)> watchUntil{};
};

const std::vector<MonkeyLesson>& MonkeyLessons();
// The lesson the window shows, or nullptr on the splash, home, Help and About screens.
const MonkeyLesson* CurrentLesson();

// A left click at (x, y) of the window's content, through Qt's event path: a
// shown control there takes it, as it would take the user's. Returns whether
// a control took it.
bool ClickInWindow(Integer x, Integer y);
// Types `text` into the number field, which first takes the keyboard focus and
// loses what it held.
void TypeIntoNumberField(const String& text);
// Presses a key where the platform sends it: the control with the keyboard
// focus, else the window.
void PressKeyInWindow(int qtKey);

}  // namespace quillomat::testing
