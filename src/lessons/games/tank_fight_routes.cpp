/*
 * Registers the tank fight screen's painter, click handler and per-caption steps, and the menu
 * entry that opens the lesson.
 */
#include "lessons/games/games.h"
#include "lessons/games/tank_fight.h"
#include "state/state.h"
#include "window/screen_routes.h"

namespace quillomat {

void RegisterTankFight() {
  ScreenRoutes routes;
  routes.paint = paintCombat;
  routes.click = combatMouseDown;
  // Keys are the PlayButton captions the play code sets; "Another" starts a new battle.
  routes.steps = {
      {"Play", combatPlayStep},         {"Fight", combatFightStep}, {"Kills", combatKillsStep},
      {"Analysis", combatAnalysisStep}, {"Another", OpenCombat},
  };
  SetScreenRoutes(kTankFightScreen, std::move(routes));
  SetMenuHandler("UncertaintyTankFight", UncertaintyTankFight_Action);
}

}  // namespace quillomat
