#pragma once

namespace engine {

// A rectangle in root coordinates; empty bounds overlap nothing.
struct Bounds {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;
  void join(const Bounds& other);
  bool overlaps(const Bounds& other) const;
  bool contains(double x, double y) const;
  // The middle, where a finger taps a clip.
  double centreX() const { return (left + right) / 2; }
  double centreY() const { return (top + bottom) / 2; }
};

}  // namespace engine
