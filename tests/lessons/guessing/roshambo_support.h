// Writing a Roshambo transition table in tests.
#pragma once

#include <array>

#include "state/state.h"

namespace quillomat::testing {

// A 3 x 3 table of counts: rows[a - 1][b - 1] is entry (a, b).
using MoveTable = std::array<std::array<Integer, 3>, 3>;

inline void SetTable(Array2<Integer, 3, 3>& table, const MoveTable& rows) {
  table.Clear();
  for (Integer a = 1; a <= 3; ++a)
    for (Integer b = 1; b <= 3; ++b)
      table(a, b) = rows[a - 1][b - 1];
}

}  // namespace quillomat::testing
