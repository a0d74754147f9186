#pragma once
// The player's hit reactions: where the player pays for a hit. Each stands on the block of its
// hit label on `Player1Controller`: impact cue, the opponent's meter step, the input cover, the
// damage steps from `Player1Health` and back to "Stance1".
#include <array>

#include "engine/ClipClass.h"
#include "versus/moves/MoveKit.h"

namespace versus::moves {

enum class PlayerReactionKind { High, Mid, Low, HardHit, StancePower, StanceFaceKick };

// Frames of a kind: C meter step and cover on, P pain cue, L neutral layout (0 none), E end.
struct PlayerReactionKindInfo {
  PlayerReactionKind kind;
  const char* label;
  const char* impactCue;
  int meter;
  int pain;
  int layout;
  int end;
};

// No sender names a face-kick label; the face kick stands on "SPHitAttackAI1", the one label
// of the player's controller that no other reaction or special-hit sequence serves.
inline constexpr std::array<PlayerReactionKindInfo, 6> kPlayerReactionKinds{{
    {PlayerReactionKind::High, "P1AttackHigh", "sfxPowerHit", 4, 5, 0, 19},
    {PlayerReactionKind::Mid, "P1AttackMid", "sfxFacePunch", 2, 3, 0, 13},
    {PlayerReactionKind::Low, "P1AttackLow", "sfxSwipe", 3, 4, 30, 33},
    {PlayerReactionKind::HardHit, "P1AttackHardHit", "sfxPower2", 3, 4, 30, 33},
    {PlayerReactionKind::StancePower, "P1AttackPower", "sfxPower2", 3, 4, 0, 15},
    {PlayerReactionKind::StanceFaceKick, "SPHitAttackAI1", "sfxPowerHit", 4, 5, 0, 19},
}};

const PlayerReactionKindInfo& playerReactionKind(PlayerReactionKind kind);

// A second kind whose block a member also serves for some fighters; its frames must be those of
// the member's own kind.
struct AlsoServes {
  PlayerReactionKind kind = PlayerReactionKind::High;
  FighterSet fighters;
};

// One member: its pain cue (on the kind's P unless the member names its own pain frames) and its
// damage, taken early (on C, before the meter step) or late (on E, before "Stance1").
struct PlayerReactionRow {
  PlayerReactionKind kind;
  FighterSet serves;
  const char* className;
  const char* painCue;
  std::array<int, 2> painFrames;  // {0, 0}: the kind's P
  int earlySteps;
  int lateSteps;
  AlsoServes alsoServes{};
};

// Brax's high reaction is the face kick, which frames like the high reaction and, as every Brax
// member does, takes its damage early; Zuzizi takes the Vod members (two steps late,
// "sfxPainHitM"). The face kick's own block, which nothing sends, shows it on every stage, so
// that no block of the controller stands empty.
inline constexpr FighterSet kVodAndZuzizi{Fighter::Vod, Fighter::Zuzizi};
// clang-format off
inline constexpr std::array<PlayerReactionRow, 20> kPlayerReactions{{
    // kind                              serves        class                          pain cue
    //   pain frames, early steps, late steps, also serves
    {PlayerReactionKind::High,           kDodaraOnly,  "_1DodaraP1AttackHigh_601",    "sfxPainHitM",
     {0, 0}, 0, 1},
    {PlayerReactionKind::Mid,            kDodaraOnly,  "_1DodaraP1AttackMid_599",     "sfxPainHitM",
     {4, 5}, 0, 1},
    {PlayerReactionKind::Low,            kDodaraOnly,  "_1DodaraP1AttackLow_598",     "sfxPainHitM",
     {0, 0}, 0, 1},
    {PlayerReactionKind::HardHit,        kDodaraOnly,  "_1DodaraP1AttackHardHit_600", "sfxPainHitM",
     {0, 0}, 0, 1},
    {PlayerReactionKind::StancePower,    kDodaraOnly,  "_1DodaraStancePower_602",     "sfxPainHitM",
     {0, 0}, 0, 1},
    {PlayerReactionKind::StanceFaceKick, kEveryFighter, "_1DodaraStanceFaceKick_603", "sfxPainHitM",
     {0, 0}, 2, 0, {PlayerReactionKind::High, kBraxOnly}},

    {PlayerReactionKind::High,           kVodAndZuzizi, "_1OwlP1AttackHigh_573",     "sfxPainHitM",
     {0, 0}, 0, 2},
    {PlayerReactionKind::Mid,            kVodAndZuzizi, "_1OwlP1AttackMid_571",      "sfxPainHitM",
     {0, 0}, 0, 2},
    {PlayerReactionKind::Low,            kVodAndZuzizi, "_1OwlP1AttackLow_570",      "sfxPainHitM",
     {0, 0}, 0, 2},
    {PlayerReactionKind::HardHit,        kVodAndZuzizi, "_1OwlP1AttackHardHit_572",  "sfxPainHitM",
     {0, 0}, 0, 2},
    {PlayerReactionKind::StancePower,    kVodAndZuzizi, "_1OwlStancePower_574",      "sfxPainHitM",
     {0, 0}, 0, 2},

    {PlayerReactionKind::High,           kDovevovOnly, "_1PantherP1AttackHigh_545",   "sfxPainHitW",
     {0, 0}, 0, 2},
    {PlayerReactionKind::Mid,            kDovevovOnly, "_1PantherP1AttackMid_543",    "sfxPainHitW",
     {0, 0}, 0, 2},
    {PlayerReactionKind::Low,            kDovevovOnly, "_1PantherP1AttackLow_542",    "sfxPainHitW",
     {0, 0}, 0, 2},
    {PlayerReactionKind::HardHit,        kDovevovOnly, "_1PantherP1AttackHardHit_544", "sfxPainHitW",
     {0, 0}, 0, 2},
    {PlayerReactionKind::StancePower,    kDovevovOnly, "_1PantherStancePower_546",    "sfxPainHitW",
     {0, 0}, 0, 2},

    {PlayerReactionKind::Mid,            kBraxOnly,    "_1BraxP1AttackMid_146",       "sfxPainHitM",
     {0, 0}, 2, 0},
    {PlayerReactionKind::Low,            kBraxOnly,    "_1BraxP1AttackLow_145",       "sfxPainHitM",
     {0, 0}, 2, 0},
    {PlayerReactionKind::HardHit,        kBraxOnly,    "_1BraxP1AttackHardHit_147",   "sfxPainHitM",
     {0, 0}, 2, 0},
    {PlayerReactionKind::StancePower,    kBraxOnly,    "_1BraxStancePower_149",       "sfxPainHitM",
     {0, 0}, 2, 0},
}};
// clang-format on

engine::ClipClass playerReaction(const PlayerReactionRow& row);
void registerPlayerReactions(engine::Registry& registry);

}  // namespace versus::moves
