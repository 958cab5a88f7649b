// A user who does anything at all, at random: chooses enabled menu items,
// clicks anywhere in the window, presses keys (Return among them), presses the
// buttons and radio buttons that are shown, moves the scroll bar, types into
// the number field and lets time pass. Its choices come from its own seeded
// generator, so one seed always gives the same run.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace quillomat::testing {

class Monkey {
 public:
  Monkey(std::uint64_t seed, platform::FakeClock& clock) : random_(seed), clock_(clock) {}

  // Does one action that the window allows now; returns what it did.
  std::string Act();

 private:
  struct Action {
    int weight;
    std::function<std::string()> run;
  };
  std::vector<Action> PossibleActions();

  std::string ChooseMenuItem();
  std::string ClickSomewhere();
  std::string PressKey();
  std::string PressButton();
  std::string ClickRadioButton();
  std::string MoveScrollBar();
  std::string TypeNumber();
  std::string LetTimePass();

  // A whole number from `low` to `high`, inclusive.
  long Between(long low, long high);
  template <typename T>
  const T& AnyOf(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<long>(items.size()) - 1))];
  }

  std::mt19937_64 random_;
  platform::FakeClock& clock_;
};

// What is wrong with the program now, or "" when nothing is: an array index
// that left its bounds, a screen number no screen has, a shown control that
// does not lie inside the window.
std::string ProgramFault();

}  // namespace quillomat::testing
