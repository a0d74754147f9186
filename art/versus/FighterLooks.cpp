// The two fighters, each drawn by its controller, the flashes of blocked strikes and the blows
// that the special hits' inserts land.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "art/Fighters.h"
#include "art/Widgets.h"
#include "art/versus/FightCast.h"
#include "art/versus/FighterShots.h"
#include "art/versus/VersusParts.h"
#include "versus/engine/Controller.h"
#include "versus/engine/Controllers.h"
#include "versus/moves/SpecialHits.h"

namespace art::fight {

namespace {

// Draws the fighters and their strikes from FighterShot snapshots, which shotsOf supplies for the
// player and the opponent of the clip holding the controllers. A controller's look draws its own
// side's shot through drawShot and uses the other side's for the special's colours, target and
// shape. The block markers and the special hits' inserts read the same snapshots to find where
// their victim stands. Animation comes from the shots' values and the clips' frame numbers, not
// from state kept here. Most lengths are fractions of kH, so they scale with the figures.
constexpr double kH = kFighterHeight;

// Multiplying a sideways offset by this sign mirrors it: positive offsets lie in front of the
// fighter and negative ones behind, whichever way it faces.
double towards(const FighterShot& shot) {
  return shot.facing == Facing::Right ? 1 : -1;
}

// Gives `a` at t = 0 and `b` at t = 1; t is not clamped, so values outside that range run past the
// ends.
Point lerpPoint(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Even rays are long (0.35 to 1.0 of the radius) and odd ones short (0.5 to 0.7). Use an even
// count, as the callers do with 8, 10 and 12; an odd one would put two long rays side by side
// where the circle closes.
void starburst(const Pen& pen, Point centre, double radius, Color color, int rays) {
  for (int i = 0; i < rays; ++i) {
    const double angle = (i * 360.0 / rays + 10) * std::numbers::pi / 180;
    const double inner = radius * (i % 2 == 0 ? 0.35 : 0.5);
    const double outer = radius * (i % 2 == 0 ? 1.0 : 0.7);
    pen.line({centre.x + std::cos(angle) * inner, centre.y + std::sin(angle) * inner},
             {centre.x + std::cos(angle) * outer, centre.y + std::sin(angle) * outer},
             radius * 0.14, color);
  }
  pen.fillCircle(centre, radius * 0.3, color);
}

// A hit lands at the head, on the side the blow came from.
void drawImpact(const Pen& pen, const FighterShot& victim) {
  const Point at{victim.feet.x + towards(victim) * 0.12 * kH, victim.feet.y - 0.78 * kH};
  // The cast does not clamp, so impact has to lie between 0 and 1.
  const auto alpha = static_cast<std::uint8_t>(255 * victim.impact);
  // The burst swells as impact falls: its radius is 0.128 kH at 1 and 0.16 kH at 0.5, while the
  // alpha drops with it.
  starburst(pen, at, 0.16 * kH * (1.2 - 0.4 * victim.impact), Color{255, 236, 140, alpha}, 10);
  pen.fillCircle(at, 0.05 * kH, Color{255, 255, 255, alpha});
}

// --- the specials: each fighter's build names the effect its special throws ---

SpecialLook specialLookOf(const FighterShot& shot) {
  return fighterBuild(shot.fighter).specialLook;
}

std::uint8_t opacity(double share) {
  // Clamping comes first because converting a double outside the byte's range is undefined. A
  // share of 1.3 gives 255, 0.5 gives 127 and a negative one gives 0.
  return static_cast<std::uint8_t>(255 * std::clamp(share, 0.0, 1.0));
}

// A jagged line from `a` to `b`, the same every frame for the same `seed`.
void jagged(const Pen& pen, Point a, Point b, int steps, double spread, double width, Color color,
            int seed) {
  Point previous = a;
  // The line's direction turned by a right angle; divided by `length` it becomes the unit vector
  // along which the kicks push.
  const double nx = -(b.y - a.y), ny = b.x - a.x;
  const double length = std::hypot(nx, ny);
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    // The remainder 0 to 4 becomes a kick of -1 to 1 times `spread`. With seed 1 the first three
    // steps give -1, 0 and +1. The last step has no kick, so the line ends exactly on `b`.
    const double kick = i == steps ? 0 : (((i * 7 + seed * 13) % 5) - 2) / 2.0 * spread;
    const Point next{a.x + (b.x - a.x) * t + nx / length * kick,
                     a.y + (b.y - a.y) * t + ny / length * kick};
    pen.line(previous, next, width, color);
    previous = next;
  }
}

// A tongue of flame standing on `base`, `height` tall, leaning by `lean`.
void flame(const Pen& pen, Point base, double width, double height, double lean, double alpha) {
  pen.fillPolygon(
      {{base.x - width, base.y}, {base.x + width, base.y}, {base.x + lean, base.y - height}},
      Color{255, 110, 30, opacity(0.8 * alpha)});
  // The inner tongue is 0.62 as tall and leans 0.6 as far, which keeps its tip close to the centre
  // line of the outer one.
  pen.fillPolygon({{base.x - width * 0.55, base.y},
                   {base.x + width * 0.55, base.y},
                   {base.x + lean * 0.6, base.y - height * 0.62}},
                  Color{255, 214, 80, opacity(alpha)});
}

// A crescent: a thick arc from `from` to `to` degrees about `centre`, thickest in its middle.
void crescent(const Pen& pen, Point centre, double radius, double from, double to, double thickness,
              Color color) {
  constexpr int kSegments = 9;
  Point previous{};
  for (int i = 0; i <= kSegments; ++i) {
    const double t = static_cast<double>(i) / kSegments;
    const double angle = (from + (to - from) * t) * std::numbers::pi / 180;
    const Point at{centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius};
    // The first point only sets the start. A segment's width is taken at its far end: about 0.59
    // of `thickness` for the first, 1.23 near the middle and 0.25 for the last.
    if (i > 0) pen.line(previous, at, thickness * (0.25 + std::sin(std::numbers::pi * t)), color);
    previous = at;
  }
}

// The special on its way from `from`'s hands to `to`, `from.bolt` of the way there.
void drawSpecialFlight(const Pen& pen, const FighterShot& from, const FighterShot& to) {
  const Color energy = fighterPaint(from.fighter).energy;
  const double dir = towards(from);
  const double t = from.bolt;
  const Point start{from.feet.x + dir * 0.42 * kH, from.feet.y - 0.56 * kH};
  // Ends slightly short of the target's centre, on the attacker's side.
  const Point end{to.feet.x - dir * 0.08 * kH, to.feet.y - 0.6 * kH};
  // Lightning, Claws and SwordWave travel on this straight path; Flames and Crescent work out
  // their own from t.
  const Point head = lerpPoint(start, end, t);
  switch (specialLookOf(from)) {
    case SpecialLook::Flames: {
      // A wall of fire running along the floor from the slam to the other fighter.
      const double x0 = from.feet.x + dir * 0.3 * kH;
      // Only x advances; the flames stay at the height of the attacker's feet.
      const double x = x0 + (to.feet.x - x0) * t;
      for (int i = 0; i < 5; ++i) {
        const double back = i * 0.07 * kH;
        // Trailing flames shrink from full size to 0.36 and fade from 1 to 0.52, and their
        // backward lean suggests forward speed.
        const double size = 1 - i * 0.16;
        flame(pen, {x - dir * back, from.feet.y}, 0.07 * kH * size, 0.42 * kH * size,
              -dir * 0.04 * kH, 1 - i * 0.12);
      }
      for (int i = 0; i < 6; ++i) {
        const Point ember{x - dir * (0.1 + i * 0.09) * kH,
                          from.feet.y - (0.2 + (i % 3) * 0.12) * kH};
        pen.fillRect({ember.x, ember.y, 4, 4}, Color{255, 190, 90, 200});
      }
      return;
    }
    case SpecialLook::Lightning:
      // A forked bolt from the hands, crackling as it grows.
      jagged(pen, start, head, 7, 0.05 * kH, 9, energy.withAlpha(110), 1);
      // The same points, steps, spread and seed as the wide stroke before it, so this bright core
      // runs along the middle of the glow. Change both together.
      jagged(pen, start, head, 7, 0.05 * kH, 3.5, Color{240, 250, 255}, 1);
      // The fork leaves 45 percent of the way along the straight line to the head and ends behind
      // and below it.
      jagged(pen, lerpPoint(start, head, 0.45), {head.x - dir * 0.1 * kH, head.y + 0.14 * kH}, 4,
             0.03 * kH, 2.5, energy, 3);
      pen.fillCircle(head, 0.09 * kH, energy.withAlpha(120));
      pen.fillCircle(head, 0.04 * kH, Color{255, 255, 255});
      return;
    case SpecialLook::Claws:
      // Shadows of the pounce trail three claw streaks that rake forwards.
      for (int i = 3; i >= 1; --i) {
        // Drawn from the farthest shade to the nearest, with opacity rising from 0.11 through 0.19
        // to 0.27 towards the head.
        const Point shade{head.x - dir * i * 0.09 * kH, head.y};
        pen.fillEllipse(shade, 0.12 * kH, 0.2 * kH, Color{40, 0, 60, opacity(0.35 - i * 0.08)});
      }
      for (int i = 0; i < 3; ++i) {
        const double y = head.y - 0.12 * kH + i * 0.1 * kH;
        const Point a{head.x - dir * 0.16 * kH, y - 0.06 * kH};
        const Point b{head.x + dir * 0.08 * kH, y + 0.08 * kH};
        // A wide coloured stroke under a thin pale one gives the streak a glowing edge; swapping
        // them would bury the core.
        pen.line(a, b, 7, energy.withAlpha(190));
        pen.line(a, b, 2.5, Color{255, 240, 255});
      }
      return;
    case SpecialLook::Crescent: {
      // A crescent moon diving in an arc from high over the field, shedding feathers.
      const Point high{(start.x + end.x) / 2, start.y - 0.75 * kH};
      // A quadratic Bezier curve: it starts at `start`, ends at `end` and is pulled towards `high`
      // without reaching it. With both fighters' feet level, its midpoint is 0.25 * 0.56 + 0.5 *
      // 1.31 + 0.25 * 0.6 = 0.945 kH above them.
      const auto along = [&](double u) {
        const double v = 1 - u;
        return Point{v * v * start.x + 2 * v * u * high.x + u * u * end.x,
                     v * v * start.y + 2 * v * u * high.y + u * u * end.y};
      };
      for (int i = 1; i <= 4; ++i) {
        const double back = t - i * 0.08;
        // Later feathers lie even further back, so the loop can stop at the first one that would
        // precede the launch. At t = 0.2 the feathers sit at 0.12 and 0.04, and the third, at
        // -0.04, ends it.
        if (back < 0) break;
        const Point feather = along(back);
        pen.fillEllipse({feather.x, feather.y + i * 6.0}, 5, 9,
                        energy.withAlpha(opacity(0.7 - i * 0.15)));
      }
      const Point at = along(t);
      // Angle 0 points right and 180 left, so the bulge of the crescent leads the way it flies.
      const double facing = dir > 0 ? 0 : 180;
      crescent(pen, at, 0.2 * kH, facing - 70, facing + 70, 22, energy.withAlpha(200));
      crescent(pen, at, 0.2 * kH, facing - 60, facing + 60, 8, Color{255, 250, 230});
      return;
    }
    case SpecialLook::SwordWave: {
      // A standing wave cut from the blade, sweeping across with speed lines behind it.
      const double facing = dir > 0 ? 0 : 180;
      crescent(pen, head, 0.22 * kH, facing - 75, facing + 75, 18, energy.withAlpha(150));
      crescent(pen, head, 0.22 * kH, facing - 65, facing + 65, 6, Color{250, 255, 252});
      for (int i = 0; i < 4; ++i) {
        const double y = head.y - 0.15 * kH + i * 0.1 * kH;
        // The remainders vary where the speed lines start and end, so they do not form a neat
        // block.
        pen.line({head.x - dir * (0.12 + 0.05 * (i % 2)) * kH, y},
                 {head.x - dir * (0.42 + 0.06 * (i % 3)) * kH, y}, 2, energy.withAlpha(140));
      }
      return;
    }
  }
}

// What a special leaves on the fighter it caught, crackling as the hits land.
void drawSpecialAura(const Pen& pen, const FighterShot& victim, const FighterShot& attacker) {
  // The colour and the shape of the aura belong to the attacker, while its place and strength come
  // from the victim.
  const Color energy = fighterPaint(attacker.fighter).energy;
  const Point centre{victim.feet.x, victim.feet.y - 0.4 * kH};
  const double a = victim.aura;
  pen.fillEllipse(centre, 0.32 * kH, 0.46 * kH, energy.withAlpha(opacity(0.15 * a)));
  switch (specialLookOf(attacker)) {
    case SpecialLook::Flames:
      for (int i = -2; i <= 2; ++i) {
        // The middle tongue is tallest at 0.36 kH, falling to 0.29 and 0.22 at the sides. In C++
        // -1 % 2 is -1, so the tongues at -1 and 1 lean outwards and the others stand straight.
        flame(pen, {centre.x + i * 0.09 * kH, victim.feet.y}, 0.06 * kH,
              (0.36 - std::abs(i) * 0.07) * kH, (i % 2) * 0.03 * kH, a);
      }
      return;
    case SpecialLook::Lightning:
      for (int i = 0; i < 3; ++i) {
        // The middle arc runs the opposite way across the body, and i + 2 gives each arc its own
        // seed and so its own jags.
        const double side = i == 1 ? -1 : 1;
        const Point top{centre.x + side * 0.18 * kH, centre.y - 0.34 * kH + i * 0.12 * kH};
        const Point bottom{centre.x - side * 0.14 * kH, centre.y + 0.22 * kH + i * 0.06 * kH};
        jagged(pen, top, bottom, 6, 0.04 * kH, 3, Color{230, 245, 255, opacity(a)}, i + 2);
      }
      return;
    case SpecialLook::Claws:
      for (int i = 0; i < 3; ++i) {
        const Point from{centre.x - 0.2 * kH + i * 0.08 * kH, centre.y - 0.3 * kH};
        const Point to{centre.x + 0.02 * kH + i * 0.08 * kH, centre.y + 0.14 * kH};
        pen.line(from, to, 8, energy.withAlpha(opacity(0.8 * a)));
        pen.line(from, to, 2.5, Color{255, 240, 255, opacity(a)});
      }
      return;
    case SpecialLook::Crescent:
      for (int i = 0; i < 6; ++i) {
        // Six feathers stand 60 degrees apart, and adding a * 2 radians turns the whole ring as
        // the aura's strength changes.
        const double angle = i * std::numbers::pi / 3 + a * 2;
        const Point feather{centre.x + std::cos(angle) * 0.28 * kH,
                            centre.y + std::sin(angle) * 0.36 * kH};
        pen.fillEllipse(feather, 4, 8, energy.withAlpha(opacity(0.85 * a)));
      }
      // With y growing downwards, 200 to 340 degrees is an arch over the top of the circle.
      crescent(pen, {centre.x, centre.y - 0.1 * kH}, 0.3 * kH, 200, 340, 8,
               Color{255, 250, 230, opacity(a)});
      return;
    case SpecialLook::SwordWave:
      // The two signs of the slope draw the two strokes of an X over the body.
      for (const double slope : {1.0, -1.0}) {
        const Point from{centre.x - 0.24 * kH, centre.y - slope * 0.3 * kH};
        const Point to{centre.x + 0.24 * kH, centre.y + slope * 0.3 * kH};
        pen.line(from, to, 9, energy.withAlpha(opacity(0.7 * a)));
        pen.line(from, to, 3, Color{250, 255, 252, opacity(a)});
      }
      return;
  }
}

// Three stars circling over a dazed fighter's head.
void drawDizzy(const Pen& pen, const FighterShot& shot) {
  const Point centre{shot.feet.x - towards(shot) * 0.06 * kH, shot.feet.y - 1.0 * kH};
  for (int i = 0; i < 3; ++i) {
    // dizzy is itself the turning angle in radians, with the stars a third of a circle apart. The
    // ring is much wider than tall, so it looks like a circle seen nearly edge on.
    const double angle = shot.dizzy + i * 2 * std::numbers::pi / 3;
    const Point star{centre.x + std::cos(angle) * 0.14 * kH,
                     centre.y + std::sin(angle) * 0.04 * kH};
    starburst(pen, star, 0.045 * kH, palette::kGold, 8);
  }
}

// The drawing order sets the depth: the aura lies behind the figure, while the impact, the stars
// and the flying special lie in front.
void drawShot(const Pen& screen, const FighterShot& shot, const FighterShot* other) {
  if (shot.aura > 0 && other != nullptr) {
    drawSpecialAura(screen, shot, *other);
  }
  drawFighter(screen, shot.fighter, shot.pose, shot.feet, kH, shot.facing, shot.colourway);
  if (shot.impact > 0) drawImpact(screen, shot);
  // Zero is a valid angle here and a valid start of flight for bolt below, so a negative value is
  // what switches either off; impact and aura are off at zero.
  if (shot.dizzy >= 0) drawDizzy(screen, shot);
  if (shot.bolt >= 0 && other != nullptr) drawSpecialFlight(screen, shot, *other);
}

// Draws nothing when its own side has no shot. Without the other side the fighter is still drawn,
// but drawShot gets null and leaves out the aura and the flight. The pointer refers into `shots`,
// a local that outlives the call.
void controllerLook(const LookContext& c, Side side) {
  const FightShots shots = shotsOf(c.clip.parent());
  const std::optional<FighterShot>& own = side == Side::Player ? shots.player : shots.opponent;
  const std::optional<FighterShot>& other = side == Side::Player ? shots.opponent : shots.player;
  if (!own) return;
  drawShot(rootPen(c.pen), *own, other ? &*other : nullptr);
}

// A miss marker flashes the block on its side's fighter for the frames after it is started.
constexpr int kMarkerShownFrom = 6;
// Ends the span given to ramp, whose result fades the flash, widens its ring and lifts its label
// together.
constexpr int kMarkerLast = 20;

// `side` is the fighter who blocked, not the one who struck, and the flash stands in front of that
// fighter.
void missMarkerLook(const LookContext& c, Side side) {
  const int frame = c.clip.frame();
  if (frame < kMarkerShownFrom) return;
  const FightShots shots = shotsOf(c.clip.parent());
  const std::optional<FighterShot>& defender = side == Side::Player ? shots.player : shots.opponent;
  if (!defender) return;
  const double t = ramp(frame, kMarkerShownFrom, kMarkerLast);
  const auto alpha = static_cast<std::uint8_t>(255 * (1 - t));
  const Pen pen = rootPen(c.pen);
  const Point at{defender->feet.x + towards(*defender) * 0.24 * kH, defender->feet.y - 0.6 * kH};
  pen.strokeEllipse(at, 0.08 * kH + t * 0.12 * kH, 0.16 * kH + t * 0.12 * kH, 4,
                    Color{150, 220, 255, alpha});
  pen.fillEllipse(at, 0.05 * kH, 0.12 * kH, Color{220, 245, 255, alpha});
  const Rect label{at.x - 70, at.y - 0.45 * kH - t * 24, 140, 30};
  // The shadow sits 2 right and 2 down at half the label's alpha, and goes first so that the label
  // covers it.
  pen.text({label.x + 2, label.y + 2, label.width, label.height}, "BLOCK!", 24,
           Color{0, 0, 0, static_cast<std::uint8_t>(alpha / 2)}, Align::Center, Weight::Bold);
  pen.text(label, "BLOCK!", 24, Color{180, 230, 255, alpha}, Align::Center, Weight::Bold);
}

// The inserts that play while a special hit holds the fight: each lands its blows on the victim
// on the frames of its sounds.
constexpr int kBlowFrames = 5;

void insertLook(const LookContext& c, const versus::moves::SpecialHitInsertRow& row) {
  // The insert stands on the victim's special-hit sequence, on the victim's controller.
  const engine::ClipRef controller = c.clip.up(2);
  // The two controllers' shared parent is the clip shotsOf reads, just as in controllerLook.
  const FightShots shots = shotsOf(controller.parent());
  // The insert hangs on whoever is being hit, so the controller's instance name settles the
  // victim, and the other side is taken as the attacker.
  const bool playerIsHit = controller.name() == versus::controllers::kPlayerControllerInstance;
  const std::optional<FighterShot>& victim = playerIsHit ? shots.player : shots.opponent;
  const std::optional<FighterShot>& attacker = playerIsHit ? shots.opponent : shots.player;
  if (!victim) return;
  const Pen pen = rootPen(c.pen);
  // White stands in when there is no attacker's shot to take a colour from.
  const Color energy = attacker ? fighterPaint(attacker->fighter).energy : Color{255, 255, 255};
  const int frame = c.clip.frame();
  for (std::size_t i = 0; i < row.cues.size(); ++i) {
    const int blow = row.cues.at(i).frame;
    // A blow shows for kBlowFrames frames from its cue: one at frame 12 is drawn on frames 12 to
    // 16. Cues at frame 0 are passed over.
    if (blow == 0 || frame < blow || frame >= blow + kBlowFrames) continue;
    const double fade = 1 - ramp(frame, blow, blow + kBlowFrames);
    // Successive blows step 0.05 kH further out and alternate between 0.5 and 0.6 kH above the
    // feet, so those that overlap in time do not hide one another.
    const Point at{victim->feet.x + towards(*victim) * (0.05 + 0.05 * static_cast<double>(i)) * kH,
                   victim->feet.y - (0.5 + 0.1 * static_cast<double>(i % 2)) * kH};
    // The burst grows from 0.2 kH towards 0.26 kH as fade drops from 1 to 0.
    starburst(pen, at, 0.2 * kH * (1.3 - 0.3 * fade),
              energy.withAlpha(static_cast<std::uint8_t>(230 * fade)), 12);
    pen.fillCircle(at, 0.06 * kH, Color{255, 255, 255, static_cast<std::uint8_t>(255 * fade)});
  }
}

}  // namespace

// Ties the looks to class names taken mostly from the game's own tables, so a controller or insert
// added to those tables is drawn without a change here.
void addFighterLooks(Looks& looks) {
  // Every controller draws its side's fighter: one player controller per stage fighter, one
  // opponent controller per opponent, and the tutorial's own.
  for (const versus::controller::PlayerControllerRow& row :
       versus::controller::playerControllers()) {
    looks.add(row.className, [](const LookContext& c) { controllerLook(c, Side::Player); });
  }
  for (const versus::controller::OpponentControllerRow& row :
       versus::controller::opponentControllers()) {
    looks.add(row.className, [](const LookContext& c) { controllerLook(c, Side::Opponent); });
  }
  looks.add(versus::controllers::kTutorialOpponentControllerClass,
            [](const LookContext& c) { controllerLook(c, Side::Opponent); });
  // The marker's class decides which side is shown blocking.
  looks.add("PL1MissedMarker", [](const LookContext& c) { missMarkerLook(c, Side::Player); });
  looks.add("AIMissedMarker", [](const LookContext& c) { missMarkerLook(c, Side::Opponent); });
  for (const versus::moves::SpecialHitInsertRow& row : versus::moves::kSpecialHitInserts) {
    // The lambda keeps a reference to the table's row, so the loop must go on binding by reference
    // and the table must outlive the looks; a copy made in the loop would be gone by the time the
    // look is drawn.
    looks.add(row.className, [&row](const LookContext& c) { insertLook(c, row); });
  }
}

}  // namespace art::fight
