/*
 * Draws the pieces that looks share, such as buttons, panels, bars and the arena backdrop, as
 * layers of pen commands where later ones cover earlier ones. Button texts take two steps:
 * captionSizes finds sizes that fit a whole set of faces, then drawButton paints each face at
 * those sizes. The box helpers turn the class box of a clip into the drawing clip's own
 * coordinates, ready for its pen. Nothing is remembered between calls, so the same arguments give
 * the same picture.
 */
#include "art/Widgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/ButtonKeys.h"
#include "art/TextFit.h"

namespace art {

namespace {

struct Tone {
  Color fill;
  Color edge;
};

Tone toneColors(ButtonTone tone) {
  switch (tone) {
    case ButtonTone::Primary:
      return {palette::kEmber, palette::kGold};
    case ButtonTone::Secondary:
      return {palette::kSteel, Color{140, 190, 255}};
    case ButtonTone::Danger:
      return {palette::kCrimson, Color{255, 130, 130}};
    case ButtonTone::Confirm:
      return {palette::kJade, Color{150, 255, 190}};
  }
  // Reached only by a value outside the named tones.
  return {palette::kSteel, palette::kText};
}

// A sound wave: an arc in front of the speaker, from 50 degrees above to 50 below.
void arc(const Pen& pen, Point centre, double radius, double thickness, Color color) {
  constexpr int kSegments = 8;
  constexpr double kHalf = 50 * std::numbers::pi / 180;
  Point previous{};
  for (int i = 0; i <= kSegments; ++i) {
    // Steps of 12.5 degrees: i = 0 gives -50, i = 4 gives 0 and i = 8 gives 50. Since y grows
    // downwards, negative angles lie above the centre.
    const double angle = -kHalf + 2 * kHalf * i / kSegments;
    const Point at{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    // The first point has no predecessor, so nine points make eight lines.
    if (i > 0) pen.line(previous, at, thickness, color);
    previous = at;
  }
}

}  // namespace

void drawButtonBase(const Pen& pen, const Rect& rect, ButtonTone tone, bool armed) {
  // Taken from the shorter side, so the corners never meet: a 200 by 50 button gets a radius of
  // 14.
  const double radius = std::min(rect.height, rect.width) * 0.28;
  const Tone colors = armed ? toneColors(tone) : Tone{palette::kIdleFill, palette::kIdleEdge};
  // Drop shadow (only its lower band shows below the button), edge, body, then a lighter
  // upper half for a little depth.
  pen.fillRoundRect({rect.x + 2, rect.bottom() + 4 - 2 * radius, rect.width, 2 * radius}, radius,
                    Color{0, 0, 0, 110});
  pen.fillRoundRect(rect, radius, colors.edge);
  // The inset of 3 leaves the edge colour showing as a rim all round.
  const Rect body{rect.x + 3, rect.y + 3, rect.width - 6, rect.height - 6};
  pen.fillRoundRect(body, radius - 2, colors.fill.mix(Color{0, 0, 0}, 0.12));
  pen.fillRoundRect({body.x, body.y, body.width, body.height * 0.55}, radius - 2,
                    colors.fill.mix(Color{255, 255, 255}, armed ? 0.16 : 0.06));
}

namespace {

// A button's caption with a detail under it takes the upper part, the detail the lower.
Rect captionBox(const Rect& rect, bool withDetail) {
  if (!withDetail) return rect;
  // The boxes overlap slightly: on a button 50 high the caption takes 3 to 33 and the detail 30 to
  // 45. Both texts are centred vertically in their boxes.
  return {rect.x, rect.y + rect.height * 0.06, rect.width, rect.height * 0.6};
}
Rect detailBox(const Rect& rect) {
  return {rect.x, rect.y + rect.height * 0.6, rect.width, rect.height * 0.3};
}
double largestCaption(const Rect& rect, bool withDetail) {
  // With a detail the limit of 26 is reached at a height of 65; a button 50 high allows 20, or 21
  // without a detail.
  return std::min(rect.height * (withDetail ? 0.4 : 0.42), 26.0);
}

}  // namespace

CaptionSizes captionSizes(std::span<const std::string_view> captions,
                          std::span<const std::string_view> details, double width,
                          double largestCaption, double largestDetail) {
  // The weights must match those drawButton paints with, or the measured widths would not hold for
  // the drawn text.
  return {fittingSize(captions, width, largestCaption, Weight::Bold),
          fittingSize(details, width, largestDetail, Weight::Regular)};
}

CaptionSizes captionSizes(std::span<const ButtonFace> faces, const Rect& button) {
  std::vector<std::string_view> captions;
  std::vector<std::string_view> details;
  bool anyDetail = false;
  for (const ButtonFace& face : faces) {
    captions.emplace_back(face.caption);
    if (!face.detail.empty()) details.emplace_back(face.detail);
    // One face with a detail lowers the caption limit for the whole set, which keeps a row of
    // buttons at a common size.
    anyDetail = anyDetail || !face.detail.empty();
  }
  const double largest = largestCaption(button, anyDetail);
  // The inset is kept on both sides of the text. A button 50 high with a detail starts from 20 for
  // captions and 10 for details.
  return captionSizes(captions, details, button.width - 2 * kButtonTextInset, largest,
                      std::round(largest * 0.5));
}

CaptionSizes captionSizes(std::initializer_list<ButtonFace> faces, const Rect& button) {
  // The list's array lives until the call ends, and the result holds only numbers, so viewing it
  // through a span is enough.
  return captionSizes(std::span<const ButtonFace>(faces.begin(), faces.size()), button);
}

void drawButton(const Pen& pen, const Rect& rect, const ButtonFace& face, bool armed,
                const CaptionSizes& sizes) {
  drawButtonBase(pen, rect, face.tone, armed);
  const Color ink = armed ? palette::kText : palette::kMuted;
  const bool withDetail = !face.detail.empty();
  const Rect top = captionBox(rect, withDetail);
  // The dark copy goes first and 2 lower, so the caption covers all but its lower edge.
  pen.text({top.x, top.y + 2, top.width, top.height}, face.caption, sizes.caption,
           Color{0, 0, 0, 120}, Align::Center, Weight::Bold);
  pen.text(top, face.caption, sizes.caption, ink, Align::Center, Weight::Bold);
  if (withDetail) pen.text(detailBox(rect), face.detail, sizes.detail, ink.withAlpha(210));
}

void drawButton(const Pen& pen, const Rect& rect, const ButtonFace& face, bool armed) {
  // Fits this face alone. Buttons that should share a text size need captionSizes over all their
  // faces and the overload above.
  drawButton(pen, rect, face, armed, captionSizes({face}, rect));
}

void drawBackdrop(const Pen& pen, Color top, Color bottom, double floorY) {
  pen.gradient({0, 0, 800, floorY}, top, bottom);
  // The stands along the horizon, with their camera flashes. The stands fade in from the sky's
  // own colour at their top, so they can be painted opaque.
  const double standsTop = floorY - 70;
  // The fraction is how far down the sky the stands begin: with floorY at 300 it is 230 / 300,
  // about 0.77.
  pen.gradient({0, standsTop, 800, 70}, top.mix(bottom, standsTop / floorY),
               bottom.mix(palette::kInk, 0.55));
  // The remainders scatter the flashes without random numbers, so they stay put from frame to
  // frame. For i = 1 the flash is at x 143, 37 below the top of the stands, with alpha 89.
  for (int i = 0; i < 60; ++i) {
    const double x = (i * 137) % 800 + 6;
    const double y = standsTop + 24 + (i * 53) % 40;
    pen.fillRect({x, y, 2, 2},
                 Color{255, 240, 210, static_cast<std::uint8_t>(60 + (i * 29) % 120)});
  }
  pen.gradient({0, floorY, 800, 480 - floorY}, palette::kFloor, palette::kInk);
  pen.fillRect({0, floorY, 800, 2}, palette::kGold.withAlpha(90));
  // Floor lines converging on the centre give the arena depth.
  for (int i = -6; i <= 6; ++i) {
    // Lines stand 30 apart at the horizon and 160 apart at the bottom, so the outer ones leave by
    // the screen's sides: i = 6 runs from x 580 to 1360.
    pen.line({400 + i * 30.0, floorY}, {400 + i * 160.0, 480}, 1.2, Color{255, 255, 255, 18});
  }
}

void drawPanel(const Pen& pen, const Rect& rect, double radius) {
  pen.fillRoundRect(rect, radius, palette::kPanel);
  pen.strokeRoundRect(rect, radius, 1.5, palette::kPanelEdge);
}

void drawHeading(const Pen& pen, const Rect& box, const std::string& text, double size,
                 Color color) {
  const std::string_view only[] = {text};
  // The given size is an upper limit; a long heading comes out smaller.
  const double fitted = fittingSize(only, box.width, size, Weight::Bold);
  pen.text({box.x, box.y + 4, box.width, box.height}, text, fitted, Color{0, 0, 0, 160},
           Align::Center, Weight::Bold);
  pen.text(box, text, fitted, color, Align::Center, Weight::Bold);
}

void drawSpeakerIcon(const Pen& pen, const Rect& rect, bool soundOn, Color color) {
  const double s = std::min(rect.width, rect.height);
  const double x = rect.x + (rect.width - s) / 2;
  const double y = rect.y + (rect.height - s) / 2;
  // Maps fractions of a centred square to the pen's coordinates, so the icon keeps its shape in
  // any box. In a 60 by 40 box the square is 40 wide and starts 10 in.
  auto p = [&](double fx, double fy) { return Point{x + fx * s, y + fy * s}; };
  pen.fillRect({x + 0.18 * s, y + 0.38 * s, 0.16 * s, 0.24 * s}, color);
  pen.fillPolygon({p(0.3, 0.38), p(0.52, 0.2), p(0.52, 0.8), p(0.3, 0.62)}, color);
  if (soundOn) {
    arc(pen, p(0.5, 0.5), 0.16 * s, 0.055 * s, color);
    arc(pen, p(0.5, 0.5), 0.3 * s, 0.055 * s, color.withAlpha(190));
    return;
  }
  pen.line(p(0.62, 0.36), p(0.86, 0.64), 0.07 * s, Color{255, 110, 110});
  pen.line(p(0.86, 0.36), p(0.62, 0.64), 0.07 * s, Color{255, 110, 110});
}

void drawBarFrame(const Pen& pen, const Rect& trough) {
  // The rim lies outside the trough, so the frame takes 3 more on each side than the rectangle
  // passed in.
  const Rect rim{trough.x - 3, trough.y - 3, trough.width + 6, trough.height + 6};
  pen.fillRoundRect(rim, 6, palette::kInk.withAlpha(230));
  pen.strokeRoundRect(rim, 6, 1.5, palette::kGold.withAlpha(200));
  // This covers the whole trough, so drawBarFill has to come after the frame.
  pen.fillRect(trough, Color{70, 18, 28});
}

void drawBarFill(const Pen& pen, const Rect& rect, Color fill) {
  if (rect.width <= 0) return;
  pen.gradient(rect, fill.mix(Color{255, 255, 255}, 0.35), fill.mix(Color{0, 0, 0}, 0.25));
}

void drawKeyMark(const Pen& pen, const engine::ClipRef& button, Point corner, bool armed) {
  const ButtonKey* key = keyOfButton(buttonKeys(), button);
  if (key == nullptr) return;
  const Rect cap{corner.x, corner.y, kKeyMarkSize, kKeyMarkSize};
  const Color ink = armed ? palette::kText : palette::kMuted;
  pen.fillRoundRect(cap, 3, palette::kInk.withAlpha(200));
  pen.strokeRoundRect(cap, 3, 1, ink.withAlpha(150));
  pen.text(cap, std::string(keyMark(key->key)), kKeyMarkSize * 0.75, ink, Align::Center,
           Weight::Bold);
}

bool armedWith(const engine::ClipRef& button, std::initializer_list<std::string_view> handlers) {
  // One matching handler is enough, for either event; an empty list gives false.
  return std::any_of(handlers.begin(), handlers.end(), [&](std::string_view name) {
    return button.hasHandler(engine::PointerEvent::Tap, name) ||
           button.hasHandler(engine::PointerEvent::Press, name);
  });
}

Pen rootPen(const Pen& pen) {
  // Cancels the origin but keeps the view, unlike onScreen(), which drops both.
  return pen.moved(-pen.originX(), -pen.originY());
}

std::optional<Rect> boxOf(const LookContext& c, const engine::ClipRef& child) {
  // The order matters, as each test guards the access in the next.
  if (!child || child.clipClass() == nullptr || !child.clipClass()->box) return std::nullopt;
  const engine::Box& box = *child.clipClass()->box;
  // With the clip at root x 100, the child at 130 and a box starting at -10, the result starts at
  // 20.
  return Rect{child.rootX() - c.clip.rootX() + box.x, child.rootY() - c.clip.rootY() + box.y,
              box.width, box.height};
}

std::optional<Rect> childBox(const LookContext& c, std::string_view instance) {
  return boxOf(c, c.clip.child(instance));
}

double ramp(double value, double from, double to) {
  // An empty or reversed range becomes a step at `to`, which also avoids dividing by zero.
  if (to <= from) return value >= to ? 1 : 0;
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

double ease(double t) {
  const double x = std::clamp(t, 0.0, 1.0);
  // Flat at both ends, so motion starts and stops gently: 0.25 gives about 0.16, and 0.5 stays
  // 0.5.
  return x * x * (3 - 2 * x);
}

}  // namespace art
