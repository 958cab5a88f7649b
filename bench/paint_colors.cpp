// Paint time of the Colors screens.
#include "bench_support.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

// Answers the trials up to trial `last` (all of them past gNumPop), each after
// a few ticks; the intro is answered first.
void AnswerTrialsTo(Integer last) {
  while (gMoves < last && gMoves <= gNumPop) {
    BenchClock().SetTicks(gK + 30 + gMoves % 11);
    MainWindow().ColorButton(gM - 1).Press();
  }
}

// Until a trial shows the name of a colour, which draws more than a patch.
void ShowNameTrial() {
  ChooseItem("InferenceColors");
  AnswerTrialsTo(1);
  while (gName.empty())
    AnswerTrialsTo(gMoves + 1);
}

void ShowTest() {
  ChooseItem("InferenceColors");
  AnswerTrialsTo(gNumPop + 1);
  MainWindow().PlayButton().Press();
}

const AddBenchScreens kScreens{
    {"colors_intro", [] { ChooseItem("InferenceColors"); }},
    {"colors_trial", ShowNameTrial},
    {"colors_times",
     [] {
       ChooseItem("InferenceColors");
       AnswerTrialsTo(gNumPop + 1);
     }},
    {"colors_test", ShowTest},
};

}  // namespace
}  // namespace quillomat
