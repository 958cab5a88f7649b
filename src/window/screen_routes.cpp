/*
 * Keeps two process-wide tables: screen routes keyed by screen number, and menu handlers kept in
 * the order they were first set, keyed by item name compared ignoring case. SetScreenRoutes
 * replaces any earlier entry for the screen. ScreenRoutesFor returns a pointer into the map, so
 * ClearRoutes ends its use. HasMenuHandler and RunMenuHandler skip a name bound to an empty
 * function, so that item counts as having no handler.
 */
#include "window/screen_routes.h"

#include <map>

#include "platform/fonts.h"

namespace quillomat {

namespace {

// A function-local static, built on first use, so registration works whatever order static
// initialisers run in.
std::map<Integer, ScreenRoutes>& Routes() {
  static std::map<Integer, ScreenRoutes> routes;
  return routes;
}

std::vector<std::pair<String, std::function<bool()>>>& MenuHandlers() {
  static std::vector<std::pair<String, std::function<bool()>>> handlers;
  return handlers;
}

}  // namespace

void SetScreenRoutes(Integer screen, ScreenRoutes routes) {
  Routes()[screen] = std::move(routes);
}

const ScreenRoutes* ScreenRoutesFor(Integer screen) {
  auto found = Routes().find(screen);
  return found == Routes().end() ? nullptr : &found->second;
}

// Rebinds the first entry whose name matches ignoring case, so "helpwithwindow" and
// "HelpwithWindow" share one slot; otherwise it appends.
void SetMenuHandler(const String& itemName, std::function<bool()> handler) {
  for (auto& [name, bound] : MenuHandlers()) {
    if (platform::SameText(name, itemName)) {
      bound = std::move(handler);
      return;
    }
  }
  MenuHandlers().emplace_back(itemName, std::move(handler));
}

bool HasMenuHandler(const String& itemName) {
  for (auto& [name, bound] : MenuHandlers())
    if (platform::SameText(name, itemName) && bound) return true;
  return false;
}

// Returns the handler's own result; false when no bound handler matches.
bool RunMenuHandler(const String& itemName) {
  for (auto& [name, bound] : MenuHandlers())
    if (platform::SameText(name, itemName) && bound) return bound();
  return false;
}

void ClearRoutes() {
  Routes().clear();
  MenuHandlers().clear();
}

}  // namespace quillomat
