// The fixed palette every screen draws with.
#pragma once

#include "platform/graphics.h"

namespace quillomat {

inline constexpr platform::Color kBlue = platform::RGB(23, 33, 204);  // banners, titles, data
inline constexpr platform::Color kRed = platform::RGB(237, 23, 31);
inline constexpr platform::Color kGreen = platform::RGB(46, 140, 33);
inline constexpr platform::Color kYellow = platform::RGB(255, 235, 23);
inline constexpr platform::Color kLightBlue = platform::RGB(92, 135, 242);  // selected cells
inline constexpr platform::Color kBlack = platform::RGB(0, 0, 0);
inline constexpr platform::Color kWhite = platform::RGB(255, 255, 255);

}  // namespace quillomat
