// Where monkeys went: in one run, the lesson screens reached (with the first
// arrival at each told to the caller), the lesson ends reached, and how the
// actions and the watched ticks of motion spread over the screens; over many
// runs, which seeds reached each screen and each end.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/types.h"

namespace quillomat::testing {

// A lesson's own screen: the lesson (gResult, and gType where lessons share a
// screen number) and its gWindow.
struct LessonScreen {
  std::string lesson;
  Integer window = 0;
  auto operator<=>(const LessonScreen&) const = default;
};

class RunRecord {
 public:
  // Counts an action for the screen shown as it is chosen.
  void CountAction();
  // Counts ticks of motion watched on the screen shown.
  void CountTicks(long ticks);
  // Notes the screen shown after an input and the lesson ends it shows. Returns
  // the lesson screen when this run arrives at it for the first time.
  std::optional<LessonScreen> Note();

  const std::set<LessonScreen>& Screens() const { return screens_; }
  // "lesson: end" for every lesson end reached.
  const std::set<std::string>& Ends() const { return ends_; }
  // Actions and ticks by place: a lesson's name, or "splash", "home", "Help", "About".
  const std::map<std::string, long>& Actions() const { return actions_; }
  const std::map<std::string, long>& Ticks() const { return ticks_; }

 private:
  std::set<LessonScreen> screens_;
  std::set<std::string> ends_;
  std::map<std::string, long> actions_;
  std::map<std::string, long> ticks_;
};

class Coverage {
 public:
  void Add(std::uint64_t seed, const RunRecord& run);
  // "lesson: end" for every lesson end that no run reached.
  std::vector<std::string> MissedEnds() const;
  // Per lesson: the runs that reached each of its screens, the seeds that
  // reached each of its ends, and its share of the actions and of the ticks
  // watched; then the places outside the lessons.
  std::string Table() const;

 private:
  long runs_ = 0;
  std::map<LessonScreen, long> screens_;
  std::map<std::string, std::vector<std::uint64_t>> ends_;
  std::map<std::string, long> actions_;
  std::map<std::string, long> ticks_;
};

}  // namespace quillomat::testing
