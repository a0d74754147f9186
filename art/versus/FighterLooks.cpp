// The two fighters, each drawn by its controller, the flashes of blocked strikes and the blows
// that the special hits' inserts land.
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

namespace art::fight {

namespace {

constexpr double kH = kFighterHeight;

double towards(const FighterShot& shot) {
  return shot.facing == Facing::Right ? 1 : -1;
}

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
  const auto alpha = static_cast<std::uint8_t>(255 * victim.impact);
  starburst(pen, at, 0.16 * kH * (1.2 - 0.4 * victim.impact), Color{255, 236, 140, alpha}, 10);
  pen.fillCircle(at, 0.05 * kH, Color{255, 255, 255, alpha});
}

// A special's bolt flies from the fists to the other fighter, trailing its energy.
void drawBolt(const Pen& pen, const FighterShot& from, const FighterShot& to) {
  const Color energy = fighterPaint(from.fighter).energy;
  const double dir = towards(from);
  const Point start{from.feet.x + dir * 0.42 * kH, from.feet.y - 0.56 * kH};
  const Point end{to.feet.x - dir * 0.08 * kH, to.feet.y - 0.6 * kH};
  const Point head{start.x + (end.x - start.x) * from.bolt,
                   start.y + (end.y - start.y) * from.bolt};
  for (int i = 1; i <= 5; ++i) {
    const double back = from.bolt - i * 0.05;
    if (back < 0) break;
    const Point trail{start.x + (end.x - start.x) * back, start.y + (end.y - start.y) * back};
    pen.fillCircle(trail, 0.09 * kH * (1 - i * 0.15),
                   energy.withAlpha(static_cast<std::uint8_t>(150 - i * 25)));
  }
  pen.fillCircle(head, 0.14 * kH, energy.withAlpha(80));
  pen.fillCircle(head, 0.09 * kH, energy.withAlpha(190));
  pen.fillCircle(head, 0.045 * kH, Color{255, 255, 240});
}

// The crackle of the attacker's energy around a fighter caught by a special.
void drawSpecialAura(const Pen& pen, const FighterShot& victim, const FighterShot& attacker) {
  const Color energy = fighterPaint(attacker.fighter).energy;
  const Point centre{victim.feet.x, victim.feet.y - 0.4 * kH};
  const double a = victim.aura;
  pen.fillEllipse(centre, 0.34 * kH, 0.48 * kH,
                  energy.withAlpha(static_cast<std::uint8_t>(40 * a)));
  pen.strokeEllipse(centre, 0.32 * kH, 0.46 * kH, 3,
                    energy.withAlpha(static_cast<std::uint8_t>(170 * a)));
  pen.strokeEllipse(centre, 0.25 * kH, 0.38 * kH, 2,
                    Color{255, 255, 255, static_cast<std::uint8_t>(120 * a)});
}

// Three stars circling over a dazed fighter's head.
void drawDizzy(const Pen& pen, const FighterShot& shot) {
  const Point centre{shot.feet.x - towards(shot) * 0.06 * kH, shot.feet.y - 1.0 * kH};
  for (int i = 0; i < 3; ++i) {
    const double angle = shot.dizzy + i * 2 * std::numbers::pi / 3;
    const Point star{centre.x + std::cos(angle) * 0.14 * kH,
                     centre.y + std::sin(angle) * 0.04 * kH};
    starburst(pen, star, 0.045 * kH, palette::kGold, 8);
  }
}

void drawShot(const Pen& screen, const FighterShot& shot, const FighterShot* other) {
  if (shot.aura > 0 && other != nullptr) {
    drawSpecialAura(screen, shot, *other);
  }
  drawFighter(screen, shot.fighter, shot.pose, shot.feet, kH, shot.facing, shot.colourway);
  if (shot.impact > 0) drawImpact(screen, shot);
  if (shot.dizzy >= 0) drawDizzy(screen, shot);
  if (shot.bolt >= 0 && other != nullptr) drawBolt(screen, shot, *other);
}

void controllerLook(const LookContext& c, Side side) {
  const FightShots shots = shotsOf(c.clip.parent());
  const std::optional<FighterShot>& own = side == Side::Player ? shots.player : shots.opponent;
  const std::optional<FighterShot>& other = side == Side::Player ? shots.opponent : shots.player;
  if (!own) return;
  drawShot(screenPen(c.pen), *own, other ? &*other : nullptr);
}

// The controllers that stand for each side: one player controller per stage fighter, one
// opponent controller per opponent (the tutorial's has its own class).
constexpr std::array<const char*, 5> kPlayerControllers{"_1DodaraController_585",
                                                        "_1VezazaController", "_1VectorController",
                                                        "_1PantherController", "_1OwlController"};
constexpr std::array<const char*, 6> kOpponentControllers{
    "_2DodaraBraxController_384", "_2VezazaController", "_2VectorController",
    "_2PantherController",        "_2OwlController",    "TrainingBraxController_613"};

// A miss marker flashes the block on its side's fighter for the frames after it is started.
constexpr int kMarkerShownFrom = 6;
constexpr int kMarkerLast = 20;

void missMarkerLook(const LookContext& c, Side side) {
  const int frame = c.clip.frame();
  if (frame < kMarkerShownFrom) return;
  const FightShots shots = shotsOf(c.clip.parent());
  const std::optional<FighterShot>& defender = side == Side::Player ? shots.player : shots.opponent;
  if (!defender) return;
  const double t = ramp(frame, kMarkerShownFrom, kMarkerLast);
  const auto alpha = static_cast<std::uint8_t>(255 * (1 - t));
  const Pen pen = screenPen(c.pen);
  const Point at{defender->feet.x + towards(*defender) * 0.24 * kH, defender->feet.y - 0.6 * kH};
  pen.strokeEllipse(at, 0.08 * kH + t * 0.12 * kH, 0.16 * kH + t * 0.12 * kH, 4,
                    Color{150, 220, 255, alpha});
  pen.fillEllipse(at, 0.05 * kH, 0.12 * kH, Color{220, 245, 255, alpha});
  const Rect label{at.x - 70, at.y - 0.45 * kH - t * 24, 140, 30};
  pen.text({label.x + 2, label.y + 2, label.width, label.height}, "BLOCK!", 24,
           Color{0, 0, 0, static_cast<std::uint8_t>(alpha / 2)}, Align::Center, Weight::Bold);
  pen.text(label, "BLOCK!", 24, Color{180, 230, 255, alpha}, Align::Center, Weight::Bold);
}

// The inserts that play while a special hit holds the fight: each lands its blows on the victim
// on the frames of its sounds.
struct InsertRow {
  const char* className;
  std::array<int, 4> blows;  // 0: none
};
constexpr std::array<InsertRow, 3> kInserts{{
    {"_1OwlPunchOutMovie_348", {15, 0, 0, 0}},
    {"DodaraPunchOutMoviecopy_423", {8, 16, 23, 35}},
    {"_1DodaraSpecialAttack2p2_425", {21, 22, 0, 0}},
}};
constexpr int kBlowFrames = 5;

void insertLook(const LookContext& c, const InsertRow& row) {
  // The insert stands on the victim's special-hit sequence, on the victim's controller.
  const engine::ClipRef controller = c.clip.up(2);
  const FightShots shots = shotsOf(controller.parent());
  const bool playerIsHit = controller.name() == "Player1Controller";
  const std::optional<FighterShot>& victim = playerIsHit ? shots.player : shots.opponent;
  const std::optional<FighterShot>& attacker = playerIsHit ? shots.opponent : shots.player;
  if (!victim) return;
  const Pen pen = screenPen(c.pen);
  const Color energy = attacker ? fighterPaint(attacker->fighter).energy : Color{255, 255, 255};
  const int frame = c.clip.frame();
  for (std::size_t i = 0; i < row.blows.size(); ++i) {
    const int blow = row.blows.at(i);
    if (blow == 0 || frame < blow || frame >= blow + kBlowFrames) continue;
    const double fade = 1 - ramp(frame, blow, blow + kBlowFrames);
    const Point at{victim->feet.x + towards(*victim) * (0.05 + 0.05 * i) * kH,
                   victim->feet.y - (0.5 + 0.1 * static_cast<double>(i % 2)) * kH};
    starburst(pen, at, 0.2 * kH * (1.3 - 0.3 * fade),
              energy.withAlpha(static_cast<std::uint8_t>(230 * fade)), 12);
    pen.fillCircle(at, 0.06 * kH, Color{255, 255, 255, static_cast<std::uint8_t>(255 * fade)});
  }
}

}  // namespace

void addFighterLooks(Looks& looks) {
  for (const char* name : kPlayerControllers) {
    looks.add(name, [](const LookContext& c) { controllerLook(c, Side::Player); });
  }
  for (const char* name : kOpponentControllers) {
    looks.add(name, [](const LookContext& c) { controllerLook(c, Side::Opponent); });
  }
  looks.add("PL1MissedMarker", [](const LookContext& c) { missMarkerLook(c, Side::Player); });
  looks.add("AIMissedMarker", [](const LookContext& c) { missMarkerLook(c, Side::Opponent); });
  for (const InsertRow& row : kInserts) {
    looks.add(row.className, [&row](const LookContext& c) { insertLook(c, row); });
  }
}

}  // namespace art::fight
