// The exercise's screen: the grid's lines and the cells' states.
#include <algorithm>
#include <vector>

#include "lessons/describing/mean_median_sd.h"
#include "lessons/describing/mean_median_sd_support.h"
#include "platform/math.h"
#include "support/program_fixture.h"
#include "support/recording_graphics.h"

namespace quillomat::testing {
namespace {

const QColor kGridBlue(23, 33, 204);
const QColor kChosenTint(92, 135, 242);

class MeanMedianSDScreen : public ProgramTest {
 protected:
  void Begin(Integer mode, const std::vector<Integer>& values) {
    Start();
    SkipSplash();
    ASSERT_TRUE(Choose("DescribingMean"));
    LoadNumbers(values);
    gM = mode;
    gTarget1 = 90;
    gTarget2 = 91;
    ch3ShowStart();
  }

  static bool IsBlue(const QImage& image, Integer x, Integer y) {
    return image.pixelColor(static_cast<int>(x), static_cast<int>(y)) == kGridBlue;
  }
  // True when some pixel of the cell's inside is dark (a digit).
  static bool ShowsText(const QImage& image, Integer cell) {
    for (Integer x = ch3CellLeft(cell) + 2; x < ch3CellLeft(cell) + 29; ++x) {
      for (Integer y = ch3CellTop(cell) + 2; y < ch3CellTop(cell) + 15; ++y) {
        if (image.pixelColor(static_cast<int>(x), static_cast<int>(y)).lightness() < 100)
          return true;
      }
    }
    return false;
  }
};

TEST_F(MeanMedianSDScreen, GridLinesFollowTheLastRow) {
  struct Case {
    const char* name;
    Integer mode, count;
    Integer longVerticals;  // the verticals k = 0..this run down into the last row
    Integer bottom;         // y of the bottom line
    Integer bottomRight;    // where the bottom line ends
  };
  const Case cases[] = {
      {"one full row", kCh3Delete, 16, 16, 115, 560},
      {"add mode: the input cell opens a second row", kCh3Add, 16, 1, 130, 110},
      {"twenty values", kCh3Change, 20, 4, 130, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(c.mode, std::vector<Integer>(c.count, 5));
    const QImage image = RenderScreen();
    for (Integer k = 0; k <= 16; ++k) {
      const Integer x = 80 + 30 * k;
      EXPECT_TRUE(IsBlue(image, x, 107)) << "vertical " << k;
      EXPECT_EQ(IsBlue(image, x, c.bottom - 7), k <= c.longVerticals) << "vertical " << k;
    }
    EXPECT_TRUE(IsBlue(image, 81, 100));
    EXPECT_TRUE(IsBlue(image, 559, 115));
    EXPECT_TRUE(IsBlue(image, c.bottomRight - 1, c.bottom));
    EXPECT_FALSE(IsBlue(image, c.bottomRight + 1, c.bottom));
    EXPECT_FALSE(IsBlue(image, 95, c.bottom + 15));
  }
}

TEST_F(MeanMedianSDScreen, CellsShowTheirStateAndValue) {
  Begin(kCh3Delete, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80});
  gSelected(2) = 0;  // deleted
  gSelected(3) = 2;  // chosen for deletion
  const QImage image = RenderScreen();
  EXPECT_TRUE(ShowsText(image, 1));
  EXPECT_FALSE(ShowsText(image, 2));
  EXPECT_TRUE(ShowsText(image, 3));
  EXPECT_EQ(image.pixelColor(ch3CellLeft(3) + 2, ch3CellTop(3) + 2), kChosenTint);
  EXPECT_NE(image.pixelColor(ch3CellLeft(1) + 2, ch3CellTop(1) + 2), kChosenTint);
}

TEST_F(MeanMedianSDScreen, TextsAndCellsAtTheirPlaces) {
  // Twenty values, 1..20, in delete mode: cell 2 deleted, cell 3 chosen.
  Begin(kCh3Delete, Range(1, 20));
  gSelected(2) = 0;
  gSelected(3) = 2;
  RecordingGraphics g(RecordingGraphics::FixedWidth(7));
  paintCh3(g);

  struct Place {
    String text;
    Integer x, y;
  };
  const String goal = "Your goal: delete numbers until the mean is between 90 and 91";
  const Integer goalWidth = 7 * static_cast<Integer>(goal.size());
  const Place places[] = {
      // The goal is centred between x 10 and 630; the lines start at x 10.
      {goal, platform::Round((640 - goalWidth) / 2.0), 22},
      {"Current value: " + gName, 10, 52},
      {"Minimum number of deletions needed: 1", 10, 72},
      {"Select the number to be deleted by clicking on it:", 10, 92},
      // Values are centred by their own width, on the baseline 13 below the cell's top.
      {"1", 80 + 11, 113},
      {"3", 140 + 11, 113},
      {"16", 530 + 8, 113},
      {"18", 110 + 8, 128},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.text);
    const auto call = g.FindString(p.text);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->x1, p.x);
    EXPECT_EQ(call->y1, p.y);
    EXPECT_EQ(call->state.color, platform::RGB(0, 0, 0));
    EXPECT_EQ(call->state.size, 12);
    EXPECT_EQ(call->state.font, gFont);
  }
  EXPECT_FALSE(g.FindString("2").has_value());

  // The chosen cell is tinted after the grid lines, beneath its value.
  const auto& calls = g.Calls();
  auto indexOf = [&calls](auto pred) {
    return std::find_if(calls.begin(), calls.end(), pred) - calls.begin();
  };
  // (The banner's fills come first, above the grid.)
  const auto fill =
      indexOf([](const DrawCall& c) { return c.op == DrawOp::FillRect && c.y1 >= 100; });
  const auto value =
      indexOf([](const DrawCall& c) { return c.op == DrawOp::String && c.text == "3"; });
  ASSERT_LT(fill, static_cast<std::ptrdiff_t>(calls.size()));
  const DrawCall& tint = calls[static_cast<std::size_t>(fill)];
  EXPECT_EQ(std::vector<Integer>({tint.x1, tint.y1, tint.x2, tint.y2}),
            std::vector<Integer>({140, 100, 30, 15}));
  EXPECT_EQ(tint.state.color, platform::RGB(92, 135, 242));
  EXPECT_EQ(g.CallsOf(DrawOp::FillRect).size(), 3u);
  for (std::size_t i = static_cast<std::size_t>(fill); i < calls.size(); ++i)
    EXPECT_NE(calls[i].op, DrawOp::Line);
  EXPECT_LT(fill, value);

  // Verticals k = 0..4 reach the partial second row; the bottom line ends at its last cell.
  std::vector<std::vector<Integer>> lines;
  for (const DrawCall& line : g.CallsOf(DrawOp::Line)) {
    EXPECT_EQ(line.state.color, platform::RGB(23, 33, 204));
    lines.push_back({line.x1, line.y1, line.x2, line.y2});
  }
  std::vector<std::vector<Integer>> grid;
  for (Integer k = 0; k <= 16; ++k)
    grid.push_back({80 + 30 * k, 100, 80 + 30 * k, k <= 4 ? 130 : 115});
  grid.push_back({80, 100, 560, 100});
  grid.push_back({80, 115, 560, 115});
  grid.push_back({80, 130, 200, 130});
  EXPECT_EQ(lines, grid);
}

}  // namespace
}  // namespace quillomat::testing
