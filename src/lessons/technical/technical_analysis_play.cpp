#include "lessons/technical/technical_analysis.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// The two charts of a round, stacked at gXpixel: 200 plot pixels wide between
// the insets, the upper one from y 5 to 142, the lower one from y 153 to 290.
void placeRoundCharts() {
  const Integer right = gXpixel + 2 * gXaxis + 200;
  const Integer tops[] = {5, 153};
  const Integer bottoms[] = {142, 290};
  for (Integer slot = 1; slot <= 2; ++slot) {
    gGraphLeft(slot) = gXpixel;
    gGraphTop(slot) = tops[slot - 1];
    gGraphRight(slot) = right;
    gGraphBottom(slot) = bottoms[slot - 1];
  }
}

void setReasonsVisible(bool visible) {
  for (Integer index = 0; index < kReasonCount; ++index)
    MainWindow().ChoiceButton(index).SetVisible(visible);
}

void showClosingPage() {
  TechnicalResults();
  showResults();
  gWindow = 3;
  setReasonsVisible(false);
  MainWindow().Refresh();
}

void startRound() {
  LessonWindow& window = MainWindow();
  gWindow = 2;
  if (gMoves == 0) {
    // The first round replaces the examples.
    for (Integer index = 0; index <= 3; ++index)
      window.ColorButton(index).SetVisible(false);
    setReasonsVisible(true);
    window.PlayButton().SetCaption("Okay");
    window.PlayButton().SetVisible(false);
    placeRoundCharts();
  } else {
    // Only the reason of the round just ended is selected.
    if (gM >= 1 && gM <= kReasonCount) window.ChoiceButton(gM - 1).SetValue(false);
    window.PlayButton().SetVisible(false);
  }
  techData(1);
  techData(2);
  gChoice = 0;
  gM = 0;
  gMoves += 1;
  window.Refresh();
}

// "Okay" appears once both a chart and a reason are chosen.
void offerOkay() {
  if (gChoice > 0 && gM > 0) MainWindow().PlayButton().SetVisible(true);
}

bool insideChart(Integer slot, Integer x, Integer y) {
  return gGraphLeft(slot) < x && x < gGraphRight(slot) && gGraphTop(slot) < y &&
         y < gGraphBottom(slot);
}

}  // namespace

void TechnicalPlay() {
  // A round on screen counts when its reason was not "no idea".
  if (gMoves > 0 && gM != kNoIdea) gN += 1;
  if (gMoves == gNumPop)
    showClosingPage();
  else
    startRound();
}

void technicalExampleButton(Integer index) {
  gType = index + 1;
  technicalButton();
  MainWindow().Refresh();
}

void technicalReasonButton(Integer index) {
  gM = index + 1;
  offerOkay();
}

void technicalMouseDown(Integer x, Integer y) {
  // Charts are chosen only during a round; the example chart takes no click.
  if (MainWindow().PlayButton().Caption() != "Okay") return;
  for (Integer slot = 1; slot <= 2; ++slot) {
    if (!insideChart(slot, x, y)) continue;
    gChoice = slot;
    MainWindow().Refresh();
    offerOkay();
  }
}

}  // namespace quillomat
