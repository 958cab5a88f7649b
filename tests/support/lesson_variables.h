// The whole lesson state written out, so that a test can tell exactly which
// variables an action changed.
#pragma once

#include <map>
#include <string>

namespace quillomat::testing {

// Every lesson variable by name ("gYpixel", "gMsg(3)", "gRoshUser(1,2)"), with
// its value as text. Array elements at their initial value are left out, so
// two snapshots differ exactly where some element does. The variables Help
// and About keep their control snapshot in are left out as well: saving the
// screen there is what those two screens are for.
using LessonVariables = std::map<std::string, std::string>;
LessonVariables SnapshotLessonVariables();

// The variables whose values differ between two snapshots, one per line as
// "name: before -> after"; "" when they are the same.
std::string DescribeChanges(const LessonVariables& before, const LessonVariables& after);

}  // namespace quillomat::testing
