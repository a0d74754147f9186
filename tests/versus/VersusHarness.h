#pragma once
// A whole game in a test: every versus and shell class, recording services and a trace.
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "platform/Recording.h"
#include "platform/Services.h"
#include "shell/Game.h"
#include "versus/Versus.h"

namespace versustest {

class Harness {
 public:
  explicit Harness(std::string cpuFamily = "x86")
      : sound_(sink()),
        web_(sink()),
        app_(sink(), std::move(cpuFamily)),
        storage_(memory_, sink()),
        services_{sound_, storage_, web_, app_, random_} {
    versus::registerClasses(registry_);
    shell::registerClasses(registry_, shell::builtInSettings());
    runtime_ = std::make_unique<engine::Runtime>(registry_, services_, shell::kRootClass);
    runtime_->setWarningSink([this](const std::string& w) { warnings.push_back(w); });
    runtime_->start();
  }

  engine::Runtime& runtime() { return *runtime_; }
  engine::ClipRef find(std::string_view path) { return runtime_->find(path); }
  engine::ClipRef stage() { return runtime_->root().child("VsGame"); }
  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      runtime_->tick();
      web_.deliverPending();
    }
  }
  // A tap at the centre of the clip's bounds, routed like a real touch.
  bool tap(std::string_view path) {
    engine::ClipRef clip = find(path);
    if (!clip) return false;
    const engine::Bounds b = clip.bounds();
    const double x = (b.left + b.right) / 2;
    const double y = (b.top + b.bottom) / 2;
    runtime_->pointerDown(1, x, y);
    runtime_->pointerUp(1, x, y);
    return true;
  }
  void queueRandom(double r) { random_.queue(r); }
  // Trace lines since the last call.
  std::vector<std::string> takeTrace() { return std::exchange(trace, {}); }

  std::vector<std::string> trace;
  std::vector<std::string> warnings;

 private:
  platform::TraceSink sink() {
    return [this](const std::string& line) { trace.push_back(line); };
  }
  engine::Registry registry_;
  platform::RecordingSound sound_;
  platform::RecordingWeb web_;
  platform::RecordingApp app_;
  platform::MemoryStorage memory_;
  platform::TracingStorage storage_;
  platform::ScriptedRandom random_;
  platform::Services services_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace versustest
