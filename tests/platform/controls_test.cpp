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

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/window.h"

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
