// The Boxplots screen: the goal or the verdict, the grid of numbers and the chart.
#include "charts/graphs.h"
#include "charts/text_painters.h"
#include "lessons/describing/boxplots.h"
#include "lessons/describing/exercise_common.h"
#include "platform/format.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

using platform::Str;

namespace {

// Screen 1: the goal with the counter, and how to pick.
void PaintGoal(platform::Graphics& g, Integer width) {
  paintGoal(g, MainWindow().Width());
  SetBodyText(g);
  String goal =
      "Your goal: select " + Str(gNumSample) + " numbers that will give the boxplot below.";
  // The counter is appended only once gN is positive, which is after a click in the grid area.
  if (gN > 0) goal += "     Numbers: " + Str(gNumSelected);
  printText(g, goal, 10, width - 10, 22, kAlignCentre);
  printText(g, "Select a number by clicking on it; unselect it by clicking again.", 10, 0, 50,
            kAlignLeft);
}

// Screen 2: the verdict on a match in the banner.
void PaintMatch(platform::Graphics& g, Integer width) {
  paintGoal(g, MainWindow().Width());
  SetBodyText(g);
  // The verdict is centred in the banner.
  printText(g, gName, 10, width - 10, 21, kAlignCentre);
}

// Screen 3: the verdict as a paragraph that ends with the counter.
void PaintNoMatch(platform::Graphics& g, Integer width) {
  SetBodyText(g);
  String instruction = "Select a number by clicking on it; unselect it by clicking again.";
  if (gN > 0) instruction += "          Numbers: " + Str(gNumSelected);
  // The second line continues the verdict's unfinished sentence, and the third carries the
  // instruction and counter.
  SetMessages({gName, "numbers and click Okay when ready, or try different data.", instruction});
  textHandler(g, 10, 10, width - 10, 18, 16, kAlignLeft);
}

// The cells in the last row: 1 to 16.
Integer LastRowCells() {
  // For example, 53 values leave 5 cells in the last row, and 64 values fill it with 16.
  const Integer remainder = gNumPop % kGridColumns;
  return remainder == 0 ? kGridColumns : remainder;
}

void PaintGridLines(platform::Graphics& g) {
  const Integer lastRow = LastRowCells();
  const Integer lastRowTop = kGridBottom - kGridCellHeight;
  g.SetForeColor(kBlue);
  for (Integer i = 1; i <= kGridColumns + 1; ++i) {
    const Integer x = gXpixel + kGridCellWidth * (i - 1);
    g.DrawLine(x, kGridTop, x, i <= lastRow + 1 ? kGridBottom : lastRowTop);
  }
  // Full-width lines mark the top of every row down to the last.
  for (Integer y = kGridTop; y <= lastRowTop; y += kGridCellHeight)
    g.DrawLine(gXpixel, y, gXpixel + kGridWidth, y);
  // The bottom edge closes only the cells of the last row.
  g.DrawLine(gXpixel, kGridBottom, gXpixel + kGridCellWidth * lastRow, kGridBottom);
}

void PaintCells(platform::Graphics& g) {
  SetBodyText(g);
  for (Integer k = 1; k <= gNumPop; ++k) {
    // Cells fill left to right, then top to bottom: k = 17 is column 0 of row 1.
    const Integer left = gXpixel + kGridCellWidth * ((k - 1) % kGridColumns);
    const Integer top = kGridTop + kGridCellHeight * ((k - 1) / kGridColumns);
    if (gSelected(k) == 1) {
      g.SetForeColor(kLightBlue);
      // The highlight is inset by one pixel so the grid lines stay visible.
      g.FillRect(left + 1, top + 1, kGridCellWidth - 1, kGridCellHeight - 1);
    }
    g.SetForeColor(kBlack);
    const String text = Str(gPopulation(k));
    const Integer w = platform::Truncate(g.StringWidth(text));
    // The number is centred across the 30-pixel cell, with its baseline 13 pixels below the cell
    // top.
    g.DrawString(text, left + platform::Floor(static_cast<Double>(kGridCellWidth - w) / 2.0),
                 top + 13);
  }
}

}  // namespace

void paintBoxPlots(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  if (gWindow == 1) PaintGoal(g, width);
  if (gWindow == 2) PaintMatch(g, width);
  if (gWindow == 3) PaintNoMatch(g, width);
  // The grid, cells and chart are drawn under every verdict state.
  PaintGridLines(g);
  PaintCells(g);
  drawGraph(g, gDataSet, gFirstObs, gLastObs);
}

}  // namespace quillomat
