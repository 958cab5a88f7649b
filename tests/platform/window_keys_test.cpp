// A key press reaches the window's key-down event once, wherever the keyboard
// focus is, unless a control takes the key; Return presses the default button.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "platform/menu.h"
#include "platform/window.h"
#include "support/keyboard.h"

namespace platform {
namespace {

// Records each key name that reaches Event_KeyDown, in order, so tests can count deliveries and
// see the names.
class CountingWindow : public Window {
 public:
  CountingWindow() : Window(200, 100, Color{255, 255, 255}) {}
  bool Event_KeyDown(const String& key) override {
    keys.push_back(key);
    return false;
  }
  std::vector<String> keys;
};

// Members are initialised in declaration order. window must come before field and button, because
// both are references to controls that the window creates. presses counts the default button's
// actions.
class WindowKeysTest : public ::testing::Test {
 protected:
  // The button becomes the default button before the window is shown, so Return can press it in
  // every test.
  void SetUp() override {
    field.SetVisible(true);
    button.SetVisible(true);
    button.SetAction([this] { ++presses; });
    window.SetDefaultButton(&button);
    window.Show();
  }

  // Gives the active window a menu bar of one menu with one item.
  QMenuBar* ShowMenuBar(MenuBar& bar) {
    bar.AddMenu("Lessons", "Lessons");
    bar.AddItem("Lessons", "First", "First");
    window.SetMenuBar(bar);
    // The activated frame's QMenuBar is returned; the tests check it against null before using it.
    return quillomat::testing::ActivateWithMenuBar(window.TopLevelWidget());
  }

  CountingWindow window;
  TextField& field = window.AddTextField();
  PushButton& button = window.AddPushButton();
  int presses = 0;
};

TEST_F(WindowKeysTest, AKeyNoControlTakesReachesKeyDownOnce) {
  // A plain key is delivered as "a", exactly once.
  QTest::keyClick(window.ContentWidget(), Qt::Key_A);
  EXPECT_EQ(window.keys, std::vector<String>{"a"});

  window.keys.clear();
  // Escape typed into the field still reaches key-down once and does not press the default button.
  field.SetFocus();
  QTest::keyClick(field.Widget(), Qt::Key_Escape);
  EXPECT_EQ(window.keys.size(), 1u);
  EXPECT_EQ(presses, 0);
}

// Digits typed into the number field stay there and never reach key-down.
TEST_F(WindowKeysTest, AKeyTypedIntoTheNumberFieldStaysThere) {
  field.SetFocus();
  QTest::keyClick(field.Widget(), Qt::Key_7);
  EXPECT_EQ(field.Text(), "7");
  EXPECT_TRUE(window.keys.empty());
}

// A mouse click runs the button's action, but the focus stays in the field.
TEST_F(WindowKeysTest, AClickOnAButtonLeavesTheFocusInTheField) {
  field.SetFocus();
  QTest::mouseClick(button.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(field.Widget()->window()->focusWidget(), field.Widget());
}

TEST_F(WindowKeysTest, AFieldHiddenWithTheFocusTakesItBackWhenShown) {
  QWidget* frame = window.TopLevelWidget();
  // The frame is made active, and the test waits for it, before the focus is moved.
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  field.SetFocus();
  // Hiding the focused field moves the focus away; showing it again brings the focus back.
  field.SetVisible(false);
  EXPECT_NE(field.Widget()->window()->focusWidget(), field.Widget());
  field.SetVisible(true);
  EXPECT_EQ(field.Widget()->window()->focusWidget(), field.Widget());

  // A field that did not have the focus when hidden does not take it.
  button.Widget()->setFocus();
  ASSERT_EQ(field.Widget()->window()->focusWidget(), button.Widget());
  field.SetVisible(false);
  field.SetVisible(true);
  EXPECT_NE(field.Widget()->window()->focusWidget(), field.Widget());
}

// Both Return and Enter press the default button once each. Enter leaves the field's text as it
// is, and each key also reaches key-down, so two keys are recorded.
TEST_F(WindowKeysTest, ReturnPressesTheDefaultButtonOnceFromAnywhere) {
  QTest::keyClick(window.ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(presses, 1);
  field.SetText("4");
  field.SetFocus();
  QTest::keyClick(field.Widget(), Qt::Key_Enter);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(field.Text(), "4");
  EXPECT_EQ(window.keys.size(), 2u);
}

// While the default button is hidden, Return presses nothing, but key-down still receives the key.
TEST_F(WindowKeysTest, ReturnPressesNothingWhileTheDefaultButtonIsHidden) {
  button.SetVisible(false);
  QTest::keyClick(window.ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(window.keys.size(), 1u) << "key-down still sees the key";
}

// Each control is focused and then hidden before Space is sent to it. Neither the push button nor
// the radio button may act, and the radio stays unset. Once the push button is shown again, Space
// presses it.
TEST_F(WindowKeysTest, AHiddenControlThatKeptTheKeyboardFocusTakesNoSpace) {
  // A click on a button leaves the focus on it; the press may hide it.
  RadioButton& radio = window.AddRadioButton();
  radio.SetVisible(true);
  int choices = 0;
  radio.SetAction([&choices] { ++choices; });
  for (Control* control : std::initializer_list<Control*>{&button, &radio}) {
    control->Widget()->setFocus();
    control->SetVisible(false);
    QTest::keyClick(control->Widget(), Qt::Key_Space);
  }
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(choices, 0);
  EXPECT_FALSE(radio.Value());

  button.SetVisible(true);
  QTest::keyClick(button.Widget(), Qt::Key_Space);
  EXPECT_EQ(presses, 1) << "a shown button still takes Space";
}

TEST_F(WindowKeysTest, ReturnOpensTheMenuChosenFromTheKeyboard) {
  MenuBar bar;
  QMenuBar* menuBar = ShowMenuBar(bar);
  ASSERT_NE(menuBar, nullptr);
  QWidget* frame = window.TopLevelWidget();

  // Alt puts the menu bar into keyboard navigation; Return then opens its menu.
  QTest::keyClick(frame, Qt::Key_Alt);
  // Alt must move the focus to the menu bar before Return is sent; otherwise Return would go to
  // the default button.
  ASSERT_EQ(QApplication::focusWidget(), menuBar);
  QTest::keyClick(menuBar, Qt::Key_Return);
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(window.keys.empty());
  QWidget* popup = QApplication::activePopupWidget();
  EXPECT_NE(popup, nullptr);
  // The popup is closed so that it does not outlive the test.
  if (popup != nullptr) popup->close();
}

// Two key sequences are run across a disable-and-enable of the bar: a full Alt and Escape sequence
// while disabled, and Alt pressed before disabling but released while disabled. After each one, no
// popup may be open, and Alt then Return must still open a menu. The default button is never
// pressed.
TEST_F(WindowKeysTest, KeysWhileTheMenuBarIsDisabledLeaveItsKeyboardNavigationAlone) {
  MenuBar bar;
  QMenuBar* menuBar = ShowMenuBar(bar);
  ASSERT_NE(menuBar, nullptr);
  QWidget* frame = window.TopLevelWidget();

  // What the keyboard does around and during the time the bar is disabled.
  const std::vector<std::pair<const char*, std::function<void()>>> shapes = {
      {"Alt, Escape, Alt, Alt while disabled",
       [&] {
         bar.SetEnabled(false);
         for (Qt::Key key : {Qt::Key_Alt, Qt::Key_Escape, Qt::Key_Alt, Qt::Key_Alt})
           QTest::keyClick(frame, key);
         EXPECT_EQ(menuBar->activeAction(), nullptr) << "nothing is highlighted meanwhile";
         bar.SetEnabled(true);
       }},
      {"Alt down before, up while disabled",
       [&] {
         QTest::keyPress(frame, Qt::Key_Alt);
         bar.SetEnabled(false);
         QTest::keyRelease(frame, Qt::Key_Alt);
         bar.SetEnabled(true);
       }},
  };
  for (const auto& [name, shape] : shapes) {
    SCOPED_TRACE(name);
    shape();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // As on a bar that was never disabled.
    EXPECT_TRUE(quillomat::testing::AltThenReturnOpensAMenu(frame, menuBar));
  }
  EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace platform
