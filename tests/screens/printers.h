// Readable test messages for the screens' value types.
#pragma once

#include <ostream>

#include "screens/report.h"
#include "screens/word_wrap.h"

namespace quillomat {

inline void PrintTo(const WrappedLine& line, std::ostream* os) {
  *os << "{\"" << line.text << "\", " << line.x << "}";
}

inline void PrintTo(const ReportView& view, std::ostream* os) {
  *os << "{" << view.first << ".." << view.last << (view.scrolls ? ", scrolls}" : "}");
}

}  // namespace quillomat
