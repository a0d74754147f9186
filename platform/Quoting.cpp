/*
 * Turns text into printable ASCII byte by byte through one shared hex escape; quotedWord also adds
 * quotes and a length limit.
 */
#include "platform/Quoting.h"

#include <array>

namespace platform {

namespace {

bool isPrintableAscii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte <= 0x7e;
}

void appendHex(std::string& out, char c) {
  static constexpr std::array<char, 16> kDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  const auto byte = static_cast<unsigned char>(c);
  // The high four bits pick the first digit, the low four the second: byte 0x1b becomes `\x1b`.
  out.append("\\x").append(1, kDigits.at(byte >> 4)).append(1, kDigits.at(byte & 0xf));
}

}  // namespace

std::string quotedWord(std::string_view word) {
  // The limit counts input bytes before escaping: 60 newlines still become 240 characters.
  const std::string_view shown = word.substr(0, kQuotedWordBytes);
  std::string out = "\"";
  for (const char c : shown) {
    if (!isPrintableAscii(c)) {
      appendHex(out, c);
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  if (shown.size() < word.size()) {
    out.append("... (cut, ").append(std::to_string(word.size())).append(" bytes)");
  }
  return out;
}

std::string printableLine(std::string_view text) {
  std::string out;
  // A lower bound: each escaped byte takes four characters, so the string may still grow.
  out.reserve(text.size());
  for (const char c : text) {
    if (isPrintableAscii(c)) {
      out += c;
    } else {
      appendHex(out, c);
    }
  }
  return out;
}

}  // namespace platform
