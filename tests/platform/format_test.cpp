/*
 * Tests the number-to-text routines Format, Str and Val. Format writes a Double through a picture
 * string: # is an optional digit, 0 is a forced digit, commas group thousands, and a backslash
 * makes the next character literal. Str gives plain text for an Integer or a Double, and Val reads
 * the number at the start of a text. Most tests are tables of FormatCase rows run by
 * ExpectFormats. The locale test switches to a decimal-comma locale and checks that every routine
 * still uses a point.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/comma_locale.h"

namespace platform {
namespace {

// One row of a table: the value, the picture it is formatted with, and the exact text expected.
struct FormatCase {
  Double value;
  const char* picture;
  const char* expected;
};

// Runs the half-open range [first, last), as given by std::begin and std::end. SCOPED_TRACE adds
// the value and picture to every failure, so a failing row names itself.
void ExpectFormats(const FormatCase* first, const FormatCase* last) {
  for (const FormatCase* c = first; c != last; ++c) {
    SCOPED_TRACE(::testing::Message() << c->value << " by " << c->picture);
    EXPECT_EQ(Format(c->value, c->picture), c->expected);
  }
}

// Rounding can carry into the integer part: 999.999 at two decimals becomes 1000.00, which gains a
// group separator. A value with more digits than the picture has places still prints every digit.
// When all optional decimals are empty, the point is dropped too.
TEST(FormatTest, DigitsGroupingAndDecimals) {
  const FormatCase cases[] = {
      {1234.5678, "-###,###,###,###,##0.00", "1,234.57"},
      {1234567, "###,###,###,###,##0.00", "1,234,567.00"},
      {999.999, "-###,###,###,###,##0.00", "1,000.00"},  // the carry reaches a new group
      {0.05, "-###,###,###,###,##0.0000000000", "0.0500000000"},
      {1e-10, "-###,###,###,###,##0.0000000000", "0.0000000001"},
      {3e-12, "-###,###,###,###,##0.0000000000", "0.0000000000"},
      {12.5, "-###,###,###,###,###", "13"},
      {1500, "-###,###,###,###,###", "1,500"},
      {1500, "####", "1500"},
      {20, "###", "20"},
      {7, "##0.00", "7.00"},
      {0.25, "0.000", "0.250"},
      {0.5, "#.##", ".5"},
      {2, "#.##", "2"},  // no decimals to show: no point either
      {123456789012.0, "-###,###,###,##0.0", "123,456,789,012.0"},
      {1e15, "-###,###,###,###,##0", "1,000,000,000,000,000"},  // more digits than places
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

// With only # places, zero prints nothing. 0.4 under "###" rounds to 0, so it also gives an empty
// text. A final 0 in the picture forces the digit.
TEST(FormatTest, ZeroWithAndWithoutAForcedDigit) {
  const FormatCase cases[] = {
      {0, "-###,###,###,###,###", ""},
      {0, "-###,###,###,###,##0", "0"},
      {0, "0.00", "0.00"},
      {0.4, "###", ""},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

// Rounding acts on the value as written, not on the binary double just below it. The carry can
// reach the units: 0.0996 at two decimals gives 0.10.
TEST(FormatTest, HalvesRoundAwayFromZeroOnTheDecimalValue) {
  // 2.675 and 1.005 are stored a hair below the half; the text rounds what was written.
  const FormatCase cases[] = {
      {2.675, "##0.00", "2.68"},  {-2.675, "-##0.00", "-2.68"},
      {1.005, "0.00", "1.01"},    {0.125, "0.00", "0.13"},
      {-0.125, "-0.00", "-0.13"}, {2.5, "0", "3"},
      {-2.5, "-0", "-3"},         {0.5, "0", "1"},
      {0.0996, "##0.00", "0.10"}, {-12.345, "-##############0.00", "-12.35"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

// A minus sign is written whether or not the picture starts with "-". The sign is decided after
// rounding, so -0.001 at two decimals prints as 0.00. A literal "$" follows the sign.
TEST(FormatTest, NegativeNumbersKeepTheirSign) {
  const FormatCase cases[] = {
      {-2.5, "-###,###,###,###,##0.00", "-2.50"},
      {-2.5, "###,###,###,###,##0.00", "-2.50"},  // no "-" in the picture
      {-1234.5, "##0.00", "-1234.50"},
      {-20, "###", "-20"},
      {-0.004, "-###,###,###,###,##0.000", "-0.004"},
      {-0.001, "-0.00", "0.00"},  // rounds to zero: no sign
      {-50, "-\\$###0", "-$50"},
      {-500, "-\\$###0", "-$500"},
      {-50, "\\$###0", "-$50"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

// A backslash makes "$", "%", "#" and "s" print as themselves rather than act as picture
// characters. Zero under "-\\$###0" still gives "$0" because of the final forced 0.
TEST(FormatTest, LiteralsAndMoney) {
  const FormatCase cases[] = {
      {50, "-\\$###0", "$50"}, {0, "-\\$###0", "$0"},        {12.5, "##0\\%", "13%"},
      {3, "\\#0", "#3"},       {7.25, "0.00 \\s", "7.25 s"},
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

// "e+" always writes the exponent's sign, while "e-" writes it only when the exponent is negative
// (123 gives 1.23e2). "e+00" pads the exponent to two digits. When rounding makes the mantissa
// 10.00, the mantissa and exponent are renormalised: 9.996e-12 becomes 1.00e-11.
TEST(FormatTest, Exponents) {
  const FormatCase cases[] = {
      {4e-11, "-0.00e+", "4.00e-11"},     {1.2345e-13, "-0.00e+", "1.23e-13"},
      {9.996e-12, "-0.00e+", "1.00e-11"},  // the carry moves the exponent
      {-4e-11, "-0.00e+", "-4.00e-11"},   {123, "0.00e+", "1.23e+2"},
      {123, "0.00e+00", "1.23e+02"},      {0.0123, "0.00e-", "1.23e-2"},
      {123, "0.00e-", "1.23e2"},          {0, "-0.00e+", "0.00e+0"},
      {5e-324, "-0.00e+", "5.00e-324"},  // the shortest decimal of the smallest double
  };
  ExpectFormats(std::begin(cases), std::end(cases));
}

// Values that are not finite ignore the picture and give a word.
TEST(FormatTest, NonFiniteValuesGiveAWord) {
  EXPECT_EQ(Format(std::nan(""), "0.00"), "NaN");
  EXPECT_EQ(Format(HUGE_VAL, "0.00"), "Inf");
  EXPECT_EQ(Format(-HUGE_VAL, "0.00"), "-Inf");
}

// Whole reals print without a point. Other reals keep seven significant digits: 1/3 gives
// 0.3333333, and 1234567.8 rounds to 1234568.
TEST(StrTest, IntegersAndReals) {
  EXPECT_EQ(Str(Integer{0}), "0");
  EXPECT_EQ(Str(Integer{-42}), "-42");
  EXPECT_EQ(Str(Integer{1000}), "1000");
  EXPECT_EQ(Str(25.0), "25");
  EXPECT_EQ(Str(-3.0), "-3");
  EXPECT_EQ(Str(2.5), "2.5");
  EXPECT_EQ(Str(0.1), "0.1");
  EXPECT_EQ(Str(1.0 / 3.0), "0.3333333");
  EXPECT_EQ(Str(1234567.8), "1234568");
}

TEST(NumberTextLocaleTest, ADecimalPointWhateverTheLocale) {
  // Skipped when no comma locale exists. The LibraryText check proves the C library really writes
  // a comma, so the expectations below show that these routines do not depend on the locale.
  quillomat::testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  ASSERT_EQ(comma.LibraryText(), "0,75") << comma.Name() << " is in force";

  EXPECT_EQ(Str(0.75), "0.75");
  EXPECT_EQ(Str(-1234.5), "-1234.5");
  EXPECT_EQ(Str(1.0 / 3.0), "0.3333333");
  EXPECT_EQ(Str(2.5e-8), "2.5e-08");
  EXPECT_EQ(Format(1234.5678, "-###,###,###,###,##0.00"), "1,234.57");
  EXPECT_EQ(Format(4e-11, "-0.00e+"), "4.00e-11");
  EXPECT_EQ(Val("0.75"), 0.75);
  // Val stops at the comma, so it has read only "0".
  EXPECT_EQ(Val("0,75"), 0.0) << "a comma ends the number";
}

// Val skips leading spaces, takes an optional sign, digits, point and exponent, and stops at the
// first other character. Text with no digits, such as "-", "." or "x1", gives 0.
TEST(ValTest, NumberAtTheStartOfTheText) {
  struct Case {
    const char* text;
    Double expected;
  };
  const Case cases[] = {
      {"12", 12},  {"-9", -9}, {"7", 7},  {" 7", 7},     {"5a", 5}, {"3.5", 3.5},
      {".5", 0.5}, {"9.", 9},  {"+4", 4}, {"1e3", 1000}, {"", 0},   {"-", 0},
      {".", 0},    {"ab", 0},  {"x1", 0}, {" ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Val(c.text), c.expected);
  }
}

}  // namespace
}  // namespace platform
