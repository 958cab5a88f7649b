/*
 * Tallies where monkey runs go. RunRecord keys actions and watched ticks by Place(), and on each
 * Note records reached lesson ends and the lesson screen, reporting only first arrivals. Coverage
 * merges finished RunRecords across seeds, lists the ends that no run reached, and formats a table
 * of screen counts, seeds per end and shares of actions and ticks.
 */
#include "window/monkey_record.h"

#include <iomanip>
#include <sstream>

#include "state/state.h"
#include "window/monkey_lessons.h"

namespace quillomat::testing {

namespace {

// Where the window is: the lesson's name, or the screen outside the lessons.
std::string Place() {
  // A lesson name comes first. kAboutScreen and kNoScreen both count as "About", and unknown
  // numbers become "screen N".
  if (const MonkeyLesson* lesson = CurrentLesson()) return lesson->name;
  switch (gResult) {
    case kSplashScreen:
      return "splash";
    case kHomeScreen:
      return "home";
    case kHelpScreen:
      return "Help";
    case kAboutScreen:
    case kNoScreen:
      return "About";
    default:
      return "screen " + std::to_string(gResult);
  }
}

// A whole of 0 gives "0.0%" rather than dividing by zero; for example, 3 of 8 gives "37.5%".
std::string Percent(long part, long whole) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1)
      << (whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole)) << "%";
  return out.str();
}

long Sum(const std::map<std::string, long>& counts) {
  long total = 0;
  for (const auto& [place, count] : counts)
    total += count;
  return total;
}

}  // namespace

void RunRecord::CountAction() {
  actions_[Place()] += 1;
}

void RunRecord::CountTicks(long ticks) {
  ticks_[Place()] += ticks;
}

std::optional<LessonScreen> RunRecord::Note() {
  const MonkeyLesson* lesson = CurrentLesson();
  if (lesson == nullptr) return std::nullopt;
  // Every end of the current lesson is checked on each call; the set keeps each "lesson: end"
  // string once.
  for (const LessonEnd& end : lesson->ends)
    if (end.reached()) ends_.insert(lesson->name + ": " + end.name);
  // A lesson with no screens of its own is always recorded at window 0, so it contributes a single
  // entry.
  const LessonScreen screen{lesson->name, lesson->screens > 0 ? gWindow : 0};
  // insert reports false for a screen seen before in this run, so only the first arrival returns a
  // value.
  if (!screens_.insert(screen).second) return std::nullopt;
  return screen;
}

void Coverage::Add(std::uint64_t seed, const RunRecord& run) {
  runs_ += 1;
  for (const LessonScreen& screen : run.Screens())
    screens_[screen] += 1;
  for (const std::string& end : run.Ends())
    ends_[end].push_back(seed);
  for (const auto& [place, count] : run.Actions())
    actions_[place] += count;
  for (const auto& [place, count] : run.Ticks())
    ticks_[place] += count;
}

std::vector<std::string> Coverage::MissedEnds() const {
  std::vector<std::string> missed;
  for (const MonkeyLesson& lesson : MonkeyLessons())
    for (const LessonEnd& end : lesson.ends)
      if (!ends_.contains(lesson.name + ": " + end.name))
        missed.push_back(lesson.name + ": " + end.name);
  return missed;
}

std::string Coverage::Table() const {
  const long actions = Sum(actions_);
  const long ticks = Sum(ticks_);
  std::ostringstream out;
  out << runs_ << " runs, " << actions << " actions, " << ticks << " ticks of motion watched\n"
      << "lesson               actions  ticks   runs reaching screen 1..5      seeds reaching each "
         "end\n";
  // Places that never had an action or tick count as 0.
  const auto count = [](const std::map<std::string, long>& counts, const std::string& place) {
    const auto it = counts.find(place);
    return it == counts.end() ? 0L : it->second;
  };
  for (const MonkeyLesson& lesson : MonkeyLessons()) {
    out << std::left << std::setw(20) << lesson.name << std::right << std::setw(7)
        << Percent(count(actions_, lesson.name), actions) << std::setw(7)
        << Percent(count(ticks_, lesson.name), ticks) << "  ";
    for (Integer window = 1; window <= 5; ++window) {
      const auto it = screens_.find(LessonScreen{lesson.name, window});
      // Windows beyond the lesson's screen count print "-". A lesson with 0 screens shows all
      // dashes, and its window-0 count is not printed.
      if (window > lesson.screens)
        out << std::setw(5) << "-";
      else
        out << std::setw(5) << (it == screens_.end() ? 0L : it->second);
    }
    for (const LessonEnd& end : lesson.ends) {
      const auto it = ends_.find(lesson.name + ": " + end.name);
      const std::vector<std::uint64_t> seeds =
          it == ends_.end() ? std::vector<std::uint64_t>{} : it->second;
      out << "   " << end.name << ": " << seeds.size();
      if (!seeds.empty()) {
        out << " (seed";
        // At most 12 seeds are listed, then "..." follows.
        for (std::size_t i = 0; i < seeds.size() && i < 12; ++i)
          out << " " << seeds[i];
        out << (seeds.size() > 12 ? " ...)" : ")");
      }
    }
    out << "\n";
  }
  // "screen N" places get no row here but still count in the totals above.
  for (const char* place : {"splash", "home", "Help", "About"})
    out << std::left << std::setw(20) << place << std::right << std::setw(7)
        << Percent(count(actions_, place), actions) << std::setw(7)
        << Percent(count(ticks_, place), ticks) << "\n";
  return out.str();
}

}  // namespace quillomat::testing
