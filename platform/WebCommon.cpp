/*
 * Accepts only http and https addresses without control characters, and stores a web view's new
 * location before reporting it.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/BasicWebView.h"
#include "platform/BrowserUrl.h"

namespace platform {

namespace {

// `prefix` is lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

bool isControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

}  // namespace

bool isBrowsableUrl(std::string_view url) {
  // A control character anywhere rejects the address, whatever its scheme.
  if (std::any_of(url.begin(), url.end(), isControl)) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (startsWithIgnoringCase(url, scheme)) return url.size() > scheme.size();
  }
  return false;
}

void BasicWebView::reachLocation(const std::string& url) {
  // Stored before the report, so url_ already holds the new location when the callback runs.
  url_ = url;
  // A copy: the callback may destroy this view, and with it onLocationChange_.
  const Web::LocationReport report = onLocationChange_;
  if (report) report(url);
}

}  // namespace platform
