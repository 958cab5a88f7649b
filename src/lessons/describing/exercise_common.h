// What the data-construction exercises share: their colours, their body text
// and the controls they leave hidden.
#pragma once

#include "platform/graphics.h"

namespace quillomat {

inline constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
inline constexpr platform::Color kLightBlue = platform::RGB(92, 135, 242);
inline constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

// Black, plain body text in gFont at size 12.
void SetBodyText(platform::Graphics& g);

// Hides the controls these exercises never use: the scroll bar, the answer
// buttons, the radio buttons with their frames and the number field.
void HideUnusedControls();

}  // namespace quillomat
