/*
 * Drives the program as a random student for the monkey tests and reports faults in the program's
 * state. Act() first updates the current visit (FollowLesson), then notes the visible controls
 * (SeeShownControls) and asks the current lesson for its targets. From that state it builds a list
 * of weighted actions and runs one chosen by a draw. Watch(), called between actions, fires the
 * splash timer tick by tick on the fake clock. Every choice comes from draws_, seeded once, so a
 * seed together with the order of calls fixes the whole run.
 */
#include "window/monkey.h"

#include <QKeySequence>

#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "state/state.h"
#include "window/window_state.h"

namespace quillomat::testing {

namespace {

// Ticks a watch lets pass at most: a whole run of Galton's Apparatus, some
// 7,000 ticks, fits in one.
constexpr long kLongestWatch = 12000;
// While watching, the window is painted every so many ticks (two seconds).
constexpr long kTicksBetweenPaints = 120;
// A timer that has asked for no repaint in this many ticks moves nothing the
// student could watch.
constexpr long kStillTicks = 60;

// Keys a user might press; Ctrl+Q, which quits, is left out.
const std::vector<Qt::Key>& OrdinaryKeys() {
  // Built once on first use and returned by reference, so each AnyOf draws from the same list.
  static const std::vector<Qt::Key> keys = {
      Qt::Key_Space,     Qt::Key_A,      Qt::Key_Z,        Qt::Key_0,      Qt::Key_5,
      Qt::Key_9,         Qt::Key_Minus,  Qt::Key_Period,   Qt::Key_Escape, Qt::Key_Tab,
      Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,
      Qt::Key_Down,      Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End};
  return keys;
}

// The enabled items among `names`, after the enabling pass a menu's opening runs.
std::vector<String> EnabledItems(const std::vector<String>& names) {
  platform::MenuBar& bar = MenuBar1();
  // Enabling runs before the flags are read, so they match what a user opening the menu would see.
  // A disabled bar yields nothing, and names with no item are skipped.
  bar.EnableMenuItems();
  std::vector<String> enabled;
  if (!bar.Enabled()) return enabled;
  for (const String& name : names)
    if (platform::MenuItem* item = bar.Item(name); item != nullptr && item->Enabled())
      enabled.push_back(name);
  return enabled;
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, platform::FakeClock& clock) : draws_(seed), clock_(clock) {
  // The controls are collected only here; later actions just check which of them are visible, so a
  // control made after the Monkey is never used.
  for (auto& [name, control] : NamedControls())
    controls_.push_back(control);
}

std::string Monkey::Watch() {
  // Reset before any early return, so WatchedTicks() reads 0 after a watch that was skipped.
  watchedTicks_ = 0;
  platform::Timer& timer = MainWindow().splashTimer();
  const MonkeyLesson* lesson = CurrentLesson();
  // Only a lesson's own motion is watched; now and then the student acts during it.
  if (timer.Mode() <= 0 || lesson == nullptr || !lesson->watchUntil || draws_.OneIn(5)) return "";
  const std::function<bool()> actNow = lesson->watchUntil(draws_);
  // One watch in four is cut to between 1 and 60 ticks; the others may run up to kLongestWatch.
  const long longest = draws_.OneIn(4) ? draws_.Between(1, 60) : kLongestWatch;
  std::size_t requests = MainWindow().RepaintRequests().size();
  long stillTicks = 0;
  while (timer.Mode() > 0 && watchedTicks_ < longest && stillTicks < kStillTicks &&
         !(actNow && actNow())) {
    clock_.Advance(1);
    timer.Fire();
    ++watchedTicks_;
    const std::size_t now = MainWindow().RepaintRequests().size();
    // A tick that adds no repaint request counts toward stillness, and a new request resets the
    // count. For example, if the count stays at 40 for 60 ticks in a row, stillTicks reaches
    // kStillTicks and the loop ends.
    stillTicks = now == requests ? stillTicks + 1 : 0;
    requests = now;
    // With kTicksBetweenPaints at 120, the window is flushed at ticks 120, 240, 360 and so on.
    if (watchedTicks_ % kTicksBetweenPaints == 0) MainWindow().Flush();
  }
  // A stopped timer is reported ahead of stillness. A watch cut short by its tick limit or by
  // actNow gets no reason.
  const char* why = timer.Mode() <= 0 ? " to the motion's end"
                                      : (stillTicks >= kStillTicks ? ", nothing moving" : "");
  return "watch " + std::to_string(watchedTicks_) + " ticks" + why + "; ";
}

void Monkey::SeeShownControls() {
  // All four are cleared so that controls hidden since the last action drop out. A control is then
  // counted in every category its dynamic type matches.
  buttons_.clear();
  radios_.clear();
  scrollBarShown_ = false;
  numberFieldShown_ = false;
  for (platform::Control* control : controls_) {
    if (!control->Visible()) continue;
    if (auto* button = dynamic_cast<platform::PushButton*>(control)) buttons_.push_back(button);
    if (auto* radio = dynamic_cast<platform::RadioButton*>(control)) radios_.push_back(radio);
    if (dynamic_cast<platform::ScrollBar*>(control) != nullptr) scrollBarShown_ = true;
    if (dynamic_cast<platform::TextField*>(control) != nullptr) numberFieldShown_ = true;
  }
}

std::string Monkey::Act() {
  // The order matters. PossibleActions reads visitActions_, patience_ and Ended(), which
  // FollowLesson updates, and the visible lists and targets_ set up just below.
  FollowLesson();
  SeeShownControls();
  const MonkeyLesson* lesson = CurrentLesson();
  targets_ = lesson != nullptr ? lesson->targets(draws_) : std::vector<Target>{};
  const std::vector<Action> actions = PossibleActions();
  int total = 0;
  for (const Action& action : actions)
    total += action.weight;
  // The pick is drawn from 1 to total, and each weight is subtracted in turn. With weights 30, 1,
  // 12, 8, 6 (total 57), a pick of 35 leaves 5 after the first action and 4 after the second, then
  // reaches -8 at the third, so ClickSomewhere runs.
  long pick = draws_.Between(1, total);
  for (const Action& action : actions) {
    pick -= action.weight;
    if (pick <= 0) return action.run();
  }
  // A fallback so Act() still returns a result if the subtraction never reaches zero.
  return actions.back().run();
}

void Monkey::FollowLesson() {
  const MonkeyLesson* now = CurrentLesson();
  // On a screen with no lesson, lesson_ keeps its value. Returning to the same lesson, after Help
  // for example, therefore continues the same visit.
  if (now == nullptr) return;
  if (now != lesson_) {
    lesson_ = now;
    visitActions_ = 0;
    // Mostly long enough to finish; now and then the student soon moves on.
    patience_ = draws_.OneIn(6) ? draws_.Between(0, 100) : draws_.Between(400, 3000);
    endsReached_.clear();
  }
  ++visitActions_;
  for (const LessonEnd& end : now->ends)
    if (end.reached()) endsReached_.insert(end.name);
}

bool Monkey::Ended() const {
  // Returns false when no lesson is being followed or a different lesson is shown. A lesson with
  // no ends counts as ended at once.
  if (lesson_ == nullptr || CurrentLesson() != lesson_) return false;
  for (const LessonEnd& end : lesson_->ends)
    if (!endsReached_.contains(end.name)) return false;
  return true;
}

std::vector<Monkey::Action> Monkey::PossibleActions() {
  // Menus: a new lesson from the splash, home, Help or About screens; in a
  // lesson, once it has ended or the student's patience is spent.
  int lessonWeight = 30;
  if (gResult == kHelpScreen || gResult == kAboutScreen) lessonWeight = 4;
  // This check runs after the Help/About one and overrides it. Inside a lesson, a lesson menu
  // weighs 20 once the lesson has ended; before that it weighs 0 until patience runs out, then 2.
  if (CurrentLesson() != nullptr) lessonWeight = Ended() ? 20 : (visitActions_ < patience_ ? 0 : 2);
  std::vector<Action> actions = {{lessonWeight, [this] { return ChooseLesson(); }},
                                 {1, [this] { return ChooseHelpOrAbout(); }},
                                 {12, [this] { return ClickSomewhere(); }},
                                 {8, [this] { return PressKey(); }},
                                 {6, [this] { return LetTimePass(); }}};
  // At weight 60, hitting a target outweighs every other action whenever the lesson offers
  // targets.
  if (!targets_.empty()) actions.push_back({60, [this] { return HitTarget(); }});
  if (!buttons_.empty()) actions.push_back({20, [this] { return PressButton(); }});
  if (!radios_.empty()) actions.push_back({6, [this] { return ClickRadioButton(); }});
  if (scrollBarShown_) actions.push_back({3, [this] { return MoveScrollBar(); }});
  if (numberFieldShown_) actions.push_back({3, [this] { return TypeNumber(); }});
  return actions;
}

std::string Monkey::ChooseLesson() {
  std::vector<String> items;
  for (const MonkeyLesson& lesson : MonkeyLessons())
    items.push_back(lesson.menuItem);
  std::vector<String> enabled = EnabledItems(items);
  if (enabled.empty()) return "menu: no lesson enabled";
  // Mostly one of the lessons chosen least so far.
  if (!draws_.OneIn(4)) {
    int fewest = choices_[enabled.front()];
    for (const String& item : enabled)
      fewest = std::min(fewest, choices_[item]);
    std::erase_if(enabled, [&](const String& item) { return choices_[item] > fewest; });
  }
  const String item = draws_.AnyOf(enabled);
  // The count is raised here, before the menu acts, so the choice counts even if the lesson does
  // not open.
  choices_[item] += 1;
  MenuBar1().Choose(item);
  return "menu " + item;
}

std::string Monkey::ChooseHelpOrAbout() {
  const std::vector<String> enabled = EnabledItems({"HelpwithWindow", "AppleAboutQuillomat"});
  if (enabled.empty()) return "menu: neither Help nor About enabled";
  const String item = draws_.AnyOf(enabled);
  MenuBar1().Choose(item);
  return "menu " + item;
}

std::string Monkey::ClickSomewhere() {
  const Integer x = draws_.Between(0, kWindowWidth - 1);
  const Integer y = draws_.Between(0, kWindowHeight - 1);
  const bool onControl = ClickInWindow(x, y);
  return "click " + std::to_string(x) + "," + std::to_string(y) +
         (onControl ? " on a control" : "");
}

std::string Monkey::PressKey() {
  // One key in three is Return, the key the window gives its own meaning.
  const bool enter = draws_.Between(1, 3) == 1;
  const Qt::Key key = enter ? Qt::Key_Return : draws_.AnyOf(OrdinaryKeys());
  PressKeyInWindow(key);
  // QKeySequence turns the key into a readable name for the log.
  return "key " + QKeySequence(key).toString().toStdString();
}

std::string Monkey::HitTarget() {
  // Reached only with targets_ non-empty, because both PossibleActions and PressButton check it
  // first.
  const Target& target = draws_.AnyOf(targets_);
  target.act();
  return target.what;
}

std::string Monkey::PressButton() {
  platform::PushButton* button = draws_.AnyOf(buttons_);
  const std::string caption = button->Caption();
  // With work to do on the screen, a student seldom starts afresh; nor, having
  // seen the lesson to its end, as a rule.
  if (caption == "Another" && !targets_.empty() && !draws_.OneIn(8)) return HitTarget();
  if (caption == "Another" && Ended() && !draws_.OneIn(4)) return ChooseLesson();
  button->Press();
  return "press \"" + caption + "\" at " + std::to_string(button->Left());
}

std::string Monkey::ClickRadioButton() {
  platform::RadioButton* radio = draws_.AnyOf(radios_);
  radio->Click();
  return "radio at " + std::to_string(radio->Left()) + "," + std::to_string(radio->Top());
}

std::string Monkey::MoveScrollBar() {
  platform::ScrollBar& bar = MainWindow().ResultsScrollBar();
  // The range reaches one below the minimum and one above the maximum, so out-of-range values are
  // also sent.
  const long value = draws_.Between(bar.Minimum() - 1, bar.Maximum() + 1);
  bar.SetValue(value);
  return "scroll to " + std::to_string(value);
}

std::string Monkey::TypeNumber() {
  // The list includes a negative number, a non-number and an empty string, as well as numbers the
  // field accepts.
  static const std::vector<std::string> texts = {"1", "7", "42", "99", "0", "-3", "x", ""};
  const std::string text = draws_.AnyOf(texts);
  TypeIntoNumberField(text);
  return "type \"" + text + "\"";
}

std::string Monkey::LetTimePass() {
  // Mostly a few ticks, now and then long enough for an animation to end.
  const long ticks = draws_.Between(1, 10) == 1 ? draws_.Between(100, 600) : draws_.Between(1, 20);
  clock_.Advance(ticks);
  platform::Timer& timer = MainWindow().splashTimer();
  const bool running = timer.Mode() > 0;
  // The timer fires once at most, however many ticks passed.
  if (running) timer.Fire();
  return "wait " + std::to_string(ticks) + " ticks" + (running ? ", then a timer tick" : "");
}

std::string ProgramFault() {
  // The checks run in order and the first fault found is returned: platform bounds violations,
  // then a gResult outside both ranges of screen numbers, then the first visible control that
  // crosses the window's edge.
  if (platform::BoundsViolations() > 0)
    return std::to_string(platform::BoundsViolations()) + " array index(es) left their bounds";
  const bool knownScreen = (gResult >= kSplashScreen && gResult <= kHelpScreen) ||
                           (gResult >= kDescribingScreen && gResult <= kNoScreen);
  if (!knownScreen) return "gResult is " + std::to_string(gResult) + ", which no screen has";
  const LessonWindow& window = MainWindow();
  for (auto& [name, control] : NamedControls()) {
    if (!control->Visible()) continue;
    // A control whose right edge lands exactly on the window's width (Left + Width == Width) still
    // lies inside.
    if (control->Left() < 0 || control->Top() < 0 ||
        control->Left() + control->Width() > window.Width() ||
        control->Top() + control->Height() > window.Height())
      return name + " is shown outside the window";
  }
  return "";
}

}  // namespace quillomat::testing
