#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "screens/help_about.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

// Everything about the controls that Help and About must give back.
struct ControlsSeen {
  // Twenty flags in a fixed order: 5 colour buttons, 8 choice buttons, 3 group boxes, then play,
  // histogram, scroll bar and add box.
  std::vector<bool> visible;
  Integer playLeft = 0;
  Integer playWidth = 0;
  String caption;
  String title;
  Integer scrollValue = 0;
  std::vector<bool> radioValues;
  String addBoxText;
  // The defaulted comparison checks member by member, so any single difference fails EXPECT_EQ.
  friend bool operator==(const ControlsSeen&, const ControlsSeen&) = default;
};

// The loop bounds are inclusive, matching the control indices 0 to 4, 0 to 7 and 0 to 2.
ControlsSeen SeeControls() {
  LessonWindow& w = MainWindow();
  ControlsSeen seen;
  for (Integer i = 0; i <= 4; ++i)
    seen.visible.push_back(w.ColorButton(i).Visible());
  for (Integer i = 0; i <= 7; ++i) {
    seen.visible.push_back(w.ChoiceButton(i).Visible());
    seen.radioValues.push_back(w.ChoiceButton(i).Value());
  }
  for (Integer i = 0; i <= 2; ++i)
    seen.visible.push_back(w.GroupBox1(i).Visible());
  seen.visible.push_back(w.PlayButton().Visible());
  seen.visible.push_back(w.HistogramButton().Visible());
  seen.visible.push_back(w.ResultsScrollBar().Visible());
  seen.visible.push_back(w.addBox().Visible());
  seen.playLeft = w.PlayButton().Left();
  seen.playWidth = w.PlayButton().Width();
  seen.caption = w.PlayButton().Caption();
  seen.title = w.Title();
  seen.scrollValue = w.ResultsScrollBar().Value();
  seen.addBoxText = w.addBox().Text();
  return seen;
}

// Only "Okay" shows, at the bottom right, 60 pixels wide.
void ExpectStandInControls(const String& title) {
  LessonWindow& w = MainWindow();
  for (Integer i = 0; i <= 4; ++i)
    EXPECT_FALSE(w.ColorButton(i).Visible());
  for (Integer i = 0; i <= 7; ++i)
    EXPECT_FALSE(w.ChoiceButton(i).Visible());
  for (Integer i = 0; i <= 2; ++i)
    EXPECT_FALSE(w.GroupBox1(i).Visible());
  EXPECT_FALSE(w.HistogramButton().Visible());
  EXPECT_FALSE(w.ResultsScrollBar().Visible());
  EXPECT_FALSE(w.addBox().Visible());
  EXPECT_TRUE(w.PlayButton().Visible());
  EXPECT_EQ(w.PlayButton().Caption(), "Okay");
  // 570 plus the 60-pixel width puts Okay's right edge at x 630.
  EXPECT_EQ(w.PlayButton().Left(), 570);
  EXPECT_EQ(w.PlayButton().Width(), 60);
  EXPECT_EQ(w.Title(), title);
}

// name becomes part of the test's name; arrange puts the window's controls into one lesson-like
// state.
struct LessonControls {
  const char* name;
  std::function<void(LessonWindow&)> arrange;
};

// Each state leaves something the restore could lose. HiddenPlayButton changes the caption but
// keeps the button hidden, although Okay shows it meanwhile. QuizWithThreeGroupBoxes clicks
// choices 1 and 5, so the radio values must come back. ScrolledReport leaves the scroll value at 5
// of 8.
const LessonControls kLessonControls[] = {
    {"HiddenPlayButton",
     [](LessonWindow& w) {
       w.PlayButton().SetCaption("Results");
       w.ColorButton(0).SetVisible(true);
       w.ColorButton(1).SetVisible(true);
     }},
    {"MovedWidePlayButton",
     [](LessonWindow& w) {
       w.PlayButton().SetLeft(400);
       w.PlayButton().SetWidth(120);
       w.PlayButton().SetCaption("Analysis");
       w.PlayButton().SetVisible(true);
     }},
    {"QuizWithThreeGroupBoxes",
     [](LessonWindow& w) {
       for (Integer i = 0; i <= 2; ++i)
         w.GroupBox1(i).SetVisible(true);
       for (Integer i = 0; i <= 7; ++i)
         w.ChoiceButton(i).SetVisible(true);
       w.ChoiceButton(1).Click();
       w.ChoiceButton(5).Click();
       w.PlayButton().SetCaption("Okay");
       w.PlayButton().SetVisible(true);
     }},
    {"NumberBeingTyped",
     [](LessonWindow& w) {
       for (Integer i = 0; i <= 4; ++i)
         w.ColorButton(i).SetVisible(true);
       w.addBox().SetVisible(true);
       w.addBox().SetText("42");
       w.PlayButton().SetCaption("Add");
     }},
    {"ScrolledReport",
     [](LessonWindow& w) {
       w.ResultsScrollBar().SetMaximum(8);
       w.ResultsScrollBar().SetValue(5);
       w.ResultsScrollBar().SetVisible(true);
       w.HistogramButton().SetVisible(true);
       w.PlayButton().SetCaption("Another");
       w.PlayButton().SetVisible(true);
     }},
};

struct EntryCase {
  const char* name;
  const char* menuItem;
  Integer screen;
  const char* title;
};

class SnapshotRoundTripTest
    : public testing::ProgramTest,
      public ::testing::WithParamInterface<std::tuple<LessonControls, EntryCase>> {};

TEST_P(SnapshotRoundTripTest, OkayRestoresTheScreenExactly) {
  const auto& [controls, entry] = GetParam();
  Start();
  SkipSplash();
  gResult = kCoinFlipsScreen;
  gWindow = 3;
  Window().SetTitle("Coin Flips");
  controls.arrange(Window());
  const ControlsSeen before = SeeControls();

  ASSERT_TRUE(Choose(entry.menuItem));
  EXPECT_EQ(gResult, entry.screen);
  EXPECT_EQ(gPrevResult, kCoinFlipsScreen);
  ExpectStandInControls(entry.title);

  Window().PlayButton().Press();
  EXPECT_EQ(gResult, kCoinFlipsScreen);
  EXPECT_EQ(gWindow, 3);
  EXPECT_EQ(SeeControls(), before);
  EXPECT_FALSE(Window().addBox().HasFocus());
}

// Combine yields 5 × 2 = 10 cases. The name generator joins the two names with "_", as in
// ScrolledReport_Help, because test names may contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ControlStates, SnapshotRoundTripTest,
    ::testing::Combine(::testing::ValuesIn(kLessonControls),
                       ::testing::Values(EntryCase{"Help", "HelpwithWindow", kHelpScreen,
                                                   "Help with Quillomat"},
                                         EntryCase{"About", "AppleAboutQuillomat", kAboutScreen,
                                                   "About Quillomat"})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

class SnapshotTest : public testing::ProgramTest {};

// The values 17 and 1 and the title "unchanged" are planted before each call, so any write by a
// refused Help call would be seen.
TEST_F(SnapshotTest, HelpIsRefusedOnSplashHomeAboutAndHelp) {
  Start();
  for (Integer screen : {kSplashScreen, kAboutScreen, kHomeScreen, kHelpScreen}) {
    gResult = screen;
    gPrevResult = 17;
    gControlStatus(14) = 1;
    Window().SetTitle("unchanged");
    EXPECT_FALSE(HelpwithWindow_Action());
    EXPECT_EQ(gResult, screen);
    EXPECT_EQ(gPrevResult, 17);
    EXPECT_EQ(gControlStatus(14), 1);
    EXPECT_EQ(Window().Title(), "unchanged");
    EXPECT_FALSE(Window().PlayButton().Visible());
  }
}

// While Help shows, About's handler returns false and leaves gPrevResult on the lesson. Okay
// therefore goes back to the lesson, not to Help. Calling About's handler again while About shows
// is ignored the same way.
TEST_F(SnapshotTest, AboutIsIgnoredWhileAboutOrHelpShows) {
  Start();
  SkipSplash();
  gResult = kPickDoorScreen;
  ASSERT_TRUE(Choose("HelpwithWindow"));
  EXPECT_FALSE(AppleAboutQuillomat_Action());
  EXPECT_EQ(gResult, kHelpScreen);
  EXPECT_EQ(gPrevResult, kPickDoorScreen);

  Window().PlayButton().Press();
  ASSERT_TRUE(Choose("AppleAboutQuillomat"));
  EXPECT_FALSE(AppleAboutQuillomat_Action());
  EXPECT_EQ(gPrevResult, kPickDoorScreen);
  Window().PlayButton().Press();
  EXPECT_EQ(gResult, kPickDoorScreen);
}

// The home screen has no controls to bring back, so after Okay the play button stays hidden.
TEST_F(SnapshotTest, AboutOnHomeReturnsHomeWithoutControls) {
  Start();
  SkipSplash();
  ASSERT_TRUE(Choose("AppleAboutQuillomat"));
  EXPECT_EQ(gPrevResult, kHomeScreen);
  Window().PlayButton().Press();
  EXPECT_EQ(gResult, kHomeScreen);
  EXPECT_EQ(Window().Title(), "How to Use Quillomat");
  EXPECT_FALSE(Window().PlayButton().Visible());
}

// Calling the handler directly records kNoScreen as the previous screen, so Okay returns to an
// empty screen with the splash title still in place.
TEST_F(SnapshotTest, AboutDuringSplashLeavesTheEmptyScreen) {
  Start();
  const String splashTitle = Window().Title();
  // The menu keeps About disabled while the splash runs; the handler itself
  // still copes when it is reached there.
  EXPECT_FALSE(Choose("AppleAboutQuillomat"));
  AppleAboutQuillomat_Action();
  EXPECT_EQ(gPrevResult, kNoScreen);
  Window().PlayButton().Press();
  EXPECT_EQ(gResult, kNoScreen);
  EXPECT_EQ(Window().Title(), splashTitle);
  EXPECT_FALSE(Window().PlayButton().Visible());

  // The splash does not come back: ticks and keys do nothing, nothing is drawn.
  clock_.Advance(600);
  Window().splashTimer().Fire();
  SkipSplash();
  EXPECT_EQ(gResult, kNoScreen);
  // The expected image has the rendering's size, filled only with the window background colour.
  QImage blank(testing::RenderScreen().size(), QImage::Format_RGB32);
  blank.fill(QColor(kWindowBackground.r, kWindowBackground.g, kWindowBackground.b));
  EXPECT_EQ(testing::RenderScreen(), blank);
}

// Okay is the default button on the Help screen, so Return restores the ESP screen.
TEST_F(SnapshotTest, ReturnKeyActsAsOkay) {
  Start();
  SkipSplash();
  gResult = kESPScreen;
  ASSERT_TRUE(Choose("HelpwithWindow"));
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(gResult, kESPScreen);
}

// Group boxes shown in the first snapshot are hidden before the second one is taken. The second
// restore must use the newer snapshot and leave them all hidden.
TEST_F(SnapshotTest, GroupBoxesOfAnEarlierSnapshotStayHidden) {
  Start();
  SkipSplash();
  gResult = kCoinFlipsScreen;
  Window().GroupBox1(0).SetVisible(true);
  Window().GroupBox1(1).SetVisible(true);
  ASSERT_TRUE(Choose("HelpwithWindow"));
  Window().PlayButton().Press();
  Window().GroupBox1(0).SetVisible(false);
  Window().GroupBox1(1).SetVisible(false);
  ASSERT_TRUE(Choose("AppleAboutQuillomat"));
  Window().PlayButton().Press();
  for (Integer i = 0; i <= 2; ++i)
    EXPECT_FALSE(Window().GroupBox1(i).Visible());
}

// A control that Help hides while it holds the keyboard focus (the scroll bar
// the user just dragged) hands the focus to no button: Help's "Okay" shows no
// focus frame and Space does not press it; only Return does.
TEST_F(SnapshotTest, TheFocusOfAHiddenControlGoesToNoButton) {
  Start();
  SkipSplash();
  QWidget* frame = Window().TopLevelWidget();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  gResult = kTankFightScreen;
  platform::ScrollBar& bar = Window().ResultsScrollBar();
  bar.SetMaximum(10);
  bar.SetVisible(true);
  Window().PlayButton().SetCaption("Another");
  Window().PlayButton().SetVisible(true);
  // Clicking 30 pixels above the bar's bottom gives the scroll bar the focus, so Help must hide a
  // control that holds the focus.
  QTest::mouseClick(bar.Widget(), Qt::LeftButton, {}, QPoint(8, bar.Height() - 30));
  ASSERT_TRUE(bar.Widget()->hasFocus()) << "a click gives the scroll bar the focus";

  ASSERT_TRUE(Choose("HelpwithWindow"));
  EXPECT_FALSE(Window().PlayButton().Widget()->hasFocus());
  // Space goes to whichever widget holds the focus, or to the frame when none does. It must not
  // leave Help; Return then returns to the tank-fight screen.
  QTest::keyClick(frame->focusWidget() ? frame->focusWidget() : frame, Qt::Key_Space);
  EXPECT_EQ(gResult, kHelpScreen) << "Space pressed the focused Okay";
  QTest::keyClick(frame->focusWidget() ? frame->focusWidget() : frame, Qt::Key_Return);
  EXPECT_EQ(gResult, kTankFightScreen);
}

}  // namespace
}  // namespace quillomat
