// The strike clips: five kicks, three punch-kicks, four punches and the sweep, roundhouse and
// blade punches, each in a right and a left twin, as one template and a table of its members.
#include <array>

#include "brawler/fighter/MoveClips.h"

namespace brawler::fighter {

namespace {

using engine::ClassBuilder;

// A test of a combo window: when `field` holds `word`, the fighter goes to the next move on the
// side `ComboRightLeft` names. Before the label: a turning shift of the wrapper when the side is
// not the clip's own (`turningShift` px), and the punch button sent to rest on `punchButton`.
struct ComboTest {
  const char* field = nullptr;
  const char* word = nullptr;
  const char* nextRight = nullptr;
  const char* nextLeft = nullptr;
  int turningShift = 0;
  const char* punchButton = nullptr;
};
using ComboWindow = std::array<ComboTest, 3>;

struct StrikeRow {
  const char* move;
  const char* stateRight;
  const char* stateLeft;
  const char* classRight;
  const char* classLeft;
  const char* tally;
  int tallyRight;
  int tallyLeft;
  int hitFrame;
  const char* hitLabel;
  int windowRight;  // 0: no window
  int windowLeft;
  int punchButtonBack;  // the frame that rests the punch button on "punch1"; 0: none
  int endRight;
  int endLeft;
  ComboWindow window;
};

constexpr ComboTest kSingleShot{kGunShot, "shot3", "RightShot1", "LeftShot1"};

// clang-format off
constexpr StrikeRow kStrikes[] = {
    {"roundhouse kick (kick 1)", "RightKick1", "LeftKick1",
     "Right1RoundhouseKick_770", "Left1RoundhouseKick_803", kTotalKick, 10, 10,
     12, "faceHIT", 17, 17, 0, 20, 20,
     {{{kRightKicks, "Kick2", "RightKick2", "LeftKick2", 15},
       kSingleShot,
       {kPunchAction, "punch7RoundH", "RightRHPunch", "LeftRHPunch"}}}},
    {"sweep kick (kick 2)", "RightKick2", "LeftKick2",
     "Right2kickSweep_771", "Left2KickSweep_804", kTotalKick, 13, 13,
     13, "sweepKICKHIT", 17, 17, 0, 24, 25,
     {{{kRightKicks, "Kick3", "RightKick3", "LeftKick3", 20},
       {kGunShot, "shot5", "RightShot5", "LeftShot5"},
       {kPunchAction, "punch6Sweep", "RightSWPunch", "LeftSWPunch"}}}},
    {"flying roundhouse kick (kick 3)", "RightKick3", "LeftKick3",
     "Right3KickRHFly1_772", "Left3KickRHFly1_805", kTotalKick, 11, 10,
     15, "runFLYKICKHIT", 0, 0, 0, 30, 30, {}},
    {"second flying roundhouse kick (kick 4)", "RightKick4", "LeftKick4",
     "Right4KickRHFly2_773", "Left4KickRHFly2_806", kTotalKick, 13, 10,
     14, "runFLYKICKHIT", 0, 0, 0, 30, 30, {}},
    {"side kick (kick 5)", "RightKick5", "LeftKick5",
     "Right4KickSide3_774", "Left4KickSide3_807", kTotalKick, 9, 9,
     17, "runFLYKICKHIT", 25, 24, 0, 30, 30,
     {{kSingleShot}}},
    {"punch-kick 1", "RightPunch1Kick", "LeftPunch1Kick",
     "RightPunch1Kick_775", "LeftPunch1Kick_808", kTotalKick, 4, 6,
     12, "runFLYKICKHIT", 0, 0, 0, 28, 28, {}},
    {"punch-kick 2", "RightPunch2Kick", "LeftPunch2Kick",
     "RightPunch2Kick_776", "LeftPunch2Kick_809", kTotalKick, 6, 6,
     6, "sweepKICKHIT", 0, 0, 0, 24, 24, {}},
    {"punch-kick 3", "RightPunch3Kick", "LeftPunch3Kick",
     "RightPunch3Kick_777", "LeftPunch3Kick_810", kTotalKick, 7, 7,
     13, "sweepKICKHIT", 0, 0, 0, 28, 28, {}},
    {"punch 1", "RightPunch1", "LeftPunch1",
     "RightPunch1_778", "LeftPunch1_811", kTotalPunch, 14, 14,
     14, "bodyHIT", 14, 14, 15, 25, 25,
     {{kSingleShot,
       {kRightKicks, "Punch1Kick", "RightPunch1Kick", "LeftPunch1Kick"},
       {kPunchAction, "punch2", "RightPunch2", "LeftPunch2", 0, "punch3"}}}},
    {"punch 2", "RightPunch2", "LeftPunch2",
     "RightPunch2_779", "LeftPunch2_812", kTotalPunch, 10, 10,
     10, "faceHIT", 10, 10, 11, 21, 21,
     {{kSingleShot,
       {kRightKicks, "Punch2Kick", "RightPunch2Kick", "LeftPunch2Kick"},
       {kPunchAction, "punch3", "RightPunch3", "LeftPunch3", 0, "punch4"}}}},
    {"punch 3", "RightPunch3", "LeftPunch3",
     "RightPunch3_780", "LeftPunch3_813", kTotalPunch, 11, 11,
     11, "bodyHIT", 11, 11, 12, 22, 22,
     {{kSingleShot,
       {kRightKicks, "Punch3Kick", "RightPunch3Kick", "LeftPunch3Kick"},
       {kPunchAction, "punch4", "RightPunch4", "LeftPunch4", 0, "punch5"}}}},
    {"punch 4", "RightPunch4", "LeftPunch4",
     "RightPunch4_781", "LeftPunch4_814", kTotalPunch, 11, 11,
     11, "upperCUTHIT", 11, 11, 12, 19, 19,
     {{{kRightKicks, "Punch4Kick", "RightKick4", "LeftKick4"}}}},
    {"sweep punch", "RightSWPunch", "LeftSWPunch",
     "RightPunchSweep_782", "LeftPunchSweep_815", kTotalPunch, 8, 8,
     8, "faceHIT", 10, 10, 0, 13, 13,
     {{{kRightKicks, "Kick5", "RightKick5", "LeftKick5"}}}},
    {"roundhouse punch", "RightRHPunch", "LeftRHPunch",
     "RightPunchRoundH_783", "LeftPunchRoundH_816", kTotalPunch, 9, 9,
     9, "faceHIT", 14, 14, 0, 17, 17,
     {{{kPunchAction, "punch1", "RightRHBladePunch", "LefttRHBladePunch"},
       {kRightKicks, "Kick4", "RightKick2", "LeftKick2"}}}},
    {"blade punch", "RightRHBladePunch", "LefttRHBladePunch",
     "RightPunchUppercut_784", "LeftPunchUppercut_817", kTotalPunch, 8, 8,
     8, "upperCUTHIT", 0, 0, 0, 19, 19, {}},
};
// clang-format on

ClipRef punchButton(ClipRef from) {
  return panelPart(from, "xButton");
}

// A chain that turns the roundhouse or sweep kick first shifts the wrapper toward the new side's
// back: to smaller x when the new side is right, larger when it is left. No wall test.
void turningShift(ClipRef move, Facing side, int pixels) {
  const ClipRef moved = wrapper(move);
  moved.setX(moved.x() + (side == Facing::Right ? -pixels : pixels));
}

void runComboWindow(ClipRef self, Facing own, const ComboWindow& window) {
  const std::optional<Facing> side = comboSideOf(held(self, kComboRightLeft));
  if (!side) return;
  for (const ComboTest& test : window) {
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
  if (window != 0) {
    clip.script(window, [&row, own](ClipRef self) { runComboWindow(self, own, row.window); });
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
