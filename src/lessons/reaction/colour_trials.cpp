#include "lessons/reaction/colour_trials.h"

#include <algorithm>

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/lesson_common.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/system.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

constexpr const char* kButtonCaptions[] = {"Yellow", "Green", "Blue", "Red", "Black"};
constexpr Integer kButtonPitch = 80;
constexpr Integer kButtonWidth = 60;

// The line under the banner: the invitation to begin, then the trial count.
constexpr Integer kTrialLineBaseline = 52;

// The number of the latest button press before the stimulus shown went up: a
// click whose press is no later answers nothing.
Integer pressesBeforeStimulus = 0;

void showTest() {
  gWindow = 4;
  MainWindow().PlayButton().SetCaption("Data");
  MainWindow().Refresh();
}

void showTimes() {
  gWindow = 3;
  MainWindow().PlayButton().SetCaption("Test");
  MainWindow().Refresh();
}

// The next stimulus goes up; its clock starts once its repaints are asked for.
void putUpNextStimulus(const platform::Rect& stimulusArea) {
  LessonWindow& window = MainWindow();
  gWindow = 2;
  gMoves += 1;
  // Leaving the intro: the whole line with the invitation to begin is redrawn.
  if (gMoves == 1) window.RefreshRect(9, 38, window.Width() - 10, 20);
  gM = gPopulation(gOrder(gMoves));
  gName = gLabel(gOrder(gMoves));
  window.RefreshRect(stimulusArea.left, stimulusArea.top, stimulusArea.width, stimulusArea.height);
  window.RefreshRect(10, 39, window.Width() - 20, 14);
  gK = platform::Ticks();
  pressesBeforeStimulus = platform::PushButton::PressesSoFar();
}

void endTrials(Integer buttons) {
  LessonWindow& window = MainWindow();
  gMoves += 1;
  gWindow = 3;
  for (Integer i = 0; i < buttons; ++i)
    window.ColorButton(i).SetVisible(false);
  window.PlayButton().SetVisible(true);
  window.Refresh();
}

}  // namespace

platform::Color colourOfCode(Integer code) {
  switch (code) {
    case 1:
      return kYellow;
    case 2:
      return kGreen;
    case 3:
      return kBlue;
    case 4:
      return kRed;
    default:
      return kBlack;
  }
}

void drawPresentationOrder() {
  for (Integer t = 1; t <= gNumPop; ++t) {
    bool repeated = true;
    while (repeated) {
      gOrder(t) = platform::Floor(1 + static_cast<Double>(gNumPop) * platform::Rnd());
      repeated = false;
      for (Integer earlier = 1; earlier < t; ++earlier)
        if (gOrder(earlier) == gOrder(t)) repeated = true;
    }
  }
}

void setUpTrialControls(Integer count, Integer firstLeft) {
  LessonWindow& window = MainWindow();
  HideLessonControls();
  for (Integer i = 0; i < count; ++i) {
    platform::PushButton& button = window.ColorButton(i);
    SetUpButton(button, firstLeft + kButtonPitch * i, kButtonWidth, kButtonCaptions[i]);
    button.SetVisible(true);
  }
  SetUpButton(window.PlayButton(), window.Width() - 70, 60, "Test");
  window.SetMouseCursor(platform::Cursor::Arrow);
  platform::SetApplicationCursor(platform::Cursor::Arrow);
}

void colourTrialAnswer(Integer index, Integer buttons, const platform::Rect& stimulusArea) {
  // After the last answer no stimulus awaits one (the buttons are hidden then).
  if (gMoves > gNumPop) return;
  const platform::PushButton& button = MainWindow().ColorButton(index);
  // A press that went down before the stimulus went up was not made in answer
  // to it: a click held over from the trial before answers nothing.
  if (gMoves > 0 && button.PressNumber() <= pressesBeforeStimulus) return;
  if (index + 1 != gM) {
    platform::Beep();
    return;
  }
  if (gMoves > 0) {
    // The time ends when the button went down, however long it was held.
    const Integer pressed = std::max(button.PressTicks(), gK);
    gDPVar(gOrder(gMoves)) = static_cast<Double>(pressed - gK) / 60.0;
  }
  if (gMoves < gNumPop)
    putUpNextStimulus(stimulusArea);
  else
    endTrials(buttons);
}

ScreenRoutes colourTrialRoutes(std::function<void(platform::Graphics&)> paint,
                               std::function<void(Integer)> answer) {
  ScreenRoutes routes;
  routes.paint = std::move(paint);
  routes.colorButton = std::move(answer);
  routes.steps = {{"Test", showTest}, {"Data", showTimes}};
  routes.otherStep = [] { MainWindow().Refresh(); };
  return routes;
}

void paintTrialHeader(platform::Graphics& g, const String& goal, const String& beginButton) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, goal, 10, width - 10, 22, kAlignCentre);
  const String total = "You will have a total of " + platform::Str(gNumPop) + " trials.  ";
  const String line = gWindow == 1 ? total + "Click " + beginButton + " to begin."
                                   : total + "This is trial " + platform::Str(gMoves);
  printText(g, line, 10, width, kTrialLineBaseline, kAlignLeft);
}

void paintStimulusWord(platform::Graphics& g, const String& word, platform::Color colour,
                       Integer x1, Integer x2, Integer baseline) {
  g.SetForeColor(colour);
  g.SetTextFont(gFont);
  g.SetTextSize(16);
  g.SetBold(true);
  printText(g, word, x1, x2, baseline, kAlignCentre);
  g.SetBold(false);
}

void paintColumnHeading(platform::Graphics& g, const String& top, const String& bottom, Integer x1,
                        Integer x2, Integer topBaseline, Integer bottomBaseline) {
  printText(g, top, x1, x2, topBaseline, kAlignCentre);
  printText(g, bottom, x1, x2, bottomBaseline, kAlignCentre);
}

std::vector<Integer> ticksOf(Integer first, Integer last) {
  // Each time was stored as its ticks over 60, so this gives the ticks back exactly.
  std::vector<Integer> ticks;
  for (Integer k = first; k <= last; ++k)
    ticks.push_back(platform::Round(gDPVar(k) * static_cast<Double>(kTicksPerSecond)));
  return ticks;
}

}  // namespace quillomat
