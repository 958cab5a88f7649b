// A curious student who does anything at all: chooses lessons from the menus
// (those visited least first) and Help or About, presses the buttons that are
// shown, clicks what the lesson shows (cells, cards, doors, tank icons,
// balloons, points) and anywhere else, presses keys (Return among them), moves
// the scroll bar, types into the number field and lets time pass. It stays in a
// lesson long enough to finish it, as a rule, and watches a lesson's motion
// with the fake clock running fast, acting during it now and then. Its choices
// come from its own seeded draws, so one seed always gives the same run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/controls.h"
#include "window/monkey_lessons.h"

namespace quillomat::testing {

class Monkey {
 public:
  // Made once the program has started: it keeps the window's controls.
  Monkey(std::uint64_t seed, platform::FakeClock& clock);

  // While the motion timer runs, mostly: lets the clock run tick by tick, the
  // timer firing at each, until the motion ends or the student acts (the
  // window is painted every few ticks). Returns what it watched, or "" when it
  // did not watch. Watching is not an action.
  std::string Watch();
  // The ticks the last Watch() let pass.
  long WatchedTicks() const { return watchedTicks_; }

  // Does one action that the window allows now; returns what it did.
  std::string Act();

 private:
  struct Action {
    int weight;
    std::function<std::string()> run;
  };
  std::vector<Action> PossibleActions();
  // Notes which controls are shown now, for this action.
  void SeeShownControls();
  // Keeps track of the lesson shown: a new visit, and whether it has ended.
  void FollowLesson();
  // Whether the visit to the lesson shown has reached every end of it.
  bool Ended() const;

  std::string ChooseLesson();
  std::string ChooseHelpOrAbout();
  std::string ClickSomewhere();
  std::string PressKey();
  std::string HitTarget();
  std::string PressButton();
  std::string ClickRadioButton();
  std::string MoveScrollBar();
  std::string TypeNumber();
  std::string LetTimePass();

  Draws draws_;
  platform::FakeClock& clock_;
  std::vector<platform::Control*> controls_;
  // What the window shows this action: the lesson's targets and the controls.
  std::vector<Target> targets_;
  std::vector<platform::PushButton*> buttons_;
  std::vector<platform::RadioButton*> radios_;
  bool scrollBarShown_ = false;
  bool numberFieldShown_ = false;
  long watchedTicks_ = 0;
  // The lessons chosen from the menus so far, by menu item.
  std::map<String, int> choices_;
  // The lesson of the current visit, its actions so far, how many the student
  // gives it before a menu may take them elsewhere, and the ends it has reached.
  const MonkeyLesson* lesson_ = nullptr;
  long visitActions_ = 0;
  long patience_ = 0;
  std::set<std::string> endsReached_;
};

// What is wrong with the program now, or "" when nothing is: an array index
// that left its bounds, a screen number no screen has, a shown control that
// does not lie inside the window.
std::string ProgramFault();

}  // namespace quillomat::testing
