#include "lessons/guessing/roshambo.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

Integer moveBeatenBy(Integer move) {
  return move % 3 + 1;
}

Integer moveBeating(Integer move) {
  return (move + 1) % 3 + 1;
}

String moveName(Integer move) {
  switch (move) {
    case kRock:
      return "Rock";
    case kScissors:
      return "Scissors";
    case kPaper:
      return "Paper";
    default:
      return "";
  }
}

namespace {

void score(Integer user, Integer computer) {
  const bool secondHalf = gMoves > 50;
  if (moveBeatenBy(user) == computer) {
    gWin += 1;
    if (secondHalf) gWinLast50 += 1;
  } else if (moveBeatenBy(computer) == user) {
    gLose += 1;
    if (secondHalf) gLoseLast50 += 1.0;
  }
}

// What the user played after his own last move and after the computer's.
void recordHabits(Integer user) {
  if (gMoves == 1) {
    gRoshFirst = user;
    return;
  }
  gRoshUser(user, gM) += 1;
  gRoshComp(user, gN) += 1;
}

// After the last game: the move buttons give way to "Results".
void endMatch() {
  LessonWindow& window = MainWindow();
  for (Integer i = 0; i <= 2; ++i)
    window.ColorButton(i).SetVisible(false);
  window.PlayButton().SetVisible(true);
  RoshamboResults();
}

}  // namespace

void roshamboMove(Integer index) {
  // Only the three move buttons play, and only while a game is pending.
  if (index < 0 || index > 2 || gMoves < 1 || gMoves > gNumPop) return;
  const Integer user = index + 1;
  const Integer computer = gType;
  gPopulation(gMoves) = computer;
  gPopulation(gNumPop + gMoves) = user;
  score(user, computer);
  recordHabits(user);
  gM = user;
  gN = computer;
  // The computer's next move is fixed now, before the user can make his.
  if (gMoves != gNumPop)
    RoshamboStrategy();
  else
    endMatch();
  gMoves += 1;
  // The window's answer-button event repaints the move table.
}

void roshamboResultsStep() {
  gWindow = 2;
  showResults();
  MainWindow().Refresh();
}

}  // namespace quillomat
