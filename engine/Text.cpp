#include "engine/Text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

std::string shortestDecimal(double value) {
  if (value == 0) return "0";  // also folds -0
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::array<char, 400>
      buffer;  // NOLINT(cppcoreguidelines-pro-type-member-init): to_chars fills it
  // Whole numbers below 2^53 are exact integers, and their digits are the shortest text.
  constexpr double kExactIntegers = 9007199254740992.0;
  if (std::fabs(value) < kExactIntegers && value == std::trunc(value)) {
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<long long>(value))
            .ptr;
    return std::string(buffer.data(), end);
  }
  // Plain digits for everyday magnitudes ("100000", "0.0001"), exponents only for the extremes,
  // with the fewest digits that read back as the same number.
  const double magnitude = std::fabs(value);
  const auto format = magnitude >= 1e-6 && magnitude < 1e21 ? std::chars_format::fixed
                                                            : std::chars_format::scientific;
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
  if (ec != std::errc()) return "NaN";
  return std::string(buffer.data(), end);
}

Text Text::fromNumber(double value) {
  return Text(shortestDecimal(value));
}

namespace {
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
}  // namespace

std::optional<double> Text::number() const {
  std::string_view view = text_;
  while (!view.empty() && isSpace(view.front())) view.remove_prefix(1);
  while (!view.empty() && isSpace(view.back())) view.remove_suffix(1);
  if (view.empty()) return 0.0;
  if (view.front() == '+') {
    view.remove_prefix(1);
    if (!view.empty() && view.front() == '-') return std::nullopt;
  }
  // Only plain decimals are numbers: no second sign, no "inf", "nan" or hex.
  const std::string_view digits = !view.empty() && view.front() == '-' ? view.substr(1) : view;
  if (digits.empty() ||
      !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.')) {
    return std::nullopt;
  }
  double value = 0;
  auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value,
                                   std::chars_format::fixed | std::chars_format::scientific);
  if (ec != std::errc() || end != view.data() + view.size() || std::isnan(value)) {
    return std::nullopt;
  }
  return value;
}

bool Text::equals(double value) const {
  auto n = number();
  return n && *n == value;
}
bool Text::atLeast(double value) const {
  auto n = number();
  return n && *n >= value;
}
bool Text::greaterThan(double value) const {
  auto n = number();
  return n && *n > value;
}
bool Text::lessThan(double value) const {
  auto n = number();
  return n && *n < value;
}

Text Text::countedUp() const {
  auto n = number();
  if (!n) return Text("NaN");
  return fromNumber(*n + 1);
}

}  // namespace engine
