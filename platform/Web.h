#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
};

// A check that one web address answers. The report arrives on the game's thread between ticks
// (Web::deliverPending); destroying the monitor cancels a report still to come.
class ReachabilityMonitor {
 public:
  virtual ~ReachabilityMonitor() = default;
};

// A web page shown over a rectangle of the screen. Location changes (the user followed a link)
// are reported through the callback given at creation.
class WebView {
 public:
  virtual ~WebView() = default;
  virtual void setRect(const Rect& rect) = 0;
  virtual void load(const std::string& url) = 0;
  virtual void attach() = 0;
  virtual void detach() = 0;
  virtual bool attached() const = 0;
  virtual const std::string& url() const = 0;
  virtual const Rect& rect() const = 0;
};

class Web {
 public:
  using ReachabilityReport = std::function<void(bool reachable)>;
  using LocationReport = std::function<void(const std::string& url)>;

  virtual ~Web() = default;
  virtual std::unique_ptr<ReachabilityMonitor> monitor(const std::string& url,
                                                       ReachabilityReport report) = 0;
  virtual std::unique_ptr<WebView> createWebView(LocationReport onLocationChange) = 0;
  // Opens the address in the system browser; false when that could not be started.
  virtual bool openInBrowser(const std::string& url) = 0;
  // Runs the reports that arrived since the last call, on the calling (game) thread.
  virtual void deliverPending() = 0;
};

}  // namespace platform
