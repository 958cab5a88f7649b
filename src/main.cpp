#include "app/application.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  auto application = platform::CreateApplication(argc, argv);
  quillomat::StartProgram();
  const int code = platform::RunEventLoop();
  // The window goes before the application object it lives in.
  quillomat::StopProgram();
  return code;
}
