/*
 * Checks LayOutReport, which turns report entries into wrapped lines that stay left of a right
 * limit, using the width function it is given. The tests also cover ReportRightLimit, which
 * narrows that limit once the report needs a scroll bar, and the cap of fifty lines on a page. A
 * fixed 10-pixel character width makes every wrapping edge exact.
 */
#include "screens/report_layout.h"

#include <gtest/gtest.h>

#include "screens/printers.h"

namespace quillomat {
namespace {

// Every character 10 pixels wide, so a line of n characters measures 10n.
Integer FixedWidth(const String& text) {
  return 10 * static_cast<Integer>(text.size());
}

// Entries written with text only come out at x 10, as the expected lines show.
struct LayoutCase {
  const char* name;
  std::vector<ReportEntry> entries;
  Integer right;
  std::vector<WrappedLine> lines;
};

class ReportLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Between them, the cases show these rules. Fragments join with one space and each line ends in
// one. Every '\r' starts a new line, but only one at the very start of the page, or right after a
// marker, also leaves an empty line. A marker keeps a line of its own with no trailing space, and
// a word too wide for any line follows an empty line.
TEST_P(ReportLayoutTest, LaysEntriesOutIntoLines) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(LayOutReport(c.entries, c.right, FixedWidth), c.lines);
}

// With right 110 a line at x 10 holds text narrower than 100 pixels: 9 characters.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReportLayoutTest,
    ::testing::Values(
        LayoutCase{"FragmentsJoinWithOneSpace", {{"aa bb"}, {"cc"}}, 1000, {{"aa bb cc ", 10}}},
        LayoutCase{"DoubleSpacesStay", {{"end.  Next"}}, 1000, {{"end.  Next ", 10}}},
        LayoutCase{"TrailingSpaceGivesEmptyWord", {{"ab "}, {"cd"}}, 1000, {{"ab  cd ", 10}}},
        LayoutCase{"WidthJustBelowLimitFits", {{"aaaa bbbb"}}, 110, {{"aaaa bbbb ", 10}}},
        LayoutCase{"WidthAtLimitWraps", {{"aaaa bbbbb"}}, 110, {{"aaaa ", 10}, {"bbbbb ", 10}}},
        LayoutCase{"WrapAtASentencesSecondSpaceStartsNoLineWithIt",
                   {{"aaaaaaaa.  bb"}},
                   110,
                   {{"aaaaaaaa. ", 10}, {"bb ", 10}}},
        LayoutCase{"IndentedFirstLineThenMargin10",
                   {{"aaaa bbbb cc", 25}},
                   110,
                   {{"aaaa ", 25}, {"bbbb cc ", 10}}},
        LayoutCase{"ContinuingFragmentIgnoresItsMargin",
                   {{"aa", 10}, {"bb", 200}},
                   1000,
                   {{"aa bb ", 10}}},
        LayoutCase{
            "CarriageReturnFirstLeavesEmptyLine", {{"\rab", 25}}, 1000, {{"", 25}, {"ab ", 25}}},
        LayoutCase{"CarriageReturnAfterMarkerLeavesEmptyLine",
                   {{"LINE"}, {"\rab", 25}},
                   1000,
                   {{"LINE", 10}, {"", 25}, {"ab ", 25}}},
        LayoutCase{"CarriageReturnInParagraphStartsLine",
                   {{"aa"}, {"\rbb", 25}, {"cc"}},
                   1000,
                   {{"aa ", 10}, {"bb cc ", 25}}},
        LayoutCase{"MarkersTakeOwnLines",
                   {{"x"}, {"line", 7}, {"TABLE1"}, {"Table2"}, {"TABLE3"}, {"table4"}, {"y", 25}},
                   1000,
                   {{"x ", 10},
                    {"line", 7},
                    {"TABLE1", 10},
                    {"Table2", 10},
                    {"TABLE3", 10},
                    {"table4", 10},
                    {"y ", 25}}},
        LayoutCase{
            "MarkerWordInsideTextIsText", {{"LINES"}, {"TABLE5"}}, 1000, {{"LINES TABLE5 ", 10}}},
        LayoutCase{
            "TooWideWordGetsItsOwnLine", {{"abcdefghijk"}}, 110, {{"", 10}, {"abcdefghijk ", 10}}},
        LayoutCase{"EmptyFragment", {{""}}, 1000, {{" ", 10}}},
        LayoutCase{"EmptyPage", {}, 1000, {}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// Up to 13 entries leave 10 pixels at the right edge (630 of 640). From 14 entries on, a further
// 16 pixels are kept for the scroll bar (614).
TEST(ReportLayout, RightLimitLeavesRoomForScrollBarAbove13Entries) {
  EXPECT_EQ(ReportRightLimit(0, 640), 630);
  EXPECT_EQ(ReportRightLimit(13, 640), 630);
  EXPECT_EQ(ReportRightLimit(14, 640), 614);
  EXPECT_EQ(ReportRightLimit(50, 640), 614);
}

// Only the first paragraph's '\r' leaves an empty line, so 60 paragraphs fill 50 lines as that
// empty line plus p1 to p49.
TEST(ReportLayout, StopsAtFiftyLines) {
  std::vector<ReportEntry> paragraphs;
  for (int i = 1; i <= 60; ++i)
    paragraphs.push_back({"\rp" + std::to_string(i), 25});
  const std::vector<WrappedLine> lines = LayOutReport(paragraphs, 1000, FixedWidth);
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines.back(), (WrappedLine{"p49 ", 25}));  // line 1 is the empty line before p1

  // At limit 110 a line holds under 100 pixels. "abcdefgh" is 80 pixels, but two words together
  // are 170, so each word takes its own line and the hundred lines are cut to 50.
  String words;
  for (int i = 0; i < 100; ++i)
    words += "abcdefgh ";
  EXPECT_EQ(LayOutReport({{words}}, 110, FixedWidth).size(), 50u);
}

}  // namespace
}  // namespace quillomat
