// Playing Correlation: clicking points into the plot and testing their coefficient.
#include "lessons/describing/correlation.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

// The plot area of slot 1: the chart rectangle less the insets.
platform::Rect PlotArea() {
  return platform::Rect{gGraphLeft(1) + gXaxis, gGraphTop(1) + gYaxis,
                        gGraphRight(1) - 2 * gXaxis - gGraphLeft(1),
                        gGraphBottom(1) - 2 * gYaxis - gGraphTop(1)};
}

// Shown when the points do not vary in one direction, so that r does not exist.
constexpr const char* kNoCoefficient = "undefined (the points must vary both across and up)";

}  // namespace

void correlationClick(Integer x, Integer y) {
  if (gType != 1) return;
  const platform::Rect area = PlotArea();
  const Integer right = area.left + area.width;
  const Integer bottom = area.top + area.height;
  if (!(area.left < x && x < right && area.top < y && y < bottom)) return;

  // From the 101st click on, the latest click replaces the last point.
  if (gLastObs < kMaxCorrelationPoints) ++gLastObs;
  gXToGraph(gLastObs, 1) = gMaxPlotX(1) * static_cast<Double>(x - area.left) / area.width;
  gYToGraph(gLastObs, 1) = gMaxPlotY(1) * static_cast<Double>(bottom - y) / area.height;

  LessonWindow& window = MainWindow();
  window.RefreshRect(area.left, area.top, area.width, area.height);
  if (gFirstObs + 3 < gLastObs) window.PlayButton().SetVisible(true);
}

void correlationButton() {
  std::vector<Double> x;
  std::vector<Double> y;
  for (Integer i = 1; i <= gLastObs; ++i) {
    x.push_back(gXToGraph(i, 1));
    y.push_back(gYToGraph(i, 1));
  }
  const std::optional<Double> r = CorrelationCoefficient(x, y);
  gName = r.has_value() ? axisValue(*r, 3) : kNoCoefficient;
  gChoice = 1;
  if (r.has_value() && gTarget1 <= *r && *r <= gTarget2) {
    gChoice = 2;
    gType = 0;
    MainWindow().PlayButton().SetCaption("Another");
  }
  MainWindow().Refresh();
}

}  // namespace quillomat
