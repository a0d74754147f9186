#include "platform/BasicWebView.h"

namespace platform {

void BasicWebView::reachLocation(const std::string& url) {
  url_ = url;
  // A copy: the callback may destroy this view, and with it onLocationChange_.
  const Web::LocationReport report = onLocationChange_;
  if (report) report(url);
}

}  // namespace platform
