// The settings the report page is measured and drawn with.
#pragma once

#include "platform/graphics.h"

namespace quillomat {

// Black, plain body font at 12 pixels.
void SetReportStyle(platform::Graphics& g);

}  // namespace quillomat
