// The brawler pause: its button, the menu over the dimmed street, and the combo list's six
// pages, each listing its kind of moves as the player performs them with the buttons.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "art/TextFit.h"
#include "art/brawler/BrawlerParts.h"
#include "brawler/Names.h"
#include "brawler/fighter/MoveTables.h"
#include "brawler/stage/ButtonTables.h"
#include "brawler/stage/PauseTable.h"

namespace art::brawl {

namespace {

using engine::ClipRef;

namespace stage = ::brawler::stage;
namespace fighter = ::brawler::fighter;

// --- the combo pages ---

// A button as a page shows it: its icon, lit gold for the strong heal, and a mark beside it
// ("hold", "x3").
struct Chip {
  Icon icon;
  std::string_view mark = {};
  bool gold = false;
};

struct ComboEntry {
  std::vector<Chip> chips;
  std::string name;
  std::string note;
};

// A page of the pause's combo list (the pause table's page of the same place) as it reads.
struct ComboPage {
  const char* label;
  std::string_view tab;
  std::string_view heading;
  std::string_view hint;
  std::vector<ComboEntry> entries;
};

constexpr Chip kPunch{Icon::Fist};
constexpr Chip kKick{Icon::Boot};
constexpr Chip kGun{Icon::Gun};
constexpr Chip kArrow{Icon::ArrowRight};

// The attack buttons whose presses the combo windows read, each with the word that names it in
// a note. The gun's words are written by the punch button only in its dormant stealth states,
// so the gun is asked first.
struct Press {
  const stage::ButtonDefinition* button;
  Chip chip;
  std::string_view word;
};
const std::array<Press, 3>& presses() {
  static const std::array<Press, 3> all{{
      {&stage::kGunButtonDefinition, kGun, "gun"},
      {&stage::kKickButtonDefinition, kKick, "kick"},
      {&stage::kPunchButtonDefinition, kPunch, "punch"},
  }};
  return all;
}
const Press& gunPress() {
  return presses()[0];
}

// The press that writes `word` into `field`: the first button whose state table writes it.
const Press* pressWriting(const char* field, const char* word) {
  for (const Press& press : presses()) {
    for (const stage::StateRow& state : press.button->states) {
      const stage::Word& written = state.action.word;
      if (written.field != nullptr && std::string_view(written.field) == field &&
          std::string_view(written.text) == word) {
        return &press;
      }
    }
  }
  return nullptr;
}

// The move a button's first live state starts: where its chains begin.
const char* startOf(const Press& press) {
  for (const stage::StateRow& state : press.button->states) {
    if (state.action.move.right != nullptr) return state.action.move.right;
  }
  return nullptr;
}

// A chain step out of a move (its right twin's label): the press and the move it leads to.
struct Edge {
  const Press* press;
  const char* next;
};

bool isShot(std::string_view move) {
  return std::ranges::any_of(fighter::kShots, [move](const fighter::ShotRow& row) {
    return row.stateRight != nullptr && move == row.stateRight;
  });
}

// The chains out of a move: its combo window's tests (a strike), or its chains and its burst (a
// shot), in the order it tries them.
std::vector<Edge> edgesOf(std::string_view move) {
  std::vector<Edge> edges;
  const auto add = [&edges](const char* field, const char* word, const char* next) {
    if (field == nullptr) return;
    if (const Press* press = pressWriting(field, word)) edges.push_back({press, next});
  };
  for (const fighter::StrikeRow& strike : fighter::kStrikes) {
    if (move != strike.stateRight) continue;
    if (const fighter::ComboWindowRow* window = fighter::comboWindowOf(strike)) {
      for (const fighter::ComboTest& test : window->tests)
        add(test.field, test.word, test.nextRight);
    }
  }
  for (const fighter::ShotRow& shot : fighter::kShots) {
    if (shot.stateRight == nullptr || move != shot.stateRight) continue;
    for (const fighter::ShotChain& chain : shot.chains)
      add(chain.field, chain.word, chain.nextRight);
    if (shot.burst.test != 0)
      add(::brawler::kGunShot, fighter::kBurstWord, fighter::kBurstLabelRight);
  }
  return edges;
}

// A move a chain reaches: the presses from its button's start, and the move before it.
struct Step {
  const char* move;
  std::vector<const Press*> presses;
  const char* from = nullptr;
};

// The chains from `start` by presses of which `allowed` approves, breadth first, each move once.
template <typename Allowed>
std::vector<Step> walk(const Press& start, Allowed allowed) {
  std::vector<Step> steps{{startOf(start), {&start}}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (const Edge& edge : edgesOf(steps[i].move)) {
      if (!allowed(steps[i], edge)) continue;
      const bool seen = std::ranges::any_of(
          steps, [&edge](const Step& step) { return std::string_view(step.move) == edge.next; });
      if (seen) continue;
      Step next{edge.next, steps[i].presses, steps[i].move};
      next.presses.push_back(edge.press);
      steps.push_back(std::move(next));
    }
  }
  return steps;
}

std::string lowerName(const char* move) {
  std::string name(moveNamed(move).name);
  std::ranges::transform(name, name.begin(),
                         [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return name;
}

ComboEntry entryOf(const Step& step, std::string_view startNote) {
  ComboEntry entry;
  for (const Press* press : step.presses) entry.chips.push_back(press->chip);
  entry.name = std::string(moveNamed(step.move).name);
  entry.note = step.from == nullptr
                   ? std::string(startNote)
                   : std::string(step.presses.back()->word) + " during the " + lowerName(step.from);
  return entry;
}

// The punch and kick chains of a button's start.
std::vector<Step> strikeChains(const Press& start) {
  return walk(start,
              [](const Step& /*from*/, const Edge& edge) { return edge.press != &gunPress(); });
}

std::vector<ComboEntry> chainEntries(const std::vector<Step>& steps, std::string_view startNote) {
  std::vector<ComboEntry> entries;
  entries.reserve(steps.size());
  for (const Step& step : steps) entries.push_back(entryOf(step, startNote));
  return entries;
}

// The gun's own chains (a shot chains on from a shot, by gun or kick), then every gun press that
// a punch or kick chain takes, one entry for the same start and the same shot.
std::vector<ComboEntry> shootingEntries(const std::vector<Step>& kicks,
                                        const std::vector<Step>& punches) {
  const std::vector<Step> shots =
      walk(gunPress(), [](const Step& from, const Edge& /*edge*/) { return isShot(from.move); });
  std::vector<ComboEntry> entries = chainEntries(shots, "one bullet straight ahead");
  struct Merged {
    const Press* first;
    const char* next;
    ComboEntry entry;
    std::vector<std::string> during;
  };
  std::vector<Merged> merged;
  for (const std::vector<Step>* chains : {&punches, &kicks}) {
    for (const Step& step : *chains) {
      for (const Edge& edge : edgesOf(step.move)) {
        if (edge.press != &gunPress()) continue;
        const auto same = std::ranges::find_if(merged, [&](const Merged& m) {
          return m.first == step.presses.front() && std::string_view(m.next) == edge.next;
        });
        if (same != merged.end()) {
          same->during.push_back(lowerName(step.move));
          continue;
        }
        Step shot{edge.next, step.presses, step.move};
        shot.presses.push_back(edge.press);
        merged.push_back(
            {step.presses.front(), edge.next, entryOf(shot, ""), {lowerName(step.move)}});
        // A shot that only a chain reaches chains on by its own presses.
        const bool gunsOwn = std::ranges::any_of(
            shots, [&edge](const Step& own) { return std::string_view(own.move) == edge.next; });
        if (gunsOwn) continue;
        for (const Edge& onward : edgesOf(edge.next)) {
          if (onward.press == &gunPress()) continue;
          Step next{onward.next, shot.presses, edge.next};
          next.presses.push_back(onward.press);
          merged.push_back({nullptr, onward.next, entryOf(next, ""), {}});
        }
      }
    }
  }
  for (Merged& m : merged) {
    if (m.during.size() > 1) {
      std::string list;
      for (std::size_t i = 0; i < m.during.size(); ++i) {
        list += (i == 0 ? "" : (i + 1 == m.during.size() ? " or " : ", ")) + m.during[i];
      }
      m.entry.note = "gun during the " + list;
    }
    entries.push_back(std::move(m.entry));
  }
  return entries;
}

// The chains of the three pages whose moves leave the ground.
std::vector<ComboEntry> airborneEntries(const std::vector<Step>& kicks,
                                        const std::vector<Step>& punches) {
  std::vector<ComboEntry> entries;
  std::vector<std::string_view> listed;
  for (const std::vector<Step>* chains : {&kicks, &punches}) {
    for (const Step& step : *chains) {
      const Pose pose = moveNamed(step.move).pose;
      if (step.from == nullptr || (pose != Pose::JumpKick && pose != Pose::FlyKick)) continue;
      if (std::ranges::find(listed, std::string_view(step.move)) != listed.end()) continue;
      listed.emplace_back(step.move);
      ComboEntry entry = entryOf(step, "");
      entry.note = "out of the " + lowerName(step.from);
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

std::vector<ComboEntry> joined(std::vector<ComboEntry> first, std::vector<ComboEntry> then) {
  for (ComboEntry& entry : then) first.push_back(std::move(entry));
  return first;
}

const char* pageLabel(std::size_t page) {
  return stage::kComboPages.at(page).label;
}

const std::array<ComboPage, 6>& comboPages() {
  static const std::array<ComboPage, 6> pages = [] {
    const std::vector<Step> kicks = strikeChains(presses()[1]);
    const std::vector<Step> punches = strikeChains(presses()[2]);
    return std::array<ComboPage, 6>{{
        {pageLabel(0),
         "BASICS",
         "Moving about",
         "the arrows and the buttons above the attacks",
         {{{kArrow}, "TURN", "tap an arrow to face that way"},
          {{{Icon::ArrowRight, "hold"}}, "RUN", "hold an arrow"},
          {{{Icon::ArrowRight, "x3"}}, "SHORT DASH", "three quick taps of an arrow"},
          {{{Icon::Dash}}, "DASH", "a long slip past; the buttons wait"},
          {{{Icon::Jump}}, "JUMP", "steer it with the arrows"},
          {{{Icon::Shield}}, "COUNTER", "stands ready to turn a bite back"}}},
        {pageLabel(1), "KICKS", "Kick chains", "a tap during a move chains the next",
         chainEntries(kicks, "starts every kick chain")},
        {pageLabel(2), "PUNCHES", "Punch chains", "a tap during a move chains the next",
         chainEntries(punches, "starts every punch chain")},
        {pageLabel(3), "SHOOTING", "The gun", "a tap during a move chains the next",
         joined(shootingEntries(kicks, punches),
                {{{{Icon::ArrowRight, "hold"}, {Icon::Gun, "hold"}},
                  "WALKING SHOT",
                  "hold the gun in a run; let go"},
                 {{kGun, {Icon::ArrowLeft}}, "TURN AND FIRE", "an arrow during a shot"}})},
        {pageLabel(4), "FLY KICKS", "In the air", "kicks that leave the ground",
         joined({{{{Icon::ArrowRight, "hold"}, kKick}, "FLY KICK", "kick while running"},
                 {{{Icon::Jump}, kGun}, "JUMP KICK", "gun during a jump"},
                 {{{Icon::ArrowRight, "x3"}}, "SHORT DASH", "knocks down what it runs into"}},
                airborneEntries(kicks, punches))},
        {pageLabel(5),
         "POWER-UPS",
         "Stamina and heals",
         "the bars at the top left",
         {{{kPunch, kKick, kGun}, "STAMINA", "each landed hit fills the blue bar"},
          {{{Icon::Heal}}, "HEAL", "mends a little, puts on armour"},
          {{{Icon::Heal, {}, true}}, "HEAL+", "mends twice as much, with armour"},
          {{{Icon::Shield}}, "COUNTER HIT", "a countered bite fills two steps"},
          {{kPunch}, "BLOCKED", "a blocked punch costs a step"}}},
    }};
  }();
  return pages;
}

const ComboPage* pageOf(std::string_view label) {
  for (const ComboPage& page : comboPages()) {
    if (label == page.label) return &page;
  }
  return nullptr;
}

// Two columns of entries. The left one ends above the direction buttons under the page, and the
// right one keeps its words over the strip's middle, so that no word of the page stands over a
// button of the panel it covers.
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

// Every name on the pages at one size (the caption's), every note at another (the detail's), the
// largest that fit a column.
const CaptionSizes& pageSizes() {
  static const CaptionSizes sizes = [] {
    std::vector<std::string_view> names;
    std::vector<std::string_view> notes;
    for (const ComboPage& page : comboPages()) {
      for (const ComboEntry& entry : page.entries) {
        names.push_back(entry.name);
        notes.push_back(entry.note);
      }
    }
    const double narrowest = std::min(kColumns[0].width, kColumns[1].width);
    return captionSizes(names, notes, narrowest, 14, 12);
  }();
  return sizes;
}

void drawEntry(const Pen& pen, const ComboEntry& entry, Point at, double width, double alpha) {
  const auto a = [alpha](double value) { return static_cast<std::uint8_t>(value * alpha); };
  double left = at.x;
  for (std::size_t i = 0; i < entry.chips.size(); ++i) {
    const Chip& chip = entry.chips[i];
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
  const CaptionSizes& sizes = pageSizes();
  pen.text({at.x, at.y + kChip + 1, width, 15}, std::string(entry.name), sizes.caption,
           palette::kGold.withAlpha(a(255)), Align::Left, Weight::Bold);
  pen.text({at.x, at.y + kChip + 16, width, 13}, std::string(entry.note), sizes.detail,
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
  return boxOf(c, c.clip.optionalChild(target));
}

bool armedTarget(const LookContext& c, const char* target) {
  const ClipRef child = c.clip.optionalChild(target);
  return child && armedWith(child, {"stateTap"});
}

// In the tones of a fight's pause: resume in green, the way out in red.
const std::array<ButtonFace, 3>& menuFaces() {
  static const std::array<ButtonFace, 3> faces{{
      {"RESUME", "back to the fight", ButtonTone::Confirm},
      {"COMBOS", "the moves and chains", ButtonTone::Primary},
      {"MAIN MENU", "leave the brawl", ButtonTone::Danger},
  }};
  return faces;
}
constexpr std::array<const char*, 3> kMenuTargets{stage::kResumeTarget, stage::kCombosTarget,
                                                  stage::kMainMenuTarget};

void pauseButton(const LookContext& c, bool live) {
  const Rect rect = c.boxOr({0, 0, ::brawler::stage::layout::kPauseButton.width,
                             ::brawler::stage::layout::kPauseButton.height});
  drawButtonBase(c.pen, rect, ButtonTone::Secondary, live);
  drawIcon(c.pen, Icon::Pause, rect.centre(), rect.height * 0.5,
           live ? palette::kText : palette::kMuted);
}

void pauseLook(const LookContext& c) {
  const int frame = c.clip.frame();
  const Pen screen = rootPen(c.pen);
  if (frame >= stage::kFirstComboPage) {
    if (const ComboPage* page = pageOf(c.clip.label())) {
      const std::optional<int> first = c.clip.clipClass()->frameOf(page->label);
      drawPage(screen, *page,
               0.4 + 0.6 * ramp(frame, first.value_or(frame), first.value_or(frame) + 3));
    }
    return;
  }
  const double shown = ramp(frame, stage::kPauseIdle, stage::kPauseMenu);
  if (shown > 0) {
    screen.fillRect({0, 0, 800, 480}, Color{4, 4, 16, static_cast<std::uint8_t>(170 * shown)});
  }
  pauseButton(c, frame == stage::kPauseIdle && armedTarget(c, stage::kPauseButtonTarget));
  if (frame != stage::kPauseMenu) return;
  std::vector<Rect> boxes;
  for (const char* target : kMenuTargets) {
    if (const std::optional<Rect> box = targetBox(c, target)) boxes.push_back(*box);
  }
  if (boxes.size() != kMenuTargets.size()) return;
  // The dialog holds the buttons, its heading above them.
  const auto [left, right] = std::ranges::minmax(boxes, {}, &Rect::x);
  const auto [top, bottom] = std::ranges::minmax(boxes, {}, &Rect::y);
  const Rect panel{left.x - 24, top.y - 58, right.right() - left.x + 48,
                   bottom.bottom() - top.y + 74};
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
    if (const std::optional<Rect> box = targetBox(c, stage::kComboPages.at(i).tab)) {
      first = box;
      break;
    }
  }
  if (!first) return;
  const CaptionSizes sizes = captionSizes(faces, *first);
  for (std::size_t i = 0; i < comboPages().size(); ++i) {
    const char* tab = stage::kComboPages.at(i).tab;
    const std::optional<Rect> box = targetBox(c, tab);
    if (!box) continue;
    const bool current = label == comboPages().at(i).label;
    ButtonFace face = faces.at(i);
    face.tone = current ? ButtonTone::Confirm : ButtonTone::Secondary;
    if (current) {
      c.pen.fillRoundRect({box->x - 3, box->y - 3, box->width + 6, box->height + 6}, 16,
                          palette::kGold);
    }
    drawButton(c.pen, *box, face, armedTarget(c, tab), sizes);
  }
}

void backLook(const LookContext& c) {
  const std::optional<Rect> box = targetBox(c, stage::kComboBackTarget);
  if (!box) return;
  drawButton(c.pen, *box, {"\u25C0 BACK", "", ButtonTone::Secondary},
             armedTarget(c, stage::kComboBackTarget));
}

}  // namespace

void addPauseLooks(Looks& looks) {
  looks.add(stage::kPauseClass, pauseLook);
  looks.add(stage::kTabsClass, tabsLook);
  looks.add(stage::kBackClass, backLook);
}

}  // namespace art::brawl
