#include "clipkit/Walls.h"

namespace clipkit {

engine::Bounds boundsWithout(engine::ClipRef clip, std::string_view leftOut) {
  engine::Bounds bounds;
  if (!clip) return bounds;
  if (const auto& box = clip.clipClass()->box) {
    const double left = clip.rootX() + box->x;
    const double top = clip.rootY() + box->y;
    bounds = engine::Bounds{left, top, left + box->width, top + box->height, false};
  }
  for (std::size_t i = 0; i < clip.childCount(); ++i) {
    const engine::ClipRef part = clip.childAt(i);
    if (part.name() != leftOut) bounds.join(part.bounds());
  }
  return bounds;
}

}  // namespace clipkit
