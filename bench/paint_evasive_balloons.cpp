// Paint time of the Evasive Balloons screens.
#include "bench_support.h"
#include "lessons/reaction/evasive_balloons.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

// The clock moves on tick by tick; the timer fires once a tick while it runs.
void Ticks(Integer ticks) {
  for (Integer i = 0; i < ticks; ++i) {
    BenchClock().Advance(1);
    if (MainWindow().splashTimer().Mode() > 0) MainWindow().splashTimer_Action();
  }
}

// The first balloon in flight.
void ShowGame() {
  ChooseItem("InferenceEvasiveBalloons");
  MainWindow().PlayButton().Press();
  Ticks(10);
}

// Every balloon popped 30 ticks after its release, each left to shrink away.
void PlayGame() {
  ShowGame();
  for (Integer i = 1; i <= 20; ++i) {
    Ticks(30 - (BenchClock().Ticks() - gK));
    ClickAt(gLeft + gRadius1, gTop + gRadius1);
    while (gBalloonShrinking)
      Ticks(1);
  }
}

const AddBenchScreens kScreens{
    {"evasive_balloons_introduction", [] { ChooseItem("InferenceEvasiveBalloons"); }},
    {"evasive_balloons_game", ShowGame},
    {"evasive_balloons_data", PlayGame},
    {"evasive_balloons_results",
     [] {
       PlayGame();
       MainWindow().PlayButton().Press();
     }},
    {"evasive_balloons_charts",
     [] {
       PlayGame();
       MainWindow().PlayButton().Press();
       MainWindow().PlayButton().Press();
     }},
};

}  // namespace
}  // namespace quillomat
