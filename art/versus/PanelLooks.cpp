// The button panel of a fight: the strip of command buttons, the three special charges of the
// stage's fighter, and the input cover that veils them while they are locked.
#include <array>
#include <string>
#include <string_view>

#include "art/TextFit.h"
#include "art/Widgets.h"
#include "art/versus/FightCast.h"
#include "art/versus/VersusParts.h"

namespace art::fight {

namespace {

using engine::ClipRef;

constexpr std::string_view kButton = "selectBtn";

// --- the panel ---

// One panel class per stage fighter; each draws the strip its buttons stand on.
struct PanelRow {
  const char* className;
  Fighter fighter;
};
constexpr std::array<PanelRow, 5> kPanels{{
    {"GamrButtonsVezaza", Fighter::Brax},
    {"GamrButtonsVector", Fighter::Zuzizi},
    {"GamrButtonsRuvave", Fighter::Ruvave},
    {"GamrButtonsPanther", Fighter::Dovevov},
    {"GamrButtonsOwl", Fighter::Vod},
}};
constexpr double kStripTop = 338;

void specialName(const Pen& screen, Fighter fighter);

void panelLook(const LookContext& c, Fighter fighter) {
  const Pen screen = screenPen(c.pen);
  screen.gradient({0, kStripTop, 800, 480 - kStripTop}, Color{8, 8, 20, 150}, Color{4, 4, 12, 235});
  screen.fillRect({0, kStripTop, 800, 2}, palette::kGold.withAlpha(120));
  specialName(screen, fighter);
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

// The row's captions share one size, and its details another.
CaptionSizes commandSizes(const Rect& button) {
  std::array<std::string_view, kCommands.size()> captions{};
  std::array<std::string_view, kCommands.size()> details{};
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    captions.at(i) = kCommands.at(i).caption;
    details.at(i) = kCommands.at(i).detail;
  }
  return captionSizes(captions, details, button.width - 2 * kButtonTextInset, 16, 10);
}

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
  drawButton(c.pen, *rect, {std::string(row.caption), std::string(row.detail), row.tone}, armed,
             commandSizes(*rect));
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

// Each button is one charge of the fighter's one special: its number, and how it stands.
constexpr std::array<std::string_view, 3> kCharges{"CHARGE 1", "CHARGE 2", "CHARGE 3"};
constexpr std::string_view kEmpty = "empty";
constexpr std::string_view kCharging = "charging";
constexpr std::string_view kReady = "ready";

CaptionSizes chargeSizes(const Rect& button) {
  constexpr std::array<std::string_view, 3> kStates{kEmpty, kCharging, kReady};
  return captionSizes(kCharges, kStates, button.width - 2 * kButtonTextInset, 13, 10);
}

const SpecialSetRow* specialSetOf(Fighter fighter) {
  for (const SpecialSetRow& set : kSpecialSets) {
    if (set.fighter == fighter) return &set;
  }
  return nullptr;
}

void chargeTexts(const Pen& pen, const Rect& rect, std::size_t charge, std::string_view state,
                 Color ink) {
  const CaptionSizes sizes = chargeSizes(rect);
  const Rect top{rect.x, rect.y + rect.height * 0.08, rect.width, rect.height * 0.5};
  const Rect bottom{rect.x, rect.y + rect.height * 0.56, rect.width, rect.height * 0.34};
  pen.text(top, std::string(kCharges.at(charge)), sizes.caption, ink, Align::Center, Weight::Bold);
  pen.text(bottom, std::string(state), sizes.detail, ink.withAlpha(220));
}

void specialButtonLook(const LookContext& c, const SpecialSetRow& set, std::size_t charge) {
  const std::optional<Rect> rect = childBox(c, kButton);
  if (!rect) return;
  const ClipRef button = c.clip.child(kButton);
  const int frame = c.clip.frame();
  const Paint& style = fighterPaint(set.fighter);
  const Pen& pen = c.pen;
  const double radius = rect->height * 0.28;
  if (!button.visible()) {
    // An empty socket: the charge still to be earned.
    pen.fillRoundRect(*rect, radius, palette::kInk.withAlpha(200));
    pen.strokeRoundRect(*rect, radius, 1.5, palette::kIdleEdge);
    chargeTexts(pen, *rect, charge, kEmpty, palette::kMuted);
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
  chargeTexts(pen, *rect, charge, armed ? kReady : kCharging,
              armed ? palette::kText : palette::kText.withAlpha(150));
  if (frame >= kFiringFrom) {
    // Fired: a white flash that fades over the firing frames.
    const double fade = 1 - ramp(frame, kFiringFrom, kFiringFrom + 4);
    pen.fillRoundRect(*rect, radius, Color{255, 255, 255, static_cast<std::uint8_t>(200 * fade)});
  }
}

// The special's name stands once, beside its three charges.
constexpr Rect kSpecialNameArea{12, 350, 230, 50};

void specialName(const Pen& screen, Fighter fighter) {
  const SpecialSetRow* set = specialSetOf(fighter);
  if (set == nullptr) return;
  const Color energy = fighterPaint(fighter).energy;
  const Rect& area = kSpecialNameArea;
  const double size = fittingSize({set->special}, area.width, 18, Weight::Bold);
  screen.text({area.x, area.y + 2, area.width, 26}, std::string(set->special), size,
              energy.mix(palette::kText, 0.35), Align::Right, Weight::Bold);
  screen.text({area.x, area.y + 28, area.width, 18}, "special  \u2022  three charges", 11,
              palette::kMuted, Align::Right);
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
  for (const PanelRow& row : kPanels) {
    looks.add(row.className,
              [fighter = row.fighter](const LookContext& c) { panelLook(c, fighter); });
  }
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
