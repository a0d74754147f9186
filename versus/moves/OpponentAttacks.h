#pragma once
// The opponent's four attacks. Each stands on an attack block of `aiController`: at its strike
// it puts its probe on the player's hurt line and starts it together with the player's block
// zones that can stop it; at its reset frame it takes the probe back to the ready x, where the
// attack triggers count it ready again.
#include <array>

#include "engine/ClipClass.h"
#include "versus/moves/MoveKit.h"

namespace versus::moves {

enum class OpponentAttackKind { RoundHouse, Jab, KickSwip, PowerHit };

struct OpponentAttackKindInfo {
  OpponentAttackKind kind;
  const char* label;  // the `aiController` label
  const char* probe;
  std::array<const char*, 2> blockZones;  // the player's block zones started at the strike
  bool dodgeCue;                          // "sfxDodge" at D
};

inline constexpr std::array<OpponentAttackKindInfo, 4> kOpponentAttackKinds{{
    {OpponentAttackKind::RoundHouse,
     "HightAttack",
     "AIHinteraction",
     {"BlockHighHitAttack", nullptr},
     true},
    {OpponentAttackKind::Jab,
     "MidAttack",
     "AIMinteraction",
     {"BlockHighHitAttack", "BlockMidHitAttack"},
     false},
    {OpponentAttackKind::KickSwip,
     "LowAttack",
     "AILinteraction",
     {"BlockLowHitAttack", nullptr},
     true},
    {OpponentAttackKind::PowerHit,
     "PowerAttack",
     "AIPinteraction",
     {"BlockPowerHitAttack", nullptr},
     false},
}};

const OpponentAttackKindInfo& opponentAttackKind(OpponentAttackKind kind);

// One member: D cue frame (0 none), S strike, R reset, E end; the voice a power hit gives at S
// and any further cue.
struct OpponentAttackRow {
  OpponentAttackKind kind;
  Fighter fighter;
  const char* className;
  int dodge;
  int strike;
  int reset;
  int end;
  const char* strikeVoice;
  TimedCue extraCue;
};

// clang-format off
inline constexpr std::array<OpponentAttackRow, 20> kOpponentAttacks{{
    // kind                          fighter           class                            D   S   R   E
    //   voice at S, extra cue
    {OpponentAttackKind::RoundHouse, Fighter::Dodara,  "_2DodaraStanceRoundHouse_399",  11, 15, 27, 30,
     nullptr, {}},
    {OpponentAttackKind::RoundHouse, Fighter::Vod,     "_2OwlStanceRoundHouse_327",      6,  9, 22, 25,
     nullptr, {}},
    {OpponentAttackKind::RoundHouse, Fighter::Dovevov, "_2PantherStanceRoundHouse_255",  7, 10, 23, 26,
     nullptr, {}},
    {OpponentAttackKind::RoundHouse, Fighter::Zuzizi,  "_2VectorStanceRoundHouse_105",   4,  8, 18, 21,
     nullptr, {}},
    {OpponentAttackKind::RoundHouse, Fighter::Brax,    "_2BraxStanceRoundHouse_468",     5,  8, 23, 26,
     nullptr, {}},

    {OpponentAttackKind::Jab,     Fighter::Dodara,  "_2DodaraStanceJab_397",          0, 10, 20, 22,
     nullptr, {11, "sfxPowerShot"}},
    {OpponentAttackKind::Jab,     Fighter::Vod,     "_2OwlStanceJab_325",             0,  9, 19, 21,
     nullptr, {}},
    {OpponentAttackKind::Jab,     Fighter::Dovevov, "_2PantherStanceJab_253",         0, 10, 19, 21,
     nullptr, {}},
    {OpponentAttackKind::Jab,     Fighter::Zuzizi,  "_2VectorStanceJab_103",          0, 11, 19, 21,
     nullptr, {}},
    {OpponentAttackKind::Jab,     Fighter::Brax,    "_2BraxStanceJab_466",            0, 10, 24, 26,
     nullptr, {}},

    {OpponentAttackKind::KickSwip, Fighter::Dodara,  "_2DodaraStanceKickSwip_398",     7,  9, 23, 26,
     nullptr, {}},
    {OpponentAttackKind::KickSwip, Fighter::Vod,     "_2OwlStanceKickSwip_326",        6,  8, 23, 26,
     nullptr, {}},
    {OpponentAttackKind::KickSwip, Fighter::Dovevov, "_2PantherStanceKickSwip_254",    7, 10, 23, 26,
     nullptr, {}},
    {OpponentAttackKind::KickSwip, Fighter::Zuzizi,  "_2VectorStanceKickSwip_104",     6,  8, 23, 26,
     nullptr, {}},
    {OpponentAttackKind::KickSwip, Fighter::Brax,    "_2BraxStanceKickSwip_467",       7, 12, 23, 26,
     nullptr, {}},

    {OpponentAttackKind::PowerHit, Fighter::Dodara,  "_2DodaraPowerHit_400",           0, 15, 30, 31,
     "sfxGrunt3", {}},
    {OpponentAttackKind::PowerHit, Fighter::Vod,     "_2OwlPowerHit_328",              0, 14, 29, 32,
     "sfxGrunt1", {}},
    {OpponentAttackKind::PowerHit, Fighter::Dovevov, "_2PantherPowerHit_256",          0, 14, 23, 26,
     "sfxWomanHit", {}},
    {OpponentAttackKind::PowerHit, Fighter::Zuzizi,  "_2VectorPowerHit_106",           0, 15, 27, 32,
     "sfxGrunt2", {}},
    {OpponentAttackKind::PowerHit, Fighter::Brax,    "_2BraxPowerHit_469",             0, 15, 27, 32,
     "sfxGrunt1", {}},
}};
// clang-format on

engine::ClipClass opponentAttack(const OpponentAttackRow& row);
void registerOpponentAttacks(engine::Registry& registry);

}  // namespace versus::moves
