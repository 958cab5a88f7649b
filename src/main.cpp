#include <QApplication>

#include "app/application.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  auto application = platform::CreateApplication(argc, argv);
  quillomat::StartProgram();
  return platform::RunEventLoop();
}
