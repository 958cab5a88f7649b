#include "screens/about_screen.h"

#include <gtest/gtest.h>

#include "platform/math.h"
#include "platform/system.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

class AboutScreenTest : public testing::ProgramTest {
 protected:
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

  bool ClickOpens(Integer x, Integer y) {
    opened_.clear();
    Window().Event_MouseDown(x, y);
    return !opened_.empty();
  }

  std::vector<String> opened_;
};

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

TEST_F(AboutScreenTest, NoLinkBeforeTheFirstPaintNorOnOtherScreens) {
  ASSERT_TRUE(Choose("AppleAboutQuillomat"));
  EXPECT_FALSE(ClickOpens(1, 99));  // bounds are still 0

  testing::RenderScreen();
  const Integer x = Window().gURLleft + 1;
  Window().PlayButton().Press();
  EXPECT_FALSE(ClickOpens(x, 99));  // back on the home screen
}

TEST_F(AboutScreenTest, AboutToGallery) {
  ShowAbout();
  SaveToGallery("about");
}

}  // namespace
}  // namespace quillomat
