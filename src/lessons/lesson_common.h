// What every lesson's set-up shares: the controls a lesson places or hides
// (and, through the text painters, the body text settings).
#pragma once

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Places a push button of the bottom row, captioned and hidden.
void SetUpButton(platform::PushButton& button, Integer left, Integer width, const String& caption);

// Hides every control but PlayButton: the second button, the scroll bar, the
// answer buttons, the radio buttons with their frames and the number field.
// A lesson's set-up calls it first, then shows what it uses.
void HideLessonControls();

}  // namespace quillomat
