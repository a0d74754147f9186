/*
 * Gives the brawler's looks their shared arithmetic and effects: some helpers turn a clip or a
 * position into plain numbers, others draw marks, stars, banners and bursts from such numbers.
 * Nothing is remembered between calls, so a look passes in time, place and geometry whenever it
 * draws.
 */
#include "art/brawler/BrawlerParts.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace art::brawl {

Facing facingOf(clipkit::Facing facing) {
  return facing == clipkit::Facing::Left ? Facing::Left : Facing::Right;
}

double forwardOf(Facing facing) {
  return facing == Facing::Right ? 1 : -1;
}

double progressOf(const engine::ClipRef& clip) {
  if (!clip || clip.frameCount() < 2) return 0;
  // Frames count from 1, so frame 3 of 5 gives 0.5. The guard above spares a one-frame clip a
  // division by zero.
  return static_cast<double>(clip.frame() - 1) / (clip.frameCount() - 1);
}

double envelope(double t, double in, double out) {
  // With `in` 0.2 and `out` 0.7, t = 0.1 gives 0.5, t = 0.5 gives 1 and t = 0.85 gives 0.5 again.
  if (t < out) return ease(ramp(t, 0, in));
  return 1 - ease(ramp(t, out, 1));
}

double groundOf(double x, Facing facing) {
  // A figure at 500 facing right and its mirror image at 300 facing left both get 100.
  return forwardOf(facing) * (x - kScreenMiddle);
}

double stridePhase(double ground, double stride) {
  return std::sin(2 * std::numbers::pi * ground / stride);
}

void drawFacingMark(const Pen& pen, Point feet, Facing facing, double reach, Color color) {
  const double f = forwardOf(facing);
  const double x = feet.x + f * reach;
  pen.fillPolygon({{x, feet.y - 1}, {x + f * 12, feet.y + 4}, {x, feet.y + 9}},
                  color.withAlpha(200));
}

void drawDizzyStars(const Pen& pen, Point head, double angle, const StarRing& ring) {
  for (int i = 0; i < 3; ++i) {
    // 2.1 radians is close to a third of a turn, which spaces the three stars evenly.
    const double a = angle + i * 2.1;
    const Point at{head.x + std::cos(a) * ring.across, head.y + std::sin(a) * ring.deep};
    pen.fillCircle(at, 4, Color{255, 240, 120});
    if (ring.lit) pen.fillCircle(at, 2, Color{255, 255, 255});
  }
}

void drawKnockOutBanner(const Pen& pen, Point feet, double height, double t,
                        const KnockOutBanner& banner) {
  const double alpha = ramp(t, banner.from, banner.shown);
  if (alpha <= 0) return;
  const double size = banner.size + banner.grow * (1 - ease(ramp(t, banner.from, banner.settled)));
  const Rect box{feet.x - 90, feet.y - height * banner.top, 180, 60};
  pen.text({box.x + 3, box.y + 3, box.width, box.height}, "K.O.", size,
           Color{0, 0, 0, static_cast<std::uint8_t>(160 * alpha)}, Align::Center, Weight::Bold);
  pen.text(box, "K.O.", size, banner.color.withAlpha(static_cast<std::uint8_t>(255 * alpha)),
           Align::Center, Weight::Bold);
}

void drawHitBurst(const Pen& pen, Point at, const HitBurst& burst, Color color) {
  for (int i = 0; i < 10; ++i) {
    const double a = i * std::numbers::pi / 5 + burst.turn;
    const double r = i % 2 == 0 ? burst.longRay : burst.shortRay;
    pen.line({at.x + std::cos(a) * burst.start, at.y + std::sin(a) * burst.start},
             {at.x + std::cos(a) * r, at.y + std::sin(a) * r}, 3, color);
  }
  pen.fillCircle(at, burst.core, Color{255, 255, 255, color.a});
}

}  // namespace art::brawl
