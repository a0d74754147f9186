#pragma once
// The player's action clips: strikes, held blocks, jump, counter stance and the stun after a
// countered strike. Each stands on a block of `Player1Controller`, reaches the stage as its
// grandparent, and ends by sending the controller "Stance1".
#include <array>

#include "engine/ClipClass.h"
#include "versus/moves/MoveKit.h"

namespace versus::moves {

enum class PlayerActionKind {
  PowerPunch,
  Uppercut,
  KickRoundHouse,
  KickSwipe,
  BlockBack,
  BlockLow,
  BlockJump,
  CounterAttack,
  CounterMiss,
};

struct PlayerActionKindInfo {
  PlayerActionKind kind;
  const char* label;  // the controller label whose block shows the member
  const char* probe;  // the probe a strike puts on the opponent's hurt line
};

inline constexpr std::array<PlayerActionKindInfo, 9> kPlayerActionKinds{{
    {PlayerActionKind::PowerPunch, "PowerHit", "Powerinteraction"},
    {PlayerActionKind::Uppercut, "Punchs", "Punchinteraction"},
    {PlayerActionKind::KickRoundHouse, "KichroundH", "RHinteraction"},
    {PlayerActionKind::KickSwipe, "kickSwipe", "Swipeinteraction"},
    {PlayerActionKind::BlockBack, "BackBlock", nullptr},
    {PlayerActionKind::BlockLow, "LowBlock", nullptr},
    {PlayerActionKind::BlockJump, "Jump", nullptr},
    {PlayerActionKind::CounterAttack, "CounterAtk", nullptr},
    {PlayerActionKind::CounterMiss, "MissCounterAtk", nullptr},
}};

const PlayerActionKindInfo& playerActionKind(PlayerActionKind kind);

// One member. Frames count from 1 on the frame the controller's block shows first; 0 is "none".
//   cover   C: input cover on         dodge  D: "sfxDodge" (kicks)    strike S: probe started
//   uncover U: input cover off        hold   H: a held block rests    end    E: "Stance1"
struct PlayerActionRow {
  PlayerActionKind kind;
  FighterSet serves;
  const char* className;
  int cover;
  int dodge;
  int strike;
  int uncover;
  int hold;
  int end;
  const char* strikeVoice;  // a power punch's voice at S
  TimedCue extraCue;
};

// The held blocks move their zones on frame 2; the counter stance reopens on frame 11, when the
// counter zone's eight test frames are over.
inline constexpr int kActionSetUpFrame = 2;
inline constexpr int kCounterReopenFrame = 11;

// Zuzizi uses the Dodara back block, and the Dodara low block serves Dovevov, Zuzizi and Brax
// too.
// clang-format off
inline constexpr std::array<PlayerActionRow, 28> kPlayerActions{{
    // kind                            serves         class                         C   D   S   U   H   E
    //   voice at S, extra cue
    {PlayerActionKind::PowerPunch,     kDodaraOnly,   "_1Dodara1PowerPunch_597",    2,  0, 16, 28,  0, 31,
     "sfxGrunt3", {}},
    {PlayerActionKind::PowerPunch,     kVodOnly,      "_1Owl1PowerPunch_569",       2,  0, 14, 29,  0, 32,
     "sfxGrunt1", {}},
    {PlayerActionKind::PowerPunch,     kDovevovOnly,  "_1Panther1PowerPunch_541",   2,  0, 14, 23,  0, 26,
     "sfxWomanHit", {}},
    {PlayerActionKind::PowerPunch,     kZuziziOnly,   "_1Vector1PowerPunch_513",    2,  0, 15, 29,  0, 32,
     "sfxGrunt2", {}},
    {PlayerActionKind::PowerPunch,     kBraxOnly,     "_1Brax1PowerPunch_144",      2,  0, 15, 29,  0, 32,
     "sfxGrunt1", {}},

    {PlayerActionKind::Uppercut,       kDodaraOnly,   "_1Dodara3Uppercut_594",      2,  0, 10, 19,  0, 22,
     nullptr, {11, "sfxPowerShot"}},
    {PlayerActionKind::Uppercut,       kVodOnly,      "_1Owl3Uppercut_566",         2,  0,  9, 16,  0, 19,
     nullptr, {}},
    {PlayerActionKind::Uppercut,       kDovevovOnly,  "_1Panther3Uppercut_538",     2,  0, 10, 17,  0, 21,
     nullptr, {}},
    {PlayerActionKind::Uppercut,       kZuziziOnly,   "_1Vector3Uppercut_510",      2,  0, 11, 16,  0, 21,
     nullptr, {}},
    {PlayerActionKind::Uppercut,       kBraxOnly,     "_1Brax3Uppercut_141",        2,  0, 10, 21,  0, 26,
     nullptr, {}},

    {PlayerActionKind::KickRoundHouse, kDodaraOnly,   "_1DodaraKickRoundHouse_595", 8, 11, 15, 25,  0, 30,
     nullptr, {}},
    {PlayerActionKind::KickRoundHouse, kVodOnly,      "_1OwlKickRoundHouse_567",    6,  6,  9, 21,  0, 25,
     nullptr, {}},
    {PlayerActionKind::KickRoundHouse, kDovevovOnly,  "_1PantherKickRoundHouse_539", 7, 9, 12, 23, 0, 26,
     nullptr, {}},
    {PlayerActionKind::KickRoundHouse, kZuziziOnly,   "_1VectorKickRoundHouse_511", 3,  3,  8, 16,  0, 21,
     nullptr, {}},
    {PlayerActionKind::KickRoundHouse, kBraxOnly,     "_1BraxKickRoundHouse_142",   2,  5,  8, 21,  0, 26,
     nullptr, {}},

    {PlayerActionKind::KickSwipe,      kDodaraOnly,   "_1DodarakickSwipe_596",      2,  7,  9, 21,  0, 26,
     nullptr, {}},
    {PlayerActionKind::KickSwipe,      kVodOnly,      "_1OwlkickSwipe_568",         2,  6,  8, 21,  0, 25,
     nullptr, {}},
    {PlayerActionKind::KickSwipe,      kDovevovOnly,  "_1PantherkickSwipe_540",     2,  7, 10, 21,  0, 26,
     nullptr, {}},
    {PlayerActionKind::KickSwipe,      kZuziziOnly,   "_1VectorkickSwipe_512",      2,  6,  8, 21,  0, 26,
     nullptr, {}},
    {PlayerActionKind::KickSwipe,      kBraxOnly,     "_1BraxkickSwipe_143",        2,  7, 12, 21,  0, 26,
     nullptr, {}},

    {PlayerActionKind::BlockBack,      {Fighter::Dodara, Fighter::Vod, Fighter::Zuzizi},
                                                      "_1DodaraBlockBack_592",      0,  0,  0,  0, 12, 22,
     nullptr, {}},
    {PlayerActionKind::BlockBack,      kDovevovOnly,  "_1PantherBlockBack_536",     0,  0,  0,  0, 11, 22,
     nullptr, {}},
    {PlayerActionKind::BlockBack,      kBraxOnly,     "_1BraxBlockBack_139",        0,  0,  0,  0, 12, 22,
     nullptr, {}},
    {PlayerActionKind::BlockLow,       {Fighter::Dodara, Fighter::Dovevov, Fighter::Zuzizi, Fighter::Brax},
                                                      "_1DodaraBlockLow_593",       0,  0,  0,  0, 10, 20,
     nullptr, {}},
    {PlayerActionKind::BlockLow,       kVodOnly,      "_1OwlBlockLow_565",          0,  0,  0,  0, 11, 20,
     nullptr, {}},

    {PlayerActionKind::BlockJump,      kEveryFighter, "_1DodaraBlockJump_591",      2,  0,  0, 25,  0, 25,
     nullptr, {}},
    {PlayerActionKind::CounterAttack,  kEveryFighter, "_1DodaraCounterAttack_589",  2,  0,  0, 16,  0, 16,
     nullptr, {}},
    {PlayerActionKind::CounterMiss,    kEveryFighter, "_1DodaraCounterMiss_590",    2,  0,  0, 26,  0, 35,
     nullptr, {}},
}};
// clang-format on

engine::ClipClass playerAction(const PlayerActionRow& row);
void registerPlayerActions(engine::Registry& registry);

}  // namespace versus::moves
