/*
 * Checks how a Text reads as a number, compares with numbers and words, counts up, and how numbers
 * print back as text. The wider checks are tables run in one loop that prints the failing entry.
 * Reading gives an optional, so a text that is no number is told apart from 0, and comparing and
 * counting have to cope with that case.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Text.h"

namespace engine {
namespace {

// How a text reads as a number: "" is 0, a word is no number.
TEST(Text, NumberReadings) {
  struct Case {
    const char* text;
    std::optional<double> number;
  };
  // {} expects no number at all, not 0. Spaces may surround a number but not split it, and the
  // whole text has to read: "12abc" does not give 12. "inf" and "0x10" are refused although strtod
  // would accept them.
  const Case cases[] = {
      {"", 0},     {"0.6", 0.6}, {"1", 1},      {"-2.5", -2.5}, {" 7 ", 7},  {"1e3", 1000},
      {".5", 0.5}, {"abc", {}},  {"12abc", {}}, {".", {}},      {"+-5", {}}, {"NaN", {}},
      {"inf", {}}, {"0x10", {}}, {"--1", {}},   {"1 2", {}},    {"-", {}},   {"sfxPainHitM", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.text).number(), c.number) << '"' << c.text << '"';
}

TEST(Text, NumericComparisonsWithAWordAreAllFalse) {
  // With no number to compare, lessThan is false and so is atLeast, so neither may be written as
  // the negation of the other.
  const Text word("abc");
  for (double value : {-1.0, 0.0, 1.0}) {
    EXPECT_FALSE(word.equals(value));
    EXPECT_FALSE(word.atLeast(value));
    EXPECT_FALSE(word.greaterThan(value));
    EXPECT_FALSE(word.lessThan(value));
  }
}

TEST(Text, NumericComparisonsReadTheText) {
  const Text empty("");
  EXPECT_TRUE(empty.equals(0));
  EXPECT_TRUE(empty.atLeast(0));
  EXPECT_FALSE(empty.greaterThan(0));
  const Text point6("0.6");
  EXPECT_TRUE(point6.equals(0.6));
  EXPECT_TRUE(point6.greaterThan(0.5));
  EXPECT_TRUE(point6.lessThan(1));
  EXPECT_FALSE(point6.atLeast(0.7));
}

TEST(Text, WordsCompareAsTexts) {
  EXPECT_TRUE(Text("walkshotRight").is("walkshotRight"));
  EXPECT_FALSE(Text("walkshotRight").is("walkshotLeft"));
  // Characters decide here, not values.
  EXPECT_FALSE(Text("1").is("1.0"));
}

TEST(Text, CountedUp) {
  struct Case {
    const char* text;
    const char* counted;
  };
  const Case cases[] = {{"", "1"}, {"1", "2"}, {"0.5", "1.5"}, {"-1", "0"}, {"41", "42"}};
  for (const Case& c : cases) EXPECT_EQ(Text(c.text).countedUp().str(), c.counted) << c.text;
  // Counting a word up leaves no number, and a second count does not recover from that.
  EXPECT_FALSE(Text("abc").countedUp().isNumber());
  EXPECT_FALSE(Text("abc").countedUp().countedUp().isNumber());
}

TEST(Text, ShortestDecimal) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0.30000000000000004"},
      {0.6, "0.6"},
      {1, "1"},
      {-2.5, "-2.5"},
      // Counts stay plain digits; exponents only from 1e21.
      {100000, "100000"},
      {123456789, "123456789"},
      {-41, "-41"},
      {9007199254740991, "9007199254740991"},
      {9007199254740992, "9007199254740992"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shortestDecimal(c.value), c.text) << c.text;
    // The -0.0 entry passes too, as 0 and -0.0 compare equal.
    EXPECT_EQ(Text::fromNumber(c.value).number(), c.value) << c.text;
  }
}

}  // namespace
}  // namespace engine
