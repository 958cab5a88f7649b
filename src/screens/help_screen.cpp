// The Help screen: the chosen help text, centred on its fragment count and
// wrapped between x 50 and 50 pixels short of the right edge.
#include <algorithm>

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "platform/math.h"
#include "screens/help_about.h"
#include "screens/help_text.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {
constexpr Integer kHelpLineSpacing = 20;
constexpr Integer kRightInset = 50;
}  // namespace

Integer HelpFirstBaseline(Integer count, Integer windowHeight) {
  return platform::Truncate(static_cast<Double>(windowHeight - kHelpLineSpacing * count) / 2.0);
}

std::vector<WrappedLine> LayOutHelpText(const HelpText& text, Integer windowWidth,
                                        const TextMeasure& measure) {
  // Help texts are a dozen short fragments; the limit only bounds the work.
  constexpr Integer kMaxLines = 4 * kHelpFragments;
  WordWrapper wrapper(windowWidth - kRightInset, text.margin(1), kMaxLines, measure);
  wrapper.OpenLine(text.margin(1));
  const Integer count = std::min<Integer>(text.count, kHelpFragments);
  for (Integer j = 1; j <= count; ++j) {
    const String& fragment = text.fragment(j);
    std::size_t from = 0;
    if (!fragment.empty() && fragment[0] == '\r') {
      wrapper.OpenLine(text.margin(j));
      from = 1;
    }
    wrapper.AddWords(fragment, from);
  }
  return count > 0 ? wrapper.Lines() : std::vector<WrappedLine>{};
}

void paintHelp(platform::Graphics& g) {
  LessonWindow& window = MainWindow();
  const HelpText text = ChooseHelpText();
  g.SetForeColor(kBlack);
  g.SetTextSize(12);
  g.SetTextFont(gFont);
  const TextMeasure measure = [&g](const String& s) {
    return platform::Truncate(g.StringWidth(s));
  };
  const Integer right = window.Width() - kRightInset;
  Integer y = HelpFirstBaseline(text.count, window.Height());
  for (const WrappedLine& line : LayOutHelpText(text, window.Width(), measure)) {
    if (!line.text.empty()) printText(g, line.text, line.x, right, y, kAlignLeft);
    y += kHelpLineSpacing;
  }
}

}  // namespace quillomat
