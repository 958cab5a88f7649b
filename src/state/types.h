// The value types of the lesson state, named in the program's namespace.
#pragma once

#include "platform/types.h"

namespace quillomat {

using platform::Array;
using platform::Array2;
using platform::Double;
using platform::Integer;
using platform::String;

}  // namespace quillomat
