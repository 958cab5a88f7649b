// The Qt application the program runs in: its style, its font and its settings
// for high-resolution screens, fixed so that the look does not depend on the
// desktop theme.
#pragma once

#include <memory>

class QApplication;

namespace platform {

// Deletes the application object where Qt is known, so that its owners need no Qt.
struct ApplicationDeleter {
  void operator()(QApplication* application) const;
};
using ApplicationHandle = std::unique_ptr<QApplication, ApplicationDeleter>;

// Creates the application object. `pinScale` keeps one logical pixel per device
// pixel (the tests use it, so images have exact pixels).
//
// When the window system Qt chose cannot be reached (no DISPLAY, or no X server
// behind it), says so on standard error, with how to give it one, and ends the
// process with exit status 1.
ApplicationHandle CreateApplication(int& argc, char** argv, bool pinScale = false);

// Runs the event loop until the platform's quit command; returns the exit code.
int RunEventLoop();

}  // namespace platform
