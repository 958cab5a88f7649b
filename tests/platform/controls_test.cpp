// The controls' own behaviour beyond Qt's: a timer held and resumed, the tick
// at which a push button went down, and a hidden text field that keeps no
// keyboard focus.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QObject>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "support/keyboard.h"

namespace platform {
namespace {

// Counts one kind of event an object receives.
class EventCounter : public QObject {
 public:
  EventCounter(QObject* watched, QEvent::Type type) : type_(type) {
    watched->installEventFilter(this);
  }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

TEST(TimerHold, StopsTheRunningTimerUntilResumeAndAModeSetMeanwhileWins) {
  Timer timer;
  int fires = 0;
  timer.SetAction([&fires] { ++fires; });
  timer.SetPeriod(2);
  timer.SetMode(2);
  ASSERT_TRUE(QTest::qWaitFor([&fires] { return fires > 0; }, 2000));

  timer.Hold();
  EXPECT_EQ(timer.Mode(), 0);
  fires = 0;
  QTest::qWait(40);
  EXPECT_EQ(fires, 0) << "a held timer does not fire";

  timer.Resume();
  EXPECT_EQ(timer.Mode(), 2);
  EXPECT_TRUE(QTest::qWaitFor([&fires] { return fires > 0; }, 2000));

  // Switched off while held, it stays off; held while off, Resume starts nothing.
  timer.Hold();
  timer.SetMode(0);
  timer.Resume();
  EXPECT_EQ(timer.Mode(), 0);
  timer.Hold();
  timer.Resume();
  EXPECT_EQ(timer.Mode(), 0);
  fires = 0;
  QTest::qWait(40);
  EXPECT_EQ(fires, 0);
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    window_.Show();
  }
  void TearDown() override {
    SetClockSource(nullptr);
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
  }

  const int flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
  FakeClock clock_{5000};
  Window window_{200, 100, Color{255, 255, 255}};
};

TEST_F(ControlsTest, APushButtonKeepsTheTickAtWhichItWentDown) {
  PushButton& button = window_.AddPushButton();
  button.SetVisible(true);
  Integer actedAt = 0;
  button.SetAction([this, &actedAt] { actedAt = clock_.Ticks(); });

  // The mouse: down at one tick, up a second later; the action comes at the release.
  QTest::mousePress(button.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(button.PressTicks(), 5000);
  clock_.Advance(60);
  QTest::mouseRelease(button.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(actedAt, 5060);
  EXPECT_EQ(button.PressTicks(), 5000);

  // The keyboard: Space down, then up.
  QTest::keyPress(button.Widget(), Qt::Key_Space);
  EXPECT_EQ(button.PressTicks(), 5060);
  clock_.Advance(30);
  QTest::keyRelease(button.Widget(), Qt::Key_Space);
  EXPECT_EQ(actedAt, 5090);
  EXPECT_EQ(button.PressTicks(), 5060);

  // A press from the program goes down and up at once.
  clock_.Advance(5);
  button.Press();
  EXPECT_EQ(button.PressTicks(), 5095);
}

TEST_F(ControlsTest, PressesAreNumberedInTheOrderTheyHappenWithinOneTick) {
  PushButton& first = window_.AddPushButton();
  PushButton& second = window_.AddPushButton();
  first.SetVisible(true);
  second.SetVisible(true);
  first.Press();
  QTest::mousePress(second.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(first.PressTicks(), second.PressTicks());
  EXPECT_EQ(second.PressNumber(), first.PressNumber() + 1);
  EXPECT_EQ(PushButton::PressesSoFar(), second.PressNumber());
  QTest::mouseRelease(second.Widget(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(PushButton::PressesSoFar(), second.PressNumber()) << "a release is no press";
}

// Space on a button as a window system may deliver it: down, up, and the repeats
// of a key held between, with their timestamps in milliseconds.
struct KeyShape {
  const char* name;
  struct Key {
    QEvent::Type type;
    quint64 timestamp;
    bool autoRepeat;
  };
  std::vector<Key> keys;
  int presses;  // the actions they should give
};

TEST_F(ControlsTest, AHeldKeyPressesAButtonOnceWhateverItsRepeatsLookLike) {
  constexpr auto kDown = QEvent::KeyPress;
  constexpr auto kUp = QEvent::KeyRelease;
  const std::vector<KeyShape> shapes = {
      {"repeats marked, presses only",
       {{kDown, 1000, false}, {kDown, 1660, true}, {kDown, 1700, true}, {kUp, 1800, false}},
       1},
      {"repeats marked, in pairs",
       {{kDown, 1000, false},
        {kUp, 1660, true},
        {kDown, 1660, true},
        {kUp, 1700, true},
        {kDown, 1700, true},
        {kUp, 1800, false}},
       1},
      {"repeats unmarked, in pairs with one timestamp",
       {{kDown, 1000, false},
        {kUp, 1660, false},
        {kDown, 1660, false},
        {kUp, 1700, false},
        {kDown, 1700, false},
        {kUp, 1800, false}},
       1},
      {"repeats unmarked, presses only",
       {{kDown, 1000, false}, {kDown, 1660, false}, {kDown, 1700, false}, {kUp, 1800, false}},
       1},
      {"two quick taps",
       {{kDown, 1000, false}, {kUp, 1080, false}, {kDown, 1150, false}, {kUp, 1230, false}},
       2},
  };
  PushButton& button = window_.AddPushButton();
  button.SetVisible(true);
  int actions = 0;
  button.SetAction([&actions] { ++actions; });
  quint64 base = 0;
  for (const KeyShape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    base += 10000;
    actions = 0;
    const Integer firstDown = clock_.Ticks();
    const Integer numbersBefore = PushButton::PressesSoFar();
    for (const KeyShape::Key& key : shape.keys) {
      quillomat::testing::SendKey(button.Widget(), key.type, Qt::Key_Space, base + key.timestamp,
                                  key.autoRepeat);
      clock_.Advance(2);
    }
    EXPECT_EQ(actions, shape.presses);
    EXPECT_EQ(PushButton::PressesSoFar(), numbersBefore + shape.presses);
    if (shape.presses == 1) {
      EXPECT_EQ(button.PressTicks(), firstDown) << "timed at the key's first press";
    }
    // The next tap presses the button again.
    quillomat::testing::SendKey(button.Widget(), kDown, Qt::Key_Space, base + 5000);
    quillomat::testing::SendKey(button.Widget(), kUp, Qt::Key_Space, base + 5100);
    EXPECT_EQ(actions, shape.presses + 1);
  }
}

TEST_F(ControlsTest, AFieldHiddenWhereNoControlTakesTheFocusNeitherKeepsItNorBlinks) {
  QGuiApplication::styleHints()->setCursorFlashTime(40);  // a blink every 20 ms
  TextField& field = window_.AddTextField();
  PushButton& hiddenButton = window_.AddPushButton();
  hiddenButton.SetVisible(false);
  field.SetVisible(true);
  QWidget* frame = window_.TopLevelWidget();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  field.SetFocus();
  ASSERT_TRUE(field.HasFocus());

  // The cursor blinks by a timer of the field's text control.
  QObject* blinker = nullptr;
  for (QObject* child : field.Widget()->children())
    if (std::string(child->metaObject()->className()) == "QWidgetLineControl") blinker = child;
  ASSERT_NE(blinker, nullptr);
  EventCounter blinks(blinker, QEvent::Timer);
  EventCounter paints(window_.ContentWidget(), QEvent::Paint);
  QTest::qWait(100);
  EXPECT_GT(blinks.count, 0) << "a shown field with the focus blinks";

  field.SetVisible(false);
  EXPECT_FALSE(field.HasFocus());
  EXPECT_NE(frame->focusWidget(), field.Widget());
  QTest::qWait(10);  // the window shows what the field covered
  blinks.count = 0;
  paints.count = 0;
  QTest::qWait(100);
  EXPECT_EQ(blinks.count, 0) << "hidden, the field does not blink";
  EXPECT_EQ(paints.count, 0) << "and nothing is repainted";

  // Shown again, it takes the focus back, and its cursor blinks again.
  field.SetVisible(true);
  EXPECT_TRUE(field.HasFocus());
  EXPECT_TRUE(QTest::qWaitFor([&blinks] { return blinks.count > 0; }, 2000));
}

}  // namespace
}  // namespace platform
