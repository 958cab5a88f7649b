/*
 * Copies every lesson variable into a LessonVariable and turns two such copies into a readable
 * list of what changed. Integers and doubles are kept as their raw bytes and strings as text.
 * SnapshotLessonVariables walks the state through ForEachLessonVariable, skips the control
 * snapshot that Help and About keep, and then appends the state the Galton and balloon lessons
 * hold themselves. DescribeChanges pairs variables by position, so both snapshots must come from
 * the same walk in the same order. ElementText and ElementName turn each element's bytes and flat
 * index back into text for the report.
 */
#include "support/lesson_variables.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <type_traits>

#include "lessons/chance/galton.h"
#include "lessons/reaction/evasive_balloons.h"
#include "state/state.h"

namespace quillomat::testing {

namespace {

using Kind = LessonVariable::Kind;

// What Help and About save on entry and read back on "Okay".
const std::set<std::string> kControlSnapshot = {"gPrevResult", "gControlStatus", "gControlMsg",
                                                "gControlTitle"};

// Picks the Kind tag from the element type at compile time; any type that is neither Integer nor
// Double is tagged kString.
template <typename T>
constexpr Kind KindOf() {
  if constexpr (std::is_same_v<T, Integer>) return Kind::kInteger;
  if constexpr (std::is_same_v<T, Double>) return Kind::kDouble;
  return Kind::kString;
}

// `count` elements of type T from `first` on, which lie one after another.
template <typename T>
LessonVariable Copy(const char* name, const T* first, Integer rows, Integer columns) {
  // Strings are copied one by one into texts, and numbers go into numbers as count * sizeof(T) raw
  // bytes, read as one run from first. For example, a 3x2 array of 8-byte Doubles gives count 6
  // and 48 bytes.
  LessonVariable v{name, KindOf<T>(), rows, columns, {}, {}};
  const auto count = static_cast<std::size_t>(rows * columns);
  if constexpr (std::is_same_v<T, String>) {
    v.texts.assign(first, first + count);
  } else {
    const auto* bytes = reinterpret_cast<const unsigned char*>(first);
    v.numbers.assign(bytes, bytes + count * sizeof(T));
  }
  return v;
}

// A scalar becomes a 1x1 copy. Array bounds are inclusive, so Upper gives Upper + 1 elements from
// element 0, and Array2 gives (Upper1 + 1) rows by (Upper2 + 1) columns.
template <typename T>
LessonVariable Take(const char* name, const T& scalar) {
  return Copy(name, &scalar, 1, 1);
}
template <typename T, Integer Upper>
LessonVariable Take(const char* name, const Array<T, Upper>& array) {
  return Copy(name, &array(0), Upper + 1, 1);
}
template <typename T, Integer Upper1, Integer Upper2>
LessonVariable Take(const char* name, const Array2<T, Upper1, Upper2>& array) {
  return Copy(name, &array(0, 0), Upper1 + 1, Upper2 + 1);
}

// Element `index` of a variable, as text.
std::string ElementText(const LessonVariable& v, std::size_t index) {
  // Reads element index back with memcpy, because a byte vector gives no alignment for an Integer
  // or Double. Doubles print with %.17g, which is enough digits to tell any two distinct finite
  // doubles apart, so a change in the last bit still shows.
  switch (v.kind) {
    case Kind::kInteger: {
      Integer value = 0;
      std::memcpy(&value, v.numbers.data() + index * sizeof value, sizeof value);
      return std::to_string(value);
    }
    case Kind::kDouble: {
      Double value = 0;
      std::memcpy(&value, v.numbers.data() + index * sizeof value, sizeof value);
      char buffer[40];
      std::snprintf(buffer, sizeof buffer, "%.17g", value);
      return buffer;
    }
    case Kind::kString:
      return "\"" + v.texts[index] + "\"";
  }
  // Reached only when kind holds a value outside the enum.
  return "";
}

// Scalars keep the bare name and one-column arrays get name(i). Two-dimensional arrays split the
// flat index into row and column: with 3 columns, index 7 becomes name(2,1).
std::string ElementName(const LessonVariable& v, std::size_t index) {
  if (v.rows == 1 && v.columns == 1) return v.name;
  const auto columns = static_cast<std::size_t>(v.columns);
  if (columns == 1) return v.name + "(" + std::to_string(index) + ")";
  return v.name + "(" + std::to_string(index / columns) + "," + std::to_string(index % columns) +
         ")";
}

// The two lessons that keep a little state of their own beside the shared variables.
void AddLessonHeldState(LessonVariables& out) {
  // Galton's run state is flattened into twelve Integers, with the phase cast and the bool stored
  // as 1 or 0, so it compares and prints like any integer array named gGaltonRun.
  const GaltonRunState& run = gGaltonRun;
  const Integer galton[] = {static_cast<Integer>(run.phase),
                            run.ballShown ? 1 : 0,
                            run.origin,
                            run.bin,
                            run.place,
                            run.restLine,
                            run.lastTick,
                            run.steps,
                            run.changedLeft,
                            run.changedTop,
                            run.changedRight,
                            run.changedBottom};
  out.push_back(Copy("gGaltonRun", galton, std::size(galton), 1));
  // The balloon flag is stored as a 1x1 Integer, 1 or 0.
  out.push_back(Take("gBalloonShrinking", Integer{gBalloonShrinking ? 1 : 0}));
}

}  // namespace

// The lambda is generic because the walk hands over scalars and arrays of different types; Take's
// overloads then pick the shape. Names in kControlSnapshot are skipped.
LessonVariables SnapshotLessonVariables() {
  LessonVariables out;
  ForEachLessonVariable([&out](const char* name, const auto& variable) {
    if (kControlSnapshot.count(name) == 0) out.push_back(Take(name, variable));
  });
  AddLessonHeldState(out);
  return out;
}

// Equal snapshots return "" at once. A size difference means the two walks differ, so no pairing
// is tried. Otherwise only unequal variables are scanned, and their elements are compared by
// printed text.
std::string DescribeChanges(const LessonVariables& before, const LessonVariables& after) {
  if (before == after) return "";
  if (before.size() != after.size()) return "the snapshots hold different variables\n";
  std::ostringstream changes;
  for (std::size_t k = 0; k < before.size(); ++k) {
    const LessonVariable& was = before[k];
    const LessonVariable& is = after[k];
    if (was == is) continue;
    const auto count = static_cast<std::size_t>(was.rows * was.columns);
    for (std::size_t i = 0; i < count; ++i) {
      const std::string a = ElementText(was, i);
      const std::string b = ElementText(is, i);
      if (a != b) changes << ElementName(was, i) << ": " << a << " -> " << b << "\n";
    }
  }
  return changes.str();
}

}  // namespace quillomat::testing
