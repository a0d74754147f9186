/*
 * Decides whether an address may go to the browser: isBrowsableUrl checks characters and scheme
 * first, then relies on hostOf to find a non-empty host.
 */
#include "platform/BrowserUrl.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// `prefix` is lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

// A control character or a blank, neither of which an address holds unescaped.
bool isControlOrBlank(char c) {
  // Unsigned, because bytes from 0x80 up would be negative where char is signed and count as
  // controls.
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

}  // namespace

std::string_view hostOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  std::string_view authority = url.substr(scheme + 3);
  // The path is cut off first, so that an `@` or `:` in it is not taken for the end of the user or
  // the start of the port.
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  if (!authority.starts_with('[')) return authority.substr(0, authority.find(':'));
  const std::size_t close = authority.find(']');
  // `[::1]:80` closes at index 4, so three characters from index 1 give `::1`; an unclosed bracket
  // gives no host.
  return close == std::string_view::npos ? std::string_view() : authority.substr(1, close - 1);
}

bool isBrowsableUrl(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), isControlOrBlank)) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (startsWithIgnoringCase(url, scheme)) return !hostOf(url).empty();
  }
  return false;
}

}  // namespace platform
