/*
 * Registers the dice lesson under kDiceRollsScreen: its painter, the PlayButton step for each
 * caption, HistogramButton's handler (which receives the caption itself), and the menu handler
 * that opens the lesson.
 */
#include "lessons/chance/chance.h"
#include "lessons/chance/dice_rolls.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterDiceRolls() {
  ScreenRoutes routes;
  routes.paint = paintDiceRolls;
  routes.steps = {
      {"Okay", diceOkayStep},
      {"Start", diceStartStep},
      {"Table", diceTableStep},
      {"Data", diceDataStep},
  };
  routes.histogramButton = diceHistogramButton;
  SetScreenRoutes(kDiceRollsScreen, std::move(routes));
  SetMenuHandler("UncertaintyDiceRolls", UncertaintyDiceRolls_Action);
}

}  // namespace quillomat
