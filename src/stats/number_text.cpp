#include "stats/number_text.h"

#include <cmath>

#include "platform/format.h"

namespace quillomat {

namespace {

// Grouped integer digits, at least one of them, as every statistic is written.
const String kGroupedDigits = "-###,###,###,###,##0";

// 10^-k for k = 1..9, as written constants.
constexpr Double kPowersOfTen[] = {1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9};

constexpr Integer kMostDecimals = 10;

String Zeros(Integer count) {
  return String(static_cast<std::size_t>(count), '0');
}

}  // namespace

String Value(Double x, Integer places) {
  Double a = std::fabs(x);
  Integer decimals = kMostDecimals;
  if (places <= 0 && a > 1.0) {
    decimals = 0;
  } else {
    // The fewest decimals, not fewer than asked, that show the first significant digit.
    for (Integer k = 1; k <= 9; ++k) {
      if (places <= k && a >= kPowersOfTen[k - 1]) {
        decimals = k;
        break;
      }
    }
  }
  if (decimals == 0) return platform::Format(x, kGroupedDigits);
  return platform::Format(x, kGroupedDigits + "." + Zeros(decimals));
}

String formatProb(Double p, Integer places) {
  if (p == 0.0 || p < 0.0) return Value(0.0, places);
  if (p >= 1.0) return Value(1.0, places);
  if (p < 5e-11) return platform::Format(p, "-0.00e+");
  return Value(p, places);
}

String axisValue(Double x, Integer decimals) {
  if (decimals < 0 || decimals > 8) return String();
  String text = decimals == 0 ? platform::Format(x, "-###,###,###,###,###")
                              : platform::Format(x, kGroupedDigits + "." + Zeros(decimals));
  if (text.rfind(",", 0) == 0) text.erase(0, 1);
  if (text.rfind("-,", 0) == 0) text.erase(1, 1);
  // The picture without a forced digit writes nothing for zero; a tick still needs its label.
  if (text.empty()) text = "0";
  return text;
}

}  // namespace quillomat
