// Paint time of the 3-Card Monte screens.
#include "bench_support.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

// A click in the top half of card place 1.
void RevealFirstSection() {
  ClickAt(gXpixel + 25, 175);
}

// Plays `games` whole games, guessing red, then deals the next one when there is one.
void PlayGames(Integer games) {
  ChooseItem("UncertaintyCardMonte");
  for (Integer game = 1; game <= games; ++game) {
    MainWindow().PlayButton().Press();
    RevealFirstSection();
    MainWindow().ColorButton(0).Press();
  }
}

const AddBenchScreens kScreens{
    {"card_monte_rules", [] { ChooseItem("UncertaintyCardMonte"); }},
    {"card_monte_dealt",
     [] {
       PlayGames(5);
       MainWindow().PlayButton().Press();
     }},
    {"card_monte_revealed",
     [] {
       PlayGames(5);
       MainWindow().PlayButton().Press();
       RevealFirstSection();
     }},
    {"card_monte_outcome", [] { PlayGames(10); }},
    {"card_monte_analysis",
     [] {
       PlayGames(10);
       MainWindow().PlayButton().Press();
     }},
};

}  // namespace
}  // namespace quillomat
