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

// Where the table offers a choice, Zuzizi's back block is the Dodara one, and the Dodara low
// block serves Dovevov, Zuzizi and Brax too. Rows of the other fighters' own strikes and blocks
// come with those fighters.
// clang-format off
inline constexpr std::array<PlayerActionRow, 9> kPlayerActions{{
    // kind                           serves         class                        C   D   S   U   H   E
    //   voice at S, extra cue
    {PlayerActionKind::PowerPunch,     kDodaraOnly,   "_1Dodara1PowerPunch_597",    2,  0, 16, 28,  0, 31,
     "sfxGrunt3", {}},
    {PlayerActionKind::Uppercut,       kDodaraOnly,   "_1Dodara3Uppercut_594",      2,  0, 10, 19,  0, 22,
     nullptr, {11, "sfxPowerShot"}},
    {PlayerActionKind::KickRoundHouse, kDodaraOnly,   "_1DodaraKickRoundHouse_595", 8, 11, 15, 25,  0, 30,
     nullptr, {}},
    {PlayerActionKind::KickSwipe,      kDodaraOnly,   "_1DodarakickSwipe_596",      2,  7,  9, 21,  0, 26,
     nullptr, {}},
    {PlayerActionKind::BlockBack,      {Fighter::Dodara, Fighter::Vod, Fighter::Zuzizi},
                                                      "_1DodaraBlockBack_592",      0,  0,  0,  0, 12, 22,
     nullptr, {}},
    {PlayerActionKind::BlockLow,       {Fighter::Dodara, Fighter::Dovevov, Fighter::Zuzizi, Fighter::Brax},
                                                      "_1DodaraBlockLow_593",       0,  0,  0,  0, 10, 20,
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
