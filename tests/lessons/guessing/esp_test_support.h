// A fixture that plays ESP tests through the window with the hidden flips
// scripted: guesses and flips are written as strings of 'H' and 'T'.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/guessing/esp_test.h"
#include "platform/random.h"
#include "state/state.h"
#include "support/lesson_state_test.h"
#include "support/program_fixture.h"

namespace quillomat::testing {

// Guesses that none of the law-of-averages tests finds fault with: 12 heads
// and 8 tails (q 0.263), 15 repeats, longest run 4 (0.458).
inline const std::string kPlainGuesses = "HHHHTTTTHHHHTTTTHHHH";

// The draws that give these flips: below 0.5 heads, above it tails.
inline std::vector<Double> FlipDraws(const std::string& flips) {
  std::vector<Double> draws;
  for (char flip : flips)
    draws.push_back(flip == 'H' ? 0.25 : 0.75);
  return draws;
}

// `count` guesses, starting with heads, in turn.
inline std::string Alternating(std::size_t count = 20) {
  std::string guesses;
  for (std::size_t i = 0; i < count; ++i)
    guesses += i % 2 == 0 ? 'H' : 'T';
  return guesses;
}

// Flips against which these guesses score `hits`: the first `hits` right, the rest wrong.
inline std::string FlipsFor(const std::string& guesses, Integer hits) {
  std::string flips = guesses;
  for (std::size_t i = static_cast<std::size_t>(hits); i < flips.size(); ++i)
    flips[i] = flips[i] == 'H' ? 'T' : 'H';
  return flips;
}

class ESPTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(3);
    SkipSplash();
  }

  // "ESP Test" from its menu item, the flips drawn from the script.
  void StartTest(const std::string& flips) {
    draws_ = platform::ScriptedRandom(FlipDraws(flips));
    platform::SetRandomSource(&draws_);
    ASSERT_TRUE(Choose("InferenceESPTest"));
  }
  // "Heads" or "Tails".
  void Guess(char side) { Window().ColorButton(side == 'H' ? 0 : 1).Press(); }
  void GuessAll(const std::string& guesses) {
    for (char side : guesses)
      Guess(side);
  }
  // A whole test: these guesses, the first `hits` of them right.
  void PlayTest(const std::string& guesses, Integer hits) {
    StartTest(FlipsFor(guesses, hits));
    GuessAll(guesses);
  }
  // Tests of 20 alternating guesses, one for each number of hits.
  void PlayTests(const std::vector<Integer>& hits) {
    for (Integer h : hits)
      PlayTest(Alternating(), h);
  }

  platform::PushButton& Play() { return Window().PlayButton(); }

  // The results page as the analysis wrote it, before layout.
  static std::vector<String> Entries() { return testing::ReportEntries(); }
  static std::vector<Integer> Margins() {
    std::vector<Integer> margins;
    for (Integer i = 1; i <= gNumEF1; ++i)
      margins.push_back(gLeft1(i));
    return margins;
  }

  platform::ScriptedRandom draws_{{}};
};

}  // namespace quillomat::testing
