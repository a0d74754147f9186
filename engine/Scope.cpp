#include "engine/Scope.h"

#include <memory>

#include "engine/Clip.h"
#include "engine/Runtime.h"

namespace engine {

Scope::Scope(Runtime& runtime) : runtime_(runtime) {
  ++runtime_.scopeDepth_;
}

Scope::~Scope() {
  if (--runtime_.scopeDepth_ == 0) {
    // Destroying clips can run nothing of the game, so the graveyard empties in one go (and
    // keeps its storage for the next scope).
    runtime_.graveyard_.clear();
  }
}

bool Runtime::actorRemoved() const {
  return !actors_.empty() && actors_.back()->removed;
}

bool Runtime::takesEffect(const Clip* target) const {
  return !(target && target->removed) && !actorRemoved();
}

}  // namespace engine
