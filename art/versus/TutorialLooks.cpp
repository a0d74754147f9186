// The tutorial's lessons: the column of lesson buttons in the opponent's corner, the pressed
// one lit, the chosen lesson's instructions and the opponent's calls, both of which its visible
// decision cycle shows.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/TextFit.h"
#include "art/Widgets.h"
#include "art/versus/FightCast.h"
#include "art/versus/VersusParts.h"
#include "versus/engine/Controllers.h"
#include "versus/engine/DecisionCycle.h"
#include "versus/engine/Training.h"

namespace art::fight {

namespace {

using engine::ClipRef;

namespace training = ::versus::training;
using training::Lesson;

// What each lesson's button and instructions say, in the order of the game's lessons.
struct LessonTexts {
  const char* caption;
  const char* detail;
  const char* noteTitle;
  const char* note;
};

constexpr std::array<LessonTexts, 3> kLessonTexts{{
    {"ATTACK", "lesson 1", "1 \u2022 ATTACK",
     "Tap PUNCH, KICK, POWER or R.HOUSE to strike. Every hit that lands fills your special "
     "meter: five hits earn a charge."},
    {"SPECIAL", "lesson 2", "2 \u2022 SPECIAL",
     "Your first charge is lit: tap CHARGE 1 to unleash your special. Each charge is one "
     "special; landed hits earn the next."},
    {"DEFEND", "block & counter", "3 \u2022 BLOCK & COUNTER",
     "Answer each call above: BLOCK, LOW BLOCK or JUMP as it says. COME ON! or NO WAY! "
     "counters: an attack that meets it misses and dazes its attacker."},
}};
static_assert(kLessonTexts.size() == training::kLessons.size());

Rect unite(const Rect& a, const Rect& b) {
  const double left = std::min(a.x, b.x);
  const double top = std::min(a.y, b.y);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

// A backing behind the column of lesson buttons: the buttons are the panel's grandchildren.
void lessonPanel(const LookContext& c) {
  std::optional<Rect> area;
  for (std::size_t i = 0; i < c.clip.childCount(); ++i) {
    const ClipRef lesson = c.clip.childAt(i);
    for (std::size_t j = 0; j < lesson.childCount(); ++j) {
      const std::optional<Rect> rect = boxOf(c, lesson.childAt(j));
      if (!rect) continue;
      area = area ? unite(*area, *rect) : *rect;
    }
  }
  if (area) drawPanel(c.pen, {area->x - 6, area->y - 6, area->width + 12, area->height + 12}, 12);
}

// The three lesson buttons share their caption and detail sizes.
CaptionSizes lessonSizes(const Rect& button) {
  std::vector<ButtonFace> faces;
  faces.reserve(kLessonTexts.size());
  for (const LessonTexts& texts : kLessonTexts) faces.push_back({texts.caption, texts.detail});
  return captionSizes(faces, button);
}

void lessonButton(const LookContext& c, const Lesson& lesson, const LessonTexts& texts) {
  const std::optional<Rect> rect = childBox(c, lesson.button);
  if (!rect) return;
  const ClipRef button = c.clip.child(lesson.button);
  if (!button.visible()) return;
  const std::string handler = training::lessonHandler(lesson);
  const bool armed = armedWith(button, {handler});
  const bool chosen = c.clip.parent().label() == lesson.panelLabel;
  if (chosen) {
    c.pen.fillRoundRect({rect->x - 3, rect->y - 3, rect->width + 6, rect->height + 6}, 16,
                        palette::kGold);
  }
  drawButton(c.pen, *rect,
             {texts.caption, texts.detail, chosen ? ButtonTone::Confirm : ButtonTone::Secondary},
             armed, lessonSizes(*rect));
}

// The instructions stand on the button strip, beside the charges and under the partner's
// call: neither fighter ever comes there, however far a blow throws it. The three notes share
// the largest size at which each fits the area under its title.
constexpr Rect kNoteArea{552, 341, 244, 67};
constexpr double kNoteInset = 8;  // at the sides
constexpr double kNotePad = 2;    // above the title and below the last line
constexpr double kNoteWidth = kNoteArea.width - 2 * kNoteInset;
constexpr double kNoteTitle = 13;
constexpr double kLargestNoteSize = 11;
constexpr double kSmallestNoteSize = 9;

double lineHeight(double size) {
  return size * 1.15;
}

std::vector<std::string> noteLines(const LessonTexts& lesson, double size) {
  return wrapText(lesson.note, kNoteWidth, size, Weight::Regular);
}

bool notesFit(double size) {
  const double room = kNoteArea.height - kNoteTitle - 2 * kNotePad;
  return std::ranges::all_of(kLessonTexts, [size, room](const LessonTexts& lesson) {
    return static_cast<double>(noteLines(lesson, size).size()) * lineHeight(size) <= room;
  });
}

double noteSize() {
  static const double size = [] {
    for (double size = kLargestNoteSize; size > kSmallestNoteSize; size -= 0.5) {
      if (notesFit(size)) return size;
    }
    return kSmallestNoteSize;
  }();
  return size;
}

void drawNote(const Pen& screen, const LessonTexts& lesson) {
  const Rect& panel = kNoteArea;
  std::array<std::string_view, kLessonTexts.size()> titles{};
  for (std::size_t i = 0; i < kLessonTexts.size(); ++i) titles.at(i) = kLessonTexts.at(i).noteTitle;
  const double titleSize = fittingSize(titles, kNoteWidth, 11, Weight::Bold);
  const double size = noteSize();
  drawPanel(screen, panel, 8);
  screen.fillRect({panel.x, panel.y + 8, 3, panel.height - 16}, palette::kGold);
  screen.text({panel.x + kNoteInset, panel.y + kNotePad, kNoteWidth, kNoteTitle}, lesson.noteTitle,
              titleSize, palette::kGold, Align::Left, Weight::Bold);
  double y = panel.y + kNotePad + kNoteTitle;
  for (const std::string& line : noteLines(lesson, size)) {
    screen.text({panel.x + kNoteInset, y, kNoteWidth, lineHeight(size)}, line, size, palette::kText,
                Align::Left);
    y += lineHeight(size);
  }
}

// The tutorial's decision cycle stays visible, so what it draws shows: each attack trigger calls
// its attack, with the answer to it, and the wait option invites an attack. The versus cycle
// hides itself, and these never show there.
struct CallTexts {
  const char* call;
  const char* answer;
};

// The attack triggers' calls, in the order of the game's triggers, and the wait option's.
constexpr std::array<CallTexts, 5> kTriggerCalls{{
    {"HIGH KICK!", "block or low block"},
    {"JAB!", "block it"},
    {"SWEEP!", "low block or jump"},
    {"POWER HIT!", "block or jump"},
    {"SPECIAL!", "block it"},
}};
static_assert(kTriggerCalls.size() == ::versus::cycle::kTriggers.size());
constexpr CallTexts kWaitCall{"WAITING\u2026", "attack now"};

// A trigger that rests on its test frame found its probe busy and never fires.
constexpr int kTriggerTestFrame = 3;
constexpr Rect kCallArea{652, 252, 146, 52};

void attackCall(const LookContext& c, const CallTexts& row) {
  const bool isWait = &row == &kWaitCall;
  if (!isWait && c.clip.frame() == kTriggerTestFrame) return;
  const Pen screen = rootPen(c.pen);
  screen.fillRoundRect(kCallArea, 10, palette::kInk.withAlpha(220));
  screen.strokeRoundRect(kCallArea, 10, 2, isWait ? palette::kJade : palette::kEmber);
  screen.text({kCallArea.x, kCallArea.y + 4, kCallArea.width, 26}, row.call, 18,
              isWait ? palette::kText : palette::kGold, Align::Center, Weight::Bold);
  screen.text({kCallArea.x, kCallArea.y + 30, kCallArea.width, 18}, row.answer, 12,
              palette::kText.withAlpha(220));
}

}  // namespace

void drawLessonNote(const Pen& screen, const ClipRef& stage) {
  static const std::string kCyclePath =
      std::string(::versus::controllers::kOpponentControllerInstance) + "." +
      ::versus::controllers::kDecisionCycleInstance;
  const ClipRef cycle = stage.optionalAt(kCyclePath);
  if (!cycle) return;
  for (std::size_t i = 0; i < cycle.childCount(); ++i) {
    const ClipRef child = cycle.childAt(i);
    if (!child.shown() || child.clipClass() == nullptr) continue;
    for (std::size_t lesson = 0; lesson < kLessonTexts.size(); ++lesson) {
      if (child.clipClass()->name == training::kLessons.at(lesson).noteClass) {
        drawNote(screen, kLessonTexts.at(lesson));
      }
    }
  }
}

void addTutorialLooks(Looks& looks) {
  looks.add(training::kPanelClass, lessonPanel);
  for (std::size_t i = 0; i < kLessonTexts.size(); ++i) {
    const Lesson& lesson = training::kLessons.at(i);
    const LessonTexts& texts = kLessonTexts.at(i);
    looks.add(lesson.clipClass,
              [&lesson, &texts](const LookContext& c) { lessonButton(c, lesson, texts); });
  }
  for (std::size_t i = 0; i < kTriggerCalls.size(); ++i) {
    const CallTexts& call = kTriggerCalls.at(i);
    looks.add(::versus::cycle::kTriggers.at(i).className,
              [&call](const LookContext& c) { attackCall(c, call); });
  }
  looks.add(::versus::cycle::kWaitOptionClass,
            [](const LookContext& c) { attackCall(c, kWaitCall); });
}

}  // namespace art::fight
