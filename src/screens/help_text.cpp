/*
 * Builds HelpText values and picks the one for the screen Help was opened from. MakeHelpText
 * flattens paragraphs into numbered fragments, marking each later paragraph's first fragment with
 * a carriage return and a deeper margin. ChooseHelpText maps gPrevResult to a lesson's help
 * function.
 */
#include "screens/help_text.h"

#include "screens/help_texts.h"
#include "state/state.h"

namespace quillomat {

namespace {
constexpr char kCarriageReturn = '\r';
}  // namespace

HelpText MakeHelpText(std::initializer_list<HelpParagraph> paragraphs) {
  HelpText text;
  // Every slot starts at kHelpMargin, so only fragments that open a later paragraph differ.
  for (Integer i = 1; i <= kHelpFragments; ++i)
    text.margin(i) = kHelpMargin;
  bool firstParagraph = true;
  for (const HelpParagraph& paragraph : paragraphs) {
    bool opensParagraph = !firstParagraph;
    for (const String& fragment : paragraph) {
      // A full text ends here: fragments past the twelfth are dropped, and so are all later
      // paragraphs.
      if (text.count == kHelpFragments) return text;
      ++text.count;
      if (opensParagraph) {
        // Only a later paragraph's first fragment gets the carriage return and
        // kHelpParagraphMargin. With paragraphs {a, b} and {c}, fragments 1 and 2 stay plain at
        // margin 50, and fragment 3 is a carriage return followed by c, at margin 65.
        text.fragment(text.count) = kCarriageReturn + fragment;
        text.margin(text.count) = kHelpParagraphMargin;
      } else {
        text.fragment(text.count) = fragment;
      }
      opensParagraph = false;
    }
    firstParagraph = false;
  }
  return text;
}

const HelpParagraph& HistogramParagraph() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const HelpParagraph paragraph = {
      "In a histogram, the area of each bar shows the fraction of all the",
      "observations that lie in the bar's interval.  Because the intervals",
      "here are all equally wide, the heights of the bars are proportional",
      "to these fractions as well, so the taller bars mark the intervals",
      "that hold more of the data."};
  return paragraph;
}

HelpText ChooseHelpText() {
  using LessonHelp = HelpText (*)();
  struct Entry {
    Integer screen;
    LessonHelp help;
  };
  static constexpr Entry kLessons[] = {
      {kDescribingScreen, MeanMedianSDHelp},
      {kBoxplotsScreen, BoxplotsHelp},
      {kSelectingSampleScreen, SelectingSampleHelp},
      {kSampleMeansScreen, SampleMeansHelp},
      {kPickDoorScreen, PickADoorHelp},
      {kCardMonteScreen, CardMonteHelp},
      {kTankFightScreen, TankFightHelp},
      {kCoinFlipsScreen, CoinFlipsHelp},
      {kDiceRollsScreen, DiceRollsHelp},
      {kGaltonScreen, GaltonHelp},
      {kBattingScreen, BattingHelp},
      {kESPScreen, ESPHelp},
      {kTechnicalScreen, TechnicalHelp},
      {kColorsScreen, ColorsHelp},
      {kStroopScreen, StroopHelp},
      {kRoshamboScreen, RoshamboHelp},
      {kBalloonsScreen, BalloonsHelp},
      {kCorrelationScreen, CorrelationHelp},
  };
  for (const Entry& entry : kLessons)
    if (entry.screen == gPrevResult) return entry.help();
  // A screen missing from the table gives count 0, which LayOutHelpText turns into no lines.
  return HelpText{};
}

}  // namespace quillomat
