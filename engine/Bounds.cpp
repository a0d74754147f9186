/*
 * Joins and tests rectangles whose right and bottom edges lie outside them, so neighbours that
 * merely touch do not overlap.
 */
#include "engine/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::join(const Bounds& other) {
  if (other.empty) return;
  // Taken whole, because joining with the default zeros would stretch the result to the origin.
  if (empty) {
    *this = other;
    return;
  }
  left = std::min(left, other.left);
  top = std::min(top, other.top);
  right = std::max(right, other.right);
  bottom = std::max(bottom, other.bottom);
}

bool Bounds::overlaps(const Bounds& other) const {
  if (empty || other.empty) return false;
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

bool Bounds::contains(double px, double py) const {
  return !empty && px >= left && px < right && py >= top && py < bottom;
}

}  // namespace engine
