/*
 * Starts the program past its splash and drives routing by setting the screen registers, then
 * pressing a shown PlayButton.
 */
#include "window/routing_fixture.h"
#include "state/state.h"

namespace quillomat::testing {

void RoutingTest::SetUp() {
  ProgramTest::SetUp();
  Start();
  SkipSplash();
  // Cleared last, so a test sees only the repaints its own input requested.
  Window().ClearRepaintRequests();
}

std::function<void()> RoutingTest::Record(std::string name) {
  return [this, name] { ran.push_back(name); };
}

void RoutingTest::PressPlay(Integer screen, const String& caption, Integer type) {
  gResult = screen;
  gType = type;
  Window().PlayButton().SetCaption(caption);
  Window().PlayButton().SetVisible(true);
  Window().PlayButton().Press();
}

}  // namespace quillomat::testing
