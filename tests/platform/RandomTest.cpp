/*
 * Checks that random numbers stay at or above 0 and below 1, that a seed fixes the sequence, and
 * that scripted numbers are used up before seeded ones take over. Clamping is tested alone first,
 * then through the scripted queue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Random.h"

namespace {

// The largest double below 1, which is what 1.0 and anything above it must become.
const double kBelowOne = std::nextafter(1.0, 0.0);

TEST(ClampUnit, KeepsEveryValueInsideZeroToOne) {
  struct Case {
    double value;
    double expected;
  };
  const Case cases[] = {
      {0.0, 0.0},
      {0.25, 0.25},
      {kBelowOne, kBelowOne},
      {1.0, kBelowOne},
      {7.5, kBelowOne},
      {std::numeric_limits<double>::infinity(), kBelowOne},
      {-0.5, 0.0},
      {-std::numeric_limits<double>::infinity(), 0.0},
      {std::numeric_limits<double>::quiet_NaN(), 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::clampUnit(c.value), c.expected) << "value " << c.value;
  }
}

TEST(SeededRandom, SameSeedGivesSameNumbersAllBelowOne) {
  platform::SeededRandom first(42);
  platform::SeededRandom second(42);
  platform::SeededRandom other(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const double value = first.next();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    ASSERT_EQ(value, second.next());
    // One difference is enough, so after the first the other generator is no longer drawn from.
    differs = differs || value != other.next();
  }
  EXPECT_TRUE(differs);
}

TEST(ScriptedRandom, ReturnsQueuedNumbersClampedThenFallsBackToItsSeed) {
  platform::ScriptedRandom scripted(7);
  scripted.queue(0.5);
  scripted.queue(1.0);
  scripted.queue(-3.0);
  EXPECT_EQ(scripted.pending(), 3u);
  EXPECT_EQ(scripted.next(), 0.5);
  EXPECT_EQ(scripted.next(), kBelowOne);
  EXPECT_EQ(scripted.next(), 0.0);
  EXPECT_EQ(scripted.pending(), 0u);

  // The fallback starts at the seed's first number: the three queued draws used none of it up.
  platform::SeededRandom sameSeed(7);
  EXPECT_EQ(scripted.next(), sameSeed.next());
}

}  // namespace
