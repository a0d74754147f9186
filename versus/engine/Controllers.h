#pragma once
// The fight controllers and the zones of a fight scene: the class names a stage places, and
// every zone's class and x at creation.
//
// Order within a tick. The stage places both controllers BEFORE the 45 zones (and the markers)
// in its drawing order. Frame scripts of one tick run children-first in drawing order, so the
// move clips on the controllers' blocks run their frame scripts before the zones run their
// tests. Two outcomes follow, and the fight relies on them:
//   - An interaction clip started again in the tick in which it reaches a test frame does not
//     run that test: the start sends it back to frame 6 before its turn, and a queued frame
//     script runs only for the frame it was queued for. A probe started on five frames running
//     (the Zuzizi opponent's special) therefore tests once, on the tick after the last start.
//   - A roundhouse probe testing on the tick of a low sweep's cue frame D finds the opponent's
//     roundhouse hurt zone already closed (a miss); on the tick of the sweep's reset frame R it
//     finds it already open again (a hit).
#include <array>
#include <string_view>

#include "versus/engine/Fight.h"
#include "versus/engine/Zones.h"

namespace versus::controllers {

// Instance names on the stage.
inline constexpr const char* kPlayerControllerInstance = "Player1Controller";
inline constexpr const char* kOpponentControllerInstance = "aiController";

// The player's controller of a stage: one class per stage fighter, the same scripts, with the
// fighter's special label ("SPAttack1" to "SPAttack5" by special slot). Each shows its
// fighter's move-set clips.
inline constexpr const char* kDodaraPlayerControllerClass = "_1DodaraController_585";
constexpr std::string_view playerControllerClass(Fighter player) {
  switch (player) {
    case Fighter::Brax:
      return "_1VezazaController";
    case Fighter::Zuzizi:
      return "_1VectorController";
    case Fighter::Dovevov:
      return "_1PantherController";
    case Fighter::Vod:
      return "_1OwlController";
    case Fighter::Dodara:
      return kDodaraPlayerControllerClass;
  }
  return kDodaraPlayerControllerClass;
}

// The opponent's controller of a fight: one class per opponent, the same scripts, each showing
// its opponent's move-set clips and hit-reaction choosers. The Dodara opponent's is
// `_2DodaraBraxController_384`; the others are named after their opponents, as on the player's
// side.
inline constexpr const char* kDodaraOpponentControllerClass = "_2DodaraBraxController_384";
constexpr std::string_view opponentControllerClass(Fighter opponent) {
  switch (opponent) {
    case Fighter::Brax:
      return "_2VezazaController";
    case Fighter::Zuzizi:
      return "_2VectorController";
    case Fighter::Dovevov:
      return "_2PantherController";
    case Fighter::Vod:
      return "_2OwlController";
    case Fighter::Dodara:
      return kDodaraOpponentControllerClass;
  }
  return kDodaraOpponentControllerClass;
}

// The tutorial: its opponent controller (with the lesson panel inside), and who fights in it.
// The player is Dodara (special slot 3, panel label "SPAttack3Ruvave"), so the tutorial
// controller's one special-hit block carries "SPBraxAttack3"; the opponent is Dodara too.
inline constexpr const char* kTutorialOpponentControllerClass = "TrainingBraxController_613";
inline constexpr Fighter kTutorialPlayer = Fighter::Dodara;
inline constexpr Fighter kTutorialOpponent = Fighter::Dodara;

// The decision cycle and its parts (children of the opponent controllers).
inline constexpr const char* kDecisionCycleInstance = "AIRandomAttack";
inline constexpr const char* kDecisionCycleClass = "_2DodaraAIRandomHit_385";
inline constexpr const char* kTutorialCycleClass = "TrainingControlAIHit_614";
inline constexpr const char* kLessonPanelInstance = "LessonPanel";

// Instance names of the clips on the controllers' blocks. The named ones are addressed from
// outside; every other clip of a block (a strike, a reaction, an attack, a round-end clip, the
// countered clip) stands as `move`.
inline constexpr const char* kSpecialMoveInstance = "SpecialMove";
inline constexpr const char* kHitSpecialInstance = "HitSpecial";
inline constexpr const char* kHeldBlockInstance = "player1Ctr";
inline constexpr const char* kRoundControlInstance = "RoundControl";
inline constexpr const char* kMoveInstance = "move";
// In the decision cycle: the attack chooser on frame 10, the special trigger's holder on frame
// 39; a chooser's trigger or wait option; a hit block's chooser and the answer on its frame.
inline constexpr const char* kAttackChooserInstance = "attackChooser";
inline constexpr const char* kSpecialHolderInstance = "specialHolder";
inline constexpr const char* kTriggerInstance = "trigger";
inline constexpr const char* kHitChooserInstance = "hitChooser";
inline constexpr const char* kAnswerInstance = "answer";

}  // namespace versus::controllers

namespace versus::scene {

// Every zone's box, in the zone's own coordinates: the same 30 px wide band for all, so two
// zones at the same x overlap and two 40 px or more apart never do.
inline constexpr double kZoneBoxX = -15;
inline constexpr double kZoneBoxY = -50;
inline constexpr double kZoneBoxWidth = 30;
inline constexpr double kZoneBoxHeight = 100;
// The y at which the stage places every zone and marker (stage coordinates).
inline constexpr double kZoneY = 250;

// A stage child of the fight scene that is a zone, a miss marker or the idle clip.
struct SceneZone {
  const char* instance;
  const char* className;  // the class in a fight against the Dodara opponent on the Dodara stage
  double x;               // x at creation
};

// The 45 zones (player's first), the two miss markers and `BlockSFXAIHit`, in placing order.
inline constexpr std::array<SceneZone, 48> kSceneZones{{
    // The player's hurt zones.
    {"HighHitAttack", "PlayerHurtZone", zones::kPlayerHurtLine},
    {"MidHitAttack", "PlayerHurtZone", zones::kPlayerHurtLine},
    {"LowHitAttack", "PlayerHurtZone", zones::kPlayerHurtLine},
    {"PowerHitAttack", "PlayerHurtZone", zones::kPlayerHurtLine},
    {"P1Specialhit1", "PlayerHurtZone", zones::kPlayerHurtLine},
    {"P1Specialhit2", "PlayerHurtZone", zones::kPlayerHurtLine},
    {"P1Specialhit3", "PlayerHurtZone", zones::kPlayerHurtLine},
    // The player's counter zone, probes and block zones.
    {"CounterHitAttack", "Dodara9InteractionP1Counter_369", zones::kPlayerCounterParked},
    {"RHinteraction", "Dodara1InteractionRoundH_357", zones::kPlayerProbeReady},
    {"Swipeinteraction", "Dodara2InteractionSwipe_360", zones::kPlayerProbeReady},
    {"Punchinteraction", "Dodara3InteractionPunch_359", zones::kPlayerProbeReady},
    {"Bodyinteraction", "Dodara4InteractionBody_378", zones::kPlayerProbeReady},
    {"Powerinteraction", "Dodara5InteractionPower_584", zones::kPlayerProbeReady},
    {"Special1interaction", "P1InteractionSpecial1_59", zones::kPlayerProbeReady},
    {"Special2interaction", "P1InteractionSpecial2_58", zones::kPlayerProbeReady},
    {"Special3interaction", "P1InteractionSpecial3_57", zones::kPlayerProbeReady},
    {"Special4interaction", "P1InteractionSpecial4_81", zones::kPlayerProbeReady},
    {"Special5interaction", "P1InteractionSpecial5_80", zones::kPlayerProbeReady},
    {"BlockHighHitAttack", "DodaraP1BlockHit1_370", zones::kPlayerBlockParked},
    {"BlockMidHitAttack", "DodaraP1BlockHit2_372", zones::kPlayerBlockParked},
    {"BlockLowHitAttack", "DodaraP1BlockHit3_371", zones::kPlayerBlockParked},
    {"BlockPowerHitAttack", "DodaraP1BlockHit4_373", zones::kPlayerBlockParked},
    {"BlockSpecialHitAttack", "DodaraP1BlockHit5_379", zones::kPlayerBlockParked},
    // The opponent's hurt zones.
    {"rounhHousehit", "OpponentHurtZone", zones::kOpponentHurtLine},
    {"Swipehit", "OpponentHurtZone", zones::kOpponentHurtLine},
    {"Punchhit", "OpponentHurtZone", zones::kOpponentHurtLine},
    {"Bodyhit", "OpponentHurtZone", zones::kOpponentHurtLine},
    {"Powerhit", "OpponentHurtZone", zones::kOpponentHurtLine},
    {"Special1hit", "OpponentHurtZone", zones::kOpponentHurtLine},
    {"Special2hit", "OpponentHurtZone", zones::kOpponentHurtLine},
    {"Special3hit", "OpponentHurtZone", zones::kOpponentHurtLine},
    {"Special4hit", "OpponentHurtZone", zones::kOpponentHurtLine},
    {"Special5hit", "OpponentHurtZone", zones::kOpponentHurtLine},
    // The opponent's probes, block zones and counter zone (parked, no layout sets it).
    {"AIHinteraction", "Dodara1InteractionAIHigh_361", zones::kOpponentProbeReady},
    {"AIMinteraction", "Dodara2InteractionAIMid_363", zones::kOpponentProbeReady},
    {"AILinteraction", "Dodara3InteractionAILOW_362", zones::kOpponentProbeReady},
    {"AIPinteraction", "Dodara3InteractionAIPower_368", zones::kOpponentProbeReady},
    {"AISpecialinteraction1", "AIInteractionSpecial3_364", zones::kOpponentProbeReady},
    {"AISpecialinteraction2", "Dodara5InteractionAISprcial2_366", zones::kOpponentProbeReady},
    {"AISpecialinteraction3", "Dodara6InteractionAISprcial3_365", zones::kOpponentProbeReady},
    {"BlockrounhHousehit", "DodaraAIBlockHit6_374", zones::kOpponentBlockParked},
    {"BlockSwipehit", "DodaraAIBlockHit7_376", zones::kOpponentBlockParked},
    {"BlockPunchhit", "DodaraAIBlockHit8_375", zones::kOpponentBlockParked},
    {"BlockBodyhit", "DodaraAIBlockHit9_377", zones::kOpponentBlockParked},
    {"CounterAIHitAttack", "Dodara9InteractionAICounter_367", zones::kOpponentCounterParked},
    // Not zones: they never move. The markers stand where each side's block shows.
    {"PL1Missed", "PL1MissedMarker", zones::kPlayerHurtLine},
    {"AIMissed", "AIMissedMarker", zones::kOpponentHurtLine},
    {"BlockSFXAIHit", "BlockSFXAIHitIdle", 0},
}};

// The class behind a scene child in the fight of `player` (the stage's fighter) against
// `opponent`: the per-fight variants of the power and special probes, the table's class for
// every other child. Empty for a name that is not in the table.
constexpr std::string_view zoneClass(std::string_view instance, Fighter player, Fighter opponent) {
  if (instance == "Powerinteraction") {
    return player == Fighter::Dodara ? "Dodara5InteractionPower_584" : "Brax5InteractionPower_82";
  }
  if (instance == "AIPinteraction") {
    return opponent == Fighter::Dovevov ? "Panther3InteractionAIPower_224"
                                        : "Dodara3InteractionAIPower_368";
  }
  if (instance == "AISpecialinteraction1") {
    switch (opponent) {
      case Fighter::Brax:
        return "AIInteractionSpecial1_434";
      case Fighter::Zuzizi:
        return "AIInteractionSpecial2_65";
      case Fighter::Dodara:
        return "AIInteractionSpecial3_364";
      case Fighter::Dovevov:
        return "AIInteractionSpecial4_220";
      case Fighter::Vod:
        return "AIInteractionSpecial5_292";
    }
  }
  if (instance == "AISpecialinteraction2") {
    return opponent == Fighter::Zuzizi ? "Vector5InteractionAISprcial2_67"
                                       : "Dodara5InteractionAISprcial2_366";
  }
  if (instance == "AISpecialinteraction3") {
    return opponent == Fighter::Zuzizi ? "Vector6InteractionAISprcial3_66"
                                       : "Dodara6InteractionAISprcial3_365";
  }
  for (const SceneZone& zone : kSceneZones) {
    if (instance == zone.instance) return zone.className;
  }
  return {};
}

}  // namespace versus::scene
