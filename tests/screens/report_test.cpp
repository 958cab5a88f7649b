#include "screens/report.h"

#include <gtest/gtest.h>

#include "screens/esp_longest_page.h"
#include "screens/printers.h"
#include "screens/report_page.h"
#include "support/program_fixture.h"
#include "window/screen_routes.h"

namespace quillomat {
namespace {

using testing::RenderScreen;
using testing::WriteLongestESPPage;
using testing::WriteNumberedLines;
using testing::WritePage;

class ReportPageTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    SkipSplash();
    gResult = kPickDoorScreen;
  }

  platform::ScrollBar& Bar() { return Window().ResultsScrollBar(); }

  std::vector<std::pair<String, Integer>> PageLines() {
    std::vector<std::pair<String, Integer>> lines;
    for (Integer i = 1; i <= gNumEF1; ++i)
      lines.emplace_back(gMsg1(i), gLeft1(i));
    return lines;
  }
};

TEST_F(ReportPageTest, ThirteenLinesShowWholeWithoutScrollBar) {
  Bar().SetVisible(true);
  WriteNumberedLines(13);
  showResults();
  EXPECT_EQ(gNumEF1, 13);
  EXPECT_FALSE(Bar().Visible());
}

TEST_F(ReportPageTest, FourteenLinesOpenAtLineOneWithScrollBar) {
  Bar().SetHeight(0);  // as a short page may leave it
  Bar().SetMaximum(20);
  Bar().SetValue(7);
  WriteNumberedLines(14);
  showResults();
  EXPECT_EQ(gNumEF1, 14);
  EXPECT_TRUE(Bar().Visible());
  EXPECT_EQ(Bar().Maximum(), 3);
  EXPECT_EQ(Bar().Value(), 1);
  EXPECT_EQ(Bar().Height(), 260);
}

TEST_F(ReportPageTest, EmptyPageHasNoLines) {
  Bar().SetVisible(true);
  WritePage({});
  showResults();
  EXPECT_EQ(gNumEF1, 0);
  EXPECT_FALSE(Bar().Visible());
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
}

TEST_F(ReportPageTest, SecondCallKeepsTheLinesAndScrollsBackToTop) {
  // More than 13 entries: laid out afresh from its own lines, the page would
  // wrap differently (its lines end in spaces and all join one paragraph).
  WriteLongestESPPage();
  showResults();
  const auto first = PageLines();
  Bar().SetValue(5);
  showResults();
  EXPECT_EQ(PageLines(), first);
  EXPECT_EQ(Bar().Value(), 1);
}

TEST_F(ReportPageTest, NewPageAfterLayoutIsLaidOutAnew) {
  WritePage({{"first page"}});
  showResults();
  WritePage({{"second"}, {"page"}});
  showResults();
  ASSERT_EQ(gNumEF1, 1);
  EXPECT_EQ(gMsg1(1), "second page ");
}

TEST_F(ReportPageTest, ElementsBeyondTheLinesKeepTheirValues) {
  WritePage({{"short page"}});
  gMsg1(45) = "second page text";
  gLeft1(45) = 77;
  showResults();
  EXPECT_EQ(gMsg1(45), "second page text");
  EXPECT_EQ(gLeft1(45), 77);
}

TEST_F(ReportPageTest, LongestESPPageStaysWithinFiftyLines) {
  WriteLongestESPPage();
  ASSERT_EQ(gNumEF1, 43);
  showResults();
  EXPECT_GT(gNumEF1, 13);
  EXPECT_LE(gNumEF1, 50);
  EXPECT_EQ(gMsg1(1).rfind("In 20 tries", 0), 0u);
  EXPECT_EQ(Bar().Maximum(), gNumEF1 - 11);
  // The fixture's TearDown fails the test if any array bound was crossed.
}

TEST_F(ReportPageTest, OverlongPageIsCutAtFiftyLines) {
  for (Integer i = 1; i <= 50; ++i) {
    gMsg1(i) = "\rparagraph " + std::to_string(i);
    gLeft1(i) = 10;
  }
  gNumEF1 = 60;  // more entries than the page holds
  showResults();
  EXPECT_EQ(gNumEF1, 50);
  EXPECT_EQ(Bar().Maximum(), 39);
}

struct ButtonCase {
  Integer screen;
  const char* caption;
  bool histogramVisible;
};

class ReportButtonsTest : public ReportPageTest,
                          public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ReportButtonsTest, SetsUpStepButtonsByLesson) {
  const ButtonCase& c = GetParam();
  gResult = c.screen;
  Window().PlayButton().SetCaption("Results");
  Window().HistogramButton().SetVisible(true);
  WritePage({{"a page"}});
  showResults();
  EXPECT_EQ(Window().PlayButton().Caption(), c.caption);
  EXPECT_EQ(Window().HistogramButton().Visible(), c.histogramVisible);
}

INSTANTIATE_TEST_SUITE_P(Lessons, ReportButtonsTest,
                         ::testing::Values(ButtonCase{kTankFightScreen, "Another", true},
                                           ButtonCase{kESPScreen, "Data", true},
                                           ButtonCase{kBalloonsScreen, "Results", true},
                                           ButtonCase{kPickDoorScreen, "Another", false},
                                           ButtonCase{kRoshamboScreen, "Another", false}));

struct ViewCase {
  Integer lines;
  Integer scroll;
  ReportView view;
};

class ReportViewTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ReportViewTest, ChoosesTheLinesShown) {
  const ViewCase& c = GetParam();
  EXPECT_EQ(VisibleReportLines(c.lines, c.scroll), c.view);
}

INSTANTIATE_TEST_SUITE_P(
    ScrollValues, ReportViewTest,
    ::testing::Values(ViewCase{0, 1, {1, 0, false}}, ViewCase{13, 5, {1, 13, false}},
                      ViewCase{14, 1, {1, 12, true}}, ViewCase{14, 3, {3, 14, true}},
                      ViewCase{14, 0, {1, 12, true}}, ViewCase{14, 9, {3, 14, true}},
                      ViewCase{50, 39, {39, 50, true}}, ViewCase{70, 60, {39, 50, true}}));

// A lesson screen that shows only its report, as a lesson's last screen does.
class ReportPaintTest : public ReportPageTest {
 protected:
  void SetUp() override {
    ReportPageTest::SetUp();
    ScreenRoutes routes;
    routes.paint = paintResults;
    SetScreenRoutes(kPickDoorScreen, std::move(routes));
  }

  static QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
  static constexpr QRgb kBlack = 0x000000;
  static constexpr QRgb kRuleBlue = 0x1521CC;  // RGB(21, 33, 204)
};

TEST_F(ReportPaintTest, ShortPageHasNoFrameAndFullWidthRules) {
  WritePage({{"a paragraph"}, {"LINE"}, {"another one"}});
  showResults();
  const QImage image = RenderScreen();
  EXPECT_NE(Pixel(image, 5, 0), kBlack);
  EXPECT_NE(Pixel(image, 5, 260), kBlack);
  EXPECT_EQ(Pixel(image, 0, 40), kRuleBlue);  // slot 2
  EXPECT_EQ(Pixel(image, 639, 40), kRuleBlue);
}

TEST_F(ReportPaintTest, LongPageIsFramedAndItsRulesClearTheScrollBar) {
  WriteNumberedLines(16);
  gMsg1(4) = "LINE";
  showResults();
  Bar().SetValue(2);
  const QImage image = RenderScreen();
  EXPECT_EQ(Pixel(image, 0, 0), kBlack);
  EXPECT_EQ(Pixel(image, 639, 0), kBlack);
  EXPECT_EQ(Pixel(image, 320, 260), kBlack);
  // Line 4 is the third line shown from line 2.
  EXPECT_EQ(Pixel(image, 623, 60), kRuleBlue);
  EXPECT_NE(Pixel(image, 624, 60), kRuleBlue);
}

TEST_F(ReportPaintTest, ScrolledPageWithTableToGallery) {
  WriteLongestESPPage();
  gMsg1(7) = "TABLE1";
  gMsg1(8) = "TABLE2";
  for (Integer i = 1; i <= 3; ++i) {
    gTable1(i) = "Column " + std::to_string(i);
    gTable2(i) = std::to_string(1000 * i + 7);
  }
  showResults();
  Bar().SetValue(3);
  SaveToGallery("report_scrolled");
  const QImage image = RenderScreen();
  EXPECT_EQ(Pixel(image, 100, 260), kBlack);
}

}  // namespace
}  // namespace quillomat
