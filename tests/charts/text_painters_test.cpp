#include "charts/text_painters.h"
#include "state/state.h"

#include <gtest/gtest.h>

#include "support/lesson_state_test.h"
#include "support/recording_graphics.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::DrawState;
using testing::RecordingGraphics;

// A surface on which every text measures the same given width.
RecordingGraphics SurfaceMeasuring(Double width) {
  return RecordingGraphics([width](const String&, const DrawState&) { return width; });
}

struct PrintCase {
  Double width;
  Integer mode;
  Integer expectedX;
};

TEST(PrintText, PlacesTextByModeWithTruncatedWidth) {
  const PrintCase cases[] = {
      {101.0, kAlignCentre, 270},  // (640 - 101) / 2 = 269.5, halves away from zero
      {102.0, kAlignCentre, 269},
      {101.9, kAlignCentre, 270},  // the width truncates to 101 first
      {99.8, kAlignRight, 531},    // 630 - 99
      {99.8, kAlignLeft, 10},
      {700.0, kAlignCentre, -30},  // wider than the span: runs past both ends
  };
  for (const PrintCase& c : cases) {
    RecordingGraphics g = SurfaceMeasuring(c.width);
    printText(g, "text", 10, 630, 56, c.mode);
    ASSERT_EQ(g.Calls().size(), 1u) << "width " << c.width << " mode " << c.mode;
    EXPECT_EQ(g.Calls()[0].x1, c.expectedX) << "width " << c.width << " mode " << c.mode;
    EXPECT_EQ(g.Calls()[0].y1, 56);
    EXPECT_EQ(g.Calls()[0].text, "text");
  }
}

TEST(PrintText, OtherModesDrawNothing) {
  for (Integer mode : {-1, 3, 7}) {
    RecordingGraphics g = SurfaceMeasuring(10.0);
    printText(g, "text", 10, 630, 56, mode);
    EXPECT_TRUE(g.Calls().empty()) << "mode " << mode;
  }
}

TEST(PrintText, CentresWithTheRealFont) {
  RecordingGraphics g;
  g.SetTextFont("arial");
  g.SetTextSize(12);
  const String text = "to choose a program.  Use Help With This Window for assistance.";
  const Integer w = static_cast<Integer>(g.StringWidth(text));
  ASSERT_GT(w, 100);
  printText(g, text, 10, 630, 120, kAlignCentre);
  const DrawCall call = g.Calls().at(0);
  // Centred: the same room on both sides, give or take the rounding pixel.
  EXPECT_LE(std::abs((call.x1 - 10) - (630 - (call.x1 + w))), 1);
}

// textHandler with six pixels a character, so that widths are easy to count.
class TextHandlerTest : public testing::LessonStateTest {
 protected:
  RecordingGraphics g{RecordingGraphics::FixedWidth(6.0)};

  std::vector<String> Lines() const { return g.Texts(); }
};

TEST_F(TextHandlerTest, NoFragmentsDrawNothingAndKeepYpixel) {
  gYpixel = 77;
  gNumMsgs = 0;
  textHandler(g, 10, 10, 630, 50, 18, kAlignLeft);
  EXPECT_TRUE(g.Calls().empty());
  EXPECT_EQ(gYpixel, 77);
}

TEST_F(TextHandlerTest, JoinsFragmentsWithOneSpaceAndKeepsTheTrailingSpace) {
  SetMessages({"a b", "c"});
  textHandler(g, 25, 10, 630, 50, 18, kAlignLeft);
  ASSERT_EQ(g.Calls().size(), 1u);
  EXPECT_EQ(g.Calls()[0].text, "a b c ");
  EXPECT_EQ(g.Calls()[0].x1, 25);
  EXPECT_EQ(g.Calls()[0].y1, 50);
  EXPECT_EQ(gYpixel, 50);
}

TEST_F(TextHandlerTest, KeepsSpacesAsTheyStand) {
  SetMessages({"a  b", "", "c "});
  textHandler(g, 10, 10, 630, 50, 18, kAlignLeft);
  // Two spaces give an empty word; an empty fragment and a trailing space each add one.
  EXPECT_EQ(Lines(), std::vector<String>({"a  b  c  "}));
}

TEST_F(TextHandlerTest, WrapsToContinuationLines) {
  // The first line has 60 pixels (10 characters), later lines 66 (11 characters).
  SetMessages({"one two three", "four five six"});
  textHandler(g, 10, 4, 70, 100, 19, kAlignLeft);
  EXPECT_EQ(Lines(), std::vector<String>({"one two ", "three four ", "five six "}));
  const std::vector<DrawCall> calls = g.Calls();
  EXPECT_EQ(calls[0].x1, 10);
  for (std::size_t i = 1; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].x1, 4);
    EXPECT_EQ(calls[i].y1, 100 + 19 * static_cast<Integer>(i));
  }
  EXPECT_EQ(gYpixel, 100 + 2 * 19);
}

TEST_F(TextHandlerTest, BreakTestIsStrict) {
  // "aa bb" is 30 pixels: it fits in 31 but not in exactly 30.
  SetMessages({"aa bb"});
  textHandler(g, 0, 0, 31, 20, 16, kAlignLeft);
  EXPECT_EQ(Lines(), std::vector<String>({"aa bb "}));

  g.Clear();
  textHandler(g, 0, 0, 30, 20, 16, kAlignLeft);
  EXPECT_EQ(Lines(), std::vector<String>({"aa ", "bb "}));
  EXPECT_EQ(gYpixel, 36);
}

TEST_F(TextHandlerTest, AFirstWordTooWideLeavesTheFirstLineEmpty) {
  SetMessages({"enormous word"});
  textHandler(g, 10, 10, 40, 20, 16, kAlignLeft);
  EXPECT_EQ(Lines(), std::vector<String>({"", "enormous ", "word "}));
  EXPECT_EQ(gYpixel, 52);
}

TEST_F(TextHandlerTest, AlignsEveryLineWithItsTrailingSpace) {
  SetMessages({"ab cd"});
  textHandler(g, 10, 10, 40, 20, 16, kAlignRight);
  // Lines "ab " and "cd ", 18 pixels each, end one space before x 40.
  ASSERT_EQ(g.Calls().size(), 2u);
  EXPECT_EQ(g.Calls()[0].x1, 22);
  EXPECT_EQ(g.Calls()[1].x1, 22);

  g.Clear();
  textHandler(g, 10, 10, 640, 20, 16, kAlignCentre);
  EXPECT_EQ(g.Calls().at(0).x1, 307);  // (10 + 640 - 36) / 2: "ab cd " is 36 wide
}

TEST_F(TextHandlerTest, NeverReadsPastTheFifteenFragments) {
  for (Integer i = 0; i <= 15; ++i)
    gMsg(i) = "w";
  gNumMsgs = 40;
  textHandler(g, 10, 10, 630, 20, 16, kAlignLeft);
  EXPECT_EQ(Lines(), std::vector<String>({"w w w w w w w w w w w w w w w "}));
}

TEST_F(TextHandlerTest, RealFontLinesStayInsideTheirWidth) {
  RecordingGraphics real;
  real.SetTextFont("arial");
  real.SetTextSize(12);
  SetMessages({"Each sample of twenty is drawn at random from the population,",
               "and the mean of each sample is marked on the chart below, so that",
               "the spread of the means can be compared with the spread of the values."});
  textHandler(real, 25, 10, 400, 60, 18, kAlignLeft);
  const std::vector<DrawCall> lines = real.Calls();
  ASSERT_GE(lines.size(), 3u);
  for (const DrawCall& line : lines) {
    // The line as drawn, without its trailing space, was measured with the next
    // word's room; it never reaches the right limit.
    String text = line.text;
    text.pop_back();
    EXPECT_LT(static_cast<Integer>(real.StringWidth(text)), 400 - line.x1) << text;
  }
  EXPECT_EQ(gYpixel, lines.back().y1);
}

TEST(PaintGoal, DrawsTheBannerAcrossTheWindowAndLeavesWhite) {
  RecordingGraphics g;
  paintGoal(g, 640);
  const std::vector<DrawCall> calls = g.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, DrawOp::FillRect);
  EXPECT_EQ(std::tie(calls[0].x1, calls[0].y1, calls[0].x2, calls[0].y2),
            std::make_tuple(Integer{0}, Integer{0}, Integer{640}, Integer{34}));
  EXPECT_EQ(calls[0].state.color, platform::RGB(23, 33, 204));
  EXPECT_EQ(std::tie(calls[1].x1, calls[1].y1, calls[1].x2, calls[1].y2),
            std::make_tuple(Integer{8}, Integer{8}, Integer{624}, Integer{18}));
  EXPECT_EQ(calls[1].state.color, platform::RGB(255, 255, 255));
  EXPECT_EQ(g.ForeColor(), platform::RGB(255, 255, 255));
}

}  // namespace
}  // namespace quillomat
