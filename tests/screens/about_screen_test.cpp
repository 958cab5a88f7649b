/*
 * Tests the About screen. It centres and underlines the download address, and it opens that
 * address through the URL opener only for clicks inside the box held in gURLleft, gURLright and
 * gURLbottom. The fixture swaps in a URL opener that records addresses, then starts on the home
 * screen. The link's bounds are set only when the screen is painted, so the tests render before
 * clicking. One test paints into RecordingGraphics with six pixels per character, which turns
 * every expected position into simple arithmetic.
 */
#include "screens/about_screen.h"
#include "state/state.h"

#include <gtest/gtest.h>

#include "platform/math.h"
#include "platform/system.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"

namespace quillomat {
namespace {

class AboutScreenTest : public testing::ProgramTest {
 protected:
  // The recorder is installed before Start. TearDown clears it, so no later test calls a lambda
  // that still points at a destroyed fixture.
  void SetUp() override {
    ProgramTest::SetUp();
    platform::SetURLOpener([this](const String& url) { opened_.push_back(url); });
    Start();
    SkipSplash();
  }
  void TearDown() override {
    platform::SetURLOpener({});
    ProgramTest::TearDown();
  }

  // Shows About and paints it, which places the link.
  QImage ShowAbout() {
    EXPECT_TRUE(Choose("AppleAboutQuillomat"));
    return testing::RenderScreen();
  }

  // Sends a mouse-down and answers whether at least one address was opened; the list is cleared
  // first so each click is judged alone.
  bool ClickOpens(Integer x, Integer y) {
    opened_.clear();
    Window().Event_MouseDown(x, y);
    return !opened_.empty();
  }

  std::vector<String> opened_;
};

// The expected width is measured the way the screen measures it: gFont, size 12, not bold,
// truncated. The left edge is then Round((640 - width) / 2). The underline at y 113 covers both
// end pixels, but not the pixel just outside either end.
TEST_F(AboutScreenTest, UnderlineSpansTheCentredAddress) {
  const QImage image = ShowAbout();
  LessonWindow& w = Window();
  platform::Graphics& surface = w.Surface();
  surface.SetTextFont(gFont);
  surface.SetTextSize(12);
  surface.SetBold(false);
  const Integer width = platform::Truncate(surface.StringWidth(kDownloadAddress));
  EXPECT_EQ(w.gURLleft, platform::Round((640.0 - static_cast<Double>(width)) / 2.0));
  EXPECT_EQ(w.gURLright, w.gURLleft + width);
  EXPECT_EQ(w.gURLbottom, 110);

  auto isBlack = [&image](Integer x) {
    return (image.pixel(static_cast<int>(x), 113) & 0xFFFFFF) == 0;
  };
  EXPECT_TRUE(isBlack(w.gURLleft));
  EXPECT_TRUE(isBlack(w.gURLright));
  EXPECT_FALSE(isBlack(w.gURLleft - 1));
  EXPECT_FALSE(isBlack(w.gURLright + 1));
}

// These clicks mark the edges of the box. Vertically, y 99 and y 112 open while 98 and 113 do not,
// so the box runs from 99 to 112 around baseline 110. Horizontally, left + 1 opens but left does
// not, and right - 6 opens but right - 5 does not.
TEST_F(AboutScreenTest, LinkOpensOnlyInsideItsBox) {
  ShowAbout();
  const Integer left = Window().gURLleft;
  const Integer right = Window().gURLright;
  struct Click {
    Integer x, y;
    bool opens;
  } clicks[] = {
      {left + 1, 99, true}, {right - 6, 112, true}, {left, 105, false},     {right - 5, 105, false},
      {right, 105, false},  {left + 1, 98, false},  {left + 1, 113, false}, {320, 200, false},
  };
  for (const Click& c : clicks)
    EXPECT_EQ(ClickOpens(c.x, c.y), c.opens) << "click at " << c.x << ", " << c.y;

  ASSERT_TRUE(ClickOpens(left + 1, 99));
  EXPECT_EQ(opened_, std::vector<String>{kDownloadAddress});
}

// Before the first paint the bounds are all 0, so no click can land inside the box. After Okay
// returns to the home screen, the old bounds no longer open anything.
TEST_F(AboutScreenTest, NoLinkBeforeTheFirstPaintNorOnOtherScreens) {
  ASSERT_TRUE(Choose("AppleAboutQuillomat"));
  EXPECT_FALSE(ClickOpens(1, 99));  // bounds are still 0

  testing::RenderScreen();
  const Integer x = Window().gURLleft + 1;
  Window().PlayButton().Press();
  EXPECT_FALSE(ClickOpens(x, 99));  // back on the home screen
}

// Six pixels a character: a centred text of n characters starts at
// Round((640 - 6n) / 2).
TEST_F(AboutScreenTest, DrawsEachRowInItsFontAndPlace) {
  using testing::DrawCall;
  using testing::DrawOp;
  // Strings are recorded in drawing order: index 0 is the title, 1 to 8 are the rows, and 9
  // onwards are the wrapped terms. A 9-character title is 54 pixels wide, so it centres at
  // Round((640 - 54) / 2) = 293.
  ASSERT_TRUE(Choose("AppleAboutQuillomat"));
  testing::RecordingGraphics g(testing::RecordingGraphics::FixedWidth(6));
  Window().Event_Paint(g);
  const std::vector<DrawCall> strings = g.CallsOf(DrawOp::String);
  ASSERT_GE(strings.size(), 11u);

  auto centred = [](const DrawCall& call) {
    return platform::Round((640.0 - 6.0 * static_cast<Double>(call.text.size())) / 2.0);
  };
  const platform::Color black = platform::RGB(0, 0, 0);
  EXPECT_EQ(strings[0].text, "Quillomat");
  EXPECT_EQ(strings[0].state.font, "Times");
  EXPECT_EQ(strings[0].state.size, 36);
  EXPECT_EQ(strings[0].state.color, platform::RGB(23, 33, 204));
  EXPECT_EQ(std::tie(strings[0].x1, strings[0].y1), std::make_tuple(centred(strings[0]), 40));

  EXPECT_EQ(strings[2].text, "The most recent version can be downloaded from");
  EXPECT_EQ(strings[3].text, kDownloadAddress);
  EXPECT_EQ(strings[4].text, "Please send suggestions and questions to");
  struct Row {
    bool isCentred;
    Integer y;
  } rows[] = {{true, 70},  {false, 90}, {true, 110}, {false, 130},
              {true, 150}, {true, 170}, {true, 190}, {true, 210}};
  // The rows start at strings[1], so rows[i] checks strings[i + 1]. A row that is not centred
  // starts at x 20.
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const DrawCall& call = strings[i + 1];
    EXPECT_FALSE(call.text.empty());
    EXPECT_EQ(call.x1, rows[i].isCentred ? centred(call) : 20) << call.text;
    EXPECT_EQ(call.y1, rows[i].y) << call.text;
    EXPECT_EQ(call.state.font, gFont);
    EXPECT_EQ(call.state.size, 12);
    EXPECT_EQ(call.state.color, black);
  }

  // The terms of use: one paragraph, from y 230 at x 20.
  const String terms =
      "This software may be used for private purposes only.  Commercial use "
      "of any kind requires the written consent of the authors.  The software "
      "is provided as it is, without warranty of any kind. ";
  String drawn;
  for (std::size_t i = 9; i < strings.size(); ++i) {
    EXPECT_EQ(strings[i].x1, 20);
    EXPECT_EQ(strings[i].y1, 230 + 20 * static_cast<Integer>(i - 9));
    // A line without its last character, at six pixels each, must stay under 600 pixels. From x
    // 20, that ends the line before x 620.
    EXPECT_LT(6 * static_cast<Integer>(strings[i].text.size() - 1), 600);
    drawn += strings[i].text;
  }
  EXPECT_EQ(drawn, terms);

  // Last, the underline: as wide as the address, 3 pixels below its baseline.
  const DrawCall underline = g.Calls().back();
  ASSERT_EQ(underline.op, DrawOp::Line);
  EXPECT_EQ(std::tie(underline.x1, underline.y1, underline.x2, underline.y2),
            std::make_tuple(strings[3].x1, 113, strings[3].x1 + 6 * 38, 113));
  EXPECT_EQ(underline.state.color, black);
  EXPECT_EQ(Window().gURLleft, underline.x1);
  EXPECT_EQ(Window().gURLright, underline.x2);
}

// Makes no checks; it only stores the rendered About screen under the name "about".
TEST_F(AboutScreenTest, AboutToGallery) {
  ShowAbout();
  SaveToGallery("about");
}

}  // namespace
}  // namespace quillomat
