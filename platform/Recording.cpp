#include "platform/Recording.h"

#include <array>
#include <charconv>

#include "platform/BasicWebView.h"
#include "platform/BrowserUrl.h"

namespace platform {

// Called without a precision, to_chars yields the fewest digits that read back as the same double,
// so 0.6 gives "0.6" and not a long binary expansion. It ignores the locale, and 32 bytes hold the
// longest such text.
std::string shortestDecimal(double value) {
  if (value == 0.0) return "0";  // also -0
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

namespace {

// Quotes a saved text so the trace stays one line per property and reads back unambiguously.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      // Backslashes are escaped too; otherwise a real newline and a backslash followed by the
      // letter n would both come out as \n.
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

}  // namespace

// --- sound ---

bool RecordingSound::start(std::string_view name, double volume) {
  if (!voicesAvailable_) return false;
  sink_("sound " + std::string(name) + " " + shortestDecimal(volume));
  return true;
}

void RecordingSound::stopAll() {
  sink_("stopall");
}

// --- storage ---

std::optional<std::string> MemoryStorage::read(std::string_view record, std::string_view property) {
  const auto found = properties_.find({std::string(record), std::string(property)});
  if (found == properties_.end()) return std::nullopt;
  return found->second;
}

// The failure switch is tested before the loop, so a refused save changes no property. When one
// batch names a property twice, the later text wins.
bool MemoryStorage::save(std::span<const PropertyWrite> writes) {
  if (failWrites_) return false;
  for (const PropertyWrite& write : writes) {
    properties_[{write.record, write.property}] = write.text;
  }
  return true;
}

std::optional<std::string> TracingStorage::read(std::string_view record,
                                                std::string_view property) {
  return inner_.read(record, property);
}

bool TracingStorage::save(std::span<const PropertyWrite> writes) {
  // The inner save goes first, so a failed one leaves no lines in the trace.
  if (!inner_.save(writes)) return false;
  for (const PropertyWrite& write : writes) {
    sink_("save " + write.record + " " + write.property + " " + quoted(write.text));
  }
  return true;
}

// --- web ---

class RecordingMonitor : public ReachabilityMonitor {
 public:
  RecordingMonitor(RecordingWeb* web, int id) : web_(web), id_(id) {}
  ~RecordingMonitor() override {
    if (web_ != nullptr) web_->monitors_.erase(id_);
  }
  RecordingMonitor(const RecordingMonitor&) = delete;
  RecordingMonitor& operator=(const RecordingMonitor&) = delete;

 private:
  friend class RecordingWeb;
  RecordingWeb* web_;
  int id_;
};

class RecordingWebView : public BasicWebView {
 public:
  RecordingWebView(RecordingWeb* web, int id, Web::LocationReport onLocationChange)
      : BasicWebView(std::move(onLocationChange)), web_(web), id_(id) {}
  ~RecordingWebView() override {
    if (web_ != nullptr) web_->views_.erase(id_);
  }
  RecordingWebView(const RecordingWebView&) = delete;
  RecordingWebView& operator=(const RecordingWebView&) = delete;

 private:
  friend class RecordingWeb;
  RecordingWeb* web_;
  int id_;
};

RecordingWeb::~RecordingWeb() {
  // Handles may outlive this object. Clearing their back pointers keeps their destructors from
  // erasing in maps that are gone.
  for (auto& [id, entry] : monitors_) entry.handle->web_ = nullptr;
  for (auto& [id, view] : views_) view->web_ = nullptr;
}

std::unique_ptr<ReachabilityMonitor> RecordingWeb::monitor(const std::string& url,
                                                           ReachabilityReport report) {
  // Monitors and views draw on one counter and ids are not reused, so a report queued for a
  // destroyed monitor cannot reach a newer one.
  const int id = nextId_++;
  auto handle = std::make_unique<RecordingMonitor>(this, id);
  monitors_[id] = MonitorEntry{std::move(report), handle.get()};
  monitoredUrls_.push_back(url);
  return handle;
}

std::unique_ptr<WebView> RecordingWeb::createWebView(LocationReport onLocationChange) {
  const int id = nextId_++;
  auto view = std::make_unique<RecordingWebView>(this, id, std::move(onLocationChange));
  views_[id] = view.get();
  return view;
}

bool RecordingWeb::openInBrowser(const std::string& url) {
  if (!isBrowsableUrl(url)) {
    sink_("open-refused " + url);
    return false;
  }
  sink_("open " + url);
  return true;
}

void RecordingWeb::injectReachability(bool reachable) {
  for (const auto& [id, entry] : monitors_) {
    // The closure holds the id, not the entry, and looks it up on delivery, because the monitor
    // may be destroyed in between. A monitor created after the injection gets no report from it.
    pending_.emplace_back([this, id = id, reachable] {
      const auto found = monitors_.find(id);
      if (found == monitors_.end()) return;
      // A copy: the report may destroy its own monitor.
      const ReachabilityReport report = found->second.report;
      if (report) report(reachable);
    });
  }
}

void RecordingWeb::injectLocation(const std::string& url) {
  for (const auto& [id, view] : views_) {
    // Attachment is tested here, at injection, and not again on delivery.
    if (!view->attached()) continue;
    pending_.emplace_back([this, id = id, url] {
      const auto found = views_.find(id);
      if (found != views_.end()) found->second->reachLocation(url);
    });
  }
}

void RecordingWeb::deliverPending() {
  // Reports queued by the reports themselves wait for the next call.
  std::vector<std::function<void()>> due;
  // Swapping first also keeps the loop valid: a callback that injects appends to pending_, not to
  // the vector being walked.
  due.swap(pending_);
  for (const auto& deliver : due) deliver();
}

std::vector<const WebView*> RecordingWeb::webViews() const {
  std::vector<const WebView*> views;
  views.reserve(views_.size());
  for (const auto& [id, view] : views_) views.push_back(view);
  return views;
}

// --- app ---

void RecordingApp::setKeepAwake(bool keepAwake) {
  keepAwake_ = keepAwake;
  sink_(keepAwake ? "keepawake on" : "keepawake off");
}

void RecordingApp::exit() {
  // Only a flag is set, so control returns to the caller, and exitRequested() reports true from
  // then on.
  exitRequested_ = true;
  sink_("exit");
}

void RecordingApp::debug(std::string_view text) {
  sink_("debug " + std::string(text));
}

}  // namespace platform
