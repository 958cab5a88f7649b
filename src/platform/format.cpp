#include "platform/format.h"

#include <string>

namespace platform {

String Format(Double value, const String&) { return std::to_string(value); }
String Str(Integer value) { return std::to_string(value); }
String Str(Double value) { return std::to_string(value); }
Double Val(const String&) { return 0.0; }

}  // namespace platform
