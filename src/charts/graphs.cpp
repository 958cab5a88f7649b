#include "charts/graphs.h"

#include <algorithm>
#include <cmath>

#include "charts/axes.h"
#include "charts/chart_frame.h"
#include "charts/palette.h"
#include "state/state.h"

namespace quillomat {

namespace {

// The normal-curve overlay: drawn without axes.
constexpr Integer kOverlaySlot = 3;

bool InRange(Double value, Double low, Double high) {
  return low <= value && value <= high;
}

// One box of a horizontal box-plot chart, standing on the y value y: the box
// from the lower to the upper quartile, two y units tall, the median, and the
// whiskers to the minimum and maximum with end caps.
void DrawBoxPlot(platform::Graphics& g, const ChartFrame& f, Integer box, Double y) {
  const Integer xMin = f.Column(gBoxplot(box, 1));
  const Integer xMax = f.Column(gBoxplot(box, 2));
  const Integer xQ1 = f.Column(gBoxplot(box, 3));
  const Integer xMedian = f.Column(gBoxplot(box, 4));
  const Integer xQ3 = f.Column(gBoxplot(box, 5));
  const Integer bottom = f.Row(y);
  const Integer middle = f.Row(y + 1.0);
  const Integer top = f.Row(y + 2.0);
  const Integer capBottom = f.Row(y + 0.5);
  const Integer capTop = f.Row(y + 1.5);

  g.DrawRect(xQ1, top, xQ3 - xQ1, bottom - top);
  g.SetPenWidth(2);
  g.DrawLine(xMedian, bottom, xMedian, top);
  g.SetPenWidth(1);
  g.DrawLine(xMin, middle, xQ1, middle);
  g.DrawLine(xQ3, middle, xMax, middle);
  g.DrawLine(xMin, capBottom, xMin, capTop);
  g.DrawLine(xMax, capBottom, xMax, capTop);
}

// One trading day: a bar from the high to the low (whole cents in gPopulation,
// 300 entries per slot), with the close tick to its right.
void DrawPriceBar(platform::Graphics& g, const ChartFrame& f, Integer slot, Integer day, Integer px,
                  Integer py) {
  const Integer base = 300 * (slot - 1);
  const Integer highIndex = base + day;
  const Integer lowIndex = base + 100 + day;
  if (highIndex < 0 || lowIndex > 1000) return;  // past the price table
  const Integer yHigh = f.Row(static_cast<Double>(gPopulation(highIndex)) * 0.01);
  const Integer yLow = f.Row(static_cast<Double>(gPopulation(lowIndex)) * 0.01);
  g.DrawLine(px, yHigh, px, yLow);
  g.DrawLine(px, py, px + 1, py);
}

// The Evasive Balloons fitted line y = gAlpha + gBeta x across the x range,
// each end moved onto the top or bottom of the y range where it leaves it.
void DrawFittedLine(platform::Graphics& g, const ChartFrame& f, Integer slot) {
  gAlpha = slot == 1 ? gRndMean : gUserMean;
  gBeta = slot == 1 ? gRndSD : gUserSD;
  if (!std::isfinite(gAlpha) || !std::isfinite(gBeta)) return;
  const Double minY = gMinPlotY(slot);
  const Double maxY = gMaxPlotY(slot);
  // A line that passes wholly above or wholly below the y range never meets it;
  // a level line is either that or inside, so no end is moved along it.
  const Double yLeft = gAlpha + gBeta * gMinPlotX(slot);
  const Double yRight = gAlpha + gBeta * gMaxPlotX(slot);
  if ((yLeft > maxY && yRight > maxY) || (yLeft < minY && yRight < minY)) return;

  auto endAt = [&](Double x, Integer& column, Integer& row) {
    Double y = gAlpha + gBeta * x;
    if (y > maxY) {
      y = maxY;
      x = (y - gAlpha) / gBeta;
    } else if (y < minY) {
      y = minY;
      x = (y - gAlpha) / gBeta;
    }
    column = f.Column(x);
    row = f.Row(y);
  };
  Integer x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  endAt(gMinPlotX(slot), x1, y1);
  endAt(gMaxPlotX(slot), x2, y2);
  g.SetForeColor(kRed);
  g.DrawLine(x1, y1, x2, y2);
  g.SetForeColor(kBlack);
}

}  // namespace

void drawGraph(platform::Graphics& g, Integer slot, Integer first, Integer last) {
  // A slot outside 1..3, an empty range or an empty plot area draws nothing.
  const bool knownSlot = slot >= 1 && slot <= kOverlaySlot;
  const ChartFrame f = knownSlot ? FrameOf(slot) : ChartFrame{};
  if (!f.Drawable()) {
    g.SetForeColor(kBlack);
    return;
  }
  g.SetForeColor(kBlue);

  // Points exist from 0 to 1000.
  first = std::max<Integer>(first, 0);
  last = std::min<Integer>(last, 1000);
  Integer qx = 0, qy = 0;  // the previous point's pixel
  for (Integer i = first; i <= last; ++i) {
    const Integer type = gChartType(2, slot);
    const Double x = gXToGraph(i, slot);
    const Double y = gYToGraph(i, slot);
    Integer px = qx, py = qy;
    if (type != kBoxPlotChart) {
      px = f.Column(x);
      py = f.Row(y);
    }
    const bool inRange = InRange(y, gMinPlotY(slot), gMaxPlotY(slot)) &&
                         InRange(x, gMinPlotX(slot), gMaxPlotX(slot));
    if (inRange) {
      switch (type) {
        case kDotsChart:
          g.FillOval(px - 2, py - 2, 4, 4);
          break;
        case kPolylineChart:
          if (gResult == kGaltonScreen) g.SetForeColor(kRed);
          if (i > first) g.DrawLine(px, py, qx, qy);
          break;
        case kHistogramChart:
          if (i < last) {
            const Integer width = PixelRound((gXToGraph(i + 1, slot) - x) * f.xs);
            g.DrawRect(px, py, width, f.y0 - py);
          }
          break;
        case kBoxPlotChart:
          if (i <= 5) DrawBoxPlot(g, f, i, y);  // gBoxplot holds boxes 1 to 5
          break;
        case kHighLowCloseChart:
          DrawPriceBar(g, f, slot, i, px, py);
          break;
        default:
          break;
      }
    }
    qx = px;
    qy = py;
  }

  if (slot != kOverlaySlot) {
    g.SetForeColor(kBlack);
    DrawAxis(g, slot, f.plotHeight, f.plotWidth);
  }

  if (gResult == kCoinFlipsScreen) {
    // The 50 % line of the percentage chart and the zero line of the difference chart.
    g.SetForeColor(kRed);
    if (slot == 1 || slot == 2) {
      const Integer row = f.Row(slot == 1 ? 50.0 : 0.0);
      g.DrawLine(f.x0, row, f.right, row);
    }
  } else if (gResult == kBalloonsScreen && gChartType(2, slot) == kDotsChart &&
             (slot == 1 || slot == 2)) {
    DrawFittedLine(g, f, slot);
  }
  g.SetForeColor(kBlack);
}

}  // namespace quillomat
