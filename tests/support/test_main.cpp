// Runs every test inside one Qt application on the offscreen platform, with one
// logical pixel per device pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QUILLOMAT_QUIET_BOUNDS", "1", 0);
  auto application = platform::CreateApplication(argc, argv, /*pinScale=*/true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
