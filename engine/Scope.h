#pragma once
// Inside the engine: the scopes that keep removed clips' memory valid and the stack of clips
// whose scripts or handlers run.
#include <vector>

namespace engine {

class Clip;
class Runtime;

// Opened by every entry into the game's code (a tick, a go-to, a touch, a handler): removed
// clips' memory stays valid until the outermost scope closes.
class Scope {
 public:
  explicit Scope(Runtime& runtime);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  Runtime& runtime_;
};

// Marks `clip` as the clip whose script or handler runs, so that its operations lapse once it
// is removed.
class ActorGuard {
 public:
  ActorGuard(std::vector<Clip*>& actors, Clip* clip) : actors_(actors) { actors_.push_back(clip); }
  ~ActorGuard() { actors_.pop_back(); }
  ActorGuard(const ActorGuard&) = delete;
  ActorGuard& operator=(const ActorGuard&) = delete;

 private:
  std::vector<Clip*>& actors_;
};

}  // namespace engine
