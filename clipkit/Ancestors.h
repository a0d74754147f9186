#pragma once
// Ancestor lookups: the clip a script reaches a fixed number of levels up its tree.
//
// Where a class is placed fixes how far up its scripts find the clip they address (a move clip
// on a controller's block finds the stage two levels up: controller, stage). A game declares
// each such way up once, named for what it reaches and from where:
//   inline constexpr clipkit::Ancestor kStageOfBlockClip{2};
//   kStageOfBlockClip.of(self).child("gamrButtons")...
// A level count outside 1 to 4 does not compile where the constant is constexpr.
#include <stdexcept>

#include "engine/Runtime.h"

namespace clipkit {

class Ancestor {
 public:
  static constexpr int kMostLevels = engine::ClipRef::kMostLevelsUp;
  constexpr explicit Ancestor(int levels) : levels_(levels) {
    if (levels < 1 || levels > kMostLevels) throw std::invalid_argument("ancestor levels 1 to 4");
  }
  constexpr int levels() const { return levels_; }
  // The ancestor of `clip`; absent when the clip is absent.
  engine::ClipRef of(engine::ClipRef clip) const { return clip.up(levels_); }

 private:
  int levels_;
};

}  // namespace clipkit
