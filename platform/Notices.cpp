#include "platform/Notices.h"

#include "platform/Quoting.h"

namespace platform {

std::string noticeLine(const Notice& notice) {
  // The detail repeats what libraries and files said (SQLite's messages name things inside a
  // damaged file), so no byte of it reaches the terminal raw.
  if (notice.detail.empty()) return printableLine(notice.headline);
  return printableLine(notice.headline + " (" + notice.detail + ")");
}

}  // namespace platform
