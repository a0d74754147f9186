#include "platform/RealWeb.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "platform/BasicWebView.h"
#include "platform/BrowserUrl.h"

extern char** environ;

namespace platform {

namespace {

constexpr long kConnectTimeoutMs = 3000;
constexpr long kTotalTimeoutMs = 5000;
constexpr long kMaxRedirects = 3;

constexpr const char* kBrowserNotOpened = "The browser could not be opened";

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl's progress hook, called about once a second even while connecting: lets a cancelled
// check end early instead of running into its timeout.
int abortWhenCancelled(void* cancelled, curl_off_t /*dltotal*/, curl_off_t /*dlnow*/,
                       curl_off_t /*ultotal*/, curl_off_t /*ulnow*/) {
  return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

// True when the address gave any HTTP response, whatever its status.
bool answers(const std::string& url, std::atomic<bool>& cancelled) {
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return false;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTotalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancelled);
  curl_easy_perform(curl);
  // The status of the last response: 0 when none came back. A transfer error after the status
  // line (a cut connection, too many redirects) still means the site answered.
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  return status != 0;
}

// Waits for a started browser so it leaves no zombie, then tells `ended` how it ended; the wait
// may last as long as the browser.
void reapInBackground(pid_t child, std::function<void(int status)> ended) {
  std::thread([child, ended = std::move(ended)] {
    int status = 0;
    pid_t waited = -1;
    do {
      waited = waitpid(child, &status, 0);
    } while (waited == -1 && errno == EINTR);
    if (waited == child) ended(status);
  }).detach();
}

// How a browser is started: its output goes nowhere (what it says of itself is not the game's to
// print), and its signal state is clean, so it is not affected by signals the game blocks or
// ignores. posix_spawn's two settings are made and unmade together.
class BrowserSpawn {
 public:
  BrowserSpawn() {
    failed_ = posix_spawn_file_actions_init(&actions_);
    if (failed_ != 0) return;
    failed_ = posix_spawnattr_init(&attributes_);
    if (failed_ != 0) {
      posix_spawn_file_actions_destroy(&actions_);
      return;
    }
    made_ = true;
    failed_ = silenceOutput();
    if (failed_ == 0) cleanSignals();
  }
  ~BrowserSpawn() {
    if (!made_) return;
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  BrowserSpawn(const BrowserSpawn&) = delete;
  BrowserSpawn& operator=(const BrowserSpawn&) = delete;

  // Starts `command url` from PATH with the game's environment. 0, or the error that kept it
  // from starting.
  int start(const std::string& command, const std::string& url, pid_t& child) {
    if (failed_ != 0) return failed_;
    std::string program = command;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    return posix_spawnp(&child, program.c_str(), &actions_, &attributes_, argv, environ);
  }

 private:
  int silenceOutput() {
    const int failed =
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (failed != 0) return failed;
    return posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
  }
  void cleanSignals() {
    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t defaultSignals;
    sigemptyset(&defaultSignals);
    sigaddset(&defaultSignals, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes_, &noSignals);
    posix_spawnattr_setsigdefault(&attributes_, &defaultSignals);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }

  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
  bool made_ = false;
  int failed_ = 0;
};

Notice browserNotStarted(const std::string& command, int error) {
  if (error != ENOENT) {
    return {kBrowserNotOpened,
            command + " cannot be started: " + std::generic_category().message(error)};
  }
  std::string detail = command + " is not installed";
  if (command == kSystemBrowser) {
    detail += std::string(" (it comes with the ") + kSystemBrowserPackage + " package)";
  }
  return {kBrowserNotOpened, detail};
}

// What a browser's wait status says went wrong; none when it exited well.
std::optional<Notice> browserFailure(const std::string& command, const std::string& url,
                                     int status) {
  std::string how;
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    how = "exited with status " + std::to_string(WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    how = "was ended by signal " + std::to_string(WTERMSIG(status));
  }
  if (how.empty()) return std::nullopt;
  return Notice{kBrowserNotOpened, command + " " + how + " opening " + url};
}

}  // namespace

// --- monitors and views: they tell the web when they go, and are told when it goes first ---

class RealMonitor : public ReachabilityMonitor {
 public:
  RealMonitor(RealWeb* web, int id) : web_(web), id_(id) {}
  ~RealMonitor() override {
    if (web_ != nullptr) web_->forgetMonitor(id_);
  }
  RealMonitor(const RealMonitor&) = delete;
  RealMonitor& operator=(const RealMonitor&) = delete;

 private:
  friend class RealWeb;
  RealWeb* web_;
  int id_;
};

class RealWebView : public BasicWebView {
 public:
  RealWebView(RealWeb* web, int id, Web::LocationReport onLocationChange)
      : BasicWebView(std::move(onLocationChange)), web_(web), id_(id) {}
  ~RealWebView() override {
    if (web_ != nullptr) web_->views_.erase(id_);
  }
  RealWebView(const RealWebView&) = delete;
  RealWebView& operator=(const RealWebView&) = delete;

 private:
  friend class RealWeb;
  RealWeb* web_;
  int id_;
};

RealWeb::RealWeb(NoticeSink reportProblem, std::string browserCommand)
    : reportProblem_(std::move(reportProblem)), browserCommand_(std::move(browserCommand)) {
  initCurlOnce();
}

RealWeb::~RealWeb() {
  for (auto& [id, entry] : monitors_) entry.handle->web_ = nullptr;
  for (auto& [id, view] : views_) view->web_ = nullptr;
  for (const auto& check : checks_) check->cancelled = true;
  for (const auto& check : checks_) {
    if (check->worker.joinable()) check->worker.join();
  }
}

// --- reachability ---

std::unique_ptr<ReachabilityMonitor> RealWeb::monitor(const std::string& url,
                                                      ReachabilityReport report) {
  const int id = nextId_++;
  auto handle = std::make_unique<RealMonitor>(this, id);
  monitors_[id] = MonitorEntry{std::move(report), handle.get()};

  auto check = std::make_unique<Check>();
  check->id = id;
  check->url = url;
  Check& started = *check;
  checks_.push_back(std::move(check));
  try {
    started.worker = std::thread([this, &started] { runCheck(started); });
  } catch (const std::system_error&) {
    // No thread to be had: the check cannot run, so the address does not answer.
    const std::lock_guard lock(arrivedMutex_);
    arrived_.emplace_back(id, false);
    started.finished = true;
  }
  return handle;
}

void RealWeb::runCheck(Check& check) {
  const bool reachable = answers(check.url, check.cancelled);
  if (!check.cancelled) {
    const std::lock_guard lock(arrivedMutex_);
    arrived_.emplace_back(check.id, reachable);
  }
  check.finished = true;
}

void RealWeb::forgetMonitor(int id) {
  monitors_.erase(id);
  for (const auto& check : checks_) {
    if (check->id == id) check->cancelled = true;
  }
}

std::size_t RealWeb::checksInFlight() const {
  return static_cast<std::size_t>(std::count_if(
      checks_.begin(), checks_.end(), [](const auto& check) { return !check->finished; }));
}

void RealWeb::deliverReachability() {
  std::vector<std::pair<int, bool>> due;
  {
    const std::lock_guard lock(arrivedMutex_);
    due.swap(arrived_);
  }
  for (const auto& [id, reachable] : due) {
    const auto found = monitors_.find(id);
    if (found == monitors_.end()) continue;  // the monitor went before its answer
    // A copy: the report may destroy its own monitor.
    const ReachabilityReport report = found->second.report;
    if (report) report(reachable);
  }
}

void RealWeb::joinFinishedChecks() {
  std::erase_if(checks_, [](const std::unique_ptr<Check>& check) {
    if (!check->finished) return false;
    if (check->worker.joinable()) check->worker.join();
    return true;
  });
}

// --- web views ---

std::unique_ptr<WebView> RealWeb::createWebView(LocationReport onLocationChange) {
  const int id = nextId_++;
  auto view = std::make_unique<RealWebView>(this, id, std::move(onLocationChange));
  views_[id] = view.get();
  return view;
}

bool RealWeb::followLink(const WebView* view, std::string url) {
  const auto found = std::find_if(views_.begin(), views_.end(),
                                  [view](const auto& entry) { return entry.second == view; });
  if (found == views_.end() || !found->second->attached()) return false;
  pendingLocations_.push_back(LocationChange{found->first, std::move(url)});
  return true;
}

void RealWeb::deliverLocations() {
  std::vector<LocationChange> due;
  due.swap(pendingLocations_);
  for (const LocationChange& change : due) {
    const auto found = views_.find(change.viewId);
    if (found != views_.end()) found->second->reachLocation(change.url);
  }
}

std::vector<const WebView*> RealWeb::webViews() const {
  std::vector<const WebView*> views;
  views.reserve(views_.size());
  for (const auto& [id, view] : views_) views.push_back(view);
  return views;
}

// --- the rest ---

bool RealWeb::openInBrowser(const std::string& url) {
  if (!isBrowsableUrl(url)) return false;
  pid_t child = 0;
  if (const int failed = BrowserSpawn().start(browserCommand_, url, child); failed != 0) {
    problems_->add(browserNotStarted(browserCommand_, failed));
    return false;
  }
  // The waiting thread holds the problem box, never the web, which may be gone when it ends.
  reapInBackground(child, [problems = problems_, command = browserCommand_, url](int status) {
    if (std::optional<Notice> failure = browserFailure(command, url, status)) {
      problems->add(std::move(*failure));
    }
  });
  return true;
}

void RealWeb::ProblemBox::add(Notice problem) {
  const std::lock_guard lock(mutex);
  arrived.push_back(std::move(problem));
}

void RealWeb::deliverProblems() {
  std::vector<Notice> due;
  {
    const std::lock_guard lock(problems_->mutex);
    due.swap(problems_->arrived);
  }
  if (!reportProblem_) return;
  for (const Notice& problem : due) reportProblem_(problem);
}

void RealWeb::deliverPending() {
  deliverReachability();
  deliverLocations();
  deliverProblems();
  joinFinishedChecks();
}

}  // namespace platform
