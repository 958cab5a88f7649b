// The lessons: each group registers its screens' routes and its menu handlers.
//
// Every lesson plugs in the same way, in one place: its folder's
// <lesson>_routes.cpp defines Register<Lesson>(), which binds its menu items
// (SetMenuHandler) and registers its screen's ScreenRoutes (SetScreenRoutes):
// the paint routine, the PlayButton rows in the order of the lesson's step
// table, and whichever of click, timer, HistogramButton, ColorButton and
// ChoiceButton handling the screen takes (see window/screen_routes.h). The
// group's Register<Group>Lessons() calls it, and RegisterLessons() calls the groups.
#pragma once

namespace quillomat {

void RegisterLessons();

}  // namespace quillomat
