// The exercise's screen: the grid's lines and the cells' states.
#include <vector>

#include "lessons/describing/mean_median_sd.h"
#include "lessons/describing/mean_median_sd_support.h"
#include "support/program_fixture.h"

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

}  // namespace
}  // namespace quillomat::testing
