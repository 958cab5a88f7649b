// The grid of cells that both sampling lessons pick from: cells 28 pixels wide
// and 14 high, numbered from 1 in reading order from the grid's top-left corner,
// the last row possibly partial. A picked cell is tinted light blue.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

inline constexpr Integer kGridCellWidth = 28;
inline constexpr Integer kGridCellHeight = 14;

struct PickGrid {
  Integer left = 0;     // x of the left edge
  Integer top = 0;      // y of the top edge
  Integer columns = 1;  // cells in a full row
  Integer cells = 0;    // cells in all

  // Rows, the last one possibly partial, and the cells in that last row.
  Integer Rows() const;
  Integer LastRowCells() const;
  // Top-left corner of cell k (1..cells).
  Integer CellLeft(Integer k) const;
  Integer CellTop(Integer k) const;
};

// The number of the cell under a click, (row - 1) columns + column, which may
// lie past the last cell in a partial last row; 0 when the click misses the
// grid. Only a click strictly inside the rectangle of the grid's rows hits; a
// click on a line between two cells belongs to the cell above it or left of it.
Integer GridCellAt(const PickGrid& grid, Integer x, Integer y);

// Picks an unpicked cell or unpicks a picked one (gSelected), keeping the
// count in gNumSelected.
void TogglePick(Integer cell);
// Unpicks cells 1..cells.
void ClearPicks(Integer cells);

// The grid lines in blue: the columns beyond a partial last row stop one row short.
void DrawGridLines(platform::Graphics& g, const PickGrid& grid);
// The light-blue tint of a picked cell, inside its grid lines.
void FillPickedCell(platform::Graphics& g, Integer cellLeft, Integer cellTop);

// The goal banner with its line: `goal` and then the count, in black size-12
// text at baseline 22. The line is centred as if the count had one digit, so it
// does not move while the count grows.
void paintCountedGoal(platform::Graphics& g, const String& goal, Integer count);

// Requests the repaint of the goal banner's line, which shows the count.
void RefreshGoalLine();

}  // namespace quillomat
