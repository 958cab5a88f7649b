// The swing's scoring and direction, and where batted and missed balls come to
// rest, on the field of the 640 by 306 window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lessons/reaction/batting_practice.h"
#include "state/state.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

// The field as "Play" lays it out in the 640 by 306 window.
void SetField() {
  gN = 320;
  gMax = 276;
  gM = 10;
  gRadius1 = 264;
  gK = 52;
}

std::string DistanceName(Integer d) {
  return d < 0 ? "Early" + std::to_string(-d) : "Late" + std::to_string(d);
}

// ---- Points and exit speed by timing distance ----------------------------------

struct ScoreCase {
  Integer d;
  Integer points;
  Double exitSpeed;  // 0: a miss keeps the pitch's speed
};

class ScoreSwing : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreSwing, PointsAndExitSpeedByDistance) {
  const ScoreCase c = GetParam();
  const Double pitchSpeed = 4.75;
  const SwingScore score = scoreSwing(c.d, pitchSpeed);
  EXPECT_EQ(score.points, c.points);
  EXPECT_EQ(score.exitSpeed, c.exitSpeed == 0.0 ? pitchSpeed : c.exitSpeed);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ScoreSwing,
    ::testing::Values(ScoreCase{0, 5, 15}, ScoreCase{3, 5, 15}, ScoreCase{-3, 5, 15},
                      ScoreCase{4, 4, 13}, ScoreCase{-7, 4, 13}, ScoreCase{8, 3, 11},
                      ScoreCase{-11, 3, 11}, ScoreCase{12, 2, 9}, ScoreCase{-14, 2, 9},
                      ScoreCase{15, 1, 7}, ScoreCase{-17, 1, 7}, ScoreCase{18, 0, 7},
                      ScoreCase{-25, 0, 7}, ScoreCase{25, 0, 7}, ScoreCase{26, 0, 0},
                      ScoreCase{-26, 0, 0}, ScoreCase{27, 0, 0}, ScoreCase{-224, 0, 0}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return DistanceName(info.param.d); });

// ---- Direction and the credited distance ---------------------------------------

class SwingDirection : public testing::LessonStateTest {
 protected:
  // The direction of a swing at d, and the distance it is credited with.
  static std::pair<Double, Integer> Swing(Integer d) {
    const Double t = swingDirection(d);
    return {t, d};
  }
};

TEST_F(SwingDirection, MissesKeepTheirDistance) {
  EXPECT_EQ(Swing(-26), std::make_pair(-26.0, Integer{-26}));
  EXPECT_EQ(Swing(-224), std::make_pair(-26.0, Integer{-224}));
  EXPECT_EQ(Swing(26), std::make_pair(26.0, Integer{26}));
  EXPECT_EQ(Swing(27), std::make_pair(26.0, Integer{27}));
}

TEST_F(SwingDirection, PerfectHitsFanOutRightThenLeftAndTheEighthGoesUpTheMiddle) {
  const Double fan[] = {0.0, 0.2, -0.2, 0.4, -0.4, 0.6, -0.6, 0.0, 0.0};
  for (Integer c = 0; c < 9; ++c) {
    gSelected(100) = c;
    EXPECT_EQ(Swing(0), std::make_pair(fan[c], Integer{0})) << c << " earlier perfect hits";
  }
}

TEST_F(SwingDirection, HitsAtOneDistanceShiftAQuarterTowardTheMiddle) {
  for (Integer c = 0; c < 4; ++c) {
    gSelected(100 - 9) = c;
    gSelected(100 + 25) = c;
    EXPECT_EQ(Swing(-9), std::make_pair(-9.0 + 0.25 * static_cast<Double>(c), Integer{-9}));
    EXPECT_EQ(Swing(25), std::make_pair(25.0 - 0.25 * static_cast<Double>(c), Integer{25}));
  }
}

TEST_F(SwingDirection, AFullDistanceCreditsTheNextOneTowardZero) {
  // Four hits at 4 already: the fifth is credited to 3, beside the one there.
  gSelected(104) = 4;
  gSelected(103) = 1;
  EXPECT_EQ(Swing(4), std::make_pair(2.75, Integer{3}));
  // Early hits move up past full columns, through 0 and beyond it.
  gSelected(100 - 2) = 4;
  gSelected(100 - 1) = 4;
  gSelected(100) = 2;
  EXPECT_EQ(Swing(-2), std::make_pair(0.5, Integer{0})) << "the early rule, not the perfect fan";
  gSelected(100) = 5;
  gSelected(101) = 4;
  gSelected(102) = 1;
  EXPECT_EQ(Swing(-2), std::make_pair(2.25, Integer{2}));
  // A late hit ending at 0 takes the late rule.
  gSelected(100) = 2;
  gSelected(101) = 4;
  EXPECT_EQ(Swing(1), std::make_pair(-0.5, Integer{0}));
}

// ---- Where balls come to rest --------------------------------------------------

struct RestCase {
  const char* name;
  Double t;
  Integer x, y;
};

class FenceRest : public testing::LessonStateTest,
                  public ::testing::WithParamInterface<RestCase> {};

TEST_P(FenceRest, HitsRestJustBeyondTheFenceOnTheirLine) {
  const RestCase c = GetParam();
  SetField();
  gTarget1 = c.t;
  gDXD = c.t / 25.0;
  gDYD = std::abs(c.t) / 25.0 - 1.0;
  EXPECT_EQ(fenceRestingPlace(), (BallPlace{c.x, c.y}));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, FenceRest,
    ::testing::Values(RestCase{"StraightUp", 0.0, 320, 19}, RestCase{"Right02", 0.2, 322, 19},
                      RestCase{"Left02", -0.2, 317, 19}, RestCase{"Right04", 0.4, 324, 19},
                      RestCase{"Left04", -0.4, 315, 19}, RestCase{"Right06", 0.6, 326, 19},
                      RestCase{"Left06", -0.6, 313, 19}, RestCase{"Right45", 12.5, 508, 97},
                      RestCase{"Left45", -12.5, 131, 97}, RestCase{"LevelRight", 25.0, 587, 286},
                      RestCase{"LevelLeft", -25.0, 53, 286}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillomat
