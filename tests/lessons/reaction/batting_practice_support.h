// A fixture that plays Batting Practice through the window on the fake clock,
// with the pitches' start heights and speeds scripted.
#pragma once

#include <gtest/gtest.h>

#include "lessons/reaction/batting_practice.h"
#include "platform/random.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat::testing {

class BattingTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(5);
    SkipSplash();
    ASSERT_TRUE(Choose("InferenceBattingPractice"));
  }

  platform::PushButton& Play() { return Window().PlayButton(); }
  void Press() { Play().Press(); }
  bool TimerOn() { return Window().splashTimer().Mode() > 0; }

  // One timer tick with the clock at `tick`.
  void TickAt(Integer tick) {
    clock_.SetTicks(tick);
    Window().splashTimer_Action();
  }
  // One timer tick a clock tick until the timer stops.
  void RunTimer() {
    for (int i = 0; i < 5000 && TimerOn(); ++i)
      TickAt(clock_.Ticks() + 1);
  }

  // "Pitch", the ball starting at y `start` and moving `speedDraw` (0 for 2
  // pixels a tick, up to 1 for 7) along the pitch's speeds.
  void Pitch(Integer start, Double speedDraw = 0.0) {
    draws_ = platform::ScriptedRandom({(static_cast<Double>(start - 48) + 0.5) / 10.0, speedDraw});
    platform::SetRandomSource(&draws_);
    pitchTick_ = clock_.Ticks();
    Press();
  }
  // A pitch at 2 pixels a tick, swung at when the ball is d pixels past the
  // front of the plate.
  void SwingAt(Integer d) {
    const Integer start = (gMax + d) % 2 == 0 ? 52 : 53;
    Pitch(start);
    TickAt(pitchTick_ + kPitchDelayTicks + (gMax + d - start) / 2);
    ASSERT_EQ(gYpixel, gMax + d);
    Press();
  }
  // A whole pitch: swung at d, the ball flown and the pitch ended.
  void PlayPitch(Integer d) {
    SwingAt(d);
    RunTimer();
  }
  // A whole pitch that the user lets go by.
  void LetPitchGo() {
    Pitch(52, 0.99);
    RunTimer();
  }
  // "Play" and twenty pitches let go by, the game's score 0.
  void PlayGameWithoutSwinging() {
    Press();
    for (Integer k = 1; k <= kPitchesPerGame; ++k)
      LetPitchGo();
  }

  // From a finished game: "Another", twenty pitches let go by, then "Results",
  // "Test" and "More".
  void PlayAnotherGameToItsPredictionPage() {
    Press();
    PlayGameWithoutSwinging();
    for (int step = 0; step < 3; ++step)
      Press();
  }

  platform::ScriptedRandom draws_{{}};
  Integer pitchTick_ = 0;
};

}  // namespace quillomat::testing
