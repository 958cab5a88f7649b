#include "platform/types.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
Integer gViolations = 0;
}

Integer BoundsViolations() {
  return gViolations;
}

void ResetBoundsViolations() {
  gViolations = 0;
}

void NoteBoundsViolation(Integer index, Integer upper) {
  ++gViolations;
  // Reported once per run on the console, so that a fault shows during development;
  // the program itself carries on.
  if (gViolations == 1 && std::getenv("QUILLOMAT_QUIET_BOUNDS") == nullptr) {
    std::fprintf(stderr, "quillomat: array index %lld outside 0..%lld\n",
                 static_cast<long long>(index), static_cast<long long>(upper));
  }
}

}  // namespace platform
