// Paint time of the Roshambo screens.
#include "bench_support.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

// A new match, then `games` games in which the user cycles rock, scissors, paper.
void PlayGames(Integer games) {
  ChooseItem("InferenceRoshambo");
  for (Integer game = 1; game <= games; ++game)
    MainWindow().ColorButton((game - 1) % 3).Press();
}

const AddBenchScreens kScreens{
    {"roshambo_start", [] { PlayGames(0); }},
    {"roshambo_game", [] { PlayGames(50); }},
    {"roshambo_match_over", [] { PlayGames(100); }},
    {"roshambo_results",
     [] {
       PlayGames(100);
       MainWindow().PlayButton().Press();
     }},
};

}  // namespace
}  // namespace quillomat
