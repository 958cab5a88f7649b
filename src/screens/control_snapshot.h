// The slots of gControlStatus, the ControlSnapshot that Help and About keep.
#pragma once

#include "state/types.h"

namespace quillomat {

inline constexpr Integer kColorButtonSlot = 1;   // ColorButton(i) visible at 1 + i
inline constexpr Integer kChoiceButtonSlot = 6;  // ChoiceButton(i) visible at 6 + i
inline constexpr Integer kPlayButtonSlot = 14;
inline constexpr Integer kHistogramButtonSlot = 15;
inline constexpr Integer kScrollBarSlot = 16;
inline constexpr Integer kAddBoxSlot = 17;
inline constexpr Integer kPlayLeftSlot = 18;
inline constexpr Integer kPlayWidthSlot = 19;
inline constexpr Integer kGroupBoxSlot = 20;  // GroupBox1(i) visible at 20 + i
inline constexpr Integer kSnapshotSlots = 22;

}  // namespace quillomat
