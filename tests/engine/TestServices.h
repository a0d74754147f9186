#pragma once
// Null platform services for engine tests and benches: nothing reaches the world, sounds are
// remembered so a test can see whether one was asked for, and random numbers come from a queue.
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Services.h"

namespace enginetest {

class NoteSound : public platform::Sound {
 public:
  bool start(std::string_view name, double /*volume*/) override {
    if (trace) trace->push_back("sound " + std::string(name));
    ++starts;
    return true;
  }
  void stopAll() override { ++stops; }

  // Where started sounds are noted ("sound NAME"), if anywhere.
  std::vector<std::string>* trace = nullptr;
  int starts = 0;
  int stops = 0;
};

class NullStorage : public platform::Storage {
 public:
  std::optional<std::string> read(std::string_view /*record*/,
                                  std::string_view /*property*/) override {
    return std::nullopt;
  }
  bool save(std::span<const platform::PropertyWrite> /*writes*/) override { return true; }
};

class NullWebView : public platform::WebView {
 public:
  void setRect(const platform::Rect& rect) override { rect_ = rect; }
  void load(const std::string& url) override { url_ = url; }
  void attach() override { attached_ = true; }
  void detach() override { attached_ = false; }
  bool attached() const override { return attached_; }
  const std::string& url() const override { return url_; }
  const platform::Rect& rect() const override { return rect_; }

 private:
  platform::Rect rect_;
  std::string url_;
  bool attached_ = false;
};

class NullWeb : public platform::Web {
 public:
  std::unique_ptr<platform::ReachabilityMonitor> monitor(const std::string& /*url*/,
                                                         ReachabilityReport /*report*/) override {
    return std::make_unique<platform::ReachabilityMonitor>();
  }
  std::unique_ptr<platform::WebView> createWebView(LocationReport /*onChange*/) override {
    return std::make_unique<NullWebView>();
  }
  bool openInBrowser(const std::string& /*url*/) override { return false; }
  void deliverPending() override {}
};

class NullApp : public platform::App {
 public:
  void setKeepAwake(bool /*keepAwake*/) override {}
  void exit() override { exitRequested_ = true; }
  bool exitRequested() const override { return exitRequested_; }
  std::string cpuFamily() const override { return "x86"; }
  void debug(std::string_view /*text*/) override {}

 private:
  bool exitRequested_ = false;
};

// Returns the queued numbers in order, then 0.
class QueuedRandom : public platform::Random {
 public:
  void queue(double value) { queued_.push_back(value); }
  double next() override {
    if (queued_.empty()) return 0;
    const double value = queued_.front();
    queued_.pop_front();
    return value;
  }

 private:
  std::deque<double> queued_;
};

struct TestServices {
  TestServices() = default;
  TestServices(const TestServices&) = delete;
  TestServices& operator=(const TestServices&) = delete;

  NoteSound sound;
  NullStorage storage;
  NullWeb web;
  NullApp app;
  QueuedRandom random;
  platform::Services services{sound, storage, web, app, random};
};

}  // namespace enginetest
