#include "platform/format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

namespace {

// A non-negative decimal number: value = 0.digits × 10^point, so `point` is the
// count of digits before the decimal point (negative or beyond the digits for
// small or large values). No digits means zero.
struct Decimal {
  String digits;
  int point = 0;

  bool IsZero() const { return digits.find_first_not_of('0') == String::npos; }

  // Digit `index` counted from the first digit; places before or after the digits read '0'.
  char DigitAt(int index) const {
    if (index < 0 || index >= static_cast<int>(digits.size())) return '0';
    return digits[static_cast<std::size_t>(index)];
  }
};

// The shortest decimal that reads back as |value|: the number as the user sees it.
Decimal ToDecimal(Double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific);
  String text(buffer, result.ptr);
  std::size_t e = text.find('e');
  Decimal decimal;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') decimal.digits += text[i];
  }
  decimal.point = std::stoi(text.substr(e + 1)) + 1;
  if (decimal.IsZero()) decimal = Decimal{};
  return decimal;
}

// Rounds to `decimals` places after the point, halves away from zero.
void RoundTo(Decimal& decimal, int decimals) {
  int keep = decimal.point + decimals;
  if (keep >= static_cast<int>(decimal.digits.size())) return;
  if (keep < 0) {
    decimal = Decimal{};
    return;
  }
  bool up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
  decimal.digits.resize(static_cast<std::size_t>(keep));
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9') {
    decimal.digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i < 0) {
    decimal.digits.insert(decimal.digits.begin(), '1');
    ++decimal.point;
  } else {
    ++decimal.digits[static_cast<std::size_t>(i)];
  }
}

// What a picture asks for, read once from its characters.
struct Picture {
  int integerForced = 0;   // integer digits always written (from the first "0" on)
  int integerSlots = 0;    // "#" and "0" before the point
  int fractionForced = 0;  // fraction digits always written (up to the last "0")
  int fractionSlots = 0;   // "#" and "0" after the point
  bool grouping = false;   // a "," among the integer digits
  bool hasSign = false;    // a "-" outside the exponent
  bool hasExponent = false;
  bool exponentPlus = false;  // "e+": the exponent's sign is written even when positive
  int exponentDigits = 0;     // "0"s after the exponent's sign
};

// Kinds of picture characters, as the writer walks them.
enum class Token { kLiteral, kDigit, kGroup, kPoint, kSign, kExponent };

struct PictureItem {
  Token token;
  char literal;
};

// Splits a picture into its items; "\" makes the next character a literal, and
// "e+" / "e-" (either case) mark the exponent.
std::vector<PictureItem> ReadItems(const String& picture) {
  std::vector<PictureItem> items;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    char c = picture[i];
    if (c == '\\') {
      if (i + 1 < picture.size()) items.push_back({Token::kLiteral, picture[++i]});
    } else if (c == '#' || c == '0') {
      items.push_back({Token::kDigit, c});
    } else if (c == ',') {
      items.push_back({Token::kGroup, c});
    } else if (c == '.') {
      items.push_back({Token::kPoint, c});
    } else if (c == '-') {
      items.push_back({Token::kSign, c});
    } else if ((c == 'e' || c == 'E') && i + 1 < picture.size() &&
               (picture[i + 1] == '+' || picture[i + 1] == '-')) {
      items.push_back({Token::kExponent, picture[++i]});
    } else {
      items.push_back({Token::kLiteral, c});
    }
  }
  return items;
}

Picture Describe(const std::vector<PictureItem>& items) {
  Picture picture;
  bool afterPoint = false;
  bool firstForcedSeen = false;
  for (const PictureItem& item : items) {
    if (picture.hasExponent) {
      if (item.token == Token::kDigit && item.literal == '0') ++picture.exponentDigits;
      continue;
    }
    switch (item.token) {
      case Token::kDigit:
        if (afterPoint) {
          ++picture.fractionSlots;
          if (item.literal == '0') picture.fractionForced = picture.fractionSlots;
        } else {
          if (item.literal == '0') firstForcedSeen = true;
          ++picture.integerSlots;
          if (firstForcedSeen) ++picture.integerForced;
        }
        break;
      case Token::kGroup:
        if (!afterPoint) picture.grouping = true;
        break;
      case Token::kPoint:
        afterPoint = true;
        break;
      case Token::kSign:
        picture.hasSign = true;
        break;
      case Token::kExponent:
        picture.hasExponent = true;
        picture.exponentPlus = item.literal == '+';
        break;
      case Token::kLiteral:
        break;
    }
  }
  return picture;
}

// Digits with leading zeros up to `width`.
String ZeroPadded(const String& digits, int width) {
  int missing = width - static_cast<int>(digits.size());
  return missing > 0 ? String(static_cast<std::size_t>(missing), '0') + digits : digits;
}

// Integer digits with a comma between every group of three, counted from the right.
String Grouped(const String& digits) {
  String text;
  std::size_t size = digits.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (i > 0 && (size - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// The digits of a rounded decimal laid out by the picture: integer part with its
// grouping and forced zeros, then the point and the fraction when any is written.
String Digits(const Decimal& decimal, const Picture& picture) {
  String integer;
  for (int i = 0; i < decimal.point; ++i) {
    integer += decimal.DigitAt(i);
  }
  integer = ZeroPadded(integer, picture.integerForced);
  if (picture.grouping) integer = Grouped(integer);
  String fraction;
  for (int i = 0; i < picture.fractionSlots; ++i) {
    fraction += decimal.DigitAt(decimal.point + i);
  }
  while (static_cast<int>(fraction.size()) > picture.fractionForced && !fraction.empty() &&
         fraction.back() == '0') {
    fraction.pop_back();
  }
  return fraction.empty() ? integer : integer + "." + fraction;
}

String ExponentText(int exponent, const Picture& picture) {
  String digits =
      ZeroPadded(std::to_string(exponent < 0 ? -exponent : exponent), picture.exponentDigits);
  if (exponent < 0) return "e-" + digits;
  return (picture.exponentPlus ? "e+" : "e") + digits;
}

}  // namespace

String Format(Double value, const String& pictureText) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";

  std::vector<PictureItem> items = ReadItems(pictureText);
  Picture picture = Describe(items);
  Decimal decimal = ToDecimal(value);

  int exponent = 0;
  if (picture.hasExponent && !decimal.IsZero()) {
    // Mantissa with as many integer digits as the picture has places for (at least one).
    int integerDigits = picture.integerSlots > 0 ? picture.integerSlots : 1;
    exponent = decimal.point - integerDigits;
    decimal.point = integerDigits;
    RoundTo(decimal, picture.fractionSlots);
    if (decimal.point > integerDigits) {  // rounding carried into a new digit: 9.995 -> 10.00
      exponent += decimal.point - integerDigits;
      decimal.point = integerDigits;
    }
  } else {
    RoundTo(decimal, picture.fractionSlots);
  }

  // A number that rounds to zero is written without a sign.
  bool negative = value < 0 && !decimal.IsZero();
  String text;
  bool numberWritten = false;
  bool exponentWritten = false;
  bool signWritten = false;
  for (const PictureItem& item : items) {
    switch (item.token) {
      case Token::kDigit:
      case Token::kGroup:
      case Token::kPoint:
        if (exponentWritten) break;  // the exponent's own digit places
        if (!numberWritten) text += Digits(decimal, picture);
        numberWritten = true;
        break;
      case Token::kSign:
        if (negative && !signWritten && !exponentWritten) text += '-';
        signWritten = true;
        break;
      case Token::kExponent:
        if (!numberWritten) text += Digits(decimal, picture);
        numberWritten = true;
        text += ExponentText(exponent, picture);
        exponentWritten = true;
        break;
      case Token::kLiteral:
        text += item.literal;
        break;
    }
  }
  // A negative number keeps its minus sign even when the picture has no place for it.
  if (negative && !picture.hasSign) text = "-" + text;
  return text;
}

String Str(Integer value) {
  return std::to_string(value);
}

String Str(Double value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<Integer>(value));
  }
  // Seven significant digits, as "%.7g" writes them but always with a decimal
  // point: the C library's printf would follow the process's locale.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return String(buffer, result.ptr);
}

Double Val(const String& text) {
  std::size_t start = text.find_first_not_of(" \t");
  if (start == String::npos) return 0.0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;  // from_chars takes a minus sign but no plus sign
  Double value = 0.0;
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec == std::errc::invalid_argument) return 0.0;
  if (result.ec == std::errc::result_out_of_range) return 0.0;
  return value;
}

}  // namespace platform
