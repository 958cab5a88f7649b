// The whole lesson state copied out, so that a test can tell exactly which
// variables an action changed.
#pragma once

#include <string>
#include <vector>

#include "state/types.h"

namespace quillomat::testing {

// One lesson variable as it stood: a scalar, or every element of an array.
// Numbers are kept as their bytes, so taking and comparing snapshots is cheap
// enough to do at every screen a long test passes.
struct LessonVariable {
  enum class Kind { kInteger, kDouble, kString };
  std::string name;
  Kind kind = Kind::kInteger;
  Integer rows = 0;     // elements along the first index (1 for a scalar)
  Integer columns = 0;  // along the second index (1 for a scalar or a list)
  std::vector<unsigned char> numbers;
  std::vector<String> texts;
  friend bool operator==(const LessonVariable&, const LessonVariable&) = default;
};

// Every lesson variable, in the order the state declares them. The variables
// Help and About keep their control snapshot in are left out: saving the
// screen there is what those two screens are for.
using LessonVariables = std::vector<LessonVariable>;
LessonVariables SnapshotLessonVariables();

// What differs between two snapshots, one line per changed element as
// "name: before -> after" ("gYpixel", "gMsg(3)", "gRoshUser(1,2)"); "" when
// they are the same.
std::string DescribeChanges(const LessonVariables& before, const LessonVariables& after);

}  // namespace quillomat::testing
