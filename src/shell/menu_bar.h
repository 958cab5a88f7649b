// The menu bar: three lesson menus and Help, built in code on first use.
#pragma once

#include "platform/menu.h"

namespace quillomat {

// The single menu bar, created with its four menus on the first call.
platform::MenuBar& MenuBar1();
bool MenuBarExists();
void DestroyMenuBar();

// The names of the twenty lesson items, in menu order.
const std::vector<platform::String>& LessonItemNames();

}  // namespace quillomat
