// Runs every test inside one Qt application on the offscreen platform, with one
// logical pixel per device pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/application.h"

namespace {

// The offscreen platform warns about window features it lacks; those warnings
// say nothing about the program, so they are kept out of the test log.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("does not support propagateSizeHints")) return;
  qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QUILLOMAT_QUIET_BOUNDS", "1", 0);
  qInstallMessageHandler(QuietMessages);
  auto application = platform::CreateApplication(argc, argv, /*pinScale=*/true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
