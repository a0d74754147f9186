#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A text value, the only kind of shared state clips keep. Numbers are stored as their shortest
// decimal text; read as a number, an empty text is 0 and a word is no number at all, so every
// numeric comparison with a word is false.
class Text {
 public:
  Text() = default;
  Text(std::string text) : text_(std::move(text)) {}  // NOLINT: texts convert freely
  Text(const char* text) : text_(text) {}             // NOLINT
  static Text fromNumber(double value);

  const std::string& str() const { return text_; }
  // The numeric reading: "" is 0, "0.6" is 0.6, "abc" is nullopt.
  std::optional<double> number() const;
  bool isNumber() const { return number().has_value(); }

  // Numeric comparisons: false whenever the text is no number.
  bool equals(double value) const;
  bool atLeast(double value) const;
  bool greaterThan(double value) const;
  bool lessThan(double value) const;
  // Text comparison with a word.
  bool is(std::string_view word) const { return text_ == word; }

  // The text of the numeric value plus 1; a word becomes "NaN", which again reads as no number.
  Text countedUp() const;

  friend bool operator==(const Text& a, const Text& b) { return a.text_ == b.text_; }

 private:
  std::string text_;
};

// Shortest decimal text that reads back as the same double ("0.6", "1", "-2.5").
std::string shortestDecimal(double value);

}  // namespace engine
