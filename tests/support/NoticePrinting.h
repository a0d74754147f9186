#pragma once
// Notices in a test's failure message as the terminal would show them.
#include <ostream>

#include "platform/Notices.h"

namespace platform {

inline void PrintTo(const Notice& notice, std::ostream* out) {
  *out << '"' << noticeLine(notice) << '"';
}

}  // namespace platform
