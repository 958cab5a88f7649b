// The trials of Colors and Stroop Effect, played through the window on the fake
// clock: the set-up, the answers and their times, and the steps between the
// times and the test.
#include "lessons/reaction/colour_trials.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/system.h"
#include "platform/window.h"
#include "screens/help_about.h"
#include "screens/help_text.h"
#include "state/state.h"
#include "support/keyboard.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using platform::Rect;

// Expectations that differ between Colors and Stroop Effect. item is the menu entry to choose,
// screen the gResult it sets, trials the expected gNumPop and buttons the number of visible answer
// buttons. introAnswer and introName are gM and gName on the intro, stimulusArea is the repaint
// rectangle of the stimulus, and helpFragments are the expected help text counts.
struct LessonCase {
  const char* name;
  const char* item;
  Integer screen;
  const char* title;
  Integer trials;
  Integer buttons;
  Integer firstButtonLeft;
  Integer introAnswer;  // the colour code that begins
  const char* introName;
  Rect stimulusArea;
  Integer helpFragments[4];  // of the help text on screens 1 to 4
};

void PrintTo(const LessonCase& c, std::ostream* os) {
  *os << c.name;
}

// Both button rows centre on x 320. Colors spans 170 to 170 + 80 × 3 + 60 = 470, and Stroop spans
// 130 to 510.
const LessonCase kColors{"Colors", "InferenceColors",  kColorsScreen, "Colors", 40, 4, 170, 3,
                         "",       {269, 99, 100, 20}, {3, 3, 3, 8}};
const LessonCase kStroop{
    "StroopEffect", "InferenceStroopEffect", kStroopScreen, "Stroop Effect", 60, 5, 130, 4,
    "ABCDE",        {264, 98, 113, 20},      {3, 3, 3, 9}};

// The repaint rectangles expected for the trial-count line and for the intro's instruction line.
const Rect kTrialLine{10, 39, 620, 14};
const Rect kIntroLine{9, 38, 630, 20};

class ColourTrials : public testing::ProgramTest, public ::testing::WithParamInterface<LessonCase> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The beeper is swapped for a counter, so each wrong answer shows up in beeps_. TearDown
    // resets it with an empty function.
    platform::SetBeeper([this] { ++beeps_; });
    Start(5);
    SkipSplash();
    // The clock is set before the lesson is chosen, so the intro's gK is not what the tests time
    // from.
    clock_.SetTicks(1000);
    ASSERT_TRUE(Choose(GetParam().item) || gResult == GetParam().screen);
  }
  void TearDown() override {
    // The beeper is cleared before the base TearDown, so it never calls into a destroyed fixture.
    platform::SetBeeper({});
    ProgramTest::TearDown();
  }

  // The routing's own repaint after every answer button.
  static Rect AnswerButtonsArea() { return {gXpixel, 85, 161, 181}; }

  // Answer codes run from 1 but buttons are indexed from 0.
  void Answer(Integer code) { Window().ColorButton(code - 1).Press(); }
  // A press of every button but the right one.
  void AnswerWrongly() {
    // Presses every wrong code once, so one call costs buttons - 1 beeps.
    for (Integer code = 1; code <= GetParam().buttons; ++code)
      if (code != gM) Answer(code);
  }
  // Answers the trial shown `ticks` after it was put up.
  void AnswerAfter(Integer ticks) {
    // gK is the tick at which the current stimulus went up, so the stored time is ticks / 60
    // seconds.
    clock_.SetTicks(gK + ticks);
    Answer(gM);
  }
  void PlayAllTrials() {
    // This first answer leaves the intro; each trial after it is answered 30 ticks after its
    // put-up.
    Answer(gM);
    while (gMoves <= gNumPop)
      AnswerAfter(30);
  }

  // A snapshot of the globals that fix where a run stands. The defaulted == lets tests assert that
  // nothing moved.
  struct Trial {
    Integer window, moves, code, k;
    String name;
    friend bool operator==(const Trial&, const Trial&) = default;
    friend void PrintTo(const Trial& t, std::ostream* os) {
      *os << "window " << t.window << ", trial " << t.moves << ", code " << t.code << ", up at "
          << t.k << ", \"" << t.name << "\"";
    }
  };
  static Trial State() { return {gWindow, gMoves, gM, gK, gName}; }

  // The number of beeps heard since SetUp.
  int beeps_ = 0;
};

TEST_P(ColourTrials, SetUpPlacesTheAnswerButtonsAndShowsTheIntro) {
  const LessonCase c = GetParam();
  // Leave traces of other lessons, then start again.
  for (Integer i = 0; i <= 4; ++i) {
    // Moves, resizes, relabels and shows all five buttons, so the set-up must visibly undo each of
    // these.
    Window().ColorButton(i).SetLeft(5);
    Window().ColorButton(i).SetWidth(30);
    Window().ColorButton(i).SetCaption("Heads");
    Window().ColorButton(i).SetVisible(true);
  }
  Window().HistogramButton().SetVisible(true);
  Window().ResultsScrollBar().SetVisible(true);
  Window().ChoiceButton(3).SetVisible(true);
  Window().PlayButton().SetLeft(10);
  Window().PlayButton().SetVisible(true);
  Window().SetMouseCursor(platform::Cursor::Pin);
  platform::SetApplicationCursor(platform::Cursor::Pin);
  // A stale time and put-up tick, which choosing the lesson must leave alone.
  gDPVar(1) = 9.5;
  gK = 77;
  // Choosing the lesson again must reset the layout despite these traces.
  ASSERT_TRUE(Choose(c.item) || gResult == c.screen);

  EXPECT_EQ(gResult, c.screen);
  EXPECT_EQ(Window().Title(), c.title);
  EXPECT_EQ(gNumPop, c.trials);
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gMoves, 0);
  EXPECT_EQ(gM, c.introAnswer);
  EXPECT_EQ(gName, c.introName);
  EXPECT_EQ(gDPVar(1), 9.5) << "the times of an earlier run stay until overwritten";
  EXPECT_EQ(gK, 77);
  const char* captions[] = {"Yellow", "Green", "Blue", "Red", "Black"};
  for (Integer i = 0; i <= 4; ++i) {
    const platform::PushButton& button = Window().ColorButton(i);
    EXPECT_EQ(button.Visible(), i < c.buttons) << "button " << i;
    if (i >= c.buttons) continue;
    // Buttons step 80 pixels from the lesson's first left, each 60 wide, on one row at y 276.
    EXPECT_EQ(button.Left(), c.firstButtonLeft + 80 * i);
    EXPECT_EQ(button.Width(), 60);
    EXPECT_EQ(button.Top(), 276);
    EXPECT_EQ(button.Height(), 20);
    EXPECT_EQ(button.Caption(), captions[i]);
  }
  const platform::PushButton& play = Window().PlayButton();
  // The Test button stays hidden until the trials are over.
  EXPECT_FALSE(play.Visible());
  EXPECT_EQ(play.Caption(), "Test");
  EXPECT_EQ(play.Left(), 570);
  EXPECT_EQ(play.Width(), 60);
  EXPECT_FALSE(Window().HistogramButton().Visible());
  EXPECT_FALSE(Window().ResultsScrollBar().Visible());
  EXPECT_FALSE(Window().ChoiceButton(3).Visible());
  EXPECT_EQ(Window().MouseCursor(), platform::Cursor::Arrow);
  EXPECT_EQ(platform::ApplicationCursor(), platform::Cursor::Arrow);

  // Sorted, the order must be exactly 1..trials, which makes gOrder a permutation of the stimuli.
  std::vector<Integer> order;
  for (Integer t = 1; t <= c.trials; ++t)
    order.push_back(gOrder(t));
  std::sort(order.begin(), order.end());
  for (Integer t = 1; t <= c.trials; ++t)
    EXPECT_EQ(order[t - 1], t) << "the order holds every stimulus once";
}

TEST_P(ColourTrials, APositionDrawnBeforeIsDrawnAgain) {
  const Integer n = GetParam().trials;
  // Position 1 draws stimulus 1; position 2 draws 1 twice more before 2; then 3..n.
  std::vector<Double> draws = {0.0, 0.0};
  for (Integer k = 1; k <= n; ++k)
    draws.push_back((static_cast<Double>(k) - 0.5) / static_cast<Double>(n));
  // Draws are consumed in order from the scripted source instead of the platform's random numbers.
  platform::ScriptedRandom random(draws);
  platform::SetRandomSource(&random);
  Choose(GetParam().item);
  // Every scripted draw is consumed, no more and no fewer.
  EXPECT_EQ(random.Used(), draws.size());
  for (Integer t = 1; t <= n; ++t)
    EXPECT_EQ(gOrder(t), t);
}

TEST_P(ColourTrials, OnTheIntroOnlyTheRightButtonBeginsAndNoTimeIsStored) {
  const LessonCase c = GetParam();
  // Fills slots 0 to 200 with -1 so that any stored time shows as a change.
  for (Integer k = 0; k <= 200; ++k)
    gDPVar(k) = -1.0;
  const Trial intro = State();
  Window().ClearRepaintRequests();
  AnswerWrongly();
  // Each wrong press beeps once and changes no state.
  EXPECT_EQ(beeps_, c.buttons - 1);
  EXPECT_EQ(State(), intro);
  for (const Rect& area : Window().RepaintRequests())
    EXPECT_EQ(area, AnswerButtonsArea()) << "a wrong answer repaints nothing of its own";

  Window().ClearRepaintRequests();
  clock_.SetTicks(2000);
  // The right intro answer starts trial 1 at tick 2000 but stores no time for it.
  Answer(c.introAnswer);
  EXPECT_EQ(beeps_, c.buttons - 1);
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(gMoves, 1);
  // gM takes the first stimulus's colour code and gName its label.
  EXPECT_EQ(gM, gPopulation(gOrder(1)));
  EXPECT_EQ(gName, gLabel(gOrder(1)));
  EXPECT_EQ(gK, 2000);
  for (Integer k = 0; k <= 200; ++k)
    EXPECT_EQ(gDPVar(k), -1.0) << "no time for stimulus " << k;
  const std::vector<Rect> expected = {kIntroLine, c.stimulusArea, kTrialLine, AnswerButtonsArea()};
  // The order of the repaint requests is part of the expectation.
  EXPECT_EQ(Window().RepaintRequests(), expected) << "only the changed parts are repainted";
}

TEST_P(ColourTrials, ATimeRunsFromThePutUpToTheRightAnswerThroughWrongOnes) {
  Answer(gM);
  const Integer stimulus = gOrder(1);
  const Integer putUp = gK;
  clock_.SetTicks(putUp + 10);
  // The wrong presses come 10 ticks in; they beep but neither stop nor restart the timing.
  AnswerWrongly();
  EXPECT_EQ(gK, putUp) << "a wrong answer leaves the clock running";
  EXPECT_EQ(gMoves, 1);
  Window().ClearRepaintRequests();
  clock_.SetTicks(putUp + 45);
  Answer(gM);
  // 45 ticks / 60 = 0.75 s, stored under the stimulus number rather than the trial number.
  EXPECT_DOUBLE_EQ(gDPVar(stimulus), 0.75);
  EXPECT_EQ(gMoves, 2);
  EXPECT_EQ(gK, putUp + 45);
  // No intro line is repainted this time, only the stimulus, the trial line and the buttons.
  const std::vector<Rect> expected = {GetParam().stimulusArea, kTrialLine, AnswerButtonsArea()};
  EXPECT_EQ(Window().RepaintRequests(), expected);
}

TEST_P(ColourTrials, AnAnswerIsTimedWhenItsButtonGoesDownNotWhenItComesUp) {
  Answer(gM);
  // The mouse: the right button down 20 ticks after the stimulus, up a second later.
  Integer stimulus = gOrder(1);
  Integer putUp = gK;
  QWidget* button = Window().ColorButton(gM - 1).Widget();
  clock_.SetTicks(putUp + 20);
  // QTest sends real widget events here, instead of calling Press, so down and up arrive at
  // different ticks.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(gMoves, 1) << "the answer comes as the button comes up";
  clock_.SetTicks(putUp + 80);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_EQ(gMoves, 2);
  // The time is 20 / 60 from the press, not 80 / 60 from the release.
  EXPECT_DOUBLE_EQ(gDPVar(stimulus), 20.0 / 60.0);
  EXPECT_EQ(gK, putUp + 80) << "the next stimulus goes up at the release";

  // The keyboard: Space down on the right button, up half a second later.
  stimulus = gOrder(2);
  putUp = gK;
  button = Window().ColorButton(gM - 1).Widget();
  clock_.SetTicks(putUp + 33);
  // Space on a focused push button acts as a press, so the key path is timed like the mouse.
  QTest::keyPress(button, Qt::Key_Space);
  clock_.SetTicks(putUp + 63);
  QTest::keyRelease(button, Qt::Key_Space);
  ASSERT_EQ(gMoves, 3);
  EXPECT_DOUBLE_EQ(gDPVar(stimulus), 33.0 / 60.0);

  // A press that slides off the button before it comes up answers nothing.
  button = Window().ColorButton(gM - 1).Widget();
  clock_.SetTicks(gK + 10);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
  // The release lands 30 pixels above the widget, outside it, so the button never clicks.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, -30));
  EXPECT_EQ(gMoves, 3);
}

TEST_P(ColourTrials, AnAnswerNeedsAPressMadeAfterItsStimulusWentUp) {
  for (Integer k = 0; k <= 200; ++k)
    gDPVar(k) = -1.0;
  Answer(gM);
  // On to a trial whose next stimulus asks for another button.
  while (gPopulation(gOrder(gMoves + 1)) == gM)
    AnswerAfter(30);
  const Integer next = gOrder(gMoves + 1);
  QWidget* nextButton = Window().ColorButton(gPopulation(next) - 1).Widget();

  // The next stimulus's button goes down at T; the answer to the stimulus shown
  // puts the next up at T + 10; then the held button comes up.
  const Integer T = gK + 30;
  clock_.SetTicks(T);
  QTest::mousePress(nextButton, Qt::LeftButton, {}, QPoint(10, 10));
  clock_.SetTicks(T + 10);
  Answer(gM);
  ASSERT_EQ(gOrder(gMoves), next);
  ASSERT_EQ(gK, T + 10);
  const Trial shown = State();
  clock_.SetTicks(T + 15);
  QTest::mouseRelease(nextButton, Qt::LeftButton, {}, QPoint(10, 10));
  // A press that began before its stimulus went up must not count when released.
  EXPECT_EQ(State(), shown) << "the trial stays where it was";
  EXPECT_EQ(gDPVar(next), -1.0) << "no time is stored";

  // A press made after the stimulus went up is timed at the press.
  clock_.SetTicks(T + 10 + 20);
  QTest::mousePress(nextButton, Qt::LeftButton, {}, QPoint(10, 10));
  clock_.SetTicks(T + 10 + 80);
  QTest::mouseRelease(nextButton, Qt::LeftButton, {}, QPoint(10, 10));
  // A fresh press 20 ticks after put-up is timed at 20 / 60, regardless of its release 60 ticks
  // later.
  EXPECT_DOUBLE_EQ(gDPVar(next), 20.0 / 60.0);
  EXPECT_EQ(gMoves, shown.moves + 1);
}

TEST_P(ColourTrials, AHeldKeyAnswersOneStimulusOnly) {
  // The first two stimuli shown share their colour.
  const Integer first = gOrder(1);
  Integer t = 2;
  // Finds the first later position whose stimulus shares the first one's colour code and swaps it
  // into position 2, so the held key is also the right answer to stimulus 2. The loop relies on
  // such a position existing.
  while (gPopulation(gOrder(t)) != gPopulation(first))
    ++t;
  std::swap(gOrder(2), gOrder(t));
  const Integer second = gOrder(2);
  for (Integer k = 0; k <= 200; ++k)
    gDPVar(k) = -1.0;
  Answer(gM);
  const Integer putUp = gK;
  QWidget* button = Window().ColorButton(gM - 1).Widget();

  // Space held on the right button from 20 ticks after the stimulus went up, its
  // repeats arriving unmarked, as a release and a press with one timestamp (as
  // X may send them), 40 ms apart.
  using testing::SendKey;
  clock_.SetTicks(putUp + 20);
  SendKey(button, QEvent::KeyPress, Qt::Key_Space, 1000);
  clock_.SetTicks(putUp + 60);
  // Qt event timestamps in milliseconds; each repeat pair shares one value, 40 ms after the last.
  quint64 ms = 1660;
  for (int repeat = 0; repeat < 10; ++repeat, ms += 40) {
    // Two ticks pass before each repeat, so any repeat that counted would store a time.
    clock_.Advance(2);
    SendKey(button, QEvent::KeyRelease, Qt::Key_Space, ms);
    SendKey(button, QEvent::KeyPress, Qt::Key_Space, ms);
  }
  clock_.Advance(2);
  SendKey(button, QEvent::KeyRelease, Qt::Key_Space, ms);
  EXPECT_EQ(gMoves, 2) << "the held key answered one stimulus";
  EXPECT_DOUBLE_EQ(gDPVar(first), 20.0 / 60.0);
  // The second stimulus keeps the -1 sentinel: the repeats answered nothing.
  EXPECT_EQ(gDPVar(second), -1.0);

  // A new press of the key answers the next.
  const Integer secondUp = gK;
  clock_.SetTicks(secondUp + 45);
  // A press with a new timestamp, 45 ticks after the second put-up, is a real answer.
  SendKey(button, QEvent::KeyPress, Qt::Key_Space, ms + 600);
  SendKey(button, QEvent::KeyRelease, Qt::Key_Space, ms + 680);
  EXPECT_EQ(gMoves, 3);
  EXPECT_DOUBLE_EQ(gDPVar(second), 45.0 / 60.0);
}

TEST_P(ColourTrials, EveryStimulusIsShownOnceAndTimedByItsNumber) {
  const LessonCase c = GetParam();
  for (Integer k = 0; k <= 200; ++k)
    gDPVar(k) = -1.0;
  Answer(gM);
  std::set<Integer> shown;
  while (gMoves <= gNumPop) {
    const Integer stimulus = gOrder(gMoves);
    EXPECT_EQ(gM, gPopulation(stimulus));
    EXPECT_EQ(gName, gLabel(stimulus));
    shown.insert(stimulus);
    // Stimulus k is answered after k ticks, one wrong press first.
    clock_.SetTicks(gK + stimulus / 2);
    AnswerWrongly();
    AnswerAfter(stimulus);
  }
  EXPECT_EQ(static_cast<Integer>(shown.size()), c.trials);
  // Exactly one beep per wrong button per trial.
  EXPECT_EQ(beeps_, c.trials * (c.buttons - 1));
  for (Integer k = 1; k <= c.trials; ++k)
    EXPECT_DOUBLE_EQ(gDPVar(k), static_cast<Double>(k) / 60.0) << "stimulus " << k;
  // Slot 0 and the slots past the last trial stay at the sentinel, so times land only in
  // 1..trials.
  EXPECT_EQ(gDPVar(0), -1.0);
  for (Integer k = c.trials + 1; k <= 200; ++k)
    EXPECT_EQ(gDPVar(k), -1.0) << "element " << k;

  EXPECT_EQ(gMoves, c.trials + 1);
  EXPECT_EQ(gWindow, 3);
  for (Integer i = 0; i <= 4; ++i)
    EXPECT_FALSE(Window().ColorButton(i).Visible()) << "button " << i;
  // After the last trial, the answer buttons hide and the play button appears as Test.
  EXPECT_TRUE(Window().PlayButton().Visible());
  EXPECT_EQ(Window().PlayButton().Caption(), "Test");
}

TEST_P(ColourTrials, AnAnswerAfterTheLastTrialChangesNothing) {
  PlayAllTrials();
  const Trial done = State();
  const Double firstTime = gDPVar(1);
  // The buttons are hidden by now; the routing may still be reached directly.
  for (Integer i = 0; i <= 4; ++i)
    Window().ColorButton_Action(i);
  EXPECT_EQ(State(), done);
  EXPECT_EQ(gDPVar(1), firstTime);
}

TEST_P(ColourTrials, TestAndDataAlternateAndEveryPressRepaintsTheWindow) {
  PlayAllTrials();
  std::vector<Double> times;
  for (Integer k = 1; k <= gNumPop; ++k)
    times.push_back(gDPVar(k));
  // The whole 640 × 306 content area.
  const Rect whole{0, 0, 640, 306};
  for (int round = 0; round < 3; ++round) {
    Window().ClearRepaintRequests();
    // Return presses the default button.
    QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
    EXPECT_EQ(gWindow, 4);
    EXPECT_EQ(Window().PlayButton().Caption(), "Data");
    EXPECT_EQ(Window().RepaintRequests(), std::vector<Rect>{whole});
    Window().PlayButton().Press();
    EXPECT_EQ(gWindow, 3);
    EXPECT_EQ(Window().PlayButton().Caption(), "Test");
  }
  // A caption that is neither Test nor Data must leave the screen where it is, yet still repaint
  // it.
  Window().PlayButton().SetCaption("Another");
  Window().ClearRepaintRequests();
  Window().PlayButton().Press();
  EXPECT_EQ(gWindow, 3) << "no other step";
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
  EXPECT_EQ(Window().RepaintRequests(), std::vector<Rect>{whole});
  // Switching screens must never change the stored times.
  for (Integer k = 1; k <= gNumPop; ++k)
    EXPECT_EQ(gDPVar(k), times[k - 1]);
}

TEST_P(ColourTrials, ReturnDoesNothingDuringTheTrials) {
  Answer(gM);
  const Trial trial = State();
  // During the trials, Return must not press anything.
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(State(), trial);
}

TEST_P(ColourTrials, ChoosingTheLessonAgainStartsANewRun) {
  std::vector<Integer> firstOrder;
  for (Integer t = 1; t <= gNumPop; ++t)
    firstOrder.push_back(gOrder(t));
  Answer(gM);
  for (int t = 0; t < 5; ++t)
    AnswerAfter(20);
  // Choosing the lesson in the middle of a run resets it to the intro.
  ASSERT_TRUE(Choose(GetParam().item) || gResult == GetParam().screen);
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gMoves, 0);
  EXPECT_EQ(gM, GetParam().introAnswer);
  std::vector<Integer> order;
  for (Integer t = 1; t <= gNumPop; ++t)
    order.push_back(gOrder(t));
  // A new run draws a new random order; an equal order would fail this check.
  EXPECT_NE(order, firstOrder);
  for (Integer i = 0; i < GetParam().buttons; ++i)
    EXPECT_TRUE(Window().ColorButton(i).Visible());
}

TEST_P(ColourTrials, HelpOnEveryScreenGivesTheRunBackAndItsTimeCounts) {
  const LessonCase c = GetParam();
  // Records the run state and which buttons are visible, opens Help, waits 10 seconds and returns
  // with Okay. The state and buttons must come back unchanged.
  auto helpAndBack = [&](Integer fragments) {
    const Trial before = State();
    std::vector<bool> shown;
    for (Integer i = 0; i <= 4; ++i)
      shown.push_back(Window().ColorButton(i).Visible());
    const bool playShown = Window().PlayButton().Visible();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    // The number of help fragments must match the screen that Help was opened from.
    EXPECT_EQ(ChooseHelpText().count, fragments) << "screen " << gWindow;
    // 600 ticks is 10 seconds spent in Help.
    clock_.Advance(600);
    Window().PlayButton().Press();  // "Okay"
    EXPECT_EQ(gResult, c.screen);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Window().Title(), c.title);
    for (Integer i = 0; i <= 4; ++i)
      EXPECT_EQ(Window().ColorButton(i).Visible(), shown[i]) << "button " << i;
    EXPECT_EQ(Window().PlayButton().Visible(), playShown);
  };

  helpAndBack(c.helpFragments[0]);
  Answer(gM);
  const Integer stimulus = gOrder(1);
  const Integer putUp = gK;
  helpAndBack(c.helpFragments[1]);
  // 630 ticks / 60 = 10.5 s, so the 10 seconds in Help count toward the time.
  clock_.SetTicks(putUp + 630);
  Answer(gM);
  EXPECT_DOUBLE_EQ(gDPVar(stimulus), 10.5) << "the time in Help counts";

  while (gMoves <= gNumPop)
    AnswerAfter(30);
  helpAndBack(c.helpFragments[2]);
  EXPECT_EQ(Window().PlayButton().Caption(), "Test");
  // Moves to the test screen, so the last help call is checked from window 4.
  Window().PlayButton().Press();
  helpAndBack(c.helpFragments[3]);
  EXPECT_EQ(Window().PlayButton().Caption(), "Data");
}

// Each test runs once for Colors and once for Stroop Effect, named after the lesson.
INSTANTIATE_TEST_SUITE_P(Lessons, ColourTrials, ::testing::Values(kColors, kStroop),
                         [](const ::testing::TestParamInfo<LessonCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quillomat
