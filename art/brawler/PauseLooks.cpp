// The brawler pause: its button, the menu over the dimmed street, and the combo list's six
// pages, each listing its kind of moves as the player performs them with the buttons.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "art/TextFit.h"
#include "art/brawler/BrawlerParts.h"

namespace art::brawl {

namespace {

using engine::ClipRef;

// The pause clip's frames: idle on its button, the menu's opening, the menu, the combo pages.
constexpr int kIdleFrame = 5;
constexpr int kMenuFrame = 10;
constexpr int kFirstPageFrame = 16;

// --- the combo pages ---

// A button as a page shows it: its icon, lit gold for the strong heal, and a mark beside it
// ("hold", "x3").
struct Chip {
  Icon icon;
  std::string_view mark = {};
  bool gold = false;
};

struct ComboEntry {
  std::array<Chip, 5> chips;
  int count;
  std::string_view name;
  std::string_view note;
};

struct ComboPage {
  const char* label;  // the pause clip's label of the page
  std::string_view tab;
  std::string_view heading;
  std::string_view hint;
  std::vector<ComboEntry> entries;
};

constexpr Chip kPunch{Icon::Fist};
constexpr Chip kKick{Icon::Boot};
constexpr Chip kGun{Icon::Gun};
constexpr Chip kArrow{Icon::ArrowRight};

const std::array<ComboPage, 6>& comboPages() {
  static const std::array<ComboPage, 6> pages{{
      {"basicMoves",
       "BASICS",
       "Moving about",
       "the arrows and the buttons above the attacks",
       {{{{kArrow}}, 1, "TURN", "tap an arrow to face that way"},
        {{{{Icon::ArrowRight, "hold"}}}, 1, "RUN", "hold an arrow"},
        {{{{Icon::ArrowRight, "x3"}}}, 1, "SHORT DASH", "three quick taps of an arrow"},
        {{{{Icon::Dash}}}, 1, "DASH", "a long slip past; the buttons wait"},
        {{{{Icon::Jump}}}, 1, "JUMP", "steer it with the arrows"},
        {{{{Icon::Shield}}}, 1, "COUNTER", "stands ready to turn a bite back"}}},
      {"KickMoves",
       "KICKS",
       "Kick chains",
       "a tap during a move chains the next",
       {{{{kKick}}, 1, "ROUNDHOUSE KICK", "starts every kick chain"},
        {{{kKick, kKick}}, 2, "SWEEP KICK", "kick again during the roundhouse"},
        {{{kKick, kKick, kKick}}, 3, "FLYING ROUNDHOUSE", "ends the chain"},
        {{{kKick, kPunch}}, 2, "ROUNDHOUSE PUNCH", "punch during the roundhouse"},
        {{{kKick, kPunch, kPunch}}, 3, "BLADE PUNCH", "punch again for the blade"},
        {{{kKick, kPunch, kKick}}, 3, "SWEEP KICK", "kick after the roundhouse punch"},
        {{{kKick, kKick, kPunch}}, 3, "SWEEP PUNCH", "punch during the sweep kick"},
        {{{kKick, kKick, kPunch, kKick}}, 4, "SIDE KICK", "kick after the sweep punch"}}},
      {"PunchMoves",
       "PUNCHES",
       "Punch chains",
       "a tap during a move chains the next",
       {{{{kPunch}}, 1, "JAB", "starts every punch chain"},
        {{{kPunch, kPunch}}, 2, "CROSS", "punch again during the jab"},
        {{{kPunch, kPunch, kPunch}}, 3, "BODY HOOK", "one punch more"},
        {{{kPunch, kPunch, kPunch, kPunch}}, 4, "UPPERCUT", "the last punch of the chain"},
        {{{kPunch, kKick}}, 2, "KNEE STRIKE", "kick during the jab"},
        {{{kPunch, kPunch, kKick}}, 3, "LOW KICK", "kick during the cross"},
        {{{kPunch, kPunch, kPunch, kKick}}, 4, "HEEL KICK", "kick during the body hook"},
        {{{kPunch, kPunch, kPunch, kPunch, kKick}},
         5,
         "FLYING ROUNDHOUSE 2",
         "kick during the uppercut"}}},
      {"shootingMoves",
       "SHOOTING",
       "The gun",
       "a tap during a move chains the next",
       {{{{kGun}}, 1, "SHOT", "one bullet straight ahead"},
        {{{kGun, {Icon::Gun, "x5"}}}, 2, "REPEAT SHOT", "keep tapping: up to five bullets"},
        {{{kGun, kKick}}, 2, "ROUNDHOUSE KICK", "kick during the shot"},
        {{{kPunch, kGun}}, 2, "SHOT", "gun during a jab, cross or hook"},
        {{{kKick, kGun}}, 2, "SHOT", "gun in a roundhouse or side kick"},
        {{{kKick, kKick, kGun}}, 3, "SWEEP SHOT", "gun during the sweep kick"},
        {{{kKick, kKick, kGun, kKick}}, 4, "FLYING ROUNDHOUSE 2", "kick during the sweep shot"},
        {{{{Icon::ArrowRight, "hold"}, {Icon::Gun, "hold"}}},
         2,
         "WALKING SHOT",
         "hold the gun in a run; let go"},
        {{{kGun, {Icon::ArrowLeft}}}, 2, "TURN AND FIRE", "an arrow during a shot"}}},
      {"flyKickMoves",
       "FLY KICKS",
       "In the air",
       "kicks that leave the ground",
       {{{{{Icon::ArrowRight, "hold"}, kKick}}, 2, "FLY KICK", "kick while running"},
        {{{{Icon::Jump}, kGun}}, 2, "JUMP KICK", "gun during a jump"},
        {{{{Icon::ArrowRight, "x3"}}}, 1, "SHORT DASH", "knocks down what it runs into"},
        {{{kKick, kKick, kKick}}, 3, "FLYING ROUNDHOUSE", "out of the sweep kick"},
        {{{kPunch, kPunch, kPunch, kPunch, kKick}},
         5,
         "FLYING ROUNDHOUSE 2",
         "out of the uppercut"}}},
      {"PowerUps",
       "POWER-UPS",
       "Stamina and heals",
       "the bars at the top left",
       {{{{kPunch, kKick, kGun}}, 3, "STAMINA", "each landed hit fills the blue bar"},
        {{{{Icon::Heal}}}, 1, "HEAL", "mends a little, puts on armour"},
        {{{{Icon::Heal, {}, true}}}, 1, "HEAL+", "mends twice as much, with armour"},
        {{{{Icon::Shield}}}, 1, "COUNTER HIT", "a countered bite fills two steps"},
        {{{kPunch}}, 1, "BLOCKED", "a blocked punch costs a step"}}},
  }};
  return pages;
}

const ComboPage* pageOf(std::string_view label) {
  for (const ComboPage& page : comboPages()) {
    if (label == page.label) return &page;
  }
  return nullptr;
}

// Two columns of entries, clear of the back button between them. The left one ends above the
// direction buttons under the page, and the right one keeps its words over the strip's middle,
// so that no word of the page stands over a button of the panel it covers.
struct Column {
  double x;
  double width;
  int rows;
};
constexpr std::array<Column, 2> kColumns{{{24, 268, 4}, {408, 240, 5}}};
constexpr double kEntriesTop = 148;
constexpr double kEntryHeight = 56;
constexpr double kChip = 26;
constexpr double kChipGap = 10;

void drawChip(const Pen& pen, const Chip& chip, Point centre, double alpha) {
  const auto a = [alpha](double value) { return static_cast<std::uint8_t>(value * alpha); };
  const Color edge = chip.gold ? palette::kGold : palette::kPanelEdge;
  pen.fillCircle(centre, kChip / 2, Color{34, 58, 96, a(255)});
  pen.strokeEllipse(centre, kChip / 2, kChip / 2, 1.5, edge.withAlpha(a(255)));
  drawIcon(pen, chip.icon, centre, kChip * 0.55,
           (chip.gold ? palette::kGold : palette::kText).withAlpha(a(255)));
}

// Every name on the pages at one size, every note at another, the largest that fit a column.
struct PageSizes {
  double name;
  double note;
};
const PageSizes& pageSizes() {
  static const PageSizes sizes = [] {
    std::vector<std::string_view> names;
    std::vector<std::string_view> notes;
    for (const ComboPage& page : comboPages()) {
      for (const ComboEntry& entry : page.entries) {
        names.push_back(entry.name);
        notes.push_back(entry.note);
      }
    }
    const double narrowest = std::min(kColumns[0].width, kColumns[1].width);
    return PageSizes{fittingSize(names, narrowest, 14, Weight::Bold),
                     fittingSize(notes, narrowest, 12, Weight::Regular)};
  }();
  return sizes;
}

void drawEntry(const Pen& pen, const ComboEntry& entry, Point at, double width, double alpha) {
  const auto a = [alpha](double value) { return static_cast<std::uint8_t>(value * alpha); };
  double left = at.x;
  for (int i = 0; i < entry.count; ++i) {
    const Chip& chip = entry.chips.at(static_cast<std::size_t>(i));
    if (i > 0) {
      // One tap after the other.
      const double mid = at.y + kChip / 2;
      pen.fillPolygon({{left + 2, mid - 4}, {left + 7, mid}, {left + 2, mid + 4}},
                      palette::kMuted.withAlpha(a(255)));
      left += kChipGap;
    }
    drawChip(pen, chip, {left + kChip / 2, at.y + kChip / 2}, alpha);
    left += kChip;
    if (!chip.mark.empty()) {
      const double width = textWidth(chip.mark, 10, Weight::Bold) + 2;
      pen.text({left + 2, at.y, width, kChip}, std::string(chip.mark), 10,
               palette::kGold.withAlpha(a(255)), Align::Left, Weight::Bold);
      left += width + 2;
    }
  }
  const PageSizes& sizes = pageSizes();
  pen.text({at.x, at.y + kChip + 1, width, 15}, std::string(entry.name), sizes.name,
           palette::kGold.withAlpha(a(255)), Align::Left, Weight::Bold);
  pen.text({at.x, at.y + kChip + 16, width, 13}, std::string(entry.note), sizes.note,
           palette::kText.withAlpha(a(220)), Align::Left);
}

void drawPage(const Pen& screen, const ComboPage& page, double alpha) {
  screen.gradient({0, 0, 800, 480}, palette::kNightTop, palette::kPanel);
  screen.text({24, 12, 400, 44}, "COMBO LIST", 30, palette::kGold, Align::Left, Weight::Bold);
  screen.text({24, 116, 500, 26}, std::string(page.heading), 18, palette::kText, Align::Left,
              Weight::Bold);
  screen.text({kColumns[1].x, 116, kColumns[1].width, 26}, std::string(page.hint),
              fittingSize({page.hint}, kColumns[1].width, 12, Weight::Regular), palette::kMuted,
              Align::Left);
  std::size_t entry = 0;
  for (const Column& column : kColumns) {
    for (int row = 0; row < column.rows && entry < page.entries.size(); ++row, ++entry) {
      drawEntry(screen, page.entries[entry], {column.x, kEntriesTop + row * kEntryHeight},
                column.width, alpha);
    }
  }
}

// --- the pause clip ---

std::optional<Rect> targetBox(const LookContext& c, const char* target) {
  const ClipRef child = c.clip.optionalChild(target);
  if (!child || child.clipClass() == nullptr || !child.clipClass()->box) return std::nullopt;
  const engine::Box& b = *child.clipClass()->box;
  return Rect{child.rootX() - c.clip.rootX() + b.x, child.rootY() - c.clip.rootY() + b.y, b.width,
              b.height};
}

bool armedTarget(const LookContext& c, const char* target) {
  const ClipRef child = c.clip.optionalChild(target);
  return child && armedWith(child, {"stateTap"});
}

const std::array<ButtonFace, 3>& menuFaces() {
  static const std::array<ButtonFace, 3> faces{{
      {"MAIN MENU", "leave the brawl", ButtonTone::Danger},
      {"RESUME", "back to the fight", ButtonTone::Primary},
      {"COMBOS", "the moves and chains", ButtonTone::Confirm},
  }};
  return faces;
}
constexpr std::array<const char*, 3> kMenuTargets{"selectBtn", "play2Btn", "CombosBtn"};

void pauseButton(const LookContext& c, bool live) {
  const Rect rect = c.boxOr({0, 0, ::brawler::stage::layout::kPauseButton.width,
                             ::brawler::stage::layout::kPauseButton.height});
  drawButtonBase(c.pen, rect, ButtonTone::Secondary, live);
  drawIcon(c.pen, Icon::Pause, rect.centre(), rect.height * 0.5,
           live ? palette::kText : palette::kMuted);
}

void pauseLook(const LookContext& c) {
  const int frame = c.clip.frame();
  const Pen screen = screenPen(c.pen);
  if (frame >= kFirstPageFrame) {
    if (const ComboPage* page = pageOf(c.clip.label())) {
      const std::optional<int> first = c.clip.clipClass()->frameOf(page->label);
      drawPage(screen, *page,
               0.4 + 0.6 * ramp(frame, first.value_or(frame), first.value_or(frame) + 3));
    }
    return;
  }
  const double shown = ramp(frame, kIdleFrame, kMenuFrame);
  if (shown > 0) {
    screen.fillRect({0, 0, 800, 480}, Color{4, 4, 16, static_cast<std::uint8_t>(170 * shown)});
  }
  pauseButton(c, frame == kIdleFrame && armedTarget(c, "PauseBtn"));
  if (frame != kMenuFrame) return;
  std::vector<Rect> boxes;
  for (const char* target : kMenuTargets) {
    if (const std::optional<Rect> box = targetBox(c, target)) boxes.push_back(*box);
  }
  if (boxes.size() != kMenuTargets.size()) return;
  const Rect panel{boxes[0].x - 24, boxes[0].y - 58, boxes[0].width + 48,
                   boxes[2].bottom() - boxes[0].y + 74};
  drawPanel(c.pen, panel, 14);
  drawHeading(c.pen, {panel.x, panel.y + 8, panel.width, 40}, "PAUSED", 28, palette::kGold);
  const CaptionSizes sizes = captionSizes(menuFaces(), boxes[0]);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    drawButton(c.pen, boxes[i], menuFaces().at(i), armedTarget(c, kMenuTargets.at(i)), sizes);
  }
}

// The tabs: one per page, the shown page's lit.
void tabsLook(const LookContext& c) {
  const ClipRef pause = c.clip.parent();
  const std::string_view label = pause ? pause.label() : std::string_view();
  std::vector<ButtonFace> faces;
  for (const ComboPage& page : comboPages())
    faces.push_back({std::string(page.tab), "", ButtonTone::Primary});
  std::optional<Rect> first;
  for (std::size_t i = 0; i < comboPages().size(); ++i) {
    const std::string tab = "btn" + std::to_string(i + 1);
    if (const std::optional<Rect> box = targetBox(c, tab.c_str())) {
      first = box;
      break;
    }
  }
  if (!first) return;
  const CaptionSizes sizes = captionSizes(faces, *first);
  for (std::size_t i = 0; i < comboPages().size(); ++i) {
    const std::string tab = "btn" + std::to_string(i + 1);
    const std::optional<Rect> box = targetBox(c, tab.c_str());
    if (!box) continue;
    const bool current = label == comboPages().at(i).label;
    ButtonFace face = faces.at(i);
    face.tone = current ? ButtonTone::Confirm : ButtonTone::Secondary;
    if (current) {
      c.pen.fillRoundRect({box->x - 3, box->y - 3, box->width + 6, box->height + 6}, 16,
                          palette::kGold);
    }
    drawButton(c.pen, *box, face, armedTarget(c, tab.c_str()), sizes);
  }
}

void backLook(const LookContext& c) {
  const std::optional<Rect> box = targetBox(c, "CombosShowBtn");
  if (!box) return;
  drawButton(c.pen, *box, {"\u25C0 BACK", "", ButtonTone::Secondary},
             armedTarget(c, "CombosShowBtn"));
}

}  // namespace

void addPauseLooks(Looks& looks) {
  looks.add("GamePauseMovie_664", pauseLook);
  looks.add("CombosBtnMov_627", tabsLook);
  looks.add("ExitCombos_669", backLook);
}

}  // namespace art::brawl
