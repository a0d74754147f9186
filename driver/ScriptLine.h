#pragma once
// The words of one scenario line and the numbers in them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// A `#` that begins a word starts a comment running to the end of the line (so a URL with a
// fragment keeps it). A `set value NAME TEXT` or `set text PATH TEXT` line has no comment at
// all: TEXT is everything after the one blank that follows NAME or PATH, taken as it stands,
// spaces and `#` included.
struct ScriptLine {
  std::vector<std::string> words;
  std::string verbatim;  // the TEXT of a `set value` or `set text` line
};

ScriptLine splitLine(std::string_view line);

// A whole number of at least 1 (a tick count).
std::optional<int> parseCount(std::string_view word);
// A whole number, negative ones too (a frame number).
std::optional<int> parseInteger(std::string_view word);
// A whole number of 0 or more (a seed).
std::optional<std::uint64_t> parseSeed(std::string_view word);
// A finite decimal number.
std::optional<double> parseNumber(std::string_view word);

}  // namespace driver
