/*
 * Tests the number-to-text functions. Value picks the fewest decimals that show the first
 * significant digit, at least the places asked and at most ten, with commas grouping thousands.
 * formatProb clamps to 0 to 1 and prints values under 1e-10 in scientific form. axisValue prints a
 * fixed count of decimals and returns empty text for 9 or −1. The last test runs them under a
 * decimal-comma locale.
 */
#include "stats/number_text.h"

#include <gtest/gtest.h>

#include "support/comma_locale.h"

namespace quillomat {
namespace {

struct TextCase {
  Double x;
  Integer places;
  const char* expected;
};

TEST(ValueTest, FewestDecimalsThatShowTheFirstSignificantDigit) {
  // 0.0996 with one place needs two decimals to show its 9, then rounds to 0.10; 0.00129 with
  // three places already shows its 1, so it prints 0.001.
  const TextCase cases[] = {
      {0.0, 0, "0.0000000000"},  // zero passes no test
      {0.0, 3, "0.0000000000"},
      {1.0, 0, "1.0"},  // 1 or less always gets a decimal
      {2.4, 0, "2"},
      {1.0, 3, "1.000"},
      {0.05, 1, "0.05"},
      {0.0996, 1, "0.10"},  // two decimals chosen, then rounded
      {-0.004, 2, "-0.004"},
      {1234.5678, 2, "1,234.57"},
      {-2.5, 2, "-2.50"},
      {-1234567.891, 1, "-1,234,567.9"},
      {0.5, 12, "0.5000000000"},  // ten decimals at most
      {3e-12, 2, "0.0000000000"},
      {1e-10, 3, "0.0000000001"},
      {9.5367431640625e-07, 3, "0.0000010"},  // 0.5^20
      {0.8238, 3, "0.824"},
      {2.675, 2, "2.68"},
      {1234.4, 0, "1,234"},
      {55.0, 2, "55.00"},
      {125.0 / 3.0, 2, "41.67"},
      {0.00129, 3, "0.001"},
      {2.5, 2, "2.50"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << " places " << c.places);
    EXPECT_EQ(Value(c.x, c.places), c.expected);
  }
}

TEST(FormatProbTest, ClampedScientificOrValue) {
  // Negatives print as zeros, values above 1 as 1.000, and 0.999998 rounds to 1.000.
  const TextCase cases[] = {
      {0.0, 3, "0.0000000000"},   {-0.2, 3, "0.0000000000"}, {1.0, 3, "1.000"},
      {1.2, 3, "1.000"},          {0.999998, 3, "1.000"},    {4e-11, 3, "4.00e-11"},
      {1e-10, 3, "0.0000000001"}, {0.8238, 3, "0.824"},      {0.04321, 4, "0.0432"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << " places " << c.places);
    EXPECT_EQ(formatProb(c.x, c.places), c.expected);
  }
}

TEST(AxisValueTest, FixedDecimals) {
  // With 0 decimals a 0 is still printed, and ±0.4 round to 0 with no minus sign.
  const TextCase cases[] = {
      {2.5, 1, "2.5"},
      {2.5, 9, ""},
      {2.5, -1, ""},
      {0.12, 2, "0.12"},
      {0.0, 2, "0.00"},
      {1500.0, 0, "1,500"},
      {-1500.0, 0, "-1,500"},
      {1000000.0, 0, "1,000,000"},
      {-0.25, 8, "-0.25000000"},
      {0.0, 0, "0"},  // the picture without a forced digit would leave the tick unlabelled
      {0.4, 0, "0"},
      {-0.4, 0, "0"},
      {3.0, 0, "3"},
      {-3.0, 0, "-3"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << " decimals " << c.places);
    EXPECT_EQ(axisValue(c.x, c.places), c.expected);
  }
}

TEST(NumberTextLocaleTest, StatisticsKeepTheirPointUnderACommaLocale) {
  testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  // LibraryText confirms the standard library now writes 0.75 as 0,75, so the checks below show
  // the functions keep their point and comma grouping regardless.
  ASSERT_EQ(comma.LibraryText(), "0,75") << comma.Name() << " is in force";

  EXPECT_EQ(Value(1234.5678, 2), "1,234.57");
  EXPECT_EQ(Value(0.05, 1), "0.05");
  EXPECT_EQ(formatProb(4e-11, 3), "4.00e-11");
  EXPECT_EQ(formatProb(0.8238, 3), "0.824");
  EXPECT_EQ(axisValue(-0.25, 2), "-0.25");
}

}  // namespace
}  // namespace quillomat
