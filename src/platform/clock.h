// The tick counter (60 ticks a second) and the date in whole seconds.
//
// Everything that measures time goes through here, so tests can install a fake
// clock and drive the program tick by tick.
#pragma once

#include "platform/types.h"

namespace platform {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual Integer Ticks() = 0;
  virtual Integer DateSeconds() = 0;
};

// A clock that only moves when told to.
class FakeClock : public ClockSource {
 public:
  explicit FakeClock(Integer startTicks = 1000, Integer dateSeconds = 0)
      : ticks_(startTicks), dateSeconds_(dateSeconds) {}
  Integer Ticks() override { return ticks_; }
  Integer DateSeconds() override { return dateSeconds_; }

  void Advance(Integer ticks) { ticks_ += ticks; }
  void SetTicks(Integer ticks) { ticks_ = ticks; }
  void SetDateSeconds(Integer seconds) { dateSeconds_ = seconds; }

 private:
  Integer ticks_;
  Integer dateSeconds_;
};

// Ticks since an arbitrary start, 60 a second, from the monotonic clock.
Integer Ticks();
// The current date and time as whole seconds since the Unix epoch.
Integer DateSeconds();

// Replaces the clock; nullptr restores the system clock. The caller keeps ownership.
void SetClockSource(ClockSource* source);

}  // namespace platform
