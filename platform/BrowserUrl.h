#pragma once
#include <string_view>

namespace platform {

// True for an address the system browser may be given: an http:// or https:// URL (the scheme
// in any case) with something after the scheme and no control characters. Everything else
// (file:, javascript:, custom schemes, empty text) is refused before anything is started.
bool isBrowsableUrl(std::string_view url);

}  // namespace platform
