#include "driver/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace driver {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n';
}

// The next word at or after `pos`, leaving `pos` just past it; nullopt at the end of the line.
std::optional<std::string_view> nextWord(std::string_view line, std::size_t& pos) {
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  if (pos >= line.size()) return std::nullopt;
  const std::size_t start = pos;
  while (pos < line.size() && !isBlank(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

// `set value NAME TEXT` and `set text PATH TEXT` end in a text taken as it stands.
bool endsInText(const std::vector<std::string>& words) {
  return words.size() >= 2 && words[0] == "set" && (words[1] == "value" || words[1] == "text");
}

template <typename Number>
std::optional<Number> parseWhole(std::string_view word) {
  Number value{};
  const char* end = word.data() + word.size();
  const auto [ptr, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

ScriptLine splitLine(std::string_view line) {
  ScriptLine result;
  std::size_t pos = 0;
  while (const auto word = nextWord(line, pos)) {
    if (word->front() == '#' && !endsInText(result.words)) break;
    result.words.emplace_back(*word);
    if (endsInText(result.words) && result.words.size() == 3) {
      // Only the single blank after NAME or PATH separates; the rest is the text.
      if (pos < line.size()) result.verbatim = line.substr(pos + 1);
      break;
    }
  }
  return result;
}

std::optional<int> parseCount(std::string_view word) {
  const auto count = parseWhole<int>(word);
  if (!count || *count < 1) return std::nullopt;
  return count;
}

std::optional<int> parseInteger(std::string_view word) {
  return parseWhole<int>(word);
}

std::optional<std::uint64_t> parseSeed(std::string_view word) {
  return parseWhole<std::uint64_t>(word);
}

std::optional<double> parseNumber(std::string_view word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace driver
