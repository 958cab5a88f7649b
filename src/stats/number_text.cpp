#include "stats/number_text.h"

#include <string>

namespace quillomat {

String Value(Double x, Integer) { return std::to_string(x); }
String formatProb(Double p, Integer) { return std::to_string(p); }
String axisValue(Double x, Integer) { return std::to_string(x); }

}  // namespace quillomat
