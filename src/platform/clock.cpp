/*
 * Serves ticks and dates from a replaceable clock source. By default it reads the monotonic clock
 * for ticks and the wall clock for dates, and SetClockSource swaps in another source.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform {

namespace {

class SystemClock : public ClockSource {
 public:
  Integer Ticks() override {
    auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    // Multiplying before dividing keeps whole 60ths of a second: 1500 ms gives 90 ticks.
    return static_cast<Integer>(ms * 60 / 1000);
  }
  Integer DateSeconds() override {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<Integer>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  }
};

SystemClock gSystemClock;
ClockSource* gClock = &gSystemClock;

}  // namespace

Integer Ticks() {
  return gClock->Ticks();
}

Integer DateSeconds() {
  return gClock->DateSeconds();
}

void SetClockSource(ClockSource* source) {
  gClock = source ? source : &gSystemClock;
}

}  // namespace platform
