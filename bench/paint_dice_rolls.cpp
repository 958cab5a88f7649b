// Paint time of the Dice Rolls screens.
#include "bench_support.h"
#include "shell/main_window.h"

namespace quillomat {
namespace {

// Chooses the lesson, then presses PlayButton `steps` times and
// HistogramButton once when `histogram` holds.
void ShowDiceRolls(int steps, bool histogram = false) {
  ChooseItem("UncertaintyDiceRolls");
  for (int i = 0; i < steps; ++i)
    MainWindow().PlayButton().Press();
  if (histogram) MainWindow().HistogramButton().Press();
}

const AddBenchScreens kScreens{
    {"dice_rolls_introduction", [] { ShowDiceRolls(0); }},
    {"dice_rolls_theory", [] { ShowDiceRolls(1); }},
    {"dice_rolls_sums", [] { ShowDiceRolls(2); }},
    {"dice_rolls_table", [] { ShowDiceRolls(3); }},
    {"dice_rolls_histogram", [] { ShowDiceRolls(2, true); }},
};

}  // namespace
}  // namespace quillomat
