// Paint time of the Coin Flips screens, the graphs with their two 1000-point
// polylines the heaviest.
#include "bench_support.h"
#include "shell/main_window.h"

namespace quillomat {
namespace {

// Chooses the lesson and answers both questions right, then
// presses PlayButton `steps` times.
void ShowCoinFlips(int steps) {
  ChooseItem("UncertaintyCoinFlips");
  MainWindow().ChoiceButton(0).Click();
  MainWindow().ChoiceButton(3).Click();
  for (int i = 0; i < steps; ++i)
    MainWindow().PlayButton().Press();
}

const AddBenchScreens kScreens{
    {"coin_flips_quiz", [] { ShowCoinFlips(0); }},
    {"coin_flips_theory", [] { ShowCoinFlips(1); }},
    {"coin_flips_data", [] { ShowCoinFlips(2); }},
    {"coin_flips_graphs", [] { ShowCoinFlips(3); }},
};

}  // namespace
}  // namespace quillomat
