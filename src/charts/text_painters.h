// The text painters every screen uses: one aligned string, a word-wrapped
// paragraph from the InstructionText buffer (gMsg, gNumMsgs), and the goal banner.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

// Alignment modes of printText and textHandler.
inline constexpr Integer kAlignLeft = 0;
inline constexpr Integer kAlignCentre = 1;
inline constexpr Integer kAlignRight = 2;

// One line of text with its baseline at y: mode 0 starts it at x1, mode 1
// centres it between x1 and x2, mode 2 ends it at x2; any other mode draws nothing.
void printText(platform::Graphics& g, const String& text, Integer x1, Integer x2, Integer y,
               Integer mode);

// Draws the fragments as one paragraph, greedily wrapped at spaces: the first
// line at xFirst, later lines at xNext, every line shorter than xRight - x.
// Returns the baseline of the last line drawn (none without fragments). It
// touches no lesson variable, so a screen that is not a lesson's can use it.
std::optional<Integer> DrawParagraph(platform::Graphics& g, const std::vector<String>& fragments,
                                     Integer xFirst, Integer xNext, Integer xRight, Integer yFirst,
                                     Integer lineHeight, Integer mode);

// DrawParagraph of the InstructionText buffer, gMsg(1..gNumMsgs); leaves the
// baseline of the last line drawn in gYpixel.
void textHandler(platform::Graphics& g, Integer xFirst, Integer xNext, Integer xRight,
                 Integer yFirst, Integer lineHeight, Integer mode);

// The blue goal banner across the top of a lesson screen, `width` pixels wide
// (the window's width), with a white box for the goal sentence; leaves the
// colour white.
void paintGoal(platform::Graphics& g, Integer width);

// Black, plain body text in gFont at size 12.
void SetBodyText(platform::Graphics& g);

// Fills the InstructionText buffer with the given fragments.
void SetMessages(std::initializer_list<String> fragments);

}  // namespace quillomat
