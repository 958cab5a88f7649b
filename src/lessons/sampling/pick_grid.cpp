/*
 * Implements the pick grid. It maps cell numbers to corners and clicks back to cell numbers,
 * toggles the gSelected flags, and draws the lines, tints and counted goal line. gNumSelected
 * equals the number of set flags only while every flag starts cleared by ClearPicks and changes
 * only through TogglePick.
 */
#include "lessons/sampling/pick_grid.h"

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "platform/format.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

Integer PickGrid::Rows() const {
  // Ceiling division: 250 cells in 18 columns give (250 + 17) / 18 = 14 rows.
  return (cells + columns - 1) / columns;
}

Integer PickGrid::LastRowCells() const {
  // 250 cells in 14 rows of 18 leave 250 - 234 = 16 cells in the last row. A full last row yields
  // columns.
  return cells - columns * (Rows() - 1);
}

Integer PickGrid::CellLeft(Integer k) const {
  // Cell 20 in 18 columns is in column 19 % 18 + 1 = 2, which starts 28 pixels right of left.
  return left + kGridCellWidth * ((k - 1) % columns);
}

Integer PickGrid::CellTop(Integer k) const {
  return top + kGridCellHeight * ((k - 1) / columns);
}

Integer GridCellAt(const PickGrid& grid, Integer x, Integer y) {
  const Integer right = grid.left + kGridCellWidth * grid.columns;
  const Integer bottom = grid.top + kGridCellHeight * grid.Rows();
  if (!(grid.left < x && x < right && grid.top < y && y < bottom)) return 0;
  // Ceil puts a click on an inner line into the cell before it: y - top of 14 gives row 1, and 15
  // gives row 2.
  const Integer row = platform::Ceil(static_cast<Double>(y - grid.top) / kGridCellHeight);
  const Integer column = platform::Ceil(static_cast<Double>(x - grid.left) / kGridCellWidth);
  // In a partial last row the result can exceed cells. For example, 250 cells, row 14 and column
  // 17 give 251, so the result still needs checking against cells.
  return (row - 1) * grid.columns + column;
}

void TogglePick(Integer cell) {
  if (gSelected(cell) == 0) {
    gSelected(cell) = 1;
    gNumSelected += 1;
  } else {
    gSelected(cell) = 0;
    gNumSelected -= 1;
  }
}

void ClearPicks(Integer cells) {
  gNumSelected = 0;
  for (Integer k = 1; k <= cells; ++k)
    gSelected(k) = 0;
}

void DrawGridLines(platform::Graphics& g, const PickGrid& grid) {
  const Integer rows = grid.Rows();
  const Integer lastRow = grid.LastRowCells();
  const Integer bottom = grid.top + kGridCellHeight * rows;
  g.SetForeColor(kBlue);
  for (Integer i = 1; i <= grid.columns + 1; ++i) {
    const Integer x = grid.left + kGridCellWidth * (i - 1);
    const Integer end = i < lastRow + 2 ? bottom : bottom - kGridCellHeight;
    g.DrawLine(x, grid.top, x, end);
  }
  const Integer right = grid.left + kGridCellWidth * grid.columns;
  for (Integer j = 1; j <= rows; ++j) {
    const Integer y = grid.top + kGridCellHeight * (j - 1);
    g.DrawLine(grid.left, y, right, y);
  }
  // The bottom edge spans only the last row's cells, while each row's top edge spans the full
  // width.
  g.DrawLine(grid.left, bottom, grid.left + kGridCellWidth * lastRow, bottom);
}

void FillPickedCell(platform::Graphics& g, Integer cellLeft, Integer cellTop) {
  g.SetForeColor(kLightBlue);
  // The one-pixel inset and the one-pixel-smaller size leave the cell's left and top grid lines
  // unpainted.
  g.FillRect(cellLeft + 1, cellTop + 1, kGridCellWidth - 1, kGridCellHeight - 1);
}

void paintCountedGoal(platform::Graphics& g, const String& goal, Integer count) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  const Integer w = platform::Truncate(g.StringWidth(goal + "0"));
  const Integer x = platform::Round(static_cast<Double>(width - w) / 2.0);
  printText(g, goal + platform::Str(count), x, width - 10, 22, kAlignLeft);
}

void RefreshGoalLine() {
  MainWindow().RefreshRect(10, 9, MainWindow().Width() - 10, 16);
}

}  // namespace quillomat
