#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {

class SystemClock : public ClockSource {
 public:
  Integer Ticks() override {
    auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return static_cast<Integer>(ms * 60 / 1000);
  }
  Integer DateSeconds() override {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<Integer>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  }
  void Wait(Integer ticks) override {
    Integer start = Ticks();
    while (Ticks() - start < ticks)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

SystemClock gSystemClock;
ClockSource* gClock = &gSystemClock;
std::function<void()> gBeforeWait;

}  // namespace

Integer Ticks() {
  return gClock->Ticks();
}

Integer DateSeconds() {
  return gClock->DateSeconds();
}

void BusyWait(Integer ticks) {
  if (gBeforeWait) gBeforeWait();
  gClock->Wait(ticks);
}

void SetClockSource(ClockSource* source) {
  gClock = source ? source : &gSystemClock;
}

void SetBeforeWaitHook(std::function<void()> hook) {
  gBeforeWait = std::move(hook);
}

}  // namespace platform
