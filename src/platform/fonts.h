// Installed fonts, and the family a font name is drawn with.
#pragma once

#include <optional>
#include <vector>

#include "platform/types.h"

namespace platform {

// The names of the installed font families. A name that fontconfig maps to a
// metric-compatible family ("arial" to Liberation Sans or Arimo, "Times" to
// Liberation Serif or Tinos) counts as installed, so text keeps the metrics the
// layouts were designed for.
std::vector<String> InstalledFontNames();

// Replaces the installed font list (tests); an empty optional restores it.
void SetInstalledFontNamesForTests(std::optional<std::vector<String>> names);

// The family that text in the named font is drawn with: the font itself when
// installed, its metric-compatible stand-in, else the program's body font.
String ResolveFontFamily(const String& name);

// True when both texts are equal, ignoring letter case (ASCII).
bool SameText(const String& a, const String& b);

}  // namespace platform
