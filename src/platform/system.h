// What the program asks of the desktop besides its window: the main screen's
// size, the system beep, and opening a web page.
#pragma once

#include <functional>

#include "platform/types.h"

namespace platform {

struct ScreenSize {
  Integer width = 0;
  Integer height = 0;
};

ScreenSize MainScreenSize();

void Beep();

// Opens an https address in the user's web browser. The address is handed to
// the desktop's URL service, never to a shell.
void OpenURL(const String& url);

// Replaces the URL opener (tests); an empty function restores the desktop's.
void SetURLOpener(std::function<void(const String&)> opener);

// Replaces the beep (tests); an empty function restores the system beep.
void SetBeeper(std::function<void()> beeper);

}  // namespace platform
