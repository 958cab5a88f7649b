/*
 * Words the shared text of the ten-game analysis pages: a fixed explanation opening a new report
 * page, then sentences on wins and net amount.
 */
#include "lessons/games/ten_game_report.h"

#include <cstdlib>

#include "platform/format.h"
#include "screens/report.h"
#include "state/state.h"

namespace quillomat {

namespace {

// An amount in whole dollars as the page writes it after a "$": digits only.
String dollars(Integer amount) {
  // The sign is dropped because the surrounding words already say profit or loss; for example,
  // -800 prints as 800.
  return platform::Str(std::abs(amount));
}

}  // namespace

void writeExplanation(std::span<const char* const> fragments) {
  StartReportPage();
  for (const char* fragment : fragments)
    AddReportEntry(fragment);
}

String netSentence(Integer wins, Integer net) {
  if (net >= 0) return "games, for a net profit of $" + dollars(net) + ".";
  return String(wins == 1 ? "game" : "games") + ", for a net loss of $" + dollars(net) + ".";
}

String strategySentence(Integer wins, Integer net) {
  return "have won " + platform::Str(wins) +
         (net >= 0 ? " games, for a net profit of $" : " games, for a net loss of $") +
         dollars(net) + "." + " In this small sample of " + platform::Str(gNumPop) + " games,";
}

}  // namespace quillomat
