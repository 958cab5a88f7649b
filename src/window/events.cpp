// The main window's events and control actions, each routed by gResult to the
// screen shown (see screen_routes.h).
#include "platform/clock.h"
#include "platform/fonts.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void LessonWindow::Event_Paint(platform::Graphics& g) {
  const ScreenRoutes* routes = ScreenRoutesFor(gResult);
  if (routes != nullptr && routes->paint) routes->paint(g);
}

bool LessonWindow::Event_MouseDown(Integer x, Integer y) {
  const ScreenRoutes* routes = ScreenRoutesFor(gResult);
  if (routes != nullptr && routes->click) routes->click(x, y);
  return false;
}

bool LessonWindow::Event_KeyDown(const String&) {
  const ScreenRoutes* routes = ScreenRoutesFor(gResult);
  if (routes != nullptr && routes->key) routes->key();
  return false;
}

void LessonWindow::splashTimer_Action() {
  // The timer fires several times a tick so that no tick of the clock is
  // missed. Everything it drives moves by the clock, so a second firing in the
  // same tick has nothing new to move or to show, and is passed over.
  const Integer now = platform::Ticks();
  if (now == lastTimerTick_) return;
  lastTimerTick_ = now;
  const ScreenRoutes* routes = ScreenRoutesFor(gResult);
  if (routes != nullptr && routes->timer) routes->timer();
}

void LessonWindow::PlayButton_Action() {
  const ScreenRoutes* routes = ScreenRoutesFor(gResult);
  if (routes == nullptr) return;
  if (!routes->steps.empty()) {
    // The caption is read once, before anything changes.
    const String caption = PlayButton().Caption();
    for (const StepRow& row : routes->steps) {
      if (!platform::SameText(row.caption, caption)) continue;
      if (row.type.has_value() && *row.type != gType) continue;
      if (row.run) row.run();
      return;
    }
  }
  if (routes->otherStep) routes->otherStep();
}

void LessonWindow::HistogramButton_Action() {
  const ScreenRoutes* routes = ScreenRoutesFor(gResult);
  if (routes != nullptr && routes->histogramButton)
    routes->histogramButton(HistogramButton().Caption());
}

void LessonWindow::ResultsScrollBar_ValueChanged() {
  Refresh();
}

void LessonWindow::ColorButton_Action(Integer index) {
  const ScreenRoutes* routes = ScreenRoutesFor(gResult);
  if (routes != nullptr && routes->colorButton) routes->colorButton(index);
  // On every screen the answer buttons end with a repaint of the area above them.
  RefreshRect(gXpixel, 85, 161, 181);
}

void LessonWindow::ChoiceButton_Action(Integer index) {
  const ScreenRoutes* routes = ScreenRoutesFor(gResult);
  if (routes != nullptr && routes->choiceButton) routes->choiceButton(index);
}

}  // namespace quillomat
