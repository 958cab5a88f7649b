// What the data-construction exercises share: their colours, their body text
// and the controls they leave hidden.
#pragma once

#include "app/state.h"
#include "platform/controls.h"
#include "platform/graphics.h"

namespace quillomat {

inline constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
inline constexpr platform::Color kLightBlue = platform::RGB(92, 135, 242);
inline constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

// Black, plain body text in gFont at size 12.
void SetBodyText(platform::Graphics& g);

// The rectangle of a chart slot in window pixels.
void SetChartFrame(Integer slot, Integer left, Integer top, Integer right, Integer bottom);
// A chart slot's type and minor x ticks, with no minor y ticks, no axis titles
// and no chart title.
void SetChartStyle(Integer slot, Integer chartType, Integer minorXMarks);

// Places a push button of the bottom row, captioned and hidden.
void SetUpButton(platform::PushButton& button, Integer left, Integer width, const String& caption);

// Hides the controls these exercises never use: the scroll bar, the answer
// buttons, the radio buttons with their frames and the number field.
void HideUnusedControls();

}  // namespace quillomat
