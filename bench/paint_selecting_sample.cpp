// Paint time of the Selecting a Sample screens.
#include "bench_support.h"
#include "lessons/sampling/selecting_sample.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

// Clicks the middle of cells first..last of the population grid.
void ClickCells(Integer first, Integer last) {
  for (Integer k = first; k <= last; ++k)
    ClickAt(ch4Grid().CellLeft(k) + 14, ch4Grid().CellTop(k) + 7);
}

const AddBenchScreens kScreens{
    {"selecting_sample_hand_picked",
     [] {
       ChooseItem("UncertaintySelectingaSample");
       ClickCells(100, 124);
     }},
    {"selecting_sample_random_picked",
     [] {
       ChooseItem("UncertaintySelectingaSample");
       ClickCells(100, 124);
       MainWindow().PlayButton().Press();
       ClickCells(1, 25);
     }},
    {"selecting_sample_report",
     [] {
       ChooseItem("UncertaintySelectingaSample");
       ClickCells(100, 124);
       MainWindow().PlayButton().Press();
       ClickCells(1, 25);
       MainWindow().PlayButton().Press();
     }},
};

}  // namespace
}  // namespace quillomat
