#pragma once
// The real game shell on recording services, for tests that draw or drive it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "platform/Random.h"
#include "platform/Recording.h"
#include "shell/Game.h"

class ShellGame {
 public:
  ShellGame() {
    shell::registerClasses(registry_, shell::builtInSettings());
    runtime_ = std::make_unique<engine::Runtime>(registry_, world_.services, shell::kRootClass);
    runtime_->start();
  }

  engine::Runtime& runtime() { return *runtime_; }
  platform::RecordingWeb& web() { return world_.web; }
  const std::vector<std::string>& trace() const { return trace_; }

  void ticks(int count) {
    for (int i = 0; i < count; ++i) runtime_->tick();
  }
  engine::ClipRef find(std::string_view path) const { return runtime_->find(path); }
  // A tap at the centre of the clip, as a finger would make it.
  void tap(std::string_view path) {
    const engine::Bounds b = find(path).bounds();
    const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    runtime_->pointerDown(1, x, y);
    runtime_->pointerUp(1, x, y);
  }
  // The character select, as a later launch's start press would show it.
  void openCharacterSelect() {
    runtime_->root().gotoAndPlay("gameArcade");
    ticks(8);
  }

 private:
  std::vector<std::string> trace_;
  platform::RecordingServices world_{[this](const std::string& line) { trace_.push_back(line); }};
  engine::Registry registry_;
  std::unique_ptr<engine::Runtime> runtime_;
};
