// Leaving a screen by any menu item ends its motion: the window's one timer stops,
// so a still screen wakes nobody. Help and About hold the motion instead, and
// "Okay" lets it go on from where the clock has put it.
#include <gtest/gtest.h>

#include <string>

#include "lessons/reaction/batting_practice.h"
#include "lessons/reaction/evasive_balloons.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

class LeavingMotion;

// A lesson brought into one state of its motion, with the timer running.
struct Motion {
  std::string name;
  const char* lessonItem;
  void (LeavingMotion::*reach)();
};

// The ways out of a screen that a menu offers.
struct Route {
  const char* name;
  const char* item;  // nullptr: the lesson's own item
  Integer standIn;   // the screen shown instead, or 0 for a lesson's set-up
};

constexpr Route kRoutes[] = {
    {"another lesson", "UncertaintyPickaDoor", 0},
    {"the lesson's own item", nullptr, 0},
    {"Help", "HelpwithWindow", kHelpScreen},
    {"About", "AppleAboutQuillomat", kAboutScreen},
};

class LeavingMotion : public testing::ProgramTest,
                      public ::testing::WithParamInterface<Motion> {
 public:
  void PitchThrown() {
    Press();  // "Play"
    Press();  // "Pitch": the ball waits a quarter second before it moves
  }
  void PitchInFlight() {
    PitchThrown();
    Wait(kPitchDelayTicks + 10);
  }
  void BallBatted() {
    PitchInFlight();
    Press();  // "Bat"
    Wait(2);
  }
  void PitchEnding() {
    BallBatted();
    for (int i = 0; i < 500 && gType == 2; ++i)
      Wait(1);
  }
  void BalloonInFlight() {
    Press();  // "Play"
    Wait(5);
  }
  void BalloonShrinking() {
    BalloonInFlight();
    ClickAt(gLeft + gRadius1, gTop + gRadius1);
    ASSERT_TRUE(gBalloonShrinking);
  }

 protected:
  platform::Timer& Timer() { return Window().splashTimer(); }
  void Press() { Window().PlayButton().Press(); }
  // The clock moves on `ticks` ticks and the timer fires once, if it runs.
  void Wait(Integer ticks) {
    clock_.Advance(ticks);
    if (Timer().Mode() > 0) Timer().Fire();
  }
};

TEST_P(LeavingMotion, StopsTheTimerAndHelpOrAboutResumeItOnOkay) {
  const Motion& motion = GetParam();
  for (const Route& route : kRoutes) {
    SCOPED_TRACE(route.name);
    Start(3);
    SkipSplash();
    ASSERT_TRUE(Choose(motion.lessonItem));
    (this->*motion.reach)();
    ASSERT_EQ(Timer().Mode(), 2) << "the motion runs";
    const Integer lesson = gResult;

    ASSERT_TRUE(Choose(route.item != nullptr ? route.item : motion.lessonItem));
    EXPECT_EQ(Timer().Mode(), 0) << "the timer stops with the screen left";
    Wait(100);
    EXPECT_EQ(Timer().Mode(), 0);
    if (route.standIn == 0) continue;

    ASSERT_EQ(gResult, route.standIn);
    Press();  // "Okay"
    ASSERT_EQ(gResult, lesson);
    EXPECT_EQ(Timer().Mode(), 2) << "the motion goes on";
    Window().ClearRepaintRequests();
    Wait(20);
    EXPECT_FALSE(Window().RepaintRequests().empty()) << "and shows where the clock has put it";
  }
}

const Motion kMotions[] = {
    {"BattingPitchBeforeItMoves", "InferenceBattingPractice", &LeavingMotion::PitchThrown},
    {"BattingPitchInFlight", "InferenceBattingPractice", &LeavingMotion::PitchInFlight},
    {"BattingBattedBall", "InferenceBattingPractice", &LeavingMotion::BallBatted},
    {"BattingPauseAtTheEndOfAPitch", "InferenceBattingPractice", &LeavingMotion::PitchEnding},
    {"BalloonInFlight", "InferenceEvasiveBalloons", &LeavingMotion::BalloonInFlight},
    {"BalloonShrinking", "InferenceEvasiveBalloons", &LeavingMotion::BalloonShrinking},
};

INSTANTIATE_TEST_SUITE_P(Lessons, LeavingMotion, ::testing::ValuesIn(kMotions),
                         [](const ::testing::TestParamInfo<Motion>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace quillomat
