// The price charts of Technical Analysis: the five built-in examples, checked
// against the patterns they must show, and the random histories of the rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "lessons/technical/technical_analysis.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

using Days = std::set<Integer>;

// ---- The built-in examples ---------------------------------------------------

// Days 1 to 100 of one series.
using Series = std::vector<Integer>;

// Copies the kTradingDays raw entries into a vector, so that day d sits at index d - 1; LowsOf and
// ClosesOf below do the same for their arrays.
Series HighsOf(const PriceHistory& p) {
  return Series(p.high, p.high + kTradingDays);
}
Series LowsOf(const PriceHistory& p) {
  return Series(p.low, p.low + kTradingDays);
}
Series ClosesOf(const PriceHistory& p) {
  return Series(p.close, p.close + kTradingDays);
}

// The days (1-based) on which a series takes the value.
Days DaysOf(const Series& s, Integer value) {
  Days days;
  // Walks days 1 to kTradingDays and returns 1-based days. A value that never occurs gives an
  // empty set.
  for (Integer d = 1; d <= kTradingDays; ++d)
    if (s[d - 1] == value) days.insert(d);
  return days;
}

// The days whose value is the highest (or lowest) of the thirteen days centred
// on them, fewer at the ends; ties count.
Days Turns(const Series& s, bool peaks) {
  Days days;
  for (Integer d = 1; d <= kTradingDays; ++d) {
    // The window covers indices d - 7 to d + 5, that is days d - 6 to d + 6, clipped at both ends.
    // For d = 3 it spans days 1 to 9; for d = 100 it spans days 94 to 100, seven days.
    const auto first = s.begin() + std::max<Integer>(0, d - 7);
    const auto last = s.begin() + std::min<Integer>(kTradingDays, d + 6);
    const Integer extreme = peaks ? *std::max_element(first, last) : *std::min_element(first, last);
    // Every day that equals the window's extreme is kept, so a flat top or bottom gives several
    // days, such as {93, 94, 97}.
    if (s[d - 1] == extreme) days.insert(d);
  }
  return days;
}

// The high, low and close that a gap day must have, checked beside the set of gap days.
struct GapDay {
  Integer day, high, low, close;
};

// What the lesson's table of examples says about each.
struct ExampleCase {
  const char* name;
  // The index passed to ExampleChart, from 0 for RisingChannel to 4 for Resistance.
  Integer example;
  Integer firstClose;
  Integer lowestClose;
  // Each Days field is compared as a whole set, so an extra day with the extreme value fails as
  // surely as a missing one.
  Days lowestCloseDays;
  Integer highestClose;
  Days highestCloseDays;
  Integer lowestLow;
  Days lowestLowDays;
  Integer highestHigh;
  Days highestHighDays;
  std::vector<GapDay> gapDays;
};

// The entries follow ExampleChart's order of indices, and their names become the test-name
// suffixes.
const ExampleCase kExamples[] = {
    {"RisingChannel",
     0,
     4400,
     4300,
     {10},
     5000,
     {100},
     4250,
     {9},
     5000,
     {82, 100},
     {{60, 4775, 4650, 4775},
      {62, 4725, 4650, 4700},
      {66, 4850, 4700, 4700},
      {82, 5000, 4950, 4975},
      {83, 4950, 4875, 4875}}},
    {"Bull", 1, 4200, 4150, {22, 25}, 5125, {94, 96}, 4100, {23}, 5150, {93, 94, 97}, {}},
    {"Bear",
     2,
     5550,
     4900,
     {98},
     5975,
     {19, 20},
     4900,
     {97, 98, 99},
     6000,
     {19, 20, 23, 26},
     {{51, 5750, 5650, 5650}}},
    {"Support",
     3,
     5100,
     5000,
     {4, 11, 17, 33, 100},
     5325,
     {40, 53},
     4950,
     {100},
     5375,
     {48},
     {{91, 5075, 5025, 5075}}},
    {"Resistance",
     4,
     4675,
     4625,
     {74},
     5000,
     {65, 100},
     4575,
     {75},
     5000,
     {31, 32, 33, 59, 60, 65, 66, 81, 83, 100},
     {{39, 4775, 4750, 4750}, {41, 4775, 4725, 4775}, {76, 4775, 4700, 4750}}},
};

class ExampleChartTest : public ::testing::TestWithParam<ExampleCase> {
 protected:
  // Calls ExampleChart again on each use and keeps no copy of its own.
  const PriceHistory& Chart() const { return ExampleChart(GetParam().example); }
};

TEST_P(ExampleChartTest, ExtremesAndGapDaysAreTheTablesOnes) {
  const ExampleCase& c = GetParam();
  const Series highs = HighsOf(Chart()), lows = LowsOf(Chart()), closes = ClosesOf(Chart());
  EXPECT_EQ(closes[0], c.firstClose);
  // Every example ends at 5000 cents, which is 50 dollars. The load test relies on this when it
  // expects point 100 of slot 1 to be 50.0.
  EXPECT_EQ(closes[99], 5000);
  EXPECT_EQ(*std::min_element(closes.begin(), closes.end()), c.lowestClose);
  EXPECT_EQ(DaysOf(closes, c.lowestClose), c.lowestCloseDays);
  EXPECT_EQ(*std::max_element(closes.begin(), closes.end()), c.highestClose);
  EXPECT_EQ(DaysOf(closes, c.highestClose), c.highestCloseDays);
  EXPECT_EQ(*std::min_element(lows.begin(), lows.end()), c.lowestLow);
  EXPECT_EQ(DaysOf(lows, c.lowestLow), c.lowestLowDays);
  EXPECT_EQ(*std::max_element(highs.begin(), highs.end()), c.highestHigh);
  EXPECT_EQ(DaysOf(highs, c.highestHigh), c.highestHighDays);

  // A gap day's range misses the previous close; no other day's does.
  Days gaps;
  // Starts at day 2, because day 1 has no previous close. A day counts as a gap when the previous
  // close lies below its low or above its high.
  for (Integer d = 2; d <= kTradingDays; ++d)
    if (closes[d - 2] < lows[d - 1] || closes[d - 2] > highs[d - 1]) gaps.insert(d);
  Days expectedGaps;
  for (const GapDay& gap : c.gapDays) {
    expectedGaps.insert(gap.day);
    EXPECT_EQ(highs[gap.day - 1], gap.high) << "day " << gap.day;
    EXPECT_EQ(lows[gap.day - 1], gap.low) << "day " << gap.day;
    EXPECT_EQ(closes[gap.day - 1], gap.close) << "day " << gap.day;
  }
  // Set equality catches both an unlisted gap and a listed day that is no gap.
  EXPECT_EQ(gaps, expectedGaps);
}

TEST_P(ExampleChartTest, EveryDayIsAPlausibleTradingDay) {
  const bool resistance = GetParam().example == 4;
  Integer commonRanges = 0, closedAtHigh = 0, closedAtLow = 0;
  for (Integer d = 1; d <= kTradingDays; ++d) {
    SCOPED_TRACE(::testing::Message() << "day " << d);
    const Integer high = Chart().high[d - 1], low = Chart().low[d - 1],
                  close = Chart().close[d - 1];
    for (Integer price : {high, low, close}) {
      // Every price is a whole number of quarter dollars between 41 and 60 dollars.
      EXPECT_EQ(price % 25, 0);
      EXPECT_GE(price, 4100);
      EXPECT_LE(price, 6000);
    }
    EXPECT_LE(low, close);
    EXPECT_LE(close, high);
    const Integer range = high - low;
    EXPECT_GE(range, 25);
    // Day 63 of Resistance, 200 cents, is the widest of all the examples.
    EXPECT_LE(range, resistance && d == 63 ? 200 : 175);
    // Adds one for each day whose range is 50, 75 or 100 cents; 78 to 85 of the 100 days must be
    // such.
    commonRanges += range == 50 || range == 75 || range == 100;
    closedAtHigh += close == high;
    closedAtLow += close == low;
  }
  EXPECT_GE(commonRanges, 78);
  EXPECT_LE(commonRanges, 85);
  EXPECT_GE(closedAtHigh, 27);
  EXPECT_LE(closedAtHigh, 30);
  EXPECT_GE(closedAtLow, 20);
  EXPECT_LE(closedAtLow, 31);
  if (resistance) {
    EXPECT_EQ(Chart().high[62], 4950);
    EXPECT_EQ(Chart().low[62], 4750);
    EXPECT_EQ(Chart().close[62], 4775);
  }
}

// The generator returns each case's name field, so each name must be a valid test-name identifier.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleChartTest, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<ExampleCase>& info) {
                           return std::string(info.param.name);
                         });

// Peaks of the highs and valleys of the lows, with their values; each list is
// every turn of the chart.
struct Turn {
  Integer value;
  Days days;
};

// Each listed day must carry its turn's value, and the union of all listed days must equal exactly
// what Turns finds, so an unlisted turn fails.
void ExpectTurns(const Series& s, bool peaks, const std::vector<Turn>& turns) {
  Days expected;
  for (const Turn& turn : turns) {
    expected.insert(turn.days.begin(), turn.days.end());
    for (Integer d : turn.days)
      EXPECT_EQ(s[d - 1], turn.value) << "day " << d;
  }
  EXPECT_EQ(Turns(s, peaks), expected) << (peaks ? "peaks" : "valleys");
}

TEST(ExampleCharts, BullPeaksAndValleysRiseOneAfterAnother) {
  const PriceHistory& bull = ExampleChart(1);
  ExpectTurns(HighsOf(bull), true,
              {{4500, {11}}, {4625, {43}}, {4925, {65, 66}}, {4975, {75}}, {5150, {93, 94, 97}}});
  ExpectTurns(LowsOf(bull), false,
              {{4150, {5}}, {4100, {23}}, {4275, {47, 48}}, {4550, {83}}, {4975, {99}}});
  Days above;
  for (Integer d = 1; d <= kTradingDays; ++d)
    if (bull.close[d - 1] > 5000) above.insert(d);
  // Day 98 is absent, and day 100 closes at exactly 5000, which is not above it.
  EXPECT_EQ(above, (Days{92, 93, 94, 95, 96, 97, 99}));
}

TEST(ExampleCharts, BearPeaksAndValleysFallFromTheTop) {
  const PriceHistory& bear = ExampleChart(2);
  ExpectTurns(HighsOf(bear), true,
              {{6000, {19, 20, 23, 26}},
               {5875, {40, 41}},
               {5825, {48, 50}},
               {5450, {75, 76}},
               {5375, {87, 88}}});
  ExpectTurns(LowsOf(bear), false,
              {{5500, {6}},
               {5700, {15, 16}},
               {5650, {37}},
               {5200, {69}},
               {5050, {83}},
               {4900, {97, 98, 99}}});
  Days below;
  for (Integer d = 1; d <= kTradingDays; ++d)
    if (bear.close[d - 1] < 5000) below.insert(d);
  // Only late days close below 50 dollars, with days 94 and 95 back at 5000 or higher.
  EXPECT_EQ(below, (Days{93, 96, 97, 98, 99}));
}

TEST(ExampleCharts, RisingChannelKeepsBetweenTwoParallelLines) {
  // The lower line through the lows of days 9 (4250) and 90 (4775); the upper
  // one through the high of day 17 (4600). Compared in 81sts of a cent, exactly.
  const PriceHistory& channel = ExampleChart(0);
  // The lower line rises (4775 - 4250) / (90 - 9) = 525 / 81 cents a day. Scaling everything by 81
  // keeps the arithmetic in integers. At d = 90 it gives 81 * 4250 + 525 * 81 = 81 * 4775.
  auto lower81 = [](Integer d) { return 81 * 4250 + 525 * (d - 9); };
  // It has the same slope as the lower line and passes through day 17's high, so the two lines are
  // parallel.
  auto upper81 = [](Integer d) { return 81 * 4600 + 525 * (d - 17); };
  EXPECT_EQ(channel.low[8], 4250);
  EXPECT_EQ(channel.low[89], 4775);
  EXPECT_EQ(channel.high[16], 4600);
  for (Integer d = 1; d <= kTradingDays; ++d) {
    const Integer low81 = 81 * channel.low[d - 1], high81 = 81 * channel.high[d - 1];
    // The lows touch the lower line only on days 9 and 90, and the highs touch the upper line only
    // on day 17. Every other day lies strictly between the lines.
    if (d == 9 || d == 90)
      EXPECT_EQ(low81, lower81(d));
    else
      EXPECT_GT(low81, lower81(d)) << "day " << d << " touches or crosses the lower line";
    if (d == 17)
      EXPECT_EQ(high81, upper81(d));
    else
      EXPECT_LT(high81, upper81(d)) << "day " << d << " touches or crosses the upper line";
  }
  // The first ten closes stay within 43 to 44.50 dollars, and the last ten within 48.50 to 50
  // dollars.
  for (Integer d = 1; d <= 10; ++d) {
    EXPECT_GE(channel.close[d - 1], 4300);
    EXPECT_LE(channel.close[d - 1], 4450);
  }
  for (Integer d = 91; d <= kTradingDays; ++d) {
    EXPECT_GE(channel.close[d - 1], 4850);
    EXPECT_LE(channel.close[d - 1], 5000);
  }
}

TEST(ExampleCharts, SupportHoldsAt50DollarsAndResistanceStopsThere) {
  const PriceHistory& support = ExampleChart(3);
  const Series supportLows = LowsOf(support);
  EXPECT_EQ(DaysOf(supportLows, 5000), (Days{4, 5, 17, 33, 34, 61, 62}));
  Days pierced;
  for (Integer d = 1; d <= kTradingDays; ++d)
    if (supportLows[d - 1] < 5000) pierced.insert(d);
  // Day 100 is the only pierced day whose low is not 4975; the table gives its low as 4950, the
  // lowest of the chart.
  EXPECT_EQ(pierced, (Days{11, 12, 18, 63, 99, 100}));
  EXPECT_EQ(DaysOf(supportLows, 4975), (Days{11, 12, 18, 63, 99}));

  const PriceHistory& resistance = ExampleChart(4);
  const Series resistanceCloses = ClosesOf(resistance);
  EXPECT_EQ(DaysOf(resistanceCloses, 5000), (Days{65, 100}));
}

// ---- Loading an example into chart 1 ---------------------------------------------

class TechnicalButtonTest : public testing::LessonStateTest {
 protected:
  // Marks every price entry and the points of every slot.
  static void FillWithMarks() {
    // Entry i holds 7 + i, and every point of slot s holds -1 - s. Any value left unchanged can
    // then be traced to this marking.
    for (Integer i = 0; i <= 1000; ++i)
      gPopulation(i) = 7 + i;
    for (Integer slot = 0; slot <= 3; ++slot)
      for (Integer i = 0; i <= 1000; ++i)
        gXToGraph(i, slot) = gYToGraph(i, slot) = -1.0 - static_cast<Double>(slot);
  }
};

// The layout is highs at entries 1 to 100, lows at 101 to 200 and closes at 201 to 300. Slot 1
// receives x = d and y = close / 100. Entry 0, entries 301 to 1000, and slots 0, 2 and 3 must keep
// their marks.
TEST_F(TechnicalButtonTest, LoadsTheExampleIntoChartOneOnly) {
  for (Integer example = 0; example < kExampleCount; ++example) {
    SCOPED_TRACE(::testing::Message() << "example " << example);
    // Re-marks before each example, so values left by the previous example cannot pass for correct
    // ones.
    FillWithMarks();
    gType = example;
    technicalButton();
    const PriceHistory& chart = ExampleChart(example);
    for (Integer d = 1; d <= kTradingDays; ++d) {
      EXPECT_EQ(gPopulation(d), chart.high[d - 1]);
      EXPECT_EQ(gPopulation(100 + d), chart.low[d - 1]);
      EXPECT_EQ(gPopulation(200 + d), chart.close[d - 1]);
      EXPECT_EQ(gXToGraph(d, 1), static_cast<Double>(d));
      EXPECT_DOUBLE_EQ(100.0 * gYToGraph(d, 1), static_cast<Double>(gPopulation(200 + d)));
    }
    EXPECT_EQ(gYToGraph(100, 1), 50.0);
    EXPECT_EQ(gPopulation(0), 7);
    for (Integer i = 301; i <= 1000; ++i)
      ASSERT_EQ(gPopulation(i), 7 + i) << "entry " << i;
    for (Integer slot : {0, 2, 3})
      EXPECT_EQ(gYToGraph(50, slot), -1.0 - static_cast<Double>(slot));
  }
}

TEST_F(TechnicalButtonTest, AnUnknownExampleOnlyRefreshesThePointsFromThePrices) {
  // -1 and 5 lie on either side of the indices used by kExamples.
  for (Integer unknown : {-1, 5}) {
    FillWithMarks();
    gType = unknown;
    technicalButton();
    for (Integer i = 0; i <= 1000; ++i)
      ASSERT_EQ(gPopulation(i), 7 + i) << "gType " << unknown << ", entry " << i;
    // The prices keep their marks, so day d's close is the mark 207 + d. Day 1, for example, gives
    // entry 201 = 208 and y = 2.08.
    for (Integer d = 1; d <= kTradingDays; ++d)
      EXPECT_DOUBLE_EQ(gYToGraph(d, 1), static_cast<Double>(207 + d) / 100.0);
  }
}

// ---- Random price histories ---------------------------------------------------------

// Hands out the draws of another source and remembers them.
class RecordedDraws : public platform::RandomSource {
 public:
  // Passes on each draw of a SeededRandom with the given seed and records it. Forget clears the
  // record, so that Draws holds one techData call's draws only.
  explicit RecordedDraws(std::uint64_t seed) : source_(seed) {}
  Double Next() override {
    draws_.push_back(source_.Next());
    return draws_.back();
  }
  const std::vector<Double>& Draws() const { return draws_; }
  void Forget() { draws_.clear(); }

 private:
  platform::SeededRandom source_;
  std::vector<Double> draws_;
};

class TechDataTest : public testing::LessonStateTest {
 protected:
  struct Day {
    Integer high, low, close;
  };
  // Chart c takes entries 300(c - 1) + 1 to 300c. Chart 2 day 1, for example, reads entries 301,
  // 401 and 501.
  static Day DayOf(Integer chart, Integer d) {
    const Integer base = 300 * (chart - 1);
    return {gPopulation(base + d), gPopulation(base + 100 + d), gPopulation(base + 200 + d)};
  }
};

TEST_F(TechDataTest, EveryHistoryClosesAt50AndKeepsToTheChart) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    RecordedDraws draws(seed);
    platform::SetRandomSource(&draws);
    for (Integer chart = 1; chart <= 2; ++chart) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << ", chart " << chart);
      draws.Forget();
      techData(chart);
      // Rejected attempts come before the accepted one, so the last 1000 draws belong to the
      // accepted attempt.
      ASSERT_EQ(draws.Draws().size() % 1000, 0u) << "an attempt draws 1000 times";

      // The accepted attempt's last unshifted close, from its 1000 draws.
      Integer lastClose = 5000;
      for (auto it = draws.Draws().end() - 1000; it != draws.Draws().end(); ++it) {
        // The draw maps to k = 1 + floor(3 * draw): below 1/3 gives 1 (up 25), below 2/3 gives 2
        // (down 25), and otherwise 3 (unchanged).
        const Integer k = static_cast<Integer>(1 + 3 * *it);
        lastClose += k == 1 ? 25 : k == 2 ? -25 : 0;
      }
      // The history is shifted by 5000 - lastClose so that day 100 closes at 5000. Day 1 therefore
      // opens at 5000 plus that shift. For example, lastClose 5300 gives an open of 4700.
      Integer open = 5000 - (lastClose - 5000);

      // Entry 300 * chart is base + 200 + 100, which is day 100's close.
      EXPECT_EQ(gPopulation(300 * chart), 5000);
      EXPECT_EQ(gYToGraph(100, chart), 50.0);
      for (Integer d = 1; d <= kTradingDays; ++d) {
        const Day day = DayOf(chart, d);
        EXPECT_EQ(day.high % 25, 0);
        EXPECT_EQ(day.low % 25, 0);
        EXPECT_EQ(day.close % 25, 0);
        EXPECT_LE(day.high, 6000);
        EXPECT_GE(day.low, 4000);
        EXPECT_LE(day.low, day.close);
        EXPECT_LE(day.close, day.high);
        // Each day's range must contain its opening price, which is the previous day's close.
        EXPECT_LE(day.low, open) << "day " << d << " opens below its low";
        EXPECT_LE(open, day.high) << "day " << d << " opens above its high";
        EXPECT_LE(day.high - day.low, 250);
        EXPECT_EQ(gXToGraph(d, chart), static_cast<Double>(d));
        EXPECT_DOUBLE_EQ(100.0 * gYToGraph(d, chart), static_cast<Double>(day.close));
        open = day.close;
      }
      // Stops at the first failing chart, so that 200 seeds do not repeat the same failure.
      if (HasFailure()) return;
    }
  }
}

TEST_F(TechDataTest, EachChartWritesOnlyItsOwnBlockAndSlot) {
  platform::SeededRandom draws(3);
  platform::SetRandomSource(&draws);
  // Entry i starts at -i, so entry 0 and entries 601 to 1000 can be checked as never written.
  for (Integer i = 0; i <= 1000; ++i)
    gPopulation(i) = -i;
  techData(1);
  std::vector<Integer> chartOne;
  for (Integer i = 1; i <= 300; ++i)
    chartOne.push_back(gPopulation(i));
  std::vector<Double> slotOne;
  for (Integer d = 0; d <= 1000; ++d)
    slotOne.push_back(gYToGraph(d, 1));

  techData(2);
  for (Integer i = 1; i <= 300; ++i)
    ASSERT_EQ(gPopulation(i), chartOne[i - 1]) << "chart 2 changed entry " << i;
  for (Integer d = 0; d <= 1000; ++d)
    ASSERT_EQ(gYToGraph(d, 1), slotOne[d]) << "chart 2 changed point " << d << " of slot 1";
  EXPECT_EQ(gPopulation(0), 0);
  for (Integer i = 601; i <= 1000; ++i)
    ASSERT_EQ(gPopulation(i), -i);

  std::vector<Integer> chartTwo;
  for (Integer i = 301; i <= 600; ++i)
    chartTwo.push_back(gPopulation(i));
  techData(1);
  for (Integer i = 301; i <= 600; ++i)
    ASSERT_EQ(gPopulation(i), chartTwo[i - 301]) << "chart 1 changed entry " << i;
  EXPECT_EQ(gYToGraph(101, 2), slotOne[101]) << "points past day 100 stay as they were";
}

// A scripted attempt: `first` moves of one kind, then `second` moves of
// another, then unchanged to the end; a second attempt, if one is made, stays
// at 50 dollars throughout.
constexpr Double kUp = 0.0;    // k = 1
// Together with kUp = 0.0, these draws give k = 1 + floor(3 * draw) of 1, 2 and 3: 0.5 gives 1 + 1
// = 2, and 0.9 gives 1 + 2 = 3.
constexpr Double kDown = 0.5;  // k = 2
constexpr Double kStay = 0.9;  // k = 3
// Always returns 2000 draws, enough for two attempts of 1000; first + second must not exceed 2000.
// The TheWholeHistory test takes ten draws as one day.
std::vector<Double> Walk(int first, Double firstMove, int second, Double secondMove) {
  std::vector<Double> draws;
  draws.insert(draws.end(), first, firstMove);
  draws.insert(draws.end(), second, secondMove);
  draws.insert(draws.end(), 2000 - first - second, kStay);
  return draws;
}

struct BoundCase {
  const char* name;
  int first;
  Double firstMove;
  int second;
  Double secondMove;
  std::size_t draws;  // 1000 when the first attempt is accepted
  Integer highestHigh, lowestLow;
};

class TechDataBounds : public TechDataTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(TechDataBounds, ABoundItselfIsAcceptedAndAnythingPastItDrawnAgain) {
  const BoundCase c = GetParam();
  platform::ScriptedRandom draws(Walk(c.first, c.firstMove, c.second, c.secondMove));
  platform::SetRandomSource(&draws);
  techData(1);
  // Counts the draws that techData took from the script.
  EXPECT_EQ(draws.Used(), c.draws);
  Integer highest = 0, lowest = 1000000;
  for (Integer d = 1; d <= kTradingDays; ++d) {
    highest = std::max(highest, DayOf(1, d).high);
    lowest = std::min(lowest, DayOf(1, d).low);
  }
  EXPECT_EQ(highest, c.highestHigh);
  EXPECT_EQ(lowest, c.lowestLow);
}

// Forty ups reach 5000 + 40 * 25 = 6000, and forty downs return to 5000, so no shift applies and
// the high of 6000 is accepted. Forty-one ups reach 6025, so that attempt is redrawn from the next
// 1000 draws. Those draws are all kStay, because 82 < 1000.
INSTANTIATE_TEST_SUITE_P(
    Walks, TechDataBounds,
    ::testing::Values(BoundCase{"UpTo6000", 40, kUp, 40, kDown, 1000, 6000, 5000},
                      // Rejected; the second attempt is flat at 50 dollars.
                      BoundCase{"UpTo6025", 41, kUp, 41, kDown, 2000, 5000, 5000},
                      BoundCase{"DownTo4000", 40, kDown, 40, kUp, 1000, 5000, 4000},
                      BoundCase{"DownTo3975", 41, kDown, 41, kUp, 2000, 5000, 5000}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

TEST_F(TechDataTest, TheWholeHistoryMovesSoThatDay100ClosesAt50) {
  // Up 250 cents on each of days 1 and 2, then unchanged: every price moves
  // down by 500, so day 1 opens at 45 dollars.
  platform::ScriptedRandom draws(Walk(20, kUp, 0, kUp));
  platform::SetRandomSource(&draws);
  techData(2);
  // Day 1 climbs from 5000 to 5250 and day 2 from 5250 to 5500, so the final 5500 is shifted by
  // -500. Day 1 then spans 4500 to 4750, and day 2 spans 4750 to 5000.
  const Day first = DayOf(2, 1), second = DayOf(2, 2), last = DayOf(2, 100);
  EXPECT_EQ(first.high, 4750);
  EXPECT_EQ(first.low, 4500);
  EXPECT_EQ(first.close, 4750);
  EXPECT_EQ(second.low, 4750);
  EXPECT_EQ(second.high, 5000);
  EXPECT_EQ(last.high, 5000);
  EXPECT_EQ(last.low, 5000);
  EXPECT_EQ(last.close, 5000);
  // Day 1's close of 4750 cents is plotted as 47.5 dollars.
  EXPECT_EQ(gYToGraph(1, 2), 47.5);
}

}  // namespace
}  // namespace quillomat
