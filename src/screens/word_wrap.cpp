/*
 * Greedy wrapping: OpenLine appends lines until maxLines, then full_ latches and everything later
 * is dropped. AddWords cuts text at each space and fits each word onto the last line or onto a new
 * continuation line.
 */
#include "screens/word_wrap.h"

namespace quillomat {

WordWrapper::WordWrapper(Integer right, Integer continuationX, Integer maxLines,
                         TextMeasure measure)
    : right_(right),
      continuationX_(continuationX),
      maxLines_(maxLines),
      measure_(std::move(measure)) {}

void WordWrapper::OpenLine(Integer x, const String& text) {
  if (full_) return;
  if (static_cast<Integer>(lines_.size()) >= maxLines_) {
    full_ = true;
    return;
  }
  lines_.push_back(WrappedLine{text, x});
}

void WordWrapper::AddWords(const String& text, std::size_t from) {
  // Words arriving before any line exists get a line at the continuation x.
  if (lines_.empty()) OpenLine(continuationX_);
  std::size_t start = from;
  while (!full_) {
    const std::size_t space = text.find(' ', start);
    const String word = start >= text.size()
                            ? String()
                            : text.substr(start, space == String::npos ? space : space - start);
    WrappedLine& line = lines_.back();
    // The test is strictly less than, and the word is measured without its trailing space. With
    // right 614 and x 10, the text must measure under 604. An empty word, from a run of spaces,
    // adds a lone space when it fits.
    if (measure_(line.text + word) < right_ - line.x)
      line.text += word + " ";
    else if (word.empty())
      OpenLine(continuationX_);  // a wrap at a sentence's second space starts no line with it
    else
      OpenLine(continuationX_, word + " ");
    if (space == String::npos) break;
    start = space + 1;
  }
}

}  // namespace quillomat
