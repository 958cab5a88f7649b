#include "charts/text_painters.h"

#include <algorithm>
#include <vector>

#include "charts/palette.h"
#include "platform/math.h"
#include "state/state.h"

namespace quillomat {

using platform::Round;
using platform::Truncate;

void printText(platform::Graphics& g, const String& text, Integer x1, Integer x2, Integer y,
               Integer mode) {
  // Only centring and right alignment need the text's width.
  switch (mode) {
    case kAlignLeft:
      g.DrawString(text, x1, y);
      break;
    case kAlignCentre:
      g.DrawString(text, Round(static_cast<Double>(x1 + x2 - Truncate(g.StringWidth(text))) / 2.0),
                   y);
      break;
    case kAlignRight:
      g.DrawString(text, x2 - Truncate(g.StringWidth(text)), y);
      break;
    default:
      break;
  }
}

namespace {

// The words of the paragraph gMsg(1..count): each fragment cut at single
// blanks, so that two blanks in a row give an empty word.
std::vector<String> paragraphWords(Integer count) {
  std::vector<String> words;
  for (Integer i = 1; i <= count; ++i) {
    const String& fragment = gMsg(i);
    std::size_t p = 0;
    while (true) {
      const std::size_t s = fragment.find(' ', p);
      words.push_back(p >= fragment.size() ? String()
                                           : fragment.substr(p, s == String::npos ? s : s - p));
      if (s == String::npos) break;
      p = s + 1;
    }
  }
  return words;
}

// Words first..last - 1, each followed by a blank.
String lineOf(const std::vector<String>& words, std::size_t first, std::size_t last) {
  String line;
  for (std::size_t k = first; k < last; ++k)
    line += words[k] + " ";
  return line;
}

}  // namespace

void textHandler(platform::Graphics& g, Integer xFirst, Integer xNext, Integer xRight,
                 Integer yFirst, Integer lineHeight, Integer mode) {
  const Integer count = gNumMsgs < 15 ? gNumMsgs : 15;
  if (count < 1) return;
  const std::vector<String> words = paragraphWords(count);
  const std::size_t n = words.size();

  // A word joins the line while the line with it stays narrower than xRight - x;
  // the word that does not join starts the next line without being measured.
  // A line only widens as words join it, so the first word that does not join is
  // found by measuring next to an estimate from the width per character so far,
  // rather than after every word.
  Double perCharacter = 0.5 * static_cast<Double>(g.TextSize() > 0 ? g.TextSize() : 12);
  Integer x = xFirst;
  Integer y = yFirst;
  std::size_t first = 0;      // the line's first word
  std::size_t candidate = 0;  // the first word whose joining is in question
  while (true) {
    const Integer room = xRight - x;
    // Whether the line with words first..j (blanks between) fits.
    auto fits = [&](std::size_t j) {
      String text = lineOf(words, first, j + 1);
      text.pop_back();
      const Double width = g.StringWidth(text);
      if (!text.empty()) perCharacter = width / static_cast<Double>(text.size());
      return Truncate(width) < room;
    };
    // Words first..joined - 1 are known to join; word `refused` is known not to
    // (n + 1: none known yet).
    std::size_t joined = candidate;
    std::size_t refused = n + 1;
    while (joined < n && refused > joined) {
      // The estimate: the first word with which the line would reach the room.
      std::size_t j = n - 1;
      Integer characters = 0;
      for (std::size_t k = first; k < n; ++k) {
        characters += static_cast<Integer>(words[k].size()) + (k > first ? 1 : 0);
        if (k >= joined && static_cast<Double>(characters) * perCharacter >= room) {
          j = k;
          break;
        }
      }
      j = std::clamp(j, joined, std::min(refused, n) - 1);
      if (fits(j))
        joined = j + 1;
      else
        refused = j;
    }
    const std::size_t end = joined;
    printText(g, lineOf(words, first, end), x, xRight, y, mode);
    gYpixel = y;
    if (end >= n) break;
    x = xNext;
    y += lineHeight;
    first = end;
    candidate = end + 1;
  }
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
