// The window's control actions reach the current screen's handling: PlayButton
// by screen and caption, the other controls by screen and index, with the
// closing repaints that hold on every screen.

#include "state/state.h"
#include "window/routing_fixture.h"
#include "window/screen_routes.h"
#include "window/window_state.h"

namespace quillomat::testing {
namespace {

// The rectangle a whole-window repaint request names; a scroll bar change is expected to ask for
// exactly this.
const platform::Rect kFullWindow{0, 0, kWindowWidth, kWindowHeight};

// Step tables shaped like the lessons': plain captions ending in "Another",
// captions that also test gType, a screen where every other caption makes the
// move, a screen that repaints on any unknown caption, and one (like Help) that
// runs the same step whatever the caption.
class StepRoutingTest : public RoutingTest {
 protected:
  // RoutingTest's setup runs first, and each SetScreenRoutes then installs one screen's table. The
  // optional third field of a row is the gType it requires, and otherStep runs when no row
  // matches.
  void SetUp() override {
    RoutingTest::SetUp();
    ScreenRoutes doors;
    doors.steps = {{"Play", Record("doorPlay")},
                   {"Analysis", Record("showResults")},
                   {"Another", Record("OpenDoor")}};
    SetScreenRoutes(kPickDoorScreen, doors);

    // The two Okay rows differ only by gType, so a press must choose between them by type as well.
    ScreenRoutes sample;
    sample.steps = {{"Okay", Record("handPicked"), 1},
                    {"Okay", Record("randomPicked"), 2},
                    {"Another", Record("OpenCh4")}};
    SetScreenRoutes(kSelectingSampleScreen, sample);

    // Both of this screen's steps record two entries, so a test sees the step and its repaint in
    // order.
    ScreenRoutes exercise;
    exercise.steps = {{"Another", [this] {
                         ran.push_back("OpenCh3");
                         ran.push_back("Refresh");
                       }}};
    exercise.otherStep = [this] {
      ran.push_back("move");
      ran.push_back("Refresh");
    };
    SetScreenRoutes(kDescribingScreen, exercise);

    ScreenRoutes colors;
    colors.steps = {{"Data", Record("data")}, {"Test", Record("test")}};
    colors.otherStep = Record("Refresh");
    SetScreenRoutes(kColorsScreen, colors);

    // Help has no rows, only otherStep, so every caption runs restoreWindow.
    ScreenRoutes help;
    help.otherStep = Record("restoreWindow");
    SetScreenRoutes(kHelpScreen, help);
  }
};

// One press: the screen to set, the caption on PlayButton, the gType value, and the entries
// expected in ran afterwards, in order.
struct StepCase {
  Integer screen;
  String caption;
  Integer type;
  std::vector<std::string> expected;
};

TEST_F(StepRoutingTest, EachPressRunsTheFirstMatchingRowOnly) {
  // "ANALYSIS" and "another" find their rows, so caption case does not matter, but "Play " finds
  // none. Okay with gType 3 matches neither typed row, and the sample screen has no otherStep, so
  // nothing runs. "Another" with gType 2 shows that an untyped row matches any gType. Screens
  // without installed routes (kHomeScreen, kNoScreen, 5, kUnusedScreen) run nothing.
  const std::vector<StepCase> cases = {
      {kPickDoorScreen, "Play", 0, {"doorPlay"}},
      {kPickDoorScreen, "ANALYSIS", 0, {"showResults"}},
      {kPickDoorScreen, "another", 0, {"OpenDoor"}},
      {kPickDoorScreen, "Fight", 0, {}},
      {kPickDoorScreen, "Play ", 0, {}},
      {kSelectingSampleScreen, "Okay", 1, {"handPicked"}},
      {kSelectingSampleScreen, "Okay", 2, {"randomPicked"}},
      {kSelectingSampleScreen, "Okay", 3, {}},
      {kSelectingSampleScreen, "Another", 2, {"OpenCh4"}},
      {kDescribingScreen, "Another", 0, {"OpenCh3", "Refresh"}},
      {kDescribingScreen, "Add", 0, {"move", "Refresh"}},
      {kDescribingScreen, "Delete", 0, {"move", "Refresh"}},
      {kColorsScreen, "Data", 0, {"data"}},
      {kColorsScreen, "Okay", 0, {"Refresh"}},
      {kHelpScreen, "Okay", 0, {"restoreWindow"}},
      {kHelpScreen, "Another", 0, {"restoreWindow"}},
      {kHomeScreen, "Play", 0, {}},
      {kNoScreen, "Okay", 0, {}},
      {5, "Another", 0, {}},
      {kUnusedScreen, "Another", 0, {}},
  };
  for (const StepCase& c : cases) {
    // ran is cleared before each case so that each expectation holds only that press's steps.
    ran.clear();
    PressPlay(c.screen, c.caption, c.type);
    EXPECT_EQ(ran, c.expected) << "screen " << c.screen << ", caption \"" << c.caption
                               << "\", gType " << c.type;
  }
}

TEST_F(StepRoutingTest, ThePressActsOnTheCaptionAndTypeItFoundAtTheStart) {
  // A step that moves the caption or the phase on must not lead into the row
  // for the new caption or phase within the same press.
  ScreenRoutes doors;
  doors.steps = {{"Play",
                  [this] {
                    ran.push_back("doorPlay");
                    Window().PlayButton().SetCaption("Analysis");
                  }},
                 {"Analysis", Record("showResults")}};
  SetScreenRoutes(kPickDoorScreen, doors);
  ScreenRoutes sample;
  sample.steps = {{"Okay",
                   [this] {
                     ran.push_back("handPicked");
                     gType = 2;
                   },
                   1},
                  {"Okay", Record("randomPicked"), 2}};
  sample.otherStep = Record("other");
  SetScreenRoutes(kSelectingSampleScreen, sample);

  // doorPlay changes the caption to Analysis, yet only the second press, which starts with
  // Analysis as its caption, runs showResults.
  PressPlay(kPickDoorScreen, "Play");
  EXPECT_EQ(ran, std::vector<std::string>{"doorPlay"});
  ran.clear();
  Window().PlayButton().Press();
  EXPECT_EQ(ran, std::vector<std::string>{"showResults"});

  ran.clear();
  // handPicked sets gType to 2, yet neither randomPicked nor otherStep runs, because the row was
  // chosen from the values found at the start of the press.
  PressPlay(kSelectingSampleScreen, "Okay", 1);
  EXPECT_EQ(ran, std::vector<std::string>{"handPicked"});
}

TEST_F(StepRoutingTest, AStepThatChangesTheScreenDoesNotRunTheNewScreensRows) {
  ScreenRoutes doors;
  doors.steps = {{"Another", [this] {
                    ran.push_back("leave");
                    gResult = kColorsScreen;
                  }}};
  SetScreenRoutes(kPickDoorScreen, doors);
  // The step moves gResult to kColorsScreen, and that screen's otherStep, which records Refresh,
  // must not run in the same press.
  PressPlay(kPickDoorScreen, "Another");
  EXPECT_EQ(ran, std::vector<std::string>{"leave"});
}

TEST_F(StepRoutingTest, APressWithoutAStepChangesNothingAndRequestsNoRepaint) {
  // This covers screens without routes, an unmatched caption on a screen whose table has no
  // otherStep, and a negative screen number. Each must leave the captured window state, repaint
  // requests included, exactly as it was.
  for (Integer screen : {Integer{kHomeScreen}, Integer{kNoScreen}, Integer{kPickDoorScreen},
                         Integer{kUnusedScreen}, Integer{-1}}) {
    gResult = screen;
    Window().PlayButton().SetCaption("Fight");
    Window().PlayButton().SetVisible(true);
    // Requests are cleared before the capture, so the comparison shows whether the press added
    // any.
    Window().ClearRepaintRequests();
    const WindowState before = CaptureWindowState();
    Window().PlayButton().Press();
    EXPECT_EQ(CaptureWindowState(), before) << "screen " << screen;
  }
  EXPECT_TRUE(ran.empty());
}

TEST_F(RoutingTest, HistogramButtonHandsItsCaptionToTheScreen) {
  std::vector<String> captions;
  ScreenRoutes dice;
  dice.histogramButton = [&captions](const String& caption) { captions.push_back(caption); };
  SetScreenRoutes(kDiceRollsScreen, dice);
  // The door screen gets empty routes, so a screen that has a table but no histogramButton handler
  // is covered too; only the dice screen receives the caption.
  SetScreenRoutes(kPickDoorScreen, ScreenRoutes{});

  LessonWindow& window = Window();
  window.HistogramButton().SetVisible(true);
  for (Integer screen : {Integer{kHomeScreen}, Integer{kPickDoorScreen}, Integer{kUnusedScreen}}) {
    gResult = screen;
    window.ClearRepaintRequests();
    const WindowState before = CaptureWindowState();
    window.HistogramButton().Press();
    EXPECT_EQ(CaptureWindowState(), before) << "screen " << screen;
  }
  EXPECT_TRUE(captions.empty());

  gResult = kDiceRollsScreen;
  window.HistogramButton().SetCaption("Data");
  window.HistogramButton().Press();
  EXPECT_EQ(captions, std::vector<String>{"Data"});
}

TEST_F(RoutingTest, ColorButtonEndsWithTheAnswerAreaRepaintOnEveryScreen) {
  ScreenRoutes monte;
  monte.colorButton = [this](Integer index) {
    ran.push_back("choice " + std::to_string(index));
    Window().RefreshRect(1, 2, 3, 4);
  };
  SetScreenRoutes(kCardMonteScreen, monte);
  SetScreenRoutes(kPickDoorScreen, ScreenRoutes{});

  LessonWindow& window = Window();
  // gXpixel is set to 215 to match the left edge of answerArea below.
  gXpixel = 215;
  const platform::Rect answerArea{215, 85, 161, 181};
  for (Integer i = 0; i <= 4; ++i)
    window.ColorButton(i).SetVisible(true);

  gResult = kCardMonteScreen;
  window.ColorButton(3).Press();
  EXPECT_EQ(ran, std::vector<std::string>{"choice 3"});
  // The screen's own repaint comes first, and the answer-area repaint is appended after it.
  EXPECT_EQ(window.RepaintRequests(), (std::vector<platform::Rect>{{1, 2, 3, 4}, answerArea}));

  // On screens without a colour handler the press still asks for the answer-area repaint, and ran
  // keeps its single entry.
  for (Integer screen : {Integer{kHomeScreen}, Integer{kPickDoorScreen}, Integer{kUnusedScreen}}) {
    gResult = screen;
    window.ClearRepaintRequests();
    window.ColorButton(0).Press();
    EXPECT_EQ(window.RepaintRequests(), std::vector<platform::Rect>{answerArea})
        << "screen " << screen;
  }
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(RoutingTest, ChoiceButtonHandsItsIndexToTheScreen) {
  ScreenRoutes technical;
  technical.choiceButton = [this](Integer index) { ran.push_back(std::to_string(index)); };
  SetScreenRoutes(kTechnicalScreen, technical);

  LessonWindow& window = Window();
  for (Integer i = 0; i <= 7; ++i)
    window.ChoiceButton(i).SetVisible(true);
  gResult = kTechnicalScreen;
  window.ChoiceButton(6).Click();
  window.ChoiceButton(2).Click();
  EXPECT_EQ(ran, (std::vector<std::string>{"6", "2"}));

  // On a screen without a choice handler the click runs no step and requests no repaint.
  gResult = kCoinFlipsScreen;
  window.ClearRepaintRequests();
  window.ChoiceButton(4).Click();
  EXPECT_EQ(ran.size(), 2u);
  EXPECT_TRUE(window.RepaintRequests().empty());
  EXPECT_TRUE(window.ChoiceButton(4).Value()) << "the radio button itself is still chosen";
}

TEST_F(RoutingTest, AScrollBarChangeRepaintsTheWholeWindowOnAnyScreen) {
  LessonWindow& window = Window();
  window.ResultsScrollBar().SetVisible(true);
  // value is incremented before each SetValue, so every screen sees a value different from the
  // last.
  Integer value = 1;
  for (Integer screen : {Integer{kHomeScreen}, Integer{kPickDoorScreen}, Integer{kHelpScreen},
                         Integer{kUnusedScreen}}) {
    gResult = screen;
    window.ClearRepaintRequests();
    window.ResultsScrollBar().SetValue(++value);
    EXPECT_EQ(window.RepaintRequests(), std::vector<platform::Rect>{kFullWindow})
        << "screen " << screen;
  }
}

TEST_F(RoutingTest, MenuItemsReachTheHandlerRegisteredUnderTheirName) {
  // The handler returns false, yet Choose reports true: Choose tells whether a handler ran, not
  // what it returned. An unregistered name has no handler, and running it reports false.
  SetMenuHandler("UncertaintyPickaDoor", [this] {
    ran.push_back("OpenDoor");
    return false;
  });
  EXPECT_TRUE(Choose("UncertaintyPickaDoor"));
  EXPECT_EQ(ran, std::vector<std::string>{"OpenDoor"});
  EXPECT_FALSE(HasMenuHandler("NoSuchItem"));
  EXPECT_FALSE(RunMenuHandler("NoSuchItem"));
}

}  // namespace
}  // namespace quillomat::testing
