// The main window at birth, its controls and the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "app/application.h"
#include "state/state.h"
#include "support/program_fixture.h"
#include "window/screen_routes.h"

namespace quillomat {
namespace {

using testing::ProgramTest;

// One control's expected design: a name for failure messages, its geometry, and the caption
// expected for push and radio buttons (null for other controls).
struct Design {
  const char* name;
  platform::Control* control;
  Integer left, top, width, height;
  const char* caption;  // push and radio buttons
};

TEST_F(ProgramTest, TheWindowIsBornWithEveryControlHiddenAtItsDesignPlace) {
  // The window alone, before start-up shows it and runs the open events.
  LessonWindow& w = MainWindow();
  // MainWindow returns the same window on each call.
  EXPECT_EQ(&MainWindow(), &w);
  // Start has not run, so the window is still hidden.
  EXPECT_FALSE(w.TopLevelWidget()->isVisible());
  EXPECT_EQ(w.Title(), "Quillomat");
  EXPECT_EQ(w.Width(), 640);
  EXPECT_EQ(w.Height(), 306);
  EXPECT_EQ(w.splashTimer().Mode(), 0);
  EXPECT_EQ(w.gURLleft, 0);
  EXPECT_EQ(w.gURLright, 0);
  EXPECT_EQ(w.gURLbottom, 0);

  const std::vector<Design> designs = {
      {"GroupBox1(0)", &w.GroupBox1(0), 424, 58, 195, 34, nullptr},
      {"GroupBox1(1)", &w.GroupBox1(1), 424, 100, 195, 34, nullptr},
      {"GroupBox1(2)", &w.GroupBox1(2), 424, 142, 195, 34, nullptr},
      {"PlayButton", &w.PlayButton(), 570, 276, 60, 20, "Play"},
      {"HistogramButton", &w.HistogramButton(), 470, 276, 80, 20, "Histogram"},
      {"ResultsScrollBar", &w.ResultsScrollBar(), 624, 0, 16, 260, nullptr},
      {"ColorButton(0)", &w.ColorButton(0), 65, 276, 60, 20, "Yellow"},
      {"ColorButton(1)", &w.ColorButton(1), 145, 276, 60, 20, "Green"},
      {"ColorButton(2)", &w.ColorButton(2), 225, 276, 60, 20, "Blue"},
      {"ColorButton(3)", &w.ColorButton(3), 305, 276, 60, 20, "Red"},
      {"ColorButton(4)", &w.ColorButton(4), 385, 276, 60, 20, "Black"},
      {"addBox", &w.addBox(), 3, 270, 28, 13, nullptr},
      {"ChoiceButton(0)", &w.ChoiceButton(0), 425, 66, 15, 15, ""},
      {"ChoiceButton(1)", &w.ChoiceButton(1), 485, 66, 15, 15, ""},
      {"ChoiceButton(2)", &w.ChoiceButton(2), 555, 66, 15, 15, ""},
      {"ChoiceButton(3)", &w.ChoiceButton(3), 425, 108, 15, 15, ""},
      {"ChoiceButton(4)", &w.ChoiceButton(4), 485, 108, 15, 15, ""},
      {"ChoiceButton(5)", &w.ChoiceButton(5), 555, 108, 15, 15, ""},
      {"ChoiceButton(6)", &w.ChoiceButton(6), 425, 150, 15, 15, "="},
      {"ChoiceButton(7)", &w.ChoiceButton(7), 530, 150, 15, 15, ""},
  };
  // Every listed control is born hidden and enabled, at its design place and size, in a non-bold
  // 12-pixel font.
  for (const Design& d : designs) {
    EXPECT_FALSE(d.control->Visible()) << d.name;
    EXPECT_TRUE(d.control->Enabled()) << d.name;
    EXPECT_EQ(d.control->Left(), d.left) << d.name;
    EXPECT_EQ(d.control->Top(), d.top) << d.name;
    EXPECT_EQ(d.control->Width(), d.width) << d.name;
    EXPECT_EQ(d.control->Height(), d.height) << d.name;
    EXPECT_EQ(d.control->Widget()->font().pixelSize(), 12) << d.name;
    EXPECT_FALSE(d.control->Widget()->font().bold()) << d.name;
    // Captions are checked only for push and radio buttons, and radio buttons must also start
    // unchosen.
    if (auto* button = dynamic_cast<platform::PushButton*>(d.control)) {
      EXPECT_EQ(button->Caption(), d.caption) << d.name;
    }
    if (auto* radio = dynamic_cast<platform::RadioButton*>(d.control)) {
      EXPECT_EQ(radio->Caption(), d.caption) << d.name;
      EXPECT_FALSE(radio->Value()) << d.name;
    }
  }
  // The results scroll bar runs from 1 to 12 and starts at 1, and the number field starts empty.
  EXPECT_EQ(w.ResultsScrollBar().Value(), 1);
  EXPECT_EQ(w.ResultsScrollBar().Minimum(), 1);
  EXPECT_EQ(w.ResultsScrollBar().Maximum(), 12);
  EXPECT_EQ(w.addBox().Text(), "");
}

TEST_F(ProgramTest, CreationOrderSetsLayeringAndFocusOrder) {
  Start();
  SkipSplash();
  LessonWindow& w = MainWindow();
  QWidget* frame = w.TopLevelWidget();
  // The focus and key checks need the window to be truly active.
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));

  // The radio buttons lie above the frames drawn around them.
  w.GroupBox1(0).SetVisible(true);
  w.ChoiceButton(0).SetVisible(true);
  // The point (432, 73) lies inside both GroupBox1(0), which spans 424..619 by 58..92, and
  // ChoiceButton(0), which spans 425..440 by 66..81; the button must be the one on top.
  EXPECT_EQ(w.ContentWidget()->childAt(432, 73), w.ChoiceButton(0).Widget());

  // Tab moves the focus through the shown controls in the order they were created.
  const std::vector<platform::Control*> order = {
      &w.PlayButton(),   &w.HistogramButton(), &w.ResultsScrollBar(), &w.ColorButton(0),
      &w.ColorButton(4), &w.addBox(),          &w.ChoiceButton(0)};
  for (platform::Control* control : order)
    control->SetVisible(true);
  // Tab from PlayButton must reach each later control in the list in turn. ColorButton(1) to (3)
  // stay hidden, so they are skipped.
  w.PlayButton().Widget()->setFocus(Qt::TabFocusReason);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), order[i]->Widget()) << "step " << i;
  }
}

TEST_F(ProgramTest, ContentKeepsItsSizeBelowTheMenuBar) {
  Start();
  QWidget* content = MainWindow().ContentWidget();
  // The content keeps its 640 by 306 design size and sits at least one pixel below the window's
  // top, under the menu bar.
  EXPECT_EQ(content->size(), QSize(640, 306));
  EXPECT_GE(content->mapTo(MainWindow().TopLevelWidget(), QPoint(0, 0)).y(), 1)
      << "the menu bar lies above the content";
  // The window offers no close button.
  EXPECT_FALSE(MainWindow().TopLevelWidget()->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(ProgramTest, ControlArrayIndexOutsideItsMembersIsCountedAndHarmless) {
  Start();
  LessonWindow& w = MainWindow();
  struct Case {
    const char* name;
    platform::Control* got;
    platform::Control* first;
  };
  // Indices past the end and below zero all resolve to the array's first member.
  const std::vector<Case> cases = {
      {"GroupBox1(3)", &w.GroupBox1(3), &w.GroupBox1(0)},
      {"GroupBox1(-1)", &w.GroupBox1(-1), &w.GroupBox1(0)},
      {"ColorButton(5)", &w.ColorButton(5), &w.ColorButton(0)},
      {"ChoiceButton(8)", &w.ChoiceButton(8), &w.ChoiceButton(0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.got, c.first) << c.name;
  // Each of the four lookups adds one to the violation count. The count is then reset so the
  // fixture's TearDown does not fail the test.
  EXPECT_EQ(platform::BoundsViolations(), 4);
  platform::ResetBoundsViolations();
}

TEST_F(ProgramTest, AClickOnThePaintedScreenLeavesTheFocusInTheNumberField) {
  Start();
  SkipSplash();
  std::vector<std::pair<Integer, Integer>> clicks;
  ScreenRoutes routes;
  // The screen's click route records where the content was clicked.
  routes.click = [&clicks](Integer x, Integer y) { clicks.emplace_back(x, y); };
  SetScreenRoutes(kGaltonScreen, routes);
  gResult = kGaltonScreen;

  QWidget* frame = MainWindow().TopLevelWidget();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  platform::TextField& field = MainWindow().addBox();
  field.SetVisible(true);
  field.SetFocus();
  ASSERT_TRUE(field.HasFocus());

  // A click on the content reaches the route in content coordinates and does not take the focus
  // from the field.
  QTest::mouseClick(MainWindow().ContentWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
  EXPECT_EQ(clicks, (std::vector<std::pair<Integer, Integer>>{{300, 150}}));
  EXPECT_TRUE(field.HasFocus());
  // A key still goes to the field.
  QTest::keyClick(frame->focusWidget(), Qt::Key_4);
  EXPECT_EQ(field.Text(), "4");
}

TEST_F(ProgramTest, NumberFieldTakesTwoCharacters) {
  Start();
  MainWindow().addBox().SetVisible(true);
  auto* field = static_cast<QLineEdit*>(MainWindow().addBox().Widget());
  // The third character is refused.
  QTest::keyClicks(field, "123");
  EXPECT_EQ(MainWindow().addBox().Text(), "12");
}

// Counts the presses of PlayButton on a test screen.
class ReturnKeyTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    SkipSplash();
    ScreenRoutes routes;
    // Each press of PlayButton on the test screen reaches that screen's otherStep route.
    routes.otherStep = [this] { ++presses_; };
    SetScreenRoutes(kGaltonScreen, routes);
    gResult = kGaltonScreen;
  }
  int presses_ = 0;
};

TEST_F(ReturnKeyTest, ReturnPressesOnlyAVisiblePlayButton) {
  QWidget* content = MainWindow().ContentWidget();
  // Return does nothing while PlayButton is hidden.
  QTest::keyClick(content, Qt::Key_Return);
  EXPECT_EQ(presses_, 0);
  MainWindow().PlayButton().SetVisible(true);
  QTest::keyClick(content, Qt::Key_Return);
  // Return and Enter each press the button once.
  QTest::keyClick(content, Qt::Key_Enter);
  EXPECT_EQ(presses_, 2);
}

TEST_F(ReturnKeyTest, ReturnInTheNumberFieldPressesPlayButtonOnce) {
  MainWindow().PlayButton().SetVisible(true);
  MainWindow().addBox().SetVisible(true);
  MainWindow().addBox().SetFocus();
  // Return in the field presses the button once, not once for the field and again for the window.
  QTest::keyClick(MainWindow().addBox().Widget(), Qt::Key_Return);
  EXPECT_EQ(presses_, 1);
}

TEST_F(ProgramTest, RadioButtonsAreExclusivePerQuestion) {
  Start();
  LessonWindow& w = MainWindow();
  // Two framed questions of two buttons each, as a quiz shows them.
  for (Integer i = 0; i <= 1; ++i)
    w.GroupBox1(i).SetVisible(true);
  // Buttons 0 to 2 share the first box and buttons 3 to 5 the second, at tops 66 and 108.
  for (Integer i = 0; i <= 5; ++i)
    w.ChoiceButton(i).SetVisible(true);
  w.ChoiceButton(0).Click();
  w.ChoiceButton(3).Click();
  // Choosing button 1 clears button 0 in its own question but leaves button 3 in the other
  // question chosen.
  w.ChoiceButton(1).Click();
  EXPECT_FALSE(w.ChoiceButton(0).Value());
  EXPECT_TRUE(w.ChoiceButton(1).Value());
  EXPECT_TRUE(w.ChoiceButton(3).Value());
  w.ChoiceButton(1).Click();  // choosing again keeps it chosen
  EXPECT_TRUE(w.ChoiceButton(1).Value());
}

TEST_F(ProgramTest, ScrollBarStaysWithinItsRange) {
  Start();
  platform::ScrollBar& bar = MainWindow().ResultsScrollBar();
  // A value below the minimum is held at 1.
  bar.SetValue(0);
  EXPECT_EQ(bar.Value(), 1);
  bar.SetValue(12);
  auto* qbar = static_cast<QScrollBar*>(bar.Widget());
  // Stepping past the maximum of 12 stays at 12.
  qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar.Value(), 12);
}

TEST_F(ProgramTest, ScrollBarReportsADragOnceOnRelease) {
  Start();
  SkipSplash();
  platform::ScrollBar& bar = MainWindow().ResultsScrollBar();
  bar.SetVisible(true);
  auto* qbar = static_cast<QScrollBar*>(bar.Widget());
  // Drops earlier repaint requests so that only those caused by the drag are seen.
  MainWindow().ClearRepaintRequests();
  // While the thumb is held, the value stays 1 and no repaint is asked for.
  qbar->setSliderDown(true);
  for (int position : {3, 6, 9})
    qbar->setSliderPosition(position);
  EXPECT_TRUE(MainWindow().RepaintRequests().empty()) << "nothing while the thumb moves";
  EXPECT_EQ(bar.Value(), 1);
  // Release commits the last position, 9, and asks for one repaint of the whole window.
  qbar->setSliderDown(false);
  EXPECT_EQ(bar.Value(), 9);
  EXPECT_EQ(MainWindow().RepaintRequests(),
            (std::vector<platform::Rect>{{0, 0, kWindowWidth, kWindowHeight}}));
}

}  // namespace
}  // namespace quillomat
