// Paint time of the Sample Means screens.
#include "bench_support.h"
#include "lessons/sampling/sample_means.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

void PickFifty() {
  ChooseItem("UncertaintySampleMeans");
  // Clicks cells 1, 6, 11 and on, each 14 and 7 pixels into its cell, until 50 are selected; steps
  // of 5 up to 250 reach 50 cells (the last 246), so the bound stops the loop if some clicks
  // select nothing.
  for (Integer k = 1; k <= 250 && gNumSelected < 50; k += 5)
    ClickAt(meansGrid().CellLeft(k) + 14, meansGrid().CellTop(k) + 7);
}

void ShowQuiz() {
  PickFifty();
  MainWindow().PlayButton().Press();
}

void ShowReport() {
  ShowQuiz();
  // An answer is set before the press that leaves the quiz.
  MainWindow().ChoiceButton(2).SetValue(true);
  MainWindow().PlayButton().Press();
}

void ShowDataTable() {
  ShowReport();
  MainWindow().PlayButton().Press();
}

void ShowHistograms() {
  ShowDataTable();
  MainWindow().HistogramButton().Press();
}

// Each screen replays the whole chain from choosing the lesson.
const AddBenchScreens kScreens{
    {"sample_means_pick_grid", PickFifty},       {"sample_means_quiz", ShowQuiz},
    {"sample_means_report", ShowReport},         {"sample_means_data_table", ShowDataTable},
    {"sample_means_histograms", ShowHistograms},
};

}  // namespace
}  // namespace quillomat
