// Paint time of the Galton's Apparatus screens.
#include "bench_support.h"
#include "lessons/chance/galton.h"
#include "shell/main_window.h"

namespace quillomat {
namespace {

// Runs the clock on by `ticks` ticks, as the window's timer would.
void RunFor(Integer ticks) {
  BenchClock().Advance(ticks);
  MainWindow().splashTimer_Action();
}

// A run holds the menus until it ends: each screen first lets a run that an
// earlier screen left going come to its end.
void EndAnyRun() {
  while (galtonRunning())
    RunFor(600);
}

void ShowIntroduction() {
  EndAnyRun();
  ChooseItem("UncertaintyGaltonsApparatus");
}

void ShowTheory() {
  ShowIntroduction();
  MainWindow().PlayButton().Press();
}

void ShowEmptyApparatus() {
  ShowTheory();
  MainWindow().PlayButton().Press();
}

// Half a minute into a run: some hundred balls stacked, one on its way.
void ShowMidRun() {
  ShowEmptyApparatus();
  RunFor(1800);
}

// The run over and the curve drawn over the bins; the menus work again.
void ShowCurve() {
  ShowEmptyApparatus();
  EndAnyRun();
}

const AddBenchScreens kScreens{
    {"galton_introduction", ShowIntroduction},
    {"galton_theory", ShowTheory},
    {"galton_empty_apparatus", ShowEmptyApparatus},
    {"galton_mid_run", ShowMidRun},
    {"galton_curve", ShowCurve},
};

}  // namespace
}  // namespace quillomat
