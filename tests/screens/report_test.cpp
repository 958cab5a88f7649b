/*
 * Checks how showResults lays out a report page held in gMsg1 and gLeft1, how it sets up the
 * results scroll bar and step buttons, and how paintResults draws the result. Entries without a
 * leading carriage return join one paragraph, which is rewrapped into display lines that end in a
 * space, with continuation lines at x 10. A page of up to 13 lines shows whole; a longer one shows
 * 12 lines at a time under a scroll bar whose maximum is the line count less 11, and pages are cut
 * at 50 lines. Painting is checked both on the window's own surface and on a fixed-width recording
 * surface.
 */
#include "screens/report.h"

#include <gtest/gtest.h>

#include "platform/math.h"
#include "screens/esp_longest_page.h"
#include "screens/printers.h"
#include "screens/report_page.h"
#include "state/state.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"
#include "window/screen_routes.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingGraphics;
using testing::RenderScreen;
using testing::WriteLongestESPPage;
using testing::WriteNumberedLines;
using testing::WritePage;

class ReportPageTest : public testing::ProgramTest {
 protected:
  // Every test starts on the pick-a-door screen, which gives a report an "Another" play button and
  // no histogram button, as the button cases below show.
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    SkipSplash();
    gResult = kPickDoorScreen;
  }

  platform::ScrollBar& Bar() { return Window().ResultsScrollBar(); }

  // Snapshot of the laid-out lines as (text, x) pairs, so that two layouts can be compared whole.
  std::vector<std::pair<String, Integer>> PageLines() {
    std::vector<std::pair<String, Integer>> lines;
    for (Integer i = 1; i <= gNumEF1; ++i)
      lines.emplace_back(gMsg1(i), gLeft1(i));
    return lines;
  }
};

TEST_F(ReportPageTest, ThirteenLinesShowWholeWithoutScrollBar) {
  // The bar is shown beforehand so the check proves showResults hides it, rather than the bar just
  // starting hidden.
  Bar().SetVisible(true);
  WriteNumberedLines(13);
  showResults();
  EXPECT_EQ(gNumEF1, 13);
  EXPECT_FALSE(Bar().Visible());
}

TEST_F(ReportPageTest, FourteenLinesOpenAtLineOneWithScrollBar) {
  Bar().SetHeight(0);  // as a short page may leave it
  // A stale maximum and value from an earlier page, which showResults must replace.
  Bar().SetMaximum(20);
  Bar().SetValue(7);
  WriteNumberedLines(14);
  showResults();
  EXPECT_EQ(gNumEF1, 14);
  EXPECT_TRUE(Bar().Visible());
  EXPECT_EQ(Bar().Maximum(), 3);
  EXPECT_EQ(Bar().Value(), 1);
  // The height comes back to 260, the bar's design height.
  EXPECT_EQ(Bar().Height(), 260);
}

TEST_F(ReportPageTest, EmptyPageHasNoLines) {
  Bar().SetVisible(true);
  WritePage({});
  showResults();
  EXPECT_EQ(gNumEF1, 0);
  EXPECT_FALSE(Bar().Visible());
  // An empty page still sets the step button for the pick-a-door screen.
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
}

TEST_F(ReportPageTest, SecondCallKeepsTheLinesAndScrollsBackToTop) {
  // More than 13 entries: laid out afresh from its own lines, the page would
  // wrap differently (its lines end in spaces and all join one paragraph).
  WriteLongestESPPage();
  showResults();
  const auto first = PageLines();
  // Scrolled away, so the second call must bring it back to the top.
  Bar().SetValue(5);
  // A page that is already laid out is kept as it is, not rewrapped from its display lines.
  showResults();
  EXPECT_EQ(PageLines(), first);
  EXPECT_EQ(Bar().Value(), 1);
}

TEST_F(ReportPageTest, NewPageAfterLayoutIsLaidOutAnew) {
  WritePage({{"first page"}});
  showResults();
  // A page written afresh after a layout must not be taken for the laid-out one.
  WritePage({{"second"}, {"page"}});
  showResults();
  ASSERT_EQ(gNumEF1, 1);
  // Neither entry starts with a carriage return, so both join one paragraph, and the wrapped line
  // ends in a space.
  EXPECT_EQ(gMsg1(1), "second page ");
}

TEST_F(ReportPageTest, ElementsBeyondTheLinesKeepTheirValues) {
  WritePage({{"short page"}});
  // An element past the page's entry count, written directly; layout must leave it alone.
  gMsg1(45) = "second page text";
  gLeft1(45) = 77;
  showResults();
  EXPECT_EQ(gMsg1(45), "second page text");
  EXPECT_EQ(gLeft1(45), 77);
}

TEST_F(ReportPageTest, WritingAPageKeepsToItsFiftyEntries) {
  gLeft1(50) = 77;
  gNumEF1 = 9;
  // StartReportPage clears the count and resets every margin, up to element 50, to 10.
  StartReportPage();
  EXPECT_EQ(gNumEF1, 0);
  EXPECT_EQ(gLeft1(50), 10);
  AddReportEntry("first");
  // Appending extends the last entry instead of adding a new one.
  AppendToReportEntry(" entry");
  AddReportEntry("\rindented", 25);
  EXPECT_EQ(gMsg1(1), "first entry");
  EXPECT_EQ(gLeft1(1), 10);
  EXPECT_EQ(gMsg1(2), "\rindented");
  EXPECT_EQ(gLeft1(2), 25);
  // Fifty more calls: entries 3 to 50 fit, and the calls for 51 and 52 are dropped, so the count
  // stays at 50.
  for (int i = 3; i <= 52; ++i)
    AddReportEntry("entry " + std::to_string(i));
  EXPECT_EQ(gNumEF1, 50);
  EXPECT_EQ(gMsg1(50), "entry 50");
  // With the page full, an append still goes to entry 50.
  AppendToReportEntry(".");
  EXPECT_EQ(gMsg1(50), "entry 50.");
  // The fixture's TearDown fails the test if any array bound was crossed.
}

TEST_F(ReportPageTest, LongestESPPageFitsWhole) {
  WriteLongestESPPage();
  ASSERT_EQ(gNumEF1, 43);
  const String lastEntry = gMsg1(gNumEF1);
  // The last word of the last entry, which must survive to the end of the laid-out page.
  const String lastWord = lastEntry.substr(lastEntry.rfind(' ') + 1);
  showResults();
  EXPECT_GT(gNumEF1, 13);
  // A page cut at the capacity would hold exactly 50 lines and lose its end.
  EXPECT_LT(gNumEF1, 50);
  EXPECT_EQ(gMsg1(1).rfind("In 20 tries", 0), 0u);
  const String& last = gMsg1(gNumEF1);
  ASSERT_GT(last.size(), lastWord.size());
  // The page's last line ends with that word plus the trailing space that every wrapped line gets.
  EXPECT_EQ(last.substr(last.size() - lastWord.size() - 1), lastWord + " ");
  // The same maximum rule as in the fourteen-line case: the line count less 11.
  EXPECT_EQ(Bar().Maximum(), gNumEF1 - 11);
  // The fixture's TearDown fails the test if any array bound was crossed.
}

// The words of a page wrap as late as the right limit allows, measured as the
// page is drawn: a line with its word is narrower than the limit less the
// line's x, and the next line's first word would not have fitted.
class ReportRightLimitTest : public ReportPageTest,
                             public ::testing::WithParamInterface<std::pair<Integer, Integer>> {};

TEST_P(ReportRightLimitTest, WrapsAtTheLimitForTheEntryCount) {
  // A page of up to 13 lines wraps at x 630. A longer one, which shows its scroll bar, wraps at
  // 614, 16 pixels sooner, which is the scroll bar's design width.
  const auto [entries, right] = GetParam();
  for (Integer i = 1; i <= 50; ++i)
    gLeft1(i) = 10;
  // The first entry is indented to 25; only its first line may keep that x.
  gLeft1(1) = 25;
  for (Integer i = 1; i <= entries; ++i)
    gMsg1(i) = "several words of a paragraph that runs on long after the page's width";
  gNumEF1 = entries;
  showResults();
  // At least three lines, so at least two wraps are checked.
  ASSERT_GT(gNumEF1, 2);

  platform::Graphics& surface = Window().Surface();
  // Widths are measured in the font, size and weight the report draws in, then truncated by
  // platform::Truncate.
  surface.SetTextFont(gFont);
  surface.SetTextSize(12);
  surface.SetBold(false);
  auto width = [&surface](const String& text) {
    return platform::Truncate(surface.StringWidth(text));
  };
  for (Integer k = 1; k < gNumEF1; ++k) {
    const String line = gMsg1(k);
    const String next = gMsg1(k + 1);
    const Integer room = right - gLeft1(k);
    // Without its trailing space, the line fits strictly inside the room left after its x.
    EXPECT_LT(width(line.substr(0, line.size() - 1)), room) << line;
    // The line with the next line's first word added would reach or pass that room, so the wrap
    // came no earlier than it had to.
    EXPECT_GE(width(line + next.substr(0, next.find(' '))), room) << line;
    // Every wrapped-on line starts at the default x of 10.
    EXPECT_EQ(gLeft1(k + 1), 10);
  }
  EXPECT_EQ(gLeft1(1), 25);
}

INSTANTIATE_TEST_SUITE_P(EntryCounts, ReportRightLimitTest,
                         ::testing::Values(std::pair<Integer, Integer>{13, 630},
                                           std::pair<Integer, Integer>{14, 614}),
                         [](const auto& info) {
                           return "Entries" + std::to_string(info.param.first);
                         });

TEST_F(ReportPageTest, OverlongPageIsCutAtFiftyLines) {
  // Only 50 elements are filled, while the count claims 60.
  for (Integer i = 1; i <= 50; ++i) {
    gMsg1(i) = "\rparagraph " + std::to_string(i);
    gLeft1(i) = 10;
  }
  gNumEF1 = 60;  // more entries than the page holds
  showResults();
  // Layout keeps at most 50 lines, so the scroll maximum is 50 less 11.
  EXPECT_EQ(gNumEF1, 50);
  EXPECT_EQ(Bar().Maximum(), 39);
}

// What showResults should leave on the step buttons for one lesson screen.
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
  // The tests start from a caption and a visibility that each case either changes or keeps, so
  // both outcomes can be seen.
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
                                           ButtonCase{kRoshamboScreen, "Another", false}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                           return "Screen" + std::to_string(info.param.screen);
                         });

// A line count and scroll value given to VisibleReportLines, with the first line, last line and
// flag expected back.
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
                      ViewCase{50, 39, {39, 50, true}}, ViewCase{70, 60, {39, 50, true}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) {
      return "Lines" + std::to_string(info.param.lines) + "Scroll" +
             std::to_string(info.param.scroll);
    });

// A lesson screen that shows only its report, as a lesson's last screen does.
class ReportPaintTest : public ReportPageTest {
 protected:
  // Routes painting of the pick-a-door screen to paintResults, so rendering the window draws only
  // the report.
  void SetUp() override {
    ReportPageTest::SetUp();
    ScreenRoutes routes;
    routes.paint = paintResults;
    SetScreenRoutes(kPickDoorScreen, std::move(routes));
  }

  // Drops the alpha byte so pixels compare as plain RGB.
  static QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
  static constexpr QRgb kBlack = 0x000000;
  static constexpr QRgb kRuleBlue = 0x1521CC;  // RGB(21, 33, 204)
};

TEST_F(ReportPaintTest, ShortPageHasNoFrameAndFullWidthRules) {
  WritePage({{"a paragraph"}, {"LINE"}, {"another one"}});
  showResults();
  const QImage image = RenderScreen();
  // No frame: neither the top edge nor y 260 is black.
  EXPECT_NE(Pixel(image, 5, 0), kBlack);
  EXPECT_NE(Pixel(image, 5, 260), kBlack);
  // Line slot n lies at y 20n, so the rule for entry 2 is at y 40 and reaches both edges.
  EXPECT_EQ(Pixel(image, 0, 40), kRuleBlue);  // slot 2
  EXPECT_EQ(Pixel(image, 639, 40), kRuleBlue);
}

TEST_F(ReportPaintTest, LongPageIsFramedAndItsRulesClearTheScrollBar) {
  WriteNumberedLines(16);
  gMsg1(4) = "LINE";
  showResults();
  // Set after showResults, which resets the value to 1.
  Bar().SetValue(2);
  const QImage image = RenderScreen();
  // A page with a scroll bar is framed by black lines at y 0 and y 260.
  EXPECT_EQ(Pixel(image, 0, 0), kBlack);
  EXPECT_EQ(Pixel(image, 639, 0), kBlack);
  EXPECT_EQ(Pixel(image, 320, 260), kBlack);
  // Line 4 is the third line shown from line 2.
  EXPECT_EQ(Pixel(image, 623, 60), kRuleBlue);
  EXPECT_NE(Pixel(image, 624, 60), kRuleBlue);
}

// Lines as showResults leaves them, drawn with six pixels per character.
class ReportGeometryTest : public ReportPageTest {
 protected:
  // Records draw calls instead of drawing, and measures text at six pixels a character.
  RecordingGraphics g_{RecordingGraphics::FixedWidth(6)};

  // Writes display lines directly, without layout, so paintResults gets exactly these lines.
  static void WriteLines(std::initializer_list<std::pair<String, Integer>> lines) {
    gNumEF1 = 0;
    for (const auto& [text, left] : lines) {
      ++gNumEF1;
      gMsg1(gNumEF1) = text;
      gLeft1(gNumEF1) = left;
    }
  }
  static void SetCells(Array<String, 3>& row, const String& a, const String& b, const String& c) {
    row(1) = a;
    row(2) = b;
    row(3) = c;
  }
  // Each drawn string with its x and y, in the order drawn.
  std::vector<std::tuple<String, Integer, Integer>> Strings() const {
    std::vector<std::tuple<String, Integer, Integer>> found;
    for (const DrawCall& call : g_.CallsOf(DrawOp::String))
      found.emplace_back(call.text, call.x1, call.y1);
    return found;
  }
};

TEST_F(ReportGeometryTest, ShortPageDrawsEveryLineInItsSlot) {
  WriteLines({{"indented ", 25},
              {"next ", 10},
              {"LINE", 10},
              {"TABLE1", 10},
              {"TABLE3", 10},
              {"", 10},
              {"a ", 10},
              {"b ", 10},
              {"c ", 10},
              {"d ", 10},
              {"e ", 10},
              {"f ", 10},
              {"last ", 100}});
  // The rows that the TABLE1 and TABLE3 lines draw.
  SetCells(gTable1, "A", "B", "C");
  SetCells(gTable3, "1", "22", "333");
  paintResults(g_);

  // Text in slot n is drawn at y 20n + 5. Worked: "A" is 6 pixels wide and centred in 122..252,
  // whose middle is 187, so x is 184; "333" is 18 pixels wide and ends at 462, so x is 444. The
  // empty line is still drawn.
  const std::vector<std::tuple<String, Integer, Integer>> expected = {
      {"indented ", 25, 25},
      {"next ", 10, 45},
      // Header cells centred in 122..252, 252..382 and 382..512.
      {"A", 184, 85},
      {"B", 314, 85},
      {"C", 444, 85},
      // Body cells ending at 202, 332 and 462.
      {"1", 196, 105},
      {"22", 320, 105},
      {"333", 444, 105},
      {"", 10, 125},
      {"a ", 10, 145},
      {"b ", 10, 165},
      {"c ", 10, 185},
      {"d ", 10, 205},
      {"e ", 10, 225},
      {"f ", 10, 245},
      {"last ", 100, 265}};
  EXPECT_EQ(Strings(), expected);

  // One rule only: the "LINE" in slot 3, across the whole width.
  const std::vector<DrawCall> rules = g_.CallsOf(DrawOp::Line);
  ASSERT_EQ(rules.size(), 1u);
  // Slot 3 puts the rule at y 60.
  EXPECT_EQ(std::tie(rules[0].x1, rules[0].y1, rules[0].x2, rules[0].y2),
            std::make_tuple(0, 60, 640, 60));
  EXPECT_EQ(rules[0].state.color, platform::RGB(21, 33, 204));
  // Every string, table cells included, is drawn black, size 12, in gFont, not bold.
  for (const DrawCall& call : g_.CallsOf(DrawOp::String)) {
    EXPECT_EQ(call.state.color, platform::RGB(0, 0, 0));
    EXPECT_EQ(call.state.size, 12);
    EXPECT_EQ(call.state.font, gFont);
    EXPECT_FALSE(call.state.bold);
  }
  // The surface is left black, the colour of the last text drawn.
  EXPECT_EQ(g_.ForeColor(), platform::RGB(0, 0, 0));
}

TEST_F(ReportGeometryTest, LongPageDrawsTwelveLinesBetweenTwoRules) {
  WriteNumberedLines(14);
  showResults();
  gMsg1(14) = "LINE";
  Bar().SetValue(3);
  paintResults(g_);

  const std::vector<DrawCall> lines = g_.CallsOf(DrawOp::Line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(std::tie(lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2),
            std::make_tuple(0, 0, 640, 0));
  EXPECT_EQ(std::tie(lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2),
            std::make_tuple(0, 260, 640, 260));
  EXPECT_EQ(lines[0].state.color, platform::RGB(0, 0, 0));
  EXPECT_EQ(lines[1].state.color, platform::RGB(0, 0, 0));
  // Line 14 in slot 12, stopping short of the scroll bar.
  EXPECT_EQ(std::tie(lines[2].x1, lines[2].y1, lines[2].x2, lines[2].y2),
            std::make_tuple(0, 240, 623, 240));

  const auto strings = Strings();
  ASSERT_EQ(strings.size(), 11u);
  for (std::size_t i = 0; i < strings.size(); ++i) {
    EXPECT_EQ(std::get<0>(strings[i]), "line " + std::to_string(i + 3) + " ");
    EXPECT_EQ(std::get<2>(strings[i]), 25 + 20 * static_cast<Integer>(i));
  }
  // The page ends on its rule, and the surface keeps the rule's colour.
  EXPECT_EQ(g_.ForeColor(), platform::RGB(21, 33, 204));
}

TEST_F(ReportGeometryTest, LeavesTheCallersBoldnessAndPen) {
  WritePage({{"a paragraph"}, {"LINE"}});
  showResults();
  // Caller state that paintResults must neither draw with nor change.
  g_.SetBold(true);
  g_.SetPenWidth(3);
  g_.SetPenHeight(2);
  paintResults(g_);
  // The text is drawn non-bold and the rule with a 1-by-1 pen, whatever the caller had set.
  EXPECT_FALSE(g_.FindString("a paragraph ")->state.bold);
  const DrawCall rule = g_.CallsOf(DrawOp::Line).at(0);
  EXPECT_EQ(rule.state.penWidth, 1);
  EXPECT_EQ(rule.state.penHeight, 1);
  // Afterwards the caller's boldness and pen size are back.
  EXPECT_TRUE(g_.Bold());
  EXPECT_EQ(g_.PenWidth(), 3);
  EXPECT_EQ(g_.PenHeight(), 2);
}

TEST_F(ReportPaintTest, ScrolledPageWithTableToGallery) {
  WriteLongestESPPage();
  // Table markers are set before layout, with a header row of three columns and one body row.
  gMsg1(7) = "TABLE1";
  gMsg1(8) = "TABLE2";
  for (Integer i = 1; i <= 3; ++i) {
    gTable1(i) = "Column " + std::to_string(i);
    gTable2(i) = std::to_string(1000 * i + 7);
  }
  showResults();
  // Scrolled to 3 before the picture is saved and rendered.
  Bar().SetValue(3);
  SaveToGallery("report_scrolled");
  const QImage image = RenderScreen();
  // The scrolled page is framed, so y 260 is black.
  EXPECT_EQ(Pixel(image, 100, 260), kBlack);
}

}  // namespace
}  // namespace quillomat
