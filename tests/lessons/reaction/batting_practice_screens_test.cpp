// The screens of Batting Practice as drawn, and the gallery of every screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "batting_practice_support.h"
#include "lessons/games/recorded_drawing.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::Drew;
using testing::RecordingGraphics;
using testing::TextsAt;

// These are the colours the screen is checked against: text and ball black, plate white, marks and
// zone numbers red, and the field green.
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);
constexpr platform::Color kWhite = platform::RGB(255, 255, 255);
constexpr platform::Color kRed = platform::RGB(237, 23, 31);
constexpr platform::Color kFieldGreen = platform::RGB(48, 145, 36);

class BattingScreens : public testing::BattingTest {
 protected:
  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() {
    return testing::RecordDrawing(paintBaseball);
  }
  static bool HasBall(const RecordingGraphics& g, Integer x, Integer y) {
    // A ball is a 6 by 6 black oval whose corner sits 3 pixels up and left of the ball's centre.
    return Drew(g, DrawOp::FillOval, x - 3, y - 3, 6, 6, kBlack);
  }
};

TEST_F(BattingScreens, TheFieldBeforeTheFirstPitch) {
  // One press moves from the introduction to the field, as the gallery order shows.
  Press();
  const auto g = Paint();
  // The field is a circle of radius 264 centred on (320, 286), its bounding box starting at 320 −
  // 264 and 286 − 264.
  EXPECT_TRUE(Drew(*g, DrawOp::FillOval, 56, 22, 528, 528, kFieldGreen));
  // The plate is a 20-pixel white square centred on x 320 with its top at y 276.
  EXPECT_TRUE(Drew(*g, DrawOp::FillRect, 310, 276, 20, 20, kWhite));
  // When the bat is ready it stands upright, 4 wide and 25 tall, left of the plate.
  EXPECT_TRUE(Drew(*g, DrawOp::FillRect, 301, 276, 4, 25, kBlack)) << "the bat ready";
  // Nothing else is black and round: no ball, no resting places.
  for (const DrawCall& call : g->CallsOf(DrawOp::FillOval))
    EXPECT_NE(call.state.color, kBlack);

  // These are five pairs of red marks, one of each pair on either side of the centre line, moving
  // from the level ends up towards the top.
  const struct {
    Integer x1, y1, x2, y2;
  } marks[] = {{561, 179, 570, 174}, {78, 179, 69, 174}, {530, 126, 538, 120}, {109, 126, 101, 120},
               {486, 81, 492, 73},   {153, 81, 147, 73}, {418, 41, 422, 31},   {221, 41, 217, 31},
               {358, 24, 359, 14},   {281, 24, 280, 14}};
  const std::vector<DrawCall> lines = g->CallsOf(DrawOp::Line);
  // Exactly ten lines means nothing else on this screen is drawn as a line.
  ASSERT_EQ(lines.size(), 10u);
  for (const auto& m : marks)
    EXPECT_TRUE(Drew(*g, DrawOp::Line, m.x1, m.y1, m.x2, m.y2, kRed))
        << m.x1 << "," << m.y1 << " to " << m.x2 << "," << m.y2;
  for (const DrawCall& line : lines) {
    EXPECT_EQ(line.state.penWidth, 2);
    EXPECT_EQ(line.state.penHeight, 2);
  }

  // Zone numbers, 7 pixels wide, centred in their 13-pixel boxes.
  const struct {
    Integer baseline;
    std::vector<Integer> xs;
    std::vector<String> texts;
  } numbers[] = {{149, {559, 73}, {"1", "1"}},
                 {98, {522, 110}, {"2", "2"}},
                 {50, {464, 168}, {"3", "3"}},
                 {20, {395, 237}, {"4", "4"}},
                 {16, {317}, {"5"}}};
  // TextsAt gives the texts on one baseline in drawing order. The inner loop then pins each one to
  // its x and checks its style.
  for (const auto& n : numbers) {
    EXPECT_EQ(TextsAt(*g, n.baseline), n.texts) << "baseline " << n.baseline;
    for (Integer x : n.xs) {
      bool found = false;
      for (const DrawCall& call : g->CallsOf(DrawOp::String))
        if (call.y1 == n.baseline && call.x1 == x) {
          found = true;
          EXPECT_EQ(call.state.color, kRed);
          EXPECT_TRUE(call.state.bold);
          EXPECT_EQ(call.state.size, 14);
        }
      EXPECT_TRUE(found) << "zone number at " << x << ", " << n.baseline;
    }
  }

  // The counters sit at the top left, 20 pixels apart, in plain 12-point black.
  const auto balls = g->FindString("Balls: 0");
  ASSERT_TRUE(balls.has_value());
  EXPECT_EQ(balls->x1, 15);
  EXPECT_EQ(balls->y1, 32);
  EXPECT_EQ(balls->state.color, kBlack);
  EXPECT_EQ(balls->state.size, 12);
  EXPECT_FALSE(balls->state.bold);
  const auto score = g->FindString("Score: 0");
  ASSERT_TRUE(score.has_value());
  EXPECT_EQ(score->x1, 15);
  EXPECT_EQ(score->y1, 52);
  EXPECT_FALSE(score->state.bold);
}

TEST_F(BattingScreens, TheBallShowsFromY4AndTheBatByItsState) {
  Press();
  gXpixel = 320;
  gYpixel = 3;
  // At y 3 the ball is hidden, and from y 4 it is drawn.
  EXPECT_FALSE(HasBall(*Paint(), 320, 3));
  gYpixel = 4;
  EXPECT_TRUE(HasBall(*Paint(), 320, 4));

  // gTop 2 draws the bat swung flat across the plate, and 3 draws it raised above its ready place.
  // Neither draws the ready bat.
  const struct {
    Integer top;
    Integer x, y, w, h;
  } bats[] = {{2, 305, 276, 25, 4}, {3, 301, 251, 4, 25}};
  for (const auto& bat : bats) {
    gTop = bat.top;
    const auto g = Paint();
    EXPECT_TRUE(Drew(*g, DrawOp::FillRect, bat.x, bat.y, bat.w, bat.h, kBlack)) << bat.top;
    EXPECT_FALSE(Drew(*g, DrawOp::FillRect, 301, 276, 4, 25, kBlack)) << bat.top;
  }
}

TEST_F(BattingScreens, AfterTheTwentiethPitchTwentyBallsRestOnTheField) {
  PlayGameWithoutSwinging();
  const auto g = Paint();
  EXPECT_TRUE(g->FindString("Balls: 20").has_value());
  // Missed balls rest in a row at y 303, the k-th at x 350 + 7k. That puts the twentieth at 490,
  // where the last ball stopped.
  for (Integer k = 1; k <= 20; ++k)
    EXPECT_TRUE(HasBall(*g, 320 + 30 + 7 * k, 303)) << "miss " << k;
  // The last ball, still where it came to rest, lies on its own resting place.
  EXPECT_EQ(gXpixel, 490);
  EXPECT_EQ(gYpixel, 303);
}

TEST_F(BattingScreens, TheDistancesStandInTwoRightAlignedColumnsOfTen) {
  // Window 3 lists twenty distances. Each shows as its value over 72: 36 is 0.500, −27 is −0.375
  // and 140 is 1.944.
  gWindow = 3;
  for (Integer k = 1; k <= 20; ++k)
    gPopulation(k) = 36;
  gPopulation(1) = 0;
  gPopulation(2) = -27;
  gPopulation(11) = 70;
  gPopulation(12) = 77;
  gPopulation(20) = 140;
  const auto g = Paint();
  EXPECT_EQ(g->Texts().front().rfind("Here are the vertical distances", 0), 0u);
  // Pitches 1 and 11 share a row, as do 10 and 20; 0 shows as 0.000, not with
  // ten decimals. Every character is 7 pixels wide.
  EXPECT_EQ(TextsAt(*g, 114), (std::vector<String>{"0.000", "0.972"}));
  EXPECT_EQ(TextsAt(*g, 129), (std::vector<String>{"-0.375", "1.069"}));
  EXPECT_EQ(TextsAt(*g, 249), (std::vector<String>{"0.500", "1.944"}));
  const auto first = g->FindString("0.000");
  ASSERT_TRUE(first.has_value());
  // The columns are right-aligned at 270 and 370. "0.000" is 5 × 7 = 35 pixels wide, and "-0.375"
  // is 42.
  EXPECT_EQ(first->x1, 270 - 35);
  const auto second = g->FindString("-0.375");
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->x1, 270 - 42);
  const auto eleventh = g->FindString("0.972");
  ASSERT_TRUE(eleventh.has_value());
  EXPECT_EQ(eleventh->x1, 370 - 35);
}

TEST_F(BattingScreens, TheSignTestParagraphStartsIndentedBelowTheTTest) {
  gWindow = 4;
  gNumPop = 20;
  for (Integer k = 1; k <= 20; ++k)
    gPopulation(k) = k % 3 == 0 ? -12 : 9;
  baseballResults();
  const auto g = Paint();
  const std::vector<DrawCall> lines = g->CallsOf(DrawOp::String);
  ASSERT_GE(lines.size(), 4u);
  // Text lines start at (10, 22) and run 20 pixels apart. Only the sign-test paragraph's opening
  // line starts at 25.
  EXPECT_EQ(lines[0].y1, 22);
  EXPECT_EQ(lines[0].x1, 10);
  std::size_t second = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].text.rfind("We can use the binomial", 0) == 0) second = i;
  ASSERT_GT(second, 0u);
  EXPECT_EQ(lines[second].x1, 25);
  EXPECT_EQ(lines[second].y1, lines[second - 1].y1 + 20);
  ASSERT_GT(lines.size(), second + 1);
  EXPECT_EQ(lines[second + 1].x1, 10);
  EXPECT_EQ(lines[second + 1].y1, lines[second].y1 + 20);
}

TEST_F(BattingScreens, OnlyTheFiveScreensDrawAnything) {
  // Window numbers outside the five screens, here 6 and 0, draw nothing.
  gWindow = 6;
  EXPECT_TRUE(Paint()->Calls().empty());
  gWindow = 0;
  EXPECT_TRUE(Paint()->Calls().empty());
}

// ---- The gallery: every screen of a game ----------------------------------------

TEST_F(BattingScreens, EveryScreenToTheGallery) {
  SaveToGallery("batting_practice_1_intro");
  Press();
  SaveToGallery("batting_practice_2_field");
  // A few pitches, then one in flight.
  PlayPitch(0);
  PlayPitch(-10);
  PlayPitch(14);
  LetPitchGo();
  PlayPitch(0);
  Pitch(52);
  TickAt(pitchTick_ + 15 + 60);
  SaveToGallery("batting_practice_3_pitch");
  // The press swings, and six ticks later the batted ball is still in the air.
  Press();
  TickAt(clock_.Ticks() + 6);
  SaveToGallery("batting_practice_4_batted_ball");
  RunTimer();
  // The remaining pitches up to the twentieth are swung at alternately late and early distances,
  // so the game ends with a spread of results.
  for (Integer k = gMoves; k <= kPitchesPerGame; ++k)
    PlayPitch(k % 2 == 0 ? 6 - k : k - 9);
  SaveToGallery("batting_practice_5_game_over");
  Press();
  SaveToGallery("batting_practice_6_distances");
  Press();
  SaveToGallery("batting_practice_7_tests");
  // The histogram button goes back from the tests to the distances screen.
  Window().HistogramButton().Press();
  SaveToGallery("batting_practice_8_distances_again");

  // Two more games with the record set so that each ends in a prediction page.
  gBaseballGames = 2;
  gBaseballScores(1) = 60;
  gBaseballScores(2) = 62;
  Press();  // "Another"
  PlayGameWithoutSwinging();
  Press();
  Press();
  SaveToGallery("batting_practice_9_tests_more");
  Press();
  SaveToGallery("batting_practice_10_new_prediction");
  PlayAnotherGameToItsPredictionPage();
  SaveToGallery("batting_practice_11_prediction_check");
  // Scrolling to the maximum shows the check page's last entries.
  Window().ResultsScrollBar().SetValue(Window().ResultsScrollBar().Maximum());
  SaveToGallery("batting_practice_12_prediction_check_end");
}

}  // namespace
}  // namespace quillomat
