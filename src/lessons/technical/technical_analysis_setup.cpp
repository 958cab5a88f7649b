#include "charts/graphs.h"
#include "lessons/lesson_common.h"
#include "lessons/technical/technical_analysis.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// The axes of both price charts, kept for the whole lesson: days 0 to 100 in
// five intervals, prices 40 to 60 dollars in four.
void setPriceChartAxes(Integer slot) {
  gMinPlotX(slot) = 0;
  gMaxPlotX(slot) = 100;
  gMajorXMarks(slot) = 5;
  gMinorXMarks(slot) = 0;
  gXDecimals(slot) = 0;
  gMinPlotY(slot) = 40;
  gMaxPlotY(slot) = 60;
  gMajorYMarks(slot) = 4;
  gMinorYMarks(slot) = 0;
  gYDecimals(slot) = 0;
  gChartType(2, slot) = kHighLowCloseChart;
  gChartType(1, slot) = 0;
  gXAxisLabel(slot) = "Day";
  gYAxisLabel(slot) = " Price";
  gGraphTitle(slot) = "";
}

}  // namespace

bool InferenceTechnicalAnalysis_Action() {
  OpenTechnical();
  return false;
}

void OpenTechnical() {
  LessonWindow& window = MainWindow();
  const Integer width = window.Width();
  window.SetTitle("Technical Analysis");
  gResult = kTechnicalScreen;
  gXpixel = platform::Round(static_cast<Double>(width - 485) / 2.0);
  gWindow = 1;

  window.PlayButton().SetLeft(width - 70);
  window.PlayButton().SetWidth(60);
  window.PlayButton().SetCaption("Begin");
  window.PlayButton().SetVisible(true);

  HideLessonControls();

  // The example buttons in a centred row.
  const char* examples[] = {"Bull", "Bear", "Support", "Resistance"};
  for (Integer index = 0; index <= 3; ++index) {
    platform::PushButton& button = window.ColorButton(index);
    button.SetWidth(80);
    button.SetLeft(platform::Round(static_cast<Double>(width - 395) / 2.0 + 105.0 * index));
    button.SetCaption(examples[index]);
    button.SetVisible(true);
  }
  // The reason buttons in one column beside the round charts.
  for (Integer index = 0; index < kReasonCount; ++index) {
    platform::RadioButton& reason = window.ChoiceButton(index);
    reason.SetLeft(gXpixel + 265);
    reason.SetTop(130 + 25 * index);
    reason.SetValue(false);
  }
  window.SetMouseCursor(platform::Cursor::Arrow);

  gNumPop = kTechnicalRounds;
  gMoves = 0;
  gN = 0;
  gFirstObs = 1;
  gLastObs = kTradingDays;
  gXaxis = 18;
  gYaxis = 20;

  // The example chart below the explanation.
  gGraphLeft(1) = (width - 250) / 2;
  gGraphTop(1) = 115;
  gGraphRight(1) = gGraphLeft(1) + 250;
  gGraphBottom(1) = 256;
  setPriceChartAxes(1);
  setPriceChartAxes(2);

  gType = 0;
  technicalButton();
  window.Refresh();
}

}  // namespace quillomat
