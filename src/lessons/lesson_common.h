// What the lessons share: the controls a set-up places or hides (and, through
// the text painters, the body text settings), and the run's record of scores
// that a lesson keeps from game to game.
#pragma once

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Places a push button of the bottom row, captioned and hidden.
void SetUpButton(platform::PushButton& button, Integer left, Integer width, const String& caption);

// Hides every control but PlayButton: the second button, the scroll bar (put
// back at the window's right edge, whole), the answer buttons, the radio
// buttons with their frames and the number field. A lesson's set-up calls it
// first, then shows what it uses.
void HideLessonControls();

// Adds a finished game's score to a run's record of the newest scores, cells 1
// to Upper oldest first. `games` counts the games recorded, this one included;
// once it passes Upper the oldest score drops out and this one takes the last cell.
template <Integer Upper>
void AddToRecord(Array<Integer, Upper>& record, Integer games, Integer score) {
  if (games <= Upper) {
    record(games) = score;
    return;
  }
  for (Integer i = 1; i < Upper; ++i)
    record(i) = record(i + 1);
  record(Upper) = score;
}

}  // namespace quillomat
