// Paint time of the Stroop Effect screens.
#include "bench_support.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

// Answers the trials up to trial `last` (all of them past gNumPop), each after
// a few ticks; the intro is answered first.
void AnswerTrialsTo(Integer last) {
  while (gMoves < last && gMoves <= gNumPop) {
    BenchClock().SetTicks(gK + 35 + gMoves % 13);
    MainWindow().ColorButton(gM - 1).Press();
  }
}

void ShowTimes() {
  ChooseItem("InferenceStroopEffect");
  AnswerTrialsTo(gNumPop + 1);
}

const AddBenchScreens kScreens{
    {"stroop_effect_intro", [] { ChooseItem("InferenceStroopEffect"); }},
    {"stroop_effect_trial",
     [] {
       ChooseItem("InferenceStroopEffect");
       AnswerTrialsTo(1);
     }},
    {"stroop_effect_times", ShowTimes},
    {"stroop_effect_test",
     [] {
       ShowTimes();
       MainWindow().PlayButton().Press();
     }},
};

}  // namespace
}  // namespace quillomat
