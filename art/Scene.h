#pragma once
// A frame's picture as data: a list of shapes and texts in the 800 by 480 logical screen, drawn
// in order (later commands cover earlier ones). The desktop paints it with SDL; tests read it.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace art {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Color&, const Color&) = default;
  // The same colour with another opacity.
  Color withAlpha(std::uint8_t alpha) const { return Color{r, g, b, alpha}; }
  // Mixes towards `other` by `amount` (0 keeps this colour, 1 gives `other`).
  Color mix(const Color& other, double amount) const;
};

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Align { Left, Center, Right };
enum class Weight { Regular, Bold };

struct FillRect {
  Rect rect;
  Color color;
  friend bool operator==(const FillRect&, const FillRect&) = default;
};
// Top colour fading to the bottom colour.
struct FillGradient {
  Rect rect;
  Color top, bottom;
  friend bool operator==(const FillGradient&, const FillGradient&) = default;
};
struct FillRoundRect {
  Rect rect;
  double radius = 0;
  Color color;
  friend bool operator==(const FillRoundRect&, const FillRoundRect&) = default;
};
struct StrokeRoundRect {
  Rect rect;
  double radius = 0;
  double thickness = 1;
  Color color;
  friend bool operator==(const StrokeRoundRect&, const StrokeRoundRect&) = default;
};
struct FillEllipse {
  Point centre;
  double radiusX = 0, radiusY = 0;
  Color color;
  friend bool operator==(const FillEllipse&, const FillEllipse&) = default;
};
struct StrokeEllipse {
  Point centre;
  double radiusX = 0, radiusY = 0;
  double thickness = 1;
  Color color;
  friend bool operator==(const StrokeEllipse&, const StrokeEllipse&) = default;
};
// A convex polygon, its points in order around the outline.
struct FillPolygon {
  std::vector<Point> points;
  Color color;
  friend bool operator==(const FillPolygon&, const FillPolygon&) = default;
};
struct Line {
  Point from, to;
  double thickness = 1;
  Color color;
  friend bool operator==(const Line&, const Line&) = default;
};
// One line of text, centred vertically in the box and aligned horizontally; `size` is the font
// height in logical pixels.
struct Text {
  Rect box;
  std::string text;
  double size = 16;
  Color color;
  Align align = Align::Center;
  Weight weight = Weight::Regular;
  friend bool operator==(const Text&, const Text&) = default;
};

using Command = std::variant<FillRect, FillGradient, FillRoundRect, StrokeRoundRect, FillEllipse,
                             StrokeEllipse, FillPolygon, Line, Text>;

struct Scene {
  std::vector<Command> commands;
};

// How a part of the picture stands on the screen: scaled by `scale` about the screen's origin,
// then moved by `offset`. Sizes (radii, thicknesses, text) scale with it.
struct View {
  double scale = 1;
  Point offset;

  constexpr Point map(Point p) const { return {offset.x + p.x * scale, offset.y + p.y * scale}; }
  constexpr Rect map(const Rect& r) const {
    const Point corner = map(Point{r.x, r.y});
    return {corner.x, corner.y, r.width * scale, r.height * scale};
  }
  // This view seen through `outer`.
  constexpr View within(const View& outer) const {
    return {scale * outer.scale, outer.map(offset)};
  }
};

// Draws into a scene in a local frame: every coordinate is moved by the pen's origin, then
// placed on the screen through the pen's view.
class Pen {
 public:
  Pen(Scene& scene, double originX, double originY, View view = {})
      : scene_(&scene),
        originX_(originX),
        originY_(originY),
        view_(view),
        placed_{view.scale, view.map(Point{originX, originY})} {}
  // A pen whose origin lies `dx`, `dy` further on.
  Pen moved(double dx, double dy) const {
    return Pen(*scene_, originX_ + dx, originY_ + dy, view_);
  }
  // A pen at the screen's own origin, outside any view.
  Pen onScreen() const { return Pen(*scene_, 0, 0); }
  double originX() const { return originX_; }
  double originY() const { return originY_; }

  void fillRect(const Rect& rect, Color color) const;
  void gradient(const Rect& rect, Color top, Color bottom) const;
  void fillRoundRect(const Rect& rect, double radius, Color color) const;
  // Square corners when radius is 0.
  void strokeRoundRect(const Rect& rect, double radius, double thickness, Color color) const;
  void fillEllipse(Point centre, double radiusX, double radiusY, Color color) const;
  void fillCircle(Point centre, double radius, Color color) const {
    fillEllipse(centre, radius, radius, color);
  }
  void strokeEllipse(Point centre, double radiusX, double radiusY, double thickness,
                     Color color) const;
  void fillPolygon(std::vector<Point> points, Color color) const;
  void line(Point from, Point to, double thickness, Color color) const;
  void text(const Rect& box, std::string text, double size, Color color,
            Align align = Align::Center, Weight weight = Weight::Regular) const;

 private:
  Point place(Point p) const { return placed_.map(p); }
  Rect place(const Rect& r) const { return placed_.map(r); }
  double scaled(double length) const { return length * view_.scale; }

  Scene* scene_;
  double originX_;
  double originY_;
  View view_;
  View placed_;  // the view with the origin moved into it: a point is placed in one step
};

}  // namespace art
