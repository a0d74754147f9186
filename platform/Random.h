#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace platform {

// A source of uniform numbers in [0, 1). Every random choice of the game draws from one of these,
// so tests can inject the numbers they need.
class Random {
 public:
  virtual ~Random() = default;
  // Never returns 1.0: implementations clamp to the largest double below 1.
  virtual double next() = 0;
};

// Clamps any value into [0, 1); NaN and negatives become 0.
double clampUnit(double value);

// A deterministic generator seeded once; the same seed gives the same run.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  double next() override;

 private:
  std::mt19937_64 engine_;
};

// Returns queued numbers first, then falls back to a seeded generator.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
  void queue(double value) { queued_.push_back(clampUnit(value)); }
  std::size_t pending() const { return queued_.size(); }
  double next() override;

 private:
  std::deque<double> queued_;
  SeededRandom fallback_;
};

}  // namespace platform
