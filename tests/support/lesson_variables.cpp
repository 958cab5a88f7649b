#include "support/lesson_variables.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "lessons/chance/galton.h"
#include "lessons/reaction/evasive_balloons.h"
#include "state/state.h"

namespace quillomat::testing {

namespace {

// What Help and About save on entry and read back on "Okay".
const std::set<std::string> kControlSnapshot = {"gPrevResult", "gControlStatus", "gControlMsg",
                                                "gControlTitle"};

std::string Text(Integer value) {
  return std::to_string(value);
}
std::string Text(Double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}
std::string Text(const String& value) {
  return "\"" + value + "\"";
}

template <typename T>
void Keep(LessonVariables& out, const std::string& name, const T& value) {
  if (value != T{}) out[name] = Text(value);
}

void Add(LessonVariables& out, const std::string& name, const Integer& value) {
  out[name] = Text(value);
}
void Add(LessonVariables& out, const std::string& name, const Double& value) {
  out[name] = Text(value);
}
void Add(LessonVariables& out, const std::string& name, const String& value) {
  out[name] = Text(value);
}
template <typename T, Integer Upper>
void Add(LessonVariables& out, const std::string& name, const Array<T, Upper>& array) {
  for (Integer i = 0; i <= Upper; ++i)
    Keep(out, name + "(" + std::to_string(i) + ")", array(i));
}
template <typename T, Integer Upper1, Integer Upper2>
void Add(LessonVariables& out, const std::string& name, const Array2<T, Upper1, Upper2>& array) {
  for (Integer i = 0; i <= Upper1; ++i)
    for (Integer j = 0; j <= Upper2; ++j)
      Keep(out, name + "(" + std::to_string(i) + "," + std::to_string(j) + ")", array(i, j));
}

// The two lessons that keep a little state of their own beside the shared variables.
void AddLessonHeldState(LessonVariables& out) {
  const GaltonRunState& run = gGaltonRun;
  std::ostringstream galton;
  galton << static_cast<int>(run.phase) << " " << run.ballShown << " " << run.origin << " "
         << run.bin << " " << run.place << " " << run.restLine << " " << run.lastTick << " "
         << run.steps << " " << run.changedLeft << " " << run.changedTop << " " << run.changedRight
         << " " << run.changedBottom;
  out["gGaltonRun"] = galton.str();
  out["gBalloonShrinking"] = gBalloonShrinking ? "true" : "false";
}

}  // namespace

LessonVariables SnapshotLessonVariables() {
  LessonVariables out;
  ForEachLessonVariable([&out](const char* name, const auto& variable) {
    if (kControlSnapshot.count(name) == 0) Add(out, name, variable);
  });
  AddLessonHeldState(out);
  return out;
}

std::string DescribeChanges(const LessonVariables& before, const LessonVariables& after) {
  std::ostringstream changes;
  auto valueIn = [](const LessonVariables& variables, const std::string& name) {
    auto it = variables.find(name);
    return it == variables.end() ? std::string("(initial)") : it->second;
  };
  std::set<std::string> names;
  for (const auto& [name, value] : before)
    names.insert(name);
  for (const auto& [name, value] : after)
    names.insert(name);
  for (const std::string& name : names) {
    const std::string was = valueIn(before, name);
    const std::string is = valueIn(after, name);
    if (was != is) changes << name << ": " << was << " -> " << is << "\n";
  }
  return changes.str();
}

}  // namespace quillomat::testing
