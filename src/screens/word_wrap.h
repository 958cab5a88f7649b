// Greedy word wrapping shared by the report page and the Help screen.
//
// Text arrives in pieces that are cut into words at every space; each word is
// appended to the open line followed by one space, so pieces join with one
// space and runs of spaces inside a piece stay. A word joins the line while
// the line's width with it stays below the right limit; otherwise the open
// line ends and the word starts a new line at the continuation x.
#pragma once

#include <functional>
#include <vector>

#include "state/types.h"

namespace quillomat {

// Width of a text in whole pixels (truncated toward zero).
using TextMeasure = std::function<Integer(const String&)>;

struct WrappedLine {
  String text;
  Integer x = 0;
  friend bool operator==(const WrappedLine&, const WrappedLine&) = default;
};

class WordWrapper {
 public:
  // At most maxLines lines are kept; once full, further lines and words are dropped.
  WordWrapper(Integer right, Integer continuationX, Integer maxLines, TextMeasure measure);

  // Opens a new line at x with the given text; the open line, if any, stays as it is.
  void OpenLine(Integer x, const String& text = String());
  // Wraps the words of text[from..] into the open line and the lines after it.
  void AddWords(const String& text, std::size_t from = 0);

  bool Full() const { return full_; }
  const std::vector<WrappedLine>& Lines() const { return lines_; }

 private:
  Integer right_;
  Integer continuationX_;
  Integer maxLines_;
  TextMeasure measure_;
  std::vector<WrappedLine> lines_;
  bool full_ = false;
};

}  // namespace quillomat
