// Where each screen plugs into the window's events.
//
// A screen (a lesson, the splash, Help, ...) registers one ScreenRoutes under its
// screen number: its paint routine, what a click, a key or a timer tick does,
// the steps of PlayButton by caption, and its handling of the other controls.
// The window's events look the current screen up by gResult and run its entry;
// a screen without an entry, or an entry without a handler, ignores the event.
// What holds on every screen stays in the events themselves (events.cpp): the
// closing repaint of ColorButton and the full repaint of a scroll-bar change.
//
// A lesson plugs in from its own <lesson>_routes.cpp (lessons/lessons.h tells
// how; lessons/games/pick_a_door_routes.cpp is one).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// One row of PlayButton's table: the caption it answers to (compared ignoring
// case) and, where given, the gType it also needs.
struct StepRow {
  String caption;
  std::function<void()> run;
  std::optional<Integer> type = std::nullopt;
};

struct ScreenRoutes {
  std::function<void(platform::Graphics& g)> paint;
  std::function<void(Integer x, Integer y)> click;
  std::function<void()> key;
  std::function<void()> timer;
  // PlayButton: the rows are tested in order against the caption, read once;
  // `otherStep` runs when no row matches (or, with no rows, on every press).
  std::vector<StepRow> steps;
  std::function<void()> otherStep;
  std::function<void(const String& caption)> histogramButton;
  std::function<void(Integer index)> colorButton;
  std::function<void(Integer index)> choiceButton;
};

void SetScreenRoutes(Integer screen, ScreenRoutes routes);
// The routes of a screen, or nullptr when it has none.
const ScreenRoutes* ScreenRoutesFor(Integer screen);

// Menu items reach their handlers by item name; an item whose lesson has not
// registered a handler does nothing.
void SetMenuHandler(const String& itemName, std::function<bool()> handler);
bool HasMenuHandler(const String& itemName);
bool RunMenuHandler(const String& itemName);

// Forgets every route and menu handler.
void ClearRoutes();

}  // namespace quillomat
