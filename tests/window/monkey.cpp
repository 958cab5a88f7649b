#include "window/monkey.h"

#include <QTest>
#include <QWidget>

#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "state/state.h"
#include "window/window_state.h"

namespace quillomat::testing {

namespace {

// Keys a user might press; Ctrl+Q, which quits, is left out.
const std::vector<Qt::Key>& OrdinaryKeys() {
  static const std::vector<Qt::Key> keys = {
      Qt::Key_Space,     Qt::Key_A,      Qt::Key_Z,        Qt::Key_0,      Qt::Key_5,
      Qt::Key_9,         Qt::Key_Minus,  Qt::Key_Period,   Qt::Key_Escape, Qt::Key_Tab,
      Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,
      Qt::Key_Down,      Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End};
  return keys;
}

// Where the platform sends a key: the control with the keyboard focus, else the window.
QWidget* KeyTarget() {
  QWidget* focus = MainWindow().TopLevelWidget()->focusWidget();
  return focus != nullptr && focus->isVisible() ? focus : MainWindow().ContentWidget();
}

std::vector<platform::Control*> ShownControls() {
  std::vector<platform::Control*> shown;
  for (auto& [name, control] : NamedControls())
    if (control->Visible()) shown.push_back(control);
  return shown;
}

template <typename T>
std::vector<T*> Shown() {
  std::vector<T*> shown;
  for (platform::Control* control : ShownControls())
    if (auto* typed = dynamic_cast<T*>(control)) shown.push_back(typed);
  return shown;
}

}  // namespace

long Monkey::Between(long low, long high) {
  return std::uniform_int_distribution<long>(low, high)(random_);
}

std::string Monkey::Act() {
  const std::vector<Action> actions = PossibleActions();
  int total = 0;
  for (const Action& action : actions)
    total += action.weight;
  long pick = Between(1, total);
  for (const Action& action : actions) {
    pick -= action.weight;
    if (pick <= 0) return action.run();
  }
  return actions.back().run();
}

std::vector<Monkey::Action> Monkey::PossibleActions() {
  std::vector<Action> actions = {{6, [this] { return ChooseMenuItem(); }},
                                 {30, [this] { return ClickSomewhere(); }},
                                 {14, [this] { return PressKey(); }},
                                 {16, [this] { return LetTimePass(); }}};
  if (!Shown<platform::PushButton>().empty())
    actions.push_back({20, [this] { return PressButton(); }});
  if (!Shown<platform::RadioButton>().empty())
    actions.push_back({6, [this] { return ClickRadioButton(); }});
  if (!Shown<platform::ScrollBar>().empty())
    actions.push_back({4, [this] { return MoveScrollBar(); }});
  if (!Shown<platform::TextField>().empty())
    actions.push_back({4, [this] { return TypeNumber(); }});
  return actions;
}

std::string Monkey::ChooseMenuItem() {
  platform::MenuBar& bar = MenuBar1();
  bar.EnableMenuItems();
  std::vector<std::string> enabled;
  for (platform::MenuItem* item : bar.Items())
    if (item->Role() != platform::MenuRole::Separator && item->Enabled())
      enabled.push_back(item->Name());
  if (enabled.empty()) return "menu: nothing enabled";
  const std::string name = AnyOf(enabled);
  bar.Choose(name);
  return "menu " + name;
}

std::string Monkey::ClickSomewhere() {
  QWidget* content = MainWindow().ContentWidget();
  const QPoint point(static_cast<int>(Between(0, kWindowWidth - 1)),
                     static_cast<int>(Between(0, kWindowHeight - 1)));
  // A click on a shown control goes to the control, as the user's would.
  QWidget* target = content->childAt(point);
  if (target == nullptr) target = content;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(content, point));
  return "click " + std::to_string(point.x()) + "," + std::to_string(point.y()) +
         (target == content ? "" : " on a control");
}

std::string Monkey::PressKey() {
  const bool enter = Between(1, 3) == 1;
  const Qt::Key key = enter ? Qt::Key_Return : AnyOf(OrdinaryKeys());
  QTest::keyClick(KeyTarget(), key);
  return "key " + QKeySequence(key).toString().toStdString();
}

std::string Monkey::PressButton() {
  platform::PushButton* button = AnyOf(Shown<platform::PushButton>());
  const std::string caption = button->Caption();
  button->Press();
  return "press \"" + caption + "\" at " + std::to_string(button->Left());
}

std::string Monkey::ClickRadioButton() {
  platform::RadioButton* radio = AnyOf(Shown<platform::RadioButton>());
  radio->Click();
  return "radio at " + std::to_string(radio->Left()) + "," + std::to_string(radio->Top());
}

std::string Monkey::MoveScrollBar() {
  platform::ScrollBar& bar = MainWindow().ResultsScrollBar();
  const long value = Between(bar.Minimum() - 1, bar.Maximum() + 1);
  bar.SetValue(value);
  return "scroll to " + std::to_string(value);
}

std::string Monkey::TypeNumber() {
  static const std::vector<std::string> texts = {"1", "7", "42", "99", "0", "-3", "x", ""};
  platform::TextField& field = MainWindow().addBox();
  field.SetFocus();
  field.SetText("");
  const std::string text = AnyOf(texts);
  QTest::keyClicks(field.Widget(), QString::fromStdString(text));
  return "type \"" + text + "\"";
}

std::string Monkey::LetTimePass() {
  // Mostly a few ticks, now and then long enough for an animation to end.
  const long ticks = Between(1, 10) == 1 ? Between(100, 600) : Between(1, 20);
  clock_.Advance(ticks);
  platform::Timer& timer = MainWindow().splashTimer();
  const bool running = timer.Mode() > 0;
  if (running) timer.Fire();
  return "wait " + std::to_string(ticks) + " ticks" + (running ? ", then a timer tick" : "");
}

std::string ProgramFault() {
  if (platform::BoundsViolations() > 0)
    return std::to_string(platform::BoundsViolations()) + " array index(es) left their bounds";
  const bool knownScreen = (gResult >= kSplashScreen && gResult <= kHelpScreen) ||
                           (gResult >= kDescribingScreen && gResult <= kNoScreen);
  if (!knownScreen) return "gResult is " + std::to_string(gResult) + ", which no screen has";
  const LessonWindow& window = MainWindow();
  for (auto& [name, control] : NamedControls()) {
    if (!control->Visible()) continue;
    if (control->Left() < 0 || control->Top() < 0 ||
        control->Left() + control->Width() > window.Width() ||
        control->Top() + control->Height() > window.Height())
      return name + " is shown outside the window";
  }
  return "";
}

}  // namespace quillomat::testing
