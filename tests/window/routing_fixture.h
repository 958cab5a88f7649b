// A started program past its splash, with recording stand-ins for lesson
// screens: each route appends what it ran to `ran`, so a test can see which
// handling an input reached and in what order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/program_fixture.h"

namespace quillomat::testing {

// A screen number that no screen uses.
inline constexpr Integer kUnusedScreen = 99;

class RoutingTest : public ProgramTest {
 protected:
  void SetUp() override;

  // A step that only records its name.
  std::function<void()> Record(std::string name);

  // Presses the visible PlayButton with this caption on `screen`, as a user would.
  void PressPlay(Integer screen, const String& caption, Integer type = 0);

  std::vector<std::string> ran;
};

}  // namespace quillomat::testing
