#include <gtest/gtest.h>

#include "platform/math.h"
#include "screens/help_text.h"
#include "state/state.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingGraphics;

class HelpScreenTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    SkipSplash();
  }

  // Shows Help for the lesson screen as it stands.
  void ShowHelpOn(Integer screen) {
    gResult = screen;
    ASSERT_TRUE(Choose("HelpwithWindow"));
  }
};

// The text's rows of ink: the first row of dark pixels lies just above the
// first baseline.
int FirstInkRow(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return y;
  return -1;
}

TEST_F(HelpScreenTest, DrawsTheTextOfTheScreenLeft) {
  gType = 1;  // Mean: two fragments, first baseline 133
  ShowHelpOn(kDescribingScreen);
  const QImage image = testing::RenderScreen();
  const int top = FirstInkRow(image);
  EXPECT_GT(top, 133 - 14);
  EXPECT_LT(top, 133);
  SaveToGallery("help_mean");
}

// Narrow enough that every paragraph takes one line: the block starts at the
// baseline centred on the fragment count, later paragraphs at x 65.
TEST_F(HelpScreenTest, ParagraphsStartOnTheirOwnLinesIndented) {
  gWindow = 2;  // Selecting a Sample's report: 2 + 2 fragments
  ShowHelpOn(kSelectingSampleScreen);
  const HelpText text = ChooseHelpText();
  ASSERT_EQ(text.count, 4);
  RecordingGraphics g(RecordingGraphics::FixedWidth(0.5));
  Window().Event_Paint(g);

  const std::vector<DrawCall> lines = g.CallsOf(DrawOp::String);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, text.fragment(1) + " " + text.fragment(2) + " ");
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1), std::make_tuple(50, 113));
  EXPECT_EQ(lines[1].text, text.fragment(3).substr(1) + " " + text.fragment(4) + " ");
  EXPECT_EQ(std::tie(lines[1].x1, lines[1].y1), std::make_tuple(65, 133));
  for (const DrawCall& line : lines) {
    EXPECT_EQ(line.state.color, platform::RGB(0, 0, 0));
    EXPECT_EQ(line.state.size, 12);
    EXPECT_EQ(line.state.font, gFont);
  }
  EXPECT_EQ(g.Calls().size(), lines.size());  // nothing but the text
}

// The longest text, in the real font: lines 20 pixels apart from baseline 33,
// each narrower than the room left of x 590, wrapped lines back at x 50.
TEST_F(HelpScreenTest, LongestTextWrapsBeforeTheRightMargin) {
  ShowHelpOn(kCorrelationScreen);
  RecordingGraphics g;
  Window().Event_Paint(g);
  const std::vector<DrawCall> lines = g.CallsOf(DrawOp::String);
  ASSERT_GE(lines.size(), 3u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DrawCall& line = lines[i];
    EXPECT_EQ(line.y1, 33 + 20 * static_cast<Integer>(i));
    EXPECT_EQ(line.x1, line.text.rfind("The correlation", 0) == 0 ? 65 : 50) << line.text;
    const String words = line.text.substr(0, line.text.size() - 1);
    EXPECT_LT(platform::Truncate(g.StringWidth(words)), 590 - line.x1) << line.text;
  }
  SaveToGallery("help_correlation");
}

TEST_F(HelpScreenTest, StateWithoutTextDrawsNothing) {
  ShowHelpOn(kNoScreen);
  EXPECT_EQ(FirstInkRow(testing::RenderScreen()), -1);
  Window().PlayButton().Press();
  EXPECT_EQ(gResult, kNoScreen);
}

TEST_F(HelpScreenTest, BattingRulesToGallery) {
  gWindow = 2;
  gMoves = 3;
  gNumPop = 20;
  ShowHelpOn(kBattingScreen);
  SaveToGallery("help_batting_field");
}

}  // namespace
}  // namespace quillomat
