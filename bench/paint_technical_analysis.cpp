// Paint time of the Technical Analysis screens.
#include "bench_support.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

// Begins the rounds and plays `rounds` of them, choosing the lower chart.
void PlayRounds(Integer rounds) {
  ChooseItem("InferenceTechnicalAnalysis");
  MainWindow().PlayButton().Press();
  for (Integer round = 1; round <= rounds; ++round) {
    ClickAt(196, 220);
    MainWindow().ChoiceButton(0).Click();
    MainWindow().PlayButton().Press();
  }
}

const AddBenchScreens kScreens{
    {"technical_analysis_examples", [] { ChooseItem("InferenceTechnicalAnalysis"); }},
    {"technical_analysis_round",
     [] {
       PlayRounds(2);
       ClickAt(196, 70);
     }},
    {"technical_analysis_closing_page", [] { PlayRounds(5); }},
};

}  // namespace
}  // namespace quillomat
