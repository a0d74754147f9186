// The fight's head-up display: health bars with the fighters' names, special meters, round
// markers, and the pause button with its menu.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "art/TextFit.h"
#include "art/Widgets.h"
#include "art/versus/FightCast.h"
#include "art/versus/FighterShots.h"
#include "art/versus/VersusParts.h"
#include "versus/engine/PanelParts.h"

namespace art::fight {

namespace {

using engine::ClipRef;

// Each bar stands for one side; the player's fill from the left edge of the screen, the
// opponent's from the right, so both drain towards the middle. The game's HUD rows give their
// classes, by instance.
struct BarRow {
  std::string_view instance;
  Side side;
};

// A health bar's frame is one more than the damage steps taken; the 24th step knocks out.
constexpr std::array<BarRow, 2> kHealthBars{{
    {"Player1Health", Side::Player},
    {"AIHealth", Side::Opponent},
}};
constexpr int kKnockOutSteps = 24;

// A meter's frame is one more than the hits landed; a stock is every fifth hit, three at most.
constexpr std::array<BarRow, 2> kMeters{{
    {"SpecialBarP1Ctr", Side::Player},
    {"SpecialBarAICtr", Side::Opponent},
}};
constexpr int kStockSteps = 5;
constexpr int kStocks = 3;

// A marker's section is the rounds won: resting on 5 none, 10 one, 69 two.
constexpr std::array<BarRow, 2> kRoundMarkers{{
    {"P1WinRound", Side::Player},
    {"AIWinRound", Side::Opponent},
}};
constexpr int kFirstWinFrame = 6;
constexpr int kSecondWinFrame = 11;

std::string classOf(const BarRow& row) {
  for (const versus::panel::HudPlacement& placement : versus::panel::kHudClips) {
    if (row.instance == placement.instance) return placement.className;
  }
  return {};
}

Fighter fighterOf(const ClipRef& clip, Side side) {
  const ClipRef stage = stageAbove(clip);
  return side == Side::Player ? playerOf(stage) : opponentOf(stage);
}

// --- health ---

Color healthColor(double health) {
  constexpr Color kHalf{250, 210, 60};
  return health > 0.5 ? kHalf.mix(palette::kLifeFull, (health - 0.5) * 2)
                      : palette::kLifeLow.mix(kHalf, health * 2);
}

void nameUnderBar(const LookContext& c, const Rect& bar, Side side);

void healthBar(const LookContext& c, Side side) {
  const Rect box = c.boxOr({0, 0, 300, 20});
  const double health =
      std::clamp(1.0 - static_cast<double>(c.clip.frame() - 1) / kKnockOutSteps, 0.0, 1.0);
  const Pen& pen = c.pen;
  drawBarFrame(pen, box);
  const double width = box.width * health;
  const double left = side == Side::Player ? box.x : box.right() - width;
  drawBarFill(pen, {left, box.y, width, box.height}, healthColor(health));
  for (int step = 4; step < kKnockOutSteps; step += 4) {
    const double x = box.x + box.width * step / kKnockOutSteps;
    pen.line({x, box.y + 2}, {x, box.bottom() - 2}, 1, Color{0, 0, 0, 70});
  }
  nameUnderBar(c, box, side);
}

// Who a bar's fighter is to the player: both sides may be the same fighter (a mirror match, the
// tutorial's sparring partner), so each name carries a tag.
std::string_view sideTag(const ClipRef& clip, Side side) {
  if (side == Side::Player) return "YOU";
  const ClipRef stage = stageAbove(clip);
  if (isTutorial(stage)) return "SPARRING";
  return opponentOf(stage) == playerOf(stage) ? "RIVAL" : "CPU";
}

// The fighter's name under the bar, clear of the round markers at the screen's edge, and its
// tag on the side towards the middle.
void nameUnderBar(const LookContext& c, const Rect& bar, Side side) {
  constexpr double kNameSize = 15, kTagSize = 10, kGap = 8;
  const Pen& pen = c.pen;
  const std::string name = upperName(fighterOf(c.clip, side));
  const std::string tag(sideTag(c.clip, side));
  const double nameWidth = textWidth(name, kNameSize, Weight::Bold);
  const double tagWidth = textWidth(tag, kTagSize, Weight::Bold) + 10;
  const bool player = side == Side::Player;
  const Rect label = player ? Rect{bar.x + 70, bar.bottom() + 5, nameWidth, 18}
                            : Rect{bar.right() - 70 - nameWidth, bar.bottom() + 5, nameWidth, 18};
  pen.text({label.x + 1, label.y + 1, label.width, label.height}, name, kNameSize,
           Color{0, 0, 0, 160}, Align::Center, Weight::Bold);
  pen.text(label, name, kNameSize, palette::kText, Align::Center, Weight::Bold);
  const Rect chip{player ? label.right() + kGap : label.x - kGap - tagWidth, label.y + 2, tagWidth,
                  14};
  const Color tint = player ? palette::kSteel : palette::kCrimson;
  pen.fillRoundRect(chip, 4, tint);
  pen.text(chip, tag, kTagSize, palette::kText, Align::Center, Weight::Bold);
}

// --- special meters ---

void specialMeter(const LookContext& c, Side side) {
  const Rect box = c.boxOr({0, 0, 200, 12});
  const int steps = std::clamp(c.clip.frame() - 1, 0, kStockSteps * kStocks);
  const Color energy = fighterPaint(fighterOf(c.clip, side)).energy;
  constexpr double kGap = 4;
  const double segment = (box.width - kGap * (kStocks - 1)) / kStocks;
  for (int stock = 0; stock < kStocks; ++stock) {
    // The player's stocks fill from the left, the opponent's from the right.
    const int slot = side == Side::Player ? stock : kStocks - 1 - stock;
    const Rect cell{box.x + slot * (segment + kGap), box.y, segment, box.height};
    const double filled =
        std::clamp(steps - stock * kStockSteps, 0, kStockSteps) / static_cast<double>(kStockSteps);
    c.pen.fillRoundRect(cell, 3, palette::kInk.withAlpha(220));
    if (filled > 0) {
      const double width = cell.width * filled;
      const double x = side == Side::Player ? cell.x : cell.right() - width;
      const Color fill = filled >= 1 ? energy : energy.mix(palette::kIdleFill, 0.45);
      c.pen.fillRoundRect({x, cell.y, width, cell.height}, 3, fill);
      if (filled >= 1) {
        c.pen.fillRect({x + 3, cell.y + 2, width - 6, 2}, Color{255, 255, 255, 170});
      }
    }
    c.pen.strokeRoundRect(cell, 3, 1, filled >= 1 ? palette::kGold : palette::kIdleEdge);
  }
  const Rect label = side == Side::Player ? Rect{box.right() + 6, box.y - 3, 80, 18}
                                          : Rect{box.x - 86, box.y - 3, 80, 18};
  c.pen.text(label, "SPECIAL", 11, palette::kMuted,
             side == Side::Player ? Align::Left : Align::Right, Weight::Bold);
}

// --- round markers ---

void roundMarker(const LookContext& c, Side side) {
  const Rect box = c.boxOr({0, 0, 60, 14});
  const int frame = c.clip.frame();
  const int wins = frame >= kSecondWinFrame ? 2 : frame >= kFirstWinFrame ? 1 : 0;
  const double radius = box.height / 2;
  for (int round = 0; round < 2; ++round) {
    const double offset = radius + round * (2 * radius + 8);
    const Point centre{side == Side::Player ? box.x + offset : box.right() - offset,
                       box.y + radius};
    c.pen.fillCircle(centre, radius + 1.5, palette::kInk.withAlpha(220));
    if (round < wins) {
      c.pen.fillCircle(centre, radius, palette::kGold);
      c.pen.fillCircle({centre.x - radius * 0.3, centre.y - radius * 0.3}, radius * 0.35,
                       Color{255, 250, 220});
    } else {
      c.pen.strokeEllipse(centre, radius - 1, radius - 1, 1.5, palette::kIdleEdge);
    }
  }
}

// --- the top band behind the display ---

void displayBand(const LookContext& c) {
  const Pen screen = rootPen(c.pen);
  screen.gradient({0, 0, 800, 90}, Color{0, 0, 0, 170}, Color{0, 0, 0, 0});
}

// --- pause ---

constexpr int kPausing = 6;
constexpr int kPaused = 10;
constexpr int kLastPauseFrame = 15;

// How far the pause menu has come into view (0 to 1) on a frame of the pause clip.
double menuShown(int frame) {
  if (frame < kPausing) return 0;
  if (frame <= kPaused) return ramp(frame, kPausing - 1, kPaused);
  return 1 - ramp(frame, kPaused, kLastPauseFrame + 1);
}

void pauseGlyph(const Pen& pen, const Rect& rect, bool resume, Color color) {
  const Point centre = rect.centre();
  const double s = rect.height * 0.42;
  if (resume) {
    pen.fillPolygon({{centre.x - s * 0.4, centre.y - s * 0.55},
                     {centre.x + s * 0.55, centre.y},
                     {centre.x - s * 0.4, centre.y + s * 0.55}},
                    color);
    return;
  }
  pen.fillRect({centre.x - s * 0.45, centre.y - s * 0.5, s * 0.3, s}, color);
  pen.fillRect({centre.x + s * 0.15, centre.y - s * 0.5, s * 0.3, s}, color);
}

void iconButton(const LookContext& c, std::string_view instance, bool resume,
                std::string_view handler) {
  const std::optional<Rect> rect = childBox(c, instance);
  const ClipRef button = c.clip.child(instance);
  if (!rect || !button.visible()) return;
  const bool armed = armedWith(button, {handler});
  drawButtonBase(c.pen, *rect, resume ? ButtonTone::Confirm : ButtonTone::Secondary, armed);
  pauseGlyph(c.pen, *rect, resume, armed ? palette::kText : palette::kMuted);
}

const ButtonFace kResumeFace{"RESUME", "back to the fight", ButtonTone::Confirm};
const ButtonFace kLeaveFace{"MAIN MENU", "leave the fight", ButtonTone::Danger};

void menuButton(const LookContext& c, std::string_view instance, const ButtonFace& face,
                std::string_view handler) {
  const std::optional<Rect> rect = childBox(c, instance);
  const ClipRef button = c.clip.child(instance);
  if (!rect || !button.visible()) return;
  drawButton(c.pen, *rect, face, armedWith(button, {handler}),
             captionSizes({kResumeFace, kLeaveFace}, *rect));
}

// The pause clip draws its button and, while paused, the dimmed fight under its menu. The
// handlers are those the pause installs on its buttons.
void pauseLook(const LookContext& c) {
  const double shown = menuShown(c.clip.frame());
  if (shown > 0) {
    rootPen(c.pen).fillRect({0, 0, 800, 480},
                            Color{4, 4, 16, static_cast<std::uint8_t>(170 * shown)});
  }
  iconButton(c, "PauseBtn", false, "pauseGame");
  // The heading stands in the middle of the menu's bar, between its buttons.
  if (const std::optional<Rect> menu = childBox(c, "pauseMenu"); menu && shown > 0) {
    drawPanel(c.pen, *menu, 14);
    drawHeading(c.pen, *menu, "PAUSED", 30,
                palette::kGold.withAlpha(static_cast<std::uint8_t>(255 * shown)));
  }
  iconButton(c, "PlayBtn", true, "resumeGame");
  menuButton(c, "play2Btn", kResumeFace, "resumeGame2");
  menuButton(c, "selectBtn", kLeaveFace, "leaveGame");
}

}  // namespace

void addHudLooks(Looks& looks) {
  looks.add(versus::panel::kHudClass, displayBand);
  for (const BarRow& row : kHealthBars) {
    looks.add(classOf(row), [side = row.side](const LookContext& c) { healthBar(c, side); });
  }
  for (const BarRow& row : kMeters) {
    looks.add(classOf(row), [side = row.side](const LookContext& c) { specialMeter(c, side); });
  }
  for (const BarRow& row : kRoundMarkers) {
    looks.add(classOf(row), [side = row.side](const LookContext& c) { roundMarker(c, side); });
  }
  looks.add(versus::panel::kPauseClass, pauseLook);
}

}  // namespace art::fight
