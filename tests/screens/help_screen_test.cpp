#include <gtest/gtest.h>

#include "support/program_fixture.h"

namespace quillomat {
namespace {

class HelpScreenTest : public testing::ProgramTest {};

// The text's rows of ink: the first row of dark pixels lies just above the
// first baseline.
int FirstInkRow(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return y;
  return -1;
}

TEST_F(HelpScreenTest, DrawsTheTextOfTheScreenLeft) {
  Start();
  SkipSplash();
  gResult = kDescribingScreen;
  gType = 1;  // Mean: two fragments, first baseline 133
  ASSERT_TRUE(Choose("HelpwithWindow"));
  const QImage image = testing::RenderScreen();
  const int top = FirstInkRow(image);
  EXPECT_GT(top, 133 - 14);
  EXPECT_LT(top, 133);
  SaveToGallery("help_mean");
}

TEST_F(HelpScreenTest, StateWithoutTextDrawsNothing) {
  Start();
  SkipSplash();
  gResult = kNoScreen;
  ASSERT_TRUE(Choose("HelpwithWindow"));
  EXPECT_EQ(FirstInkRow(testing::RenderScreen()), -1);
  Window().PlayButton().Press();
  EXPECT_EQ(gResult, kNoScreen);
}

TEST_F(HelpScreenTest, LongestTextToGallery) {
  Start();
  SkipSplash();
  gResult = kCorrelationScreen;
  ASSERT_TRUE(Choose("HelpwithWindow"));
  SaveToGallery("help_correlation");
  Window().PlayButton().Press();
  gResult = kBattingScreen;
  gWindow = 2;
  gMoves = 3;
  gNumPop = 20;
  ASSERT_TRUE(Choose("HelpwithWindow"));
  SaveToGallery("help_batting_field");
}

}  // namespace
}  // namespace quillomat
