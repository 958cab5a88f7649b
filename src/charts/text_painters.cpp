/*
 * Draws screen text: printText places one line by alignment, DrawParagraph wraps fragments into
 * lines and passes each to printText, and textHandler feeds it the message buffer that SetMessages
 * fills, keeping the last baseline in gYpixel. paintGoal and SetBodyText set the banner and the
 * body style.
 */
#include "charts/text_painters.h"

#include "charts/palette.h"
#include "platform/math.h"
#include "state/state.h"

namespace quillomat {

using platform::Round;
using platform::Truncate;

void printText(platform::Graphics& g, const String& text, Integer x1, Integer x2, Integer y,
               Integer mode) {
  const Integer w = Truncate(g.StringWidth(text));
  switch (mode) {
    case kAlignLeft:
      g.DrawString(text, x1, y);
      break;
    case kAlignCentre:
      // Centres on the midpoint: x1 = 100, x2 = 300 and w = 50 start the text at 175.
      g.DrawString(text, Round(static_cast<Double>(x1 + x2 - w) / 2.0), y);
      break;
    case kAlignRight:
      g.DrawString(text, x2 - w, y);
      break;
    default:
      break;
  }
}

std::optional<Integer> DrawParagraph(platform::Graphics& g, const std::vector<String>& fragments,
                                     Integer xFirst, Integer xNext, Integer xRight, Integer yFirst,
                                     Integer lineHeight, Integer mode) {
  String line;
  Integer x = xFirst;
  Integer y = yFirst;
  std::optional<Integer> lastBaseline;
  for (const String& fragment : fragments) {
    std::size_t p = 0;
    while (true) {
      // Splits at each single space; two spaces in a row give an empty word, which still adds a
      // space to the line.
      const std::size_t s = fragment.find(' ', p);
      const bool spaceFound = s != String::npos;
      const String word =
          p >= fragment.size() ? String() : fragment.substr(p, spaceFound ? s - p : String::npos);
      // The word must fit strictly: with 300 pixels left, a 300-pixel line breaks. The trailing
      // space is not measured.
      if (Truncate(g.StringWidth(line + word)) < xRight - x) {
        line += word + " ";
      } else {
        printText(g, line, x, xRight, y, mode);
        lastBaseline = y;
        x = xNext;
        y += lineHeight;
        line = word + " ";
      }
      if (!spaceFound) break;
      p = s + 1;
    }
  }
  // Flushes the last, partly filled line; without fragments nothing is drawn and no baseline is
  // returned.
  if (!fragments.empty()) {
    printText(g, line, x, xRight, y, mode);
    lastBaseline = y;
  }
  return lastBaseline;
}

void textHandler(platform::Graphics& g, Integer xFirst, Integer xNext, Integer xRight,
                 Integer yFirst, Integer lineHeight, Integer mode) {
  std::vector<String> fragments;
  // At most 15 messages, the most that SetMessages stores.
  const Integer count = gNumMsgs < 15 ? gNumMsgs : 15;
  for (Integer i = 1; i <= count; ++i)
    fragments.push_back(gMsg(i));
  const std::optional<Integer> last =
      DrawParagraph(g, fragments, xFirst, xNext, xRight, yFirst, lineHeight, mode);
  // With no messages, gYpixel keeps its old value.
  if (last) gYpixel = *last;
}

void paintGoal(platform::Graphics& g, Integer width) {
  g.SetForeColor(kBlue);
  g.FillRect(0, 0, width, 34);
  g.SetForeColor(kWhite);
  g.FillRect(8, 8, width - 16, 18);
}

void SetBodyText(platform::Graphics& g) {
  g.SetForeColor(kBlack);
  g.SetTextFont(gFont);
  g.SetTextSize(12);
  g.SetBold(false);
}

void SetMessages(std::initializer_list<String> fragments) {
  Integer n = 0;
  for (const String& fragment : fragments) {
    if (n >= 15) break;
    gMsg(++n) = fragment;
  }
  gNumMsgs = n;
}

}  // namespace quillomat
