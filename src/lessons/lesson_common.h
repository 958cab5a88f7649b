// What every lesson's set-up and screens share: the body text settings and the
// controls a lesson places or hides.
#pragma once

#include "app/state.h"
#include "charts/palette.h"
#include "platform/controls.h"
#include "platform/graphics.h"

namespace quillomat {

// Black, plain body text in gFont at size 12.
void SetBodyText(platform::Graphics& g);

// Places a push button of the bottom row, captioned and hidden.
void SetUpButton(platform::PushButton& button, Integer left, Integer width, const String& caption);

// Hides every control but PlayButton: the second button, the scroll bar, the
// answer buttons, the radio buttons with their frames and the number field.
// A lesson's set-up calls it first, then shows what it uses.
void HideLessonControls();

}  // namespace quillomat
