// The button panel of a fight: the strip of command buttons, the three special charges of the
// stage's fighter, and the input cover that veils them while they are locked.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "art/TextFit.h"
#include "art/Widgets.h"
#include "art/versus/FightCast.h"
#include "art/versus/VersusParts.h"
#include "versus/engine/Controllers.h"
#include "versus/engine/PanelParts.h"
#include "versus/engine/Stages.h"

namespace art::fight {

namespace {

using engine::ClipRef;

constexpr std::string_view kButton = "selectBtn";

// --- the panel ---

constexpr double kStripTop = 338;

void specialName(const Pen& screen, Fighter fighter);

void panelLook(const LookContext& c, Fighter fighter) {
  const Pen screen = rootPen(c.pen);
  screen.gradient({0, kStripTop, 800, 480 - kStripTop}, Color{8, 8, 20, 150}, Color{4, 4, 12, 235});
  screen.fillRect({0, kStripTop, 800, 2}, palette::kGold.withAlpha(120));
  specialName(screen, fighter);
  drawLessonNote(screen, c.clip.parent());
}

// --- command buttons ---

// The handlers the command buttons install on `selectBtn`: taps on the tap buttons, presses
// (and releases) on the hold buttons.
constexpr std::string_view kTapHandler = "commandTap";
constexpr std::string_view kHoldHandler = "holdPress";

// How each command button reads, by its instance on the panel; the game's row gives its class
// and the controller label it sends (lit while the controller shows it).
struct CommandFace {
  std::string_view instance;
  std::string_view caption;
  std::string_view detail;
  ButtonTone tone;
};

constexpr std::array<CommandFace, 9> kCommandFaces{{
    {versus::panel::kBackBlockButton, "BLOCK", "hold", ButtonTone::Secondary},
    {versus::panel::kLowBlockButton, "LOW BLOCK", "hold", ButtonTone::Secondary},
    {versus::panel::kJumpButton, "JUMP", "hold", ButtonTone::Secondary},
    {versus::panel::kFirstCounterButton, "COME ON!", "counter", ButtonTone::Confirm},
    {versus::panel::kSecondCounterButton, "NO WAY!", "counter", ButtonTone::Confirm},
    {versus::panel::kPunchButton, "PUNCH", "uppercut", ButtonTone::Primary},
    {versus::panel::kKickButton, "KICK", "low swipe", ButtonTone::Primary},
    {versus::panel::kPowerHitButton, "POWER", "heavy punch", ButtonTone::Danger},
    {versus::panel::kRoundhouseButton, "R.HOUSE", "high kick", ButtonTone::Primary},
}};
static_assert(kCommandFaces.size() == versus::panel::kCommandButtons.size(),
              "one face per command button");

const CommandFace& commandFaceOf(std::string_view instance) {
  const auto found = std::ranges::find(kCommandFaces, instance, &CommandFace::instance);
  return found != kCommandFaces.end() ? *found : kCommandFaces.front();
}

// The row's captions share one size, and its details another.
CaptionSizes commandSizes(const Rect& button) {
  std::array<std::string_view, kCommandFaces.size()> captions{};
  std::array<std::string_view, kCommandFaces.size()> details{};
  for (std::size_t i = 0; i < kCommandFaces.size(); ++i) {
    captions.at(i) = kCommandFaces.at(i).caption;
    details.at(i) = kCommandFaces.at(i).detail;
  }
  return captionSizes(captions, details, button.width - 2 * kButtonTextInset, 16, 10);
}

bool controllerShows(const ClipRef& panelChild, std::string_view label) {
  const ClipRef stage = panelChild.up(2);
  return stage && stage.child(versus::controllers::kPlayerControllerInstance).label() == label;
}

void commandLook(const LookContext& c, const versus::panel::CommandButtonRow& row) {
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
  const CommandFace& face = commandFaceOf(row.instance);
  drawButton(c.pen, *rect, {std::string(face.caption), std::string(face.detail), face.tone}, armed,
             commandSizes(*rect));
  // In the top left corner, above the caption.
  drawKeyMark(c.pen, c.clip, {rect->x + 12, rect->y + 4}, armed);
}

// --- special buttons ---

constexpr std::string_view kSpecialHandler = "specialTap";

// Each fighter's special by name, on its three buttons (the game's special sets).
struct SpecialName {
  Fighter fighter;
  std::string_view special;
};

constexpr std::array<SpecialName, 5> kSpecialNames{{
    {Fighter::Brax, "FORGE BLAST"},
    {Fighter::Zuzizi, "ARC STORM"},
    {Fighter::Dodara, "BLADE RUSH"},
    {Fighter::Dovevov, "SHADOW POUNCE"},
    {Fighter::Vod, "NIGHT DIVE"},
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

const SpecialName* specialNameOf(Fighter fighter) {
  const auto found = std::ranges::find(kSpecialNames, fighter, &SpecialName::fighter);
  return found != kSpecialNames.end() ? &*found : nullptr;
}

void chargeTexts(const Pen& pen, const Rect& rect, std::size_t charge, std::string_view state,
                 Color ink) {
  const CaptionSizes sizes = chargeSizes(rect);
  const Rect top{rect.x, rect.y + rect.height * 0.08, rect.width, rect.height * 0.5};
  const Rect bottom{rect.x, rect.y + rect.height * 0.56, rect.width, rect.height * 0.34};
  pen.text(top, std::string(kCharges.at(charge)), sizes.caption, ink, Align::Center, Weight::Bold);
  pen.text(bottom, std::string(state), sizes.detail, ink.withAlpha(220));
}

// In the bottom left corner, beside the charge's state.
void chargeKeyMark(const LookContext& c, const Rect& rect, bool armed) {
  drawKeyMark(c.pen, c.clip, {rect.x + 7, rect.bottom() - 5 - kKeyMarkSize}, armed);
}

void specialButtonLook(const LookContext& c, const versus::panel::SpecialSetRow& set,
                       std::size_t charge) {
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
    chargeKeyMark(c, *rect, false);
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
  chargeKeyMark(c, *rect, armed);
  if (frame >= kFiringFrom) {
    // Fired: a white flash that fades over the firing frames.
    const double fade = 1 - ramp(frame, kFiringFrom, kFiringFrom + 4);
    pen.fillRoundRect(*rect, radius, Color{255, 255, 255, static_cast<std::uint8_t>(200 * fade)});
  }
}

// The special's name stands once, beside its three charges.
constexpr Rect kSpecialNameArea{12, 350, 230, 50};

void specialName(const Pen& screen, Fighter fighter) {
  const SpecialName* set = specialNameOf(fighter);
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
  // One panel class per stage fighter; each draws the strip its buttons stand on.
  for (const versus::stages::StageRow& stage : versus::stages::kStages) {
    looks.add(std::string(versus::panel::panelClass(stage.fighter)),
              [fighter = stage.fighter](const LookContext& c) { panelLook(c, fighter); });
  }
  for (const versus::panel::CommandButtonRow& row : versus::panel::kCommandButtons) {
    looks.add(row.className, [&row](const LookContext& c) { commandLook(c, row); });
  }
  for (const versus::panel::SpecialSetRow& set : versus::panel::kSpecialSets) {
    for (std::size_t charge = 0; charge < set.buttonClasses.size(); ++charge) {
      looks.add(set.buttonClasses.at(charge),
                [&set, charge](const LookContext& c) { specialButtonLook(c, set, charge); });
    }
  }
  looks.add(versus::panel::kCoverClass, coverLook);
}

}  // namespace art::fight
