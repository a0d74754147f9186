#pragma once
// The web services of the desktop game: a libcurl reachability check on a worker thread, the
// system browser started with an argument vector, and web views of our own that the front end
// draws and clicks. Every report reaches the game on its own thread, in deliverPending().
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Notices.h"
#include "platform/Web.h"

namespace platform {

class RealMonitor;
class RealWebView;

// The program that opens an address in the desktop's browser, and the Debian package it comes in.
inline constexpr const char* kSystemBrowser = "xdg-open";
inline constexpr const char* kSystemBrowserPackage = "xdg-utils";

class RealWeb : public Web {
 public:
  // `reportProblem` gets a notice for each browser that would not open. `browserCommand` is
  // looked up on PATH; tests point it at a script of their own.
  explicit RealWeb(NoticeSink reportProblem = {}, std::string browserCommand = kSystemBrowser);
  // Cancels the checks still running and waits for their threads (a cancelled check ends
  // within about a second).
  ~RealWeb() override;
  RealWeb(const RealWeb&) = delete;
  RealWeb& operator=(const RealWeb&) = delete;

  // Starts one check of `url`: it answers when any HTTP response comes back within a few seconds.
  std::unique_ptr<ReachabilityMonitor> monitor(const std::string& url,
                                               ReachabilityReport report) override;
  std::unique_ptr<WebView> createWebView(LocationReport onLocationChange) override;
  // Only http and https addresses are opened; the browser is started without a shell, and what it
  // prints goes nowhere. A browser that cannot be started, or that ends in failure, is reported
  // at a later deliverPending().
  bool openInBrowser(const std::string& url) override;
  void deliverPending() override;

  // The front end turns a click on an attached view into the page's link; the view's location
  // change is reported at the next deliverPending(). False when the view is gone or detached.
  bool followLink(const WebView* view, std::string url);
  // Web views alive now, in creation order, for the front end to draw.
  std::vector<const WebView*> webViews() const;
  // Checks whose worker has not finished yet.
  std::size_t checksInFlight() const;

 private:
  friend class RealMonitor;
  friend class RealWebView;

  // One check's worker; owned and joined on the game thread.
  struct Check {
    int id = 0;
    std::string url;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    std::thread worker;
  };
  struct MonitorEntry {
    ReachabilityReport report;
    RealMonitor* handle = nullptr;
  };
  struct LocationChange {
    int viewId = 0;
    std::string url;
  };
  // Problems waiting for delivery. Shared with the threads that wait for started browsers, which
  // may outlive the web.
  struct ProblemBox {
    std::mutex mutex;
    std::vector<Notice> arrived;
    void add(Notice problem);
  };

  void runCheck(Check& check);
  void forgetMonitor(int id);
  void deliverReachability();
  void deliverLocations();
  void joinFinishedChecks();
  void deliverProblems();

  NoticeSink reportProblem_;
  std::string browserCommand_;
  std::shared_ptr<ProblemBox> problems_ = std::make_shared<ProblemBox>();
  int nextId_ = 1;
  std::map<int, MonitorEntry> monitors_;
  std::vector<std::unique_ptr<Check>> checks_;
  std::map<int, RealWebView*> views_;
  std::vector<LocationChange> pendingLocations_;

  std::mutex arrivedMutex_;
  std::vector<std::pair<int, bool>> arrived_;  // (monitor id, reachable), filled by workers
};

}  // namespace platform
