// Paint time of the Tank Fight screens, with the largest armies the set-up can
// draw: 69 tanks of threshold 6 against 35 of threshold 4.
#include "bench_support.h"
#include "platform/random.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

// Chooses the lesson with the largest armies and backs Blue.
void ChooseLargestArmies() {
  // Thresholds 6 and 4, tilt 1.13 towards the weaker tanks, no reduction, Blue the weaker army.
  platform::ScriptedRandom draws({0.9, 0.55, 0.0, 0.0, 0.0, 0.0});
  platform::SetRandomSource(&draws);
  ChooseItem("UncertaintyTankFight");
  UseBenchRandom();
  ClickAt(280, 280);
}

// Presses PlayButton `times` times.
void Press(int times) {
  for (int i = 0; i < times; ++i)
    MainWindow().PlayButton().Press();
}

// Fights to the end of the battle and the following decided games until the
// analysis is offered.
void PlayUntilAnalysis() {
  while (MainWindow().PlayButton().Caption() != "Analysis") {
    if (MainWindow().PlayButton().Caption() == "Another") {
      ChooseLargestArmies();
      Press(1);
    }
    Press(2);
  }
}

const AddBenchScreens kScreens{
    {"tank_fight_choose", [] { ChooseItem("UncertaintyTankFight"); }},
    {"tank_fight_bet", ChooseLargestArmies},
    {"tank_fight_deployed",
     [] {
       ChooseLargestArmies();
       Press(1);
     }},
    {"tank_fight_rolls",
     [] {
       ChooseLargestArmies();
       Press(2);
     }},
    {"tank_fight_round_over",
     [] {
       ChooseLargestArmies();
       Press(3);
     }},
    {"tank_fight_analysis",
     [] {
       ChooseLargestArmies();
       Press(1);
       PlayUntilAnalysis();
       Press(1);
     }},
};

}  // namespace
}  // namespace quillomat
