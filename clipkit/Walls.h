#pragma once
// Wall tests: a moving clip's bounds against a wall's, leaving out one part of the clip that must
// not count (a bullet in flight, which reaches far ahead of its shooter, must not stop a run).
#include <string_view>

#include "engine/Bounds.h"
#include "engine/Runtime.h"

namespace clipkit {

// The bounds of `clip` as the engine joins them (its own box and every child's bounds, hidden
// children included), without its child named `leftOut`. An absent clip has empty bounds.
engine::Bounds boundsWithout(engine::ClipRef clip, std::string_view leftOut);

// `clip`, without its part `leftOut`, overlaps `wall`.
inline bool touchesWall(engine::ClipRef clip, std::string_view leftOut, engine::ClipRef wall) {
  return boundsWithout(clip, leftOut).overlaps(wall.bounds());
}

}  // namespace clipkit
