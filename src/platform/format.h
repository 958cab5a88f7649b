// Text from numbers and numbers from text, as the platform's formatting gives them.
#pragma once

#include "platform/types.h"

namespace platform {

// A number by a picture: "#" an optional digit, "0" a forced digit, "," grouping,
// "." the decimal point, a leading "-" shows the sign of negatives only, "e+" an
// exponent, "\" escapes the next character.
String Format(Double value, const String& picture);
// An integer as text.
String Str(Integer value);
// A real as text, as the platform writes it.
String Str(Double value);
// The number at the start of a text; 0 when there is none.
Double Val(const String& text);

}  // namespace platform
