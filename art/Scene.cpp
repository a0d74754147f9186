/*
 * Turns each drawing call on a pen into one command appended to the scene, so the order of calls
 * is the order of painting. Positions go through place(), which applies the pen's origin and view
 * together, while radii, thicknesses and text sizes go through scaled(), which applies the view's
 * scale alone.
 */
#include "art/Scene.h"

#include <algorithm>
#include <utility>

namespace art {

Color Color::mix(const Color& other, double amount) const {
  // Beyond 0 to 1 a blended channel could leave the range of eight bits, and the cast below would
  // not be defined.
  const double t = std::clamp(amount, 0.0, 1.0);
  // A channel is never below 0, so a half added and the fraction dropped round it as std::lround
  // does, without a call into the maths library for every channel.
  auto blend = [t](std::uint8_t from, std::uint8_t to) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never below 0
    return static_cast<std::uint8_t>(from + (to - from) * t + 0.5);
  };
  // Alpha is blended like the colours, so a translucent colour mixed towards an opaque one grows
  // more opaque. A channel going from 200 to 100 by 0.25 gives 175.5, stored as 175.
  return Color{blend(r, other.r), blend(g, other.g), blend(b, other.b), blend(a, other.a)};
}

void Pen::fillRect(const Rect& rect, Color color) const {
  scene_->commands.emplace_back(FillRect{place(rect), color});
}

void Pen::gradient(const Rect& rect, Color top, Color bottom) const {
  scene_->commands.emplace_back(FillGradient{place(rect), top, bottom});
}

void Pen::fillRoundRect(const Rect& rect, double radius, Color color) const {
  scene_->commands.emplace_back(FillRoundRect{place(rect), scaled(radius), color});
}

void Pen::strokeRoundRect(const Rect& rect, double radius, double thickness, Color color) const {
  scene_->commands.emplace_back(
      StrokeRoundRect{place(rect), scaled(radius), scaled(thickness), color});
}

void Pen::fillEllipse(Point centre, double radiusX, double radiusY, Color color) const {
  scene_->commands.emplace_back(
      FillEllipse{place(centre), scaled(radiusX), scaled(radiusY), color});
}

void Pen::strokeEllipse(Point centre, double radiusX, double radiusY, double thickness,
                        Color color) const {
  scene_->commands.emplace_back(
      StrokeEllipse{place(centre), scaled(radiusX), scaled(radiusY), scaled(thickness), color});
}

void Pen::fillPolygon(std::vector<Point> points, Color color) const {
  // The list was taken by value, so the points can be overwritten here without touching the
  // caller's.
  for (Point& p : points) p = place(p);
  scene_->commands.emplace_back(FillPolygon{std::move(points), color});
}

void Pen::line(Point from, Point to, double thickness, Color color) const {
  scene_->commands.emplace_back(Line{place(from), place(to), scaled(thickness), color});
}

void Pen::text(const Rect& box, std::string text, double size, Color color, Align align,
               Weight weight) const {
  scene_->commands.emplace_back(
      Text{place(box), std::move(text), scaled(size), color, align, weight});
}

}  // namespace art
