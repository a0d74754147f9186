/*
 * Turns a table of probes and zones into clip classes that test for contact during a fight and
 * report the result. A started clip runs from its rest frame into its test window; on each test
 * frame it compares its own stage child with the row's targets and sends the row's contact or
 * no-contact messages to the controllers, the decision cycle, a special move, a marker or the
 * sound. The clips keep nothing between tests: the outcome lives entirely in the clips that
 * receive the sends. Names in the rows must therefore match the stage's child names and the
 * receivers' frame labels exactly.
 */
#include "versus/engine/Interaction.h"

#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"
#include "shell/Sounds.h"
#include "versus/engine/ControllerParts.h"
#include "versus/engine/Controllers.h"

namespace versus::interaction {

namespace {

// Carries no label, because delivery sends the cycle to a fixed frame. Rows list it ahead of the
// controller label, so the cycle is already back at its start when the controller changes block.
constexpr Send kHalt{To::HaltCycle};
// For rows where a miss has no consequence; it stands in the no-contact place so that test() can
// deliver that place without checking it.
constexpr Send kNothing{};
constexpr Send kBlockSound{To::BlockSound};
// The label must name a block of the opponent's controller. For example, "HitKicksSwipe" is also
// the key of a hit mix in the decision cycle code, so renaming it here alone would part the strike
// from its reactions.
constexpr Send toOpponent(const char* label) {
  return {To::OpponentController, label};
}
constexpr Send toPlayer(const char* label) {
  return {To::PlayerController, label};
}
// A missed special is reported to the special move clip inside the attacker's own controller, not
// to the controller itself, so the controller stays on its block.
constexpr Send kPlayerSpecialMissed{To::PlayerSpecialMove, "missedSP"};
constexpr Send kOpponentSpecialMissed{To::OpponentSpecialMove, "missedSP"};
// Here the label field holds the name of a stage child to start, not a frame label.
constexpr Send marker(const char* instance) {
  return {To::Marker, instance};
}

// These are last test frames, counted inclusively, not lengths. Testing begins on frame 7, so 7
// gives one test, 10 gives four (7 to 10) and 14 gives eight (7 to 14).
constexpr int kOneTest = 7;
constexpr int kSpecialWindow = 10;
constexpr int kCounterWindow = 14;

// clang-format off
constexpr std::array<Member, 36> kMembers{{
    // The player's probes: a landed hit halts the decision cycle, then sends the hit label.
    {"Dodara1InteractionRoundH_357", "RHinteraction", kOneTest, {"rounhHousehit"}, {kHalt, toOpponent("HitKicksRoundH")}, kNothing},
    {"Dodara2InteractionSwipe_360", "Swipeinteraction", kOneTest, {"Swipehit"}, {kHalt, toOpponent("HitKicksSwipe")}, kNothing},
    {"Dodara3InteractionPunch_359", "Punchinteraction", kOneTest, {"Punchhit"}, {kHalt, toOpponent("HitPunchJab")}, kNothing},
    {"Dodara4InteractionBody_378", "Bodyinteraction", kOneTest, {"Bodyhit"}, {kHalt, toOpponent("HitPunchBody")}, kNothing},
    {"Dodara5InteractionPower_584", "Powerinteraction", kOneTest, {"Powerhit"}, {kHalt, toOpponent("HitKicksBkSweep")}, kNothing},
    {"Brax5InteractionPower_82", "Powerinteraction", kOneTest, {"Powerhit"}, {kHalt, toOpponent("HitPower")}, kNothing},
    {"P1InteractionSpecial1_59", "Special1interaction", kOneTest, {"Special1hit"}, {kHalt, toOpponent("SPBraxAttack1")}, kPlayerSpecialMissed},
    {"P1InteractionSpecial2_58", "Special2interaction", kOneTest, {"Special2hit"}, {kHalt, toOpponent("SPBraxAttack2")}, kPlayerSpecialMissed},
    {"P1InteractionSpecial3_57", "Special3interaction", kOneTest, {"Special3hit"}, {kHalt, toOpponent("SPBraxAttack3")}, kPlayerSpecialMissed},
    {"P1InteractionSpecial4_81", "Special4interaction", kOneTest, {"Special4hit"}, {kHalt, toOpponent("SPBraxAttack4")}, kPlayerSpecialMissed},
    {"P1InteractionSpecial5_80", "Special5interaction", kOneTest, {"Special5hit"}, {kHalt, toOpponent("SPBraxAttack5")}, kPlayerSpecialMissed},
    // The opponent's probes: they halt nothing.
    {"Dodara1InteractionAIHigh_361", "AIHinteraction", kOneTest, {"HighHitAttack"}, {toPlayer("P1AttackHigh")}, kNothing},
    {"Dodara2InteractionAIMid_363", "AIMinteraction", kOneTest, {"MidHitAttack"}, {toPlayer("P1AttackMid")}, kNothing},
    {"Dodara3InteractionAILOW_362", "AILinteraction", kOneTest, {"LowHitAttack"}, {toPlayer("P1AttackLow")}, kNothing},
    {"Dodara3InteractionAIPower_368", "AIPinteraction", kOneTest, {"PowerHitAttack"}, {toPlayer("P1AttackHardHit")}, kNothing},
    {"Panther3InteractionAIPower_224", "AIPinteraction", kOneTest, {"PowerHitAttack"}, {toPlayer("P1AttackPower")}, kNothing},
    {"AIInteractionSpecial1_434", "AISpecialinteraction1", kOneTest, {"P1Specialhit1"}, {toPlayer("PlayerSPHit1")}, kOpponentSpecialMissed},
    {"AIInteractionSpecial2_65", "AISpecialinteraction1", kSpecialWindow, {"P1Specialhit1"}, {toPlayer("PlayerSPHit2")}, kOpponentSpecialMissed},
    {"AIInteractionSpecial3_364", "AISpecialinteraction1", kOneTest, {"P1Specialhit1"}, {toPlayer("PlayerSPHit3")}, kOpponentSpecialMissed},
    {"AIInteractionSpecial4_220", "AISpecialinteraction1", kOneTest, {"P1Specialhit1"}, {toPlayer("PlayerSPHit4")}, kOpponentSpecialMissed},
    {"AIInteractionSpecial5_292", "AISpecialinteraction1", kOneTest, {"P1Specialhit1"}, {toPlayer("PlayerSPHit5")}, kOpponentSpecialMissed},
    {"Vector5InteractionAISprcial2_67", "AISpecialinteraction2", kOneTest, {"P1Specialhit2"}, {toPlayer("PlayerSPHit2")}, kOpponentSpecialMissed},
    {"Dodara5InteractionAISprcial2_366", "AISpecialinteraction2", kOneTest, {"P1Specialhit2"}, {toPlayer("SPHitAttackAI1")}, kOpponentSpecialMissed},
    {"Dodara6InteractionAISprcial3_365", "AISpecialinteraction3", kOneTest, {"P1Specialhit3"}, {toPlayer("SPHitAttackAI1")}, kOpponentSpecialMissed},
    {"Vector6InteractionAISprcial3_66", "AISpecialinteraction3", kSpecialWindow, {"P1Specialhit3"}, {toPlayer("SPHitAttackAI1")}, kOpponentSpecialMissed},
    // Block zones: the block sound, then the side's miss marker.
    {"DodaraP1BlockHit1_370", "BlockHighHitAttack", kOneTest, {"AIHinteraction"}, {kBlockSound, marker("PL1Missed")}, kNothing},
    {"DodaraP1BlockHit2_372", "BlockMidHitAttack", kOneTest, {"AIMinteraction"}, {kBlockSound, marker("PL1Missed")}, kNothing},
    {"DodaraP1BlockHit3_371", "BlockLowHitAttack", kOneTest, {"AILinteraction"}, {kBlockSound, marker("PL1Missed")}, kNothing},
    {"DodaraP1BlockHit4_373", "BlockPowerHitAttack", kOneTest, {"AIPinteraction"}, {kBlockSound, marker("PL1Missed")}, kNothing},
    {"DodaraP1BlockHit5_379", "BlockSpecialHitAttack", kOneTest, {"AISpecialinteraction1"}, {kBlockSound, marker("PL1Missed")}, kNothing},
    {"DodaraAIBlockHit6_374", "BlockrounhHousehit", kOneTest, {"RHinteraction"}, {kBlockSound, marker("AIMissed")}, kNothing},
    {"DodaraAIBlockHit7_376", "BlockSwipehit", kOneTest, {"Swipeinteraction"}, {kBlockSound, marker("AIMissed")}, kNothing},
    {"DodaraAIBlockHit8_375", "BlockPunchhit", kOneTest, {"Punchinteraction"}, {kBlockSound, marker("AIMissed")}, kNothing},
    {"DodaraAIBlockHit9_377", "BlockBodyhit", kOneTest, {"Powerinteraction"}, {kBlockSound, marker("AIMissed")}, kNothing},
    // Counter zones: every ordinary probe of the other side, on each of eight frames.
    {"Dodara9InteractionP1Counter_369", "CounterHitAttack", kCounterWindow,
     {"AIHinteraction", "AIMinteraction", "AILinteraction", "AIPinteraction"},
     {kHalt, toOpponent("MissCounterAtk")}, kNothing},
    {"Dodara9InteractionAICounter_367", "CounterAIHitAttack", kCounterWindow,
     {"RHinteraction", "Swipeinteraction", "Punchinteraction", "Bodyinteraction", "Powerinteraction"},
     {kHalt, toPlayer("MissCounterAtk")}, kNothing},
}};
// clang-format on

void deliver(engine::ClipRef self, engine::ClipRef stage, const Send& send) {
  using controllers::kOpponentControllerInstance;
  using controllers::kPlayerControllerInstance;
  // Each case decides how the label is read: a frame label for controllers and special moves, an
  // instance name for a marker, and not at all for the cycle or the sound.
  switch (send.to) {
    case To::Nobody:
      return;
    case To::HaltCycle:
      // Despite the stop, this restarts the count: the cycle's frame 1 script plays it on, so the
      // next choice on frame 10 comes nine ticks later.
      parts::decisionCycle(stage).gotoAndStop(1);
      return;
    case To::OpponentController:
      stage.child(kOpponentControllerInstance).gotoAndPlay(send.label);
      return;
    case To::PlayerController:
      stage.child(kPlayerControllerInstance).gotoAndPlay(send.label);
      return;
    case To::PlayerSpecialMove:
      // The special move is looked up inside the controller, so this send relies on the controller
      // still showing it when the test runs.
      stage.child(kPlayerControllerInstance)
          .child(parts::kSpecialMoveInstance)
          .gotoAndPlay(send.label);
      return;
    case To::OpponentSpecialMove:
      stage.child(kOpponentControllerInstance)
          .child(parts::kSpecialMoveInstance)
          .gotoAndPlay(send.label);
      return;
    case To::BlockSound:
      shell::cue(self, "sfxBlock");
      return;
    case To::Marker:
      clipkit::start(stage.child(send.label));
      return;
  }
}

// One test frame: every touching target makes the contact sends at once, before the next test.
void test(engine::ClipRef self, const Member& member) {
  // Probes, zones, controllers and markers are all looked up as children of this clip's parent, so
  // a member has to be placed directly on the stage.
  const engine::ClipRef stage = self.parent();
  // Starts afresh on every test frame. In a four-frame window, a miss on frame 7 sends the
  // no-contact message even if frame 8 then touches.
  bool touched = false;
  for (const char* target : member.targets) {
    // Unused target places are null and come after the real ones, so a null ends the list; a
    // target placed behind a null would never be tested.
    if (target == nullptr) break;
    // The row's instance name picks the clip to compare, not self, so the class must be placed
    // under that name. For the swipe row this compares "Swipeinteraction" with "Swipehit".
    if (!stage.child(member.serves).overlaps(stage.child(target))) continue;
    touched = true;
    // Sends go out in row order, once per touching target: a counter zone touching two probes on
    // one frame halts the cycle twice and sends its label twice.
    for (const Send& send : member.onContact) deliver(self, stage, send);
  }
  if (!touched) deliver(self, stage, member.onNoContact);
}

}  // namespace

// The frame scripts keep a reference to the row, so the row must outlive the class and its clips;
// passing a temporary would leave them dangling.
engine::ClipClass makeMember(const Member& member) {
  engine::ClassBuilder builder(member.className);
  // Two frames of run-out after the window, then round to the rest frame again.
  builder.frames(member.lastTestFrame + 2).script(clipkit::kIdleFrame, clipkit::rest);
  for (int frame = kFirstTestFrame; frame <= member.lastTestFrame; ++frame) {
    builder.script(frame, [&member](engine::ClipRef self) { test(self, member); });
  }
  parts::zoneBox(builder);
  return builder.build();
}

// The table has static storage, so the span and the row references taken through it stay valid
// while the program runs.
std::span<const Member> members() {
  return kMembers;
}

}  // namespace versus::interaction

namespace versus::parts {

void registerInteractionClips(engine::Registry& registry) {
  registry.addFamily(interaction::members(), interaction::makeMember);
}

}  // namespace versus::parts
