/*
 * Resets each lesson variable, calling Clear() where it has one and assigning {} otherwise.
 */
#include "state/state.h"

namespace quillomat {

void ResetLessonState() {
  ForEachLessonVariable([](const char*, auto& variable) {
    if constexpr (requires { variable.Clear(); })
      variable.Clear();
    else
      variable = {};
  });
}

}  // namespace quillomat
