#pragma once
#include <string>

#include "platform/Web.h"

namespace platform {

// The state every web view of ours keeps: its rectangle, its location and whether it is
// attached to the screen. The owning Web decides when a location change is reported.
class BasicWebView : public WebView {
 public:
  explicit BasicWebView(Web::LocationReport onLocationChange)
      : onLocationChange_(std::move(onLocationChange)) {}

  void setRect(const Rect& rect) override { rect_ = rect; }
  void load(const std::string& url) override { url_ = url; }
  void attach() override { attached_ = true; }
  void detach() override { attached_ = false; }
  bool attached() const override { return attached_; }
  const std::string& url() const override { return url_; }
  const Rect& rect() const override { return rect_; }

 protected:
  // The page moved to `url` (a followed link): it becomes the location and is reported. The
  // callback may destroy this view, so nothing of it is touched afterwards.
  void reachLocation(const std::string& url);

 private:
  Web::LocationReport onLocationChange_;
  Rect rect_;
  std::string url_;
  bool attached_ = false;
};

}  // namespace platform
