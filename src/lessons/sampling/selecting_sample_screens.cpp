/*
 * Paints Selecting a Sample. While gWindow is 1 it draws the goal line with the count of picks,
 * then the grid, filling picked cells and showing values as the phase allows. While gWindow is 2
 * it draws the report page.
 */
#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/sampling/selecting_sample.h"
#include "platform/format.h"
#include "platform/math.h"
#include "screens/report.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Any gType other than 1 or 2 gives an empty goal.
String goalSentence() {
  switch (gType) {
    case 1:
      return "Your goal: click on 25 numbers representative of this population.";
    case 2:
      return "The original numbers are now shuffled and hidden; select 25 cells.";
    default:
      return "";
  }
}

// What cell k shows: every value while hand-picking; afterwards only the
// values of picked cells.
String cellText(Integer k) {
  if (gType == 1 || (gType == 2 && gSelected(k) == 1)) return platform::Str(gPopulation(gOrder(k)));
  return "";
}

void paintPicking(platform::Graphics& g) {
  paintCountedGoal(g, goalSentence() + "     Numbers: ", gNumSelected);
  const PickGrid grid = ch4Grid();
  DrawGridLines(g, grid);
  SetBodyText(g);
  for (Integer k = 1; k <= gNumPop; ++k) {
    const Integer left = grid.CellLeft(k);
    const Integer top = grid.CellTop(k);
    if (gSelected(k) == 1) FillPickedCell(g, left, top);
    const String text = cellText(k);
    if (text.empty()) continue;
    // Each number centred on its own width.
    g.SetForeColor(kBlack);
    // The measured width is truncated and half the gap floored, so the text starts on a whole
    // pixel; a gap of 17 puts it 8 pixels from the cell's left.
    const Integer w = platform::Truncate(g.StringWidth(text));
    g.DrawString(text, left + platform::Floor(static_cast<Double>(kGridCellWidth - w) / 2.0),
                 top + 13);
  }
}

}  // namespace

// Any other gWindow paints nothing.
void paintCh4(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintPicking(g);
      break;
    case 2:
      paintResults(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
