// The button panel of a fight: the strip of command buttons, the three special charges of the
// stage's fighter, and the input cover that veils them while they are locked.
#include <array>
#include <string>
#include <string_view>

#include "art/Widgets.h"
#include "art/versus/FightCast.h"
#include "art/versus/VersusParts.h"

namespace art::fight {

namespace {

using engine::ClipRef;

constexpr std::string_view kButton = "selectBtn";

// --- the panel ---

// One panel class per stage fighter; each draws the strip its buttons stand on.
constexpr std::array<const char*, 5> kPanels{"GamrButtonsVezaza", "GamrButtonsVector",
                                             "GamrButtonsRuvave", "GamrButtonsPanther",
                                             "GamrButtonsOwl"};
constexpr double kStripTop = 338;

void panelLook(const LookContext& c) {
  const Pen screen = screenPen(c.pen);
  screen.gradient({0, kStripTop, 800, 480 - kStripTop}, Color{8, 8, 20, 150}, Color{4, 4, 12, 235});
  screen.fillRect({0, kStripTop, 800, 2}, palette::kGold.withAlpha(120));
}

// --- command buttons ---

// The handlers the command buttons install on `selectBtn`: taps on the tap buttons, presses
// (and releases) on the hold buttons.
constexpr std::string_view kTapHandler = "commandTap";
constexpr std::string_view kHoldHandler = "holdPress";

struct CommandRow {
  std::string_view className;
  std::string_view caption;
  std::string_view detail;
  ButtonTone tone;
  std::string_view label;  // the controller label the button sends: lit while it shows
};

constexpr std::array<CommandRow, 9> kCommands{{
    {"backBlockMovieBtn_177", "BLOCK", "hold", ButtonTone::Secondary, "BackBlock"},
    {"LowBlockMovieBtn_175", "LOW BLOCK", "hold", ButtonTone::Secondary, "LowBlock"},
    {"JumpMovieBtn_174", "JUMP", "hold", ButtonTone::Secondary, "Jump"},
    {"ComeOnBtnMovie_167", "COME ON!", "counter", ButtonTone::Confirm, "CounterAtk"},
    {"NoWayTantBtnMovie_169", "NO WAY!", "counter", ButtonTone::Confirm, "CounterAtk"},
    {"PunchesMovieBtn_170", "PUNCH", "uppercut", ButtonTone::Primary, "Punchs"},
    {"KickMovieBtn_172", "KICK", "low swipe", ButtonTone::Primary, "kickSwipe"},
    {"PowerHitMovieBtn_173", "POWER", "heavy punch", ButtonTone::Danger, "PowerHit"},
    {"RoundHMovieBtn_176", "R.HOUSE", "high kick", ButtonTone::Primary, "KichroundH"},
}};

bool controllerShows(const ClipRef& panelChild, std::string_view label) {
  const ClipRef stage = panelChild.up(2);
  return stage && stage.child("Player1Controller").label() == label;
}

void commandLook(const LookContext& c, const CommandRow& row) {
  const std::optional<Rect> rect = childBox(c, kButton);
  if (!rect) return;
  const ClipRef button = c.clip.child(kButton);
  if (!button.visible()) return;
  const bool armed = armedWith(button, {kTapHandler, kHoldHandler});
  // The move the button started is under way: a ring shows which one.
  if (armed && controllerShows(c.clip, row.label)) {
    c.pen.fillRoundRect({rect->x - 3, rect->y - 3, rect->width + 6, rect->height + 6}, 18,
                        palette::kGold);
  }
  drawButtonBase(c.pen, *rect, row.tone, armed);
  const Color ink = armed ? palette::kText : palette::kMuted;
  const Rect top{rect->x, rect->y + rect->height * 0.14, rect->width, rect->height * 0.46};
  const Rect bottom{rect->x, rect->y + rect->height * 0.56, rect->width, rect->height * 0.3};
  const double size = row.caption.size() > 7 ? 10.5 : row.caption.size() > 5 ? 12.5 : 15;
  c.pen.text({top.x + 1, top.y + 1, top.width, top.height}, std::string(row.caption), size,
             Color{0, 0, 0, 120}, Align::Center, Weight::Bold);
  c.pen.text(top, std::string(row.caption), size, ink, Align::Center, Weight::Bold);
  c.pen.text(bottom, std::string(row.detail), 10, ink.withAlpha(200));
}

// --- special buttons ---

constexpr std::string_view kSpecialHandler = "specialTap";

// The fifteen special buttons: each fighter's three charges of its one special.
struct SpecialSetRow {
  Fighter fighter;
  std::array<std::string_view, 3> classes;
  std::string_view special;  // the move's name on the button
};

constexpr std::array<SpecialSetRow, 5> kSpecialSets{{
    {Fighter::Brax,
     {"SpeicalBtnAttack1Vezaza_163", "SpeicalBtnAttack2Vezaza_165", "SpeicalBtnAttack3Vezaza_166"},
     "FORGE BLAST"},
    {Fighter::Zuzizi,
     {"SpeicalBtnAttack1Vector_191", "SpeicalBtnAttack2Vector_192", "SpeicalBtnAttack3Vector_193"},
     "ARC STORM"},
    {Fighter::Ruvave,
     {"SpeicalBtnAttack1Ruvave_194", "SpeicalBtnAttack2Ruvave_195", "SpeicalBtnAttack3Ruvave_196"},
     "BLADE RUSH"},
    {Fighter::Dovevov,
     {"SpeicalBtnAttack1Panther_197", "SpeicalBtnAttack2Panther_198",
      "SpeicalBtnAttack3Panther_199"},
     "SHADOW POUNCE"},
    {Fighter::Vod,
     {"SpeicalBtnAttack1Owl_200", "SpeicalBtnAttack2Owl_201", "SpeicalBtnAttack3Owl_202"},
     "NIGHT DIVE"},
}};

// The button's frames: idle (hidden) to 5, revealing 6 to 9, armed 10 and 11, firing 12 on.
constexpr int kRevealFrom = 6;
constexpr int kArmedFrame = 10;
constexpr int kFiringFrom = 12;
constexpr std::array<const char*, 3> kCharges{"I", "II", "III"};

void specialButtonLook(const LookContext& c, const SpecialSetRow& set, std::size_t charge) {
  const std::optional<Rect> rect = childBox(c, kButton);
  if (!rect) return;
  const ClipRef button = c.clip.child(kButton);
  const int frame = c.clip.frame();
  const FighterStyle& style = fighterStyle(set.fighter);
  const Pen& pen = c.pen;
  const double radius = rect->height * 0.28;
  if (!button.visible()) {
    // An empty socket: the charge still to be earned.
    pen.fillRoundRect(*rect, radius, palette::kInk.withAlpha(200));
    pen.strokeRoundRect(*rect, radius, 1.5, palette::kIdleEdge);
    pen.text(*rect, std::string("SPECIAL ") + kCharges.at(charge), 12, palette::kMuted,
             Align::Center, Weight::Bold);
    return;
  }
  const bool armed = armedWith(button, {kSpecialHandler});
  // Revealing for the first time: the charge fills with the fighter's energy.
  const double lit = armed ? 1 : 0.35 + 0.65 * ramp(frame, kRevealFrom - 1, kArmedFrame);
  pen.fillRoundRect({rect->x - 4, rect->y - 4, rect->width + 8, rect->height + 8}, radius + 4,
                    style.energy.withAlpha(static_cast<std::uint8_t>(90 * lit)));
  pen.fillRoundRect(*rect, radius, style.energy.mix(palette::kInk, 0.7 - 0.3 * lit));
  pen.fillRoundRect(
      {rect->x + 3, rect->y + 3, rect->width - 6, rect->height * 0.45}, radius - 2,
      style.energy.mix(Color{255, 255, 255}, 0.2).withAlpha(static_cast<std::uint8_t>(120 * lit)));
  pen.strokeRoundRect(*rect, radius, 2, armed ? palette::kGold : style.energy.withAlpha(160));
  const Color ink = armed ? palette::kText : palette::kText.withAlpha(150);
  pen.text({rect->x, rect->y + 4, rect->width, rect->height * 0.5},
           std::string("SPECIAL ") + kCharges.at(charge), 13, ink, Align::Center, Weight::Bold);
  pen.text({rect->x, rect->y + rect->height * 0.5, rect->width, rect->height * 0.4},
           std::string(set.special), 10, ink.withAlpha(220));
  if (frame >= kFiringFrom) {
    // Fired: a white flash that fades over the firing frames.
    const double fade = 1 - ramp(frame, kFiringFrom, kFiringFrom + 4);
    pen.fillRoundRect(*rect, radius, Color{255, 255, 255, static_cast<std::uint8_t>(200 * fade)});
  }
}

// --- the input cover ---

void coverLook(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, 800, 140});
  c.pen.fillRect(box, Color{6, 6, 18, 140});
  for (double x = box.x - box.height; x < box.right(); x += 22) {
    c.pen.line({x, box.bottom()}, {x + box.height, box.y}, 2, Color{255, 255, 255, 14});
  }
}

}  // namespace

void addPanelLooks(Looks& looks) {
  for (const char* name : kPanels) looks.add(name, panelLook);
  for (const CommandRow& row : kCommands) {
    looks.add(std::string(row.className), [&row](const LookContext& c) { commandLook(c, row); });
  }
  for (const SpecialSetRow& set : kSpecialSets) {
    for (std::size_t charge = 0; charge < set.classes.size(); ++charge) {
      looks.add(std::string(set.classes.at(charge)),
                [&set, charge](const LookContext& c) { specialButtonLook(c, set, charge); });
    }
  }
  looks.add("GameButtonsHide_190", coverLook);
}

}  // namespace art::fight
