#include "charts/axes.h"

#include <algorithm>

#include "charts/chart_frame.h"
#include "charts/graphs.h"
#include "platform/format.h"
#include "platform/math.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

constexpr Integer kMajorTick = 5;
constexpr Integer kMinorTick = 3;

Integer TextWidth(platform::Graphics& g, const String& text) {
  return platform::Truncate(g.StringWidth(text));
}

// Left x of a text centred between two columns.
Integer CentredLeft(platform::Graphics& g, const String& text, Integer left, Integer right) {
  return PixelRound(static_cast<Double>(left + right - TextWidth(g, text)) / 2.0);
}

void DrawYTicks(platform::Graphics& g, Integer slot, const ChartFrame& f, Integer plotHeight) {
  const Integer n = gMajorYMarks(slot);
  if (n <= 0) return;
  const Integer minor = gMinorYMarks(slot);
  const Double interval = static_cast<Double>(plotHeight) / static_cast<Double>(n);
  for (Integer i = 0; i <= n; ++i) {
    const Double fromOrigin = static_cast<Double>(i * plotHeight) / static_cast<Double>(n);
    const Integer ty = PixelTruncate(static_cast<Double>(f.y0) - fromOrigin);
    g.DrawLine(f.x0 - kMajorTick, ty, f.x0, ty);

    const Double value =
        (gMaxPlotY(slot) - gMinPlotY(slot)) * static_cast<Double>(i) / static_cast<Double>(n) +
        gMinPlotY(slot);
    const String label = axisValue(value, gYDecimals(slot));
    g.DrawString(label, f.x0 - 6 - TextWidth(g, label), ty + 4);

    if (minor <= 0 || i < 1) continue;
    for (Integer j = 1; j <= minor; ++j) {
      const Integer y =
          PixelTruncate(static_cast<Double>(f.y0) - fromOrigin +
                        interval * static_cast<Double>(j) / static_cast<Double>(minor + 1));
      g.DrawLine(f.x0 - kMinorTick, y, f.x0, y);
    }
  }
}

// The label of an x tick. Whole numbers from 1,000 to 1,999 lose their grouping
// comma, which would crowd the narrow label cells.
String XTickLabel(Double value, Integer decimals) {
  const String label = axisValue(value, decimals);
  if (decimals == 0 && label.size() == 5 && label[0] == '1') return platform::Format(value, "####");
  return label;
}

void DrawXTicks(platform::Graphics& g, Integer slot, const ChartFrame& f, Integer plotWidth) {
  const Integer n = gMajorXMarks(slot);
  if (n <= 0) return;
  const Integer minor = gMinorXMarks(slot);
  const Double interval = static_cast<Double>(plotWidth) / static_cast<Double>(n);
  const Integer labelBaseline = f.y0 + kMajorTick + gGraphTextHeight(slot);
  for (Integer i = 0; i <= n; ++i) {
    const Double value =
        (gMaxPlotX(slot) - gMinPlotX(slot)) * static_cast<Double>(i) / static_cast<Double>(n) +
        gMinPlotX(slot);
    const Double column =
        static_cast<Double>(f.x0) + static_cast<Double>(i * plotWidth) / static_cast<Double>(n);
    const Integer tx = PixelTruncate(column);
    g.DrawLine(tx, f.y0, tx, f.y0 + kMajorTick);

    // The label centred in its cell, one interval wide and centred on the tick;
    // moved right only as far as it must be to begin inside the window, so that
    // it still stands under its own tick on a wide interval.
    const Integer cellLeft = PixelTruncate(static_cast<Double>(tx) - 0.5 * interval);
    const Integer cellRight = PixelTruncate(static_cast<Double>(tx) + 0.5 * interval);
    const String label = XTickLabel(value, gXDecimals(slot));
    g.DrawString(label, std::max<Integer>(0, CentredLeft(g, label, cellLeft, cellRight)),
                 labelBaseline);

    if (minor <= 0 || i < 1) continue;
    for (Integer k = 1; k <= minor; ++k) {
      const Integer x = PixelTruncate(column - interval * static_cast<Double>(k) /
                                                   static_cast<Double>(minor + 1));
      g.DrawLine(x, f.y0, x, f.y0 + kMinorTick);
    }
  }
}

// Box plots name their boxes (when there are two or more) instead of a y label.
void DrawBoxNames(platform::Graphics& g, Integer slot, const ChartFrame& f, Integer plotHeight) {
  if (gNumBoxes <= 1) return;
  for (Integer i = 1; i <= gNumBoxes; ++i) {
    // The row of the box's middle, measured from a y range that begins at 0.
    const Integer row =
        PixelRound(static_cast<Double>(f.y0) -
                   (1.0 + gYToGraph(i, slot)) * static_cast<Double>(plotHeight) / gMaxPlotY(slot));
    const String& name = gBarName(i);
    g.DrawString(name, f.x0 - 5 - TextWidth(g, name), row + 4);
  }
}

}  // namespace

void DrawAxis(platform::Graphics& g, Integer slot, Integer plotHeight, Integer plotWidth) {
  const ChartFrame f = FrameOf(slot);
  const Integer textHeight = gGraphTextHeight(slot);
  const bool boxPlots = gChartType(2, slot) == kBoxPlotChart;
  g.SetTextSize(textHeight);
  g.SetTextFont(gFont);

  if (!boxPlots) g.DrawLine(f.x0, f.top, f.x0, f.y0);
  g.DrawLine(f.x0, f.y0, f.right, f.y0);

  DrawYTicks(g, slot, f, plotHeight);
  DrawXTicks(g, slot, f, plotWidth);

  const String& xLabel = gXAxisLabel(slot);
  g.DrawString(xLabel, CentredLeft(g, xLabel, gGraphLeft(slot), gGraphRight(slot)),
               f.y0 + 7 + 2 * textHeight);

  if (boxPlots)
    DrawBoxNames(g, slot, f, plotHeight);
  else
    g.DrawString(gYAxisLabel(slot), f.x0 - 30, f.top - 7);

  const String& title = gGraphTitle(slot);
  g.DrawString(title, CentredLeft(g, title, gGraphLeft(slot), gGraphRight(slot)), f.top - 7);
}

}  // namespace quillomat
