// Paint time of the Batting Practice screens.
#include "bench_support.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

void Press() {
  MainWindow().PlayButton().Press();
}

void Tick() {
  BenchClock().Advance(1);
  MainWindow().splashTimer_Action();
}

// One pitch, swung at `ticks` ticks after the ball starts to move (or let go
// by when that is past the bottom), run to its end.
void PlayPitch(Integer ticks) {
  Press();  // "Pitch"
  BenchClock().Advance(15);
  for (Integer t = 0; t < ticks && gType == 1; ++t)
    Tick();
  if (gType == 1) Press();  // "Bat"
  for (int i = 0; i < 2000 && MainWindow().splashTimer().Mode() > 0; ++i)
    Tick();
}

// A whole game to its "Results" button, with swings of varied timing.
void PlayGame() {
  ChooseItem("InferenceBattingPractice");
  Press();  // "Play"
  for (Integer k = 1; k <= 20; ++k)
    PlayPitch(40 + 3 * k);
}

// The field late in a game: nineteen balls at rest and the twentieth pitched.
void ShowField() {
  ChooseItem("InferenceBattingPractice");
  Press();
  for (Integer k = 1; k <= 19; ++k)
    PlayPitch(40 + 3 * k);
  Press();
  BenchClock().Advance(15);
  for (int t = 0; t < 20; ++t)
    Tick();
}

// The prediction page of a game that checks the one before.
void ShowPredictionCheck() {
  gBaseballGames = 2;
  gBaseballScores(1) = 97;
  gBaseballScores(2) = 99;
  PlayGame();
  Press();  // "Results"
  Press();  // "Test"
  Press();  // "More"
  PlayGame();
  Press();
  Press();
  Press();
}

const AddBenchScreens kScreens{
    {"batting_practice_intro", [] { ChooseItem("InferenceBattingPractice"); }},
    {"batting_practice_field", ShowField},
    {"batting_practice_distances",
     [] {
       PlayGame();
       Press();
     }},
    {"batting_practice_tests",
     [] {
       PlayGame();
       Press();
       Press();
     }},
    {"batting_practice_prediction", ShowPredictionCheck},
};

}  // namespace
}  // namespace quillomat
