// The strike clips: five kicks, three punch-kicks, four punches and the sweep, roundhouse and
// blade punches, each in a right and a left twin, as one template over the member table and the
// combo windows of brawler/fighter/MoveTables.h.
#include "brawler/fighter/MoveClips.h"
#include "brawler/fighter/MoveTables.h"

namespace brawler::fighter {

namespace {

using engine::ClassBuilder;

ClipRef punchButton(ClipRef from) {
  return panelPart(from, kPunchButtonInstance);
}

// A chain that turns the roundhouse or sweep kick first shifts the wrapper toward the new side's
// back: to smaller x when the new side is right, larger when it is left. No wall test.
void turningShift(ClipRef move, Facing side, int pixels) {
  const ClipRef moved = wrapper(move);
  moved.setX(moved.x() + (side == Facing::Right ? -pixels : pixels));
}

void runComboWindow(ClipRef self, Facing own, const ComboWindowRow& window) {
  const std::optional<Facing> side = comboSideOf(held(self, kComboRightLeft));
  if (!side) return;
  for (const ComboTest& test : window.tests) {
    if (test.field == nullptr || !held(self, test.field).is(test.word)) continue;
    if (test.turningShift != 0 && *side != own) turningShift(self, *side, test.turningShift);
    if (test.punchButton != nullptr) punchButton(self).gotoAndStop(test.punchButton);
    fighterOfMove(self).gotoAndPlay(pick(*side, test.nextRight, test.nextLeft));
    return;
  }
}

// The frame scripts of one twin, in frame order; a frame's steps run in the order added.
engine::ClipClass strikeClip(const StrikeRow& row, Facing own) {
  const bool right = own == Facing::Right;
  const int end = right ? row.endRight : row.endLeft;
  const int window = right ? row.windowRight : row.windowLeft;
  ClassBuilder clip(pick(own, row.classRight, row.classLeft));
  clip.frames(end)
      .script(right ? row.tallyRight : row.tallyLeft,
              [tally = row.tally](ClipRef self) { countUp(self, tally); })
      .script(row.hitFrame, [label = row.hitLabel](ClipRef self) { sendHit(self, label); });
  if (const ComboWindowRow* tests = comboWindowOf(row); tests != nullptr && window != 0) {
    clip.script(window, [tests, own](ClipRef self) { runComboWindow(self, own, *tests); });
  }
  if (row.punchButtonBack != 0) {
    clip.script(row.punchButtonBack, [](ClipRef self) { punchButton(self).gotoAndStop("punch1"); });
  }
  clip.script(end, [own](ClipRef self) { endMove(self, stanceLabel(own)); });
  return clip.build();
}

}  // namespace

void registerStrikeClips(engine::Registry& registry) {
  for (const StrikeRow& row : kStrikes) {
    registry.add(strikeClip(row, Facing::Right));
    registry.add(strikeClip(row, Facing::Left));
  }
}

}  // namespace brawler::fighter
