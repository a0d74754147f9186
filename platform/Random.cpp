#include "platform/Random.h"

#include <cmath>

namespace platform {

double clampUnit(double value) {
  // Written so that NaN, which fails every comparison, lands on 0.
  if (!(value > 0.0)) return 0.0;
  if (value >= 1.0) return std::nextafter(1.0, 0.0);
  return value;
}

double SeededRandom::next() {
  // The top 53 bits of a draw, scaled by 2^-53: every double in [0, 1) on that grid, never 1.
  constexpr int kMantissaBits = 53;
  const std::uint64_t bits = engine_() >> (64 - kMantissaBits);
  return std::ldexp(static_cast<double>(bits), -kMantissaBits);
}

double ScriptedRandom::next() {
  if (queued_.empty()) return fallback_.next();
  const double value = queued_.front();
  queued_.pop_front();
  return value;
}

}  // namespace platform
