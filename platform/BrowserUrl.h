#pragma once
#include <string_view>

namespace platform {

// True for an address the system browser may be given, and the one check of every address the
// game takes: an http:// or https:// URL (the scheme in any case) with a host, and no blanks or
// control characters anywhere. Everything else (file:, javascript:, custom schemes, empty text,
// `http://` alone) is refused before anything is started.
bool isBrowsableUrl(std::string_view url);

// The host of a `scheme://` address: without the user before an `@` and the port after a `:`,
// an IPv6 host without its brackets. Empty when there is none.
std::string_view hostOf(std::string_view url);

}  // namespace platform
