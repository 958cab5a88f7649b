#include "lessons/sampling/sample_means.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

void showQuiz(bool visible) {
  LessonWindow& window = MainWindow();
  for (Integer i = 0; i <= 7; ++i)
    window.ChoiceButton(i).SetVisible(visible);
  for (Integer i = 0; i <= 2; ++i)
    window.GroupBox1(i).SetVisible(visible);
}

}  // namespace

void meansMouseDown(Integer x, Integer y) {
  if (gWindow != 1) return;
  const PickGrid grid = meansGrid();
  const Integer cell = GridCellAt(grid, x, y);
  if (cell == 0) return;
  gN = cell;
  // The places after the last sample in the last row take no click.
  if (gN > gNumPop) return;
  TogglePick(gN);

  RefreshGoalLine();
  gLeft = grid.CellLeft(gN);
  gTop = grid.CellTop(gN);
  MainWindow().RefreshRect(gLeft, gTop, kGridCellWidth, kGridCellHeight);
  MainWindow().PlayButton().SetVisible(gNumSelected == gNumSample);
}

void meansQuizStep() {
  meansResults();
  gType = 2;
  gWindow = 2;
  MainWindow().Refresh();
  // Every answer starts unchosen (set-up cleared them), so a question may be left open.
  showQuiz(true);
}

Integer meansQuizScore() {
  Integer score = 0;
  for (Integer right : kMeansRightAnswers)
    if (MainWindow().ChoiceButton(right).Value()) score += 1;
  return score;
}

void meansAnswerStep() {
  gWindow = 3;
  gM = meansQuizScore();
  meansResults();
  showResults();
  showQuiz(false);
  MainWindow().Refresh();
  MainWindow().HistogramButton().SetVisible(true);
  MainWindow().PlayButton().SetCaption("Data");
}

void meansDataStep() {
  LessonWindow& window = MainWindow();
  gWindow = 4;
  window.HistogramButton().SetVisible(true);
  // The table always opens at its first row, with the bar at the table's own height.
  platform::ScrollBar& bar = window.ResultsScrollBar();
  bar.SetHeight(219);
  bar.SetMaximum(gNumSample - 11);
  bar.SetValue(0);
  bar.SetVisible(true);
  window.PlayButton().SetCaption("Another");
  window.Refresh();
}

void meansHistogramStep() {
  LessonWindow& window = MainWindow();
  gWindow = 5;
  window.ResultsScrollBar().SetVisible(false);
  window.HistogramButton().SetVisible(false);
  window.PlayButton().SetCaption("Data");
  window.Refresh();
}

}  // namespace quillomat
