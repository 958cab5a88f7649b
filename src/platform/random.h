// The program's one uniform random generator on [0, 1).
//
// Tests replace the source with a seeded generator or a scripted list of draws.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/types.h"

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual Double Next() = 0;  // uniform on [0, 1)
};

// A Mersenne Twister with a fixed seed: the same seed gives the same draws.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  Double Next() override;

 private:
  std::mt19937_64 engine_;
};

// Hands out the given draws in order, then repeats the last one (0 if none).
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<Double> draws) : draws_(std::move(draws)) {}
  Double Next() override;
  std::size_t Used() const { return next_; }

 private:
  std::vector<Double> draws_;
  std::size_t next_ = 0;
};

// One uniform draw on [0, 1).
Double Rnd();

// Replaces the generator; nullptr restores the program's own. The caller keeps ownership.
void SetRandomSource(RandomSource* source);

}  // namespace platform
