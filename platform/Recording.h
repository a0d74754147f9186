#pragma once
// Test doubles of the platform services. Each records what the game asked of the world as one
// trace line ("sound sfClick 0.6", "stopall", "open URL", "debug TEXT", "exit", "save ...") so
// the script driver can print it and tests can compare it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/LineSink.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Sound.h"
#include "platform/Storage.h"
#include "platform/Web.h"

namespace platform {

// Shortest decimal text of a number, as the trace prints volumes ("0.6", "1", "0").
std::string shortestDecimal(double value);

class RecordingSound : public Sound {
 public:
  explicit RecordingSound(LineSink sink) : sink_(std::move(sink)) {}
  bool start(std::string_view name, double volume) override;
  void stopAll() override;
  // Lets a test run out of voices: start() then fails and records nothing.
  void setVoicesAvailable(bool available) { voicesAvailable_ = available; }

 private:
  LineSink sink_;
  bool voicesAvailable_ = true;
};

// In-memory records; failWrites makes every save fail without writing.
class MemoryStorage : public Storage {
 public:
  std::optional<std::string> read(std::string_view record, std::string_view property) override;
  bool save(std::span<const PropertyWrite> writes) override;
  void setFailWrites(bool fail) { failWrites_ = fail; }

 private:
  std::map<std::pair<std::string, std::string>, std::string> properties_;
  bool failWrites_ = false;
};

// Wraps another storage and traces each property of a successful save as
// `save RECORD PROPERTY "TEXT"`.
class TracingStorage : public Storage {
 public:
  TracingStorage(Storage& inner, LineSink sink) : inner_(inner), sink_(std::move(sink)) {}
  std::optional<std::string> read(std::string_view record, std::string_view property) override;
  bool save(std::span<const PropertyWrite> writes) override;

 private:
  Storage& inner_;
  LineSink sink_;
};

class RecordingMonitor;
class RecordingWebView;

// Web double: monitors and web views stay silent until a test injects a report.
class RecordingWeb : public Web {
 public:
  explicit RecordingWeb(LineSink sink) : sink_(std::move(sink)) {}
  ~RecordingWeb() override;
  std::unique_ptr<ReachabilityMonitor> monitor(const std::string& url,
                                               ReachabilityReport report) override;
  std::unique_ptr<WebView> createWebView(LocationReport onLocationChange) override;
  bool openInBrowser(const std::string& url) override;
  void deliverPending() override;

  // Queues a reachability report for every live monitor; runs at the next deliverPending().
  void injectReachability(bool reachable);
  // Queues a location change for every attached web view.
  void injectLocation(const std::string& url);

  std::size_t liveMonitors() const { return monitors_.size(); }
  // Web views alive now, in creation order (for inspection by tests and the art).
  std::vector<const WebView*> webViews() const;
  // The URLs the monitors were asked to check, in order.
  const std::vector<std::string>& monitoredUrls() const { return monitoredUrls_; }

 private:
  friend class RecordingMonitor;
  friend class RecordingWebView;
  struct MonitorEntry {
    ReachabilityReport report;
    RecordingMonitor* handle = nullptr;  // told when this web goes first
  };
  LineSink sink_;
  std::map<int, MonitorEntry> monitors_;
  std::map<int, RecordingWebView*> views_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::string> monitoredUrls_;
  int nextId_ = 1;
};

class RecordingApp : public App {
 public:
  RecordingApp(LineSink sink, std::string cpuFamily)
      : sink_(std::move(sink)), cpuFamily_(std::move(cpuFamily)) {}
  void setKeepAwake(bool keepAwake) override;
  void exit() override;
  bool exitRequested() const override { return exitRequested_; }
  std::string cpuFamily() const override { return cpuFamily_; }
  void debug(std::string_view text) override;
  bool keepAwake() const { return keepAwake_; }

 private:
  LineSink sink_;
  std::string cpuFamily_;
  bool exitRequested_ = false;
  bool keepAwake_ = false;
};

// Every service as a recording double, their trace lines going to one sink; the records are kept
// in memory. For tests and benchmarks that run a game without the world.
struct RecordingServices {
  explicit RecordingServices(
      const LineSink& sink = [](const std::string&) {}, std::string cpuFamily = "x86")
      : sound(sink), web(sink), app(sink, std::move(cpuFamily)) {}
  RecordingServices(const RecordingServices&) = delete;
  RecordingServices& operator=(const RecordingServices&) = delete;

  RecordingSound sound;
  MemoryStorage storage;
  RecordingWeb web;
  RecordingApp app;
  ScriptedRandom random;
  Services services{sound, storage, web, app, random};
};

}  // namespace platform
