#include "platform/Notices.h"

namespace platform {

std::string noticeLine(const Notice& notice) {
  if (notice.detail.empty()) return notice.headline;
  return notice.headline + " (" + notice.detail + ")";
}

}  // namespace platform
