/*
 * Joins a clip's own box with its direct children's bounds, skipping every child that bears the
 * left-out name; when none bears it, nothing is skipped.
 */
#include "clipkit/Walls.h"

namespace clipkit {

engine::Bounds boundsWithout(engine::ClipRef clip, std::string_view leftOut) {
  engine::Bounds bounds = clip.ownBounds();
  for (std::size_t i = 0; i < clip.childCount(); ++i) {
    const engine::ClipRef part = clip.childAt(i);
    if (part.name() != leftOut) bounds.join(part.bounds());
  }
  return bounds;
}

}  // namespace clipkit
