/*
 * Rnd draws from the source that SetRandomSource installed, or else from one generator seeded from
 * std::random_device on first use.
 */
#include "platform/random.h"

#include <algorithm>

namespace platform {

Double SeededRandom::Next() {
  // 53 random bits give every double in [0, 1) on a uniform grid.
  return static_cast<Double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

Double ScriptedRandom::Next() {
  if (draws_.empty()) return 0.0;
  // Once the script runs out, the last draw repeats and next_ stops at the size.
  Double draw = draws_[std::min(next_, draws_.size() - 1)];
  if (next_ < draws_.size()) ++next_;
  return draw;
}

namespace {

RandomSource& ProgramGenerator() {
  static SeededRandom generator{std::random_device{}()};
  return generator;
}

RandomSource* gSource = nullptr;

}  // namespace

Double Rnd() {
  return (gSource ? *gSource : ProgramGenerator()).Next();
}

void SetRandomSource(RandomSource* source) {
  gSource = source;
}

}  // namespace platform
