// The Help screen's text: a few constant fragments of about one display line,
// chosen afresh on every paint from the screen Help was chosen on and that
// lesson's state.
#pragma once

#include <initializer_list>
#include <vector>

#include "screens/word_wrap.h"

namespace quillomat {

inline constexpr Integer kHelpFragments = 12;
inline constexpr Integer kHelpMargin = 50;           // first line, and every wrapped line
inline constexpr Integer kHelpParagraphMargin = 65;  // first line of a later paragraph

// A fragment that opens a later paragraph begins with a carriage return.
struct HelpText {
  Integer count = 0;  // 0: no text
  Array<String, kHelpFragments> fragment;
  Array<Integer, kHelpFragments> margin;
};

// One paragraph's fragments.
using HelpParagraph = std::vector<String>;

// A text of one or more paragraphs; every paragraph after the first is indented.
HelpText MakeHelpText(std::initializer_list<HelpParagraph> paragraphs);

// What a histogram's bars mean (Sample Means and Dice Rolls use it).
const HelpParagraph& HistogramParagraph();

// The text for the screen saved in gPrevResult, as its lesson stands now.
HelpText ChooseHelpText();

// Baseline of the first line: the block of `count` lines, 20 pixels apart,
// centred in the window's height.
Integer HelpFirstBaseline(Integer count, Integer windowHeight);

// The text's lines, wrapped before windowWidth - 50; line i stands 20 pixels
// below line i - 1.
std::vector<WrappedLine> LayOutHelpText(const HelpText& text, Integer windowWidth,
                                        const TextMeasure& measure);

}  // namespace quillomat
