#pragma once
// The opponent's answers to a landed hit, drawn by the hit block's chooser of `aiController`:
// reactions, which take the hit (impact cue, the player's meter step, health steps), and
// defences, which turn it away with block and counter zones. An answer stands on a chooser
// frame: the chooser is its parent, the controller its grandparent, the stage three levels up.
#include <array>

#include "engine/ClipClass.h"
#include "versus/moves/MoveKit.h"
#include "versus/moves/MoveSets.h"

namespace versus::moves {

struct OpponentReactionKindInfo {
  OpponentAnswer reaction;
  const char* impactCue;
  int end;
};

// The six reactions; their order is the column order of a reaction set.
inline constexpr std::array<OpponentReactionKindInfo, 6> kOpponentReactionKinds{{
    {OpponentAnswer::HitBody, "sfxFacePunch", 14},
    {OpponentAnswer::HitJab, "sfxFacePunch", 19},
    {OpponentAnswer::HitPower, "sfxPower2", 15},
    {OpponentAnswer::HitRoundH1, "sfxPowerHit", 19},
    {OpponentAnswer::HitRoundH2, "sfxKick", 33},
    {OpponentAnswer::HitSwipe, "sfxSwipe", 33},
}};

// One reaction of a set: its class, pain frames and health steps on frame 2 and on frame E.
struct ReactionCell {
  const char* className;
  std::array<int, 2> painFrames;  // 0: unused
  int earlySteps;
  int lateSteps;
};

// One reaction set, its cells in the order of kOpponentReactionKinds.
struct OpponentReactionSetRow {
  const char* set;
  FighterSet serves;
  const char* painCue;
  std::array<ReactionCell, 6> cells;
};

// The Dodara set also serves Vod and Zuzizi.
// clang-format off
inline constexpr std::array<OpponentReactionSetRow, 3> kOpponentReactionSets{{
    {"Dodara", {Fighter::Dodara, Fighter::Vod, Fighter::Zuzizi}, "sfxPainHitM", {{
     // class                      pain    on 2  on E
        {"_2DodaraHitBody_414",     {4, 0}, 0,    1},  // HitBody
        {"_2DodaraHitJab_412",      {4, 0}, 0,    1},  // HitJab
        {"_2DodaraHitPower_416",    {4, 0}, 0,    1},  // HitPower
        {"_2DodaraHitRoundH1_402",  {4, 0}, 0,    1},  // HitRoundH1
        {"_2DodaraHitRoundH2_403",  {4, 0}, 0,    1},  // HitRoundH2
        {"_2DodaraHitSwipe_409",    {4, 0}, 0,    1},  // HitSwipe
    }}},
    {"Dovevov", kDovevovOnly, "sfxPainHitW", {{
        {"_2PantherHitBody_270",    {4, 0}, 0,    1},  // HitBody
        {"_2PantherHitJab_268",     {4, 0}, 0,    1},  // HitJab
        {"_2PantherHitPower_272",   {4, 0}, 0,    1},  // HitPower
        {"_2PantherHitRoundH1_258", {6, 7}, 0,    1},  // HitRoundH1
        {"_2PantherHitRoundH2_259", {4, 5}, 0,    1},  // HitRoundH2
        {"_2PantherHitSwipe_265",   {4, 0}, 0,    1},  // HitSwipe
    }}},
    {"Brax", kBraxOnly, "sfxPainHitM", {{
        {"_2BraxHitBody_483",       {4, 0}, 1,    0},  // HitBody
        {"_2BraxHitJab_481",        {4, 0}, 1,    0},  // HitJab
        {"_2BraxHitPower_485",      {4, 0}, 2,    0},  // HitPower
        {"_2BraxHitRoundH1_471",    {4, 0}, 1,    0},  // HitRoundH1
        {"_2BraxHitRoundH2_472",    {4, 0}, 1,    0},  // HitRoundH2
        {"_2BraxHitSwipe_478",      {4, 0}, 1,    0},  // HitSwipe
    }}},
}};
// clang-format on

// One defence: the block zones it makes live and starts, whether it counters (and reopens its
// hurt zones on frame 11) and whether it dodges with "sfxDodge".
struct OpponentDefenceRow {
  OpponentAnswer defence;
  const char* className;
  std::array<bool, zones::kOpponentBlockZones.size()> blockZones;  // by zones::kOpponentBlockZones
  bool counter;
  bool dodgeCue;
  int end;
};

// One set of four defences serves every opponent.
// clang-format off
inline constexpr std::array<OpponentDefenceRow, 4> kOpponentDefences{{
    // defence                    class                      block zones                  counter dodge  E
    {OpponentAnswer::HitzCounter, "_2DodaraHitzCounter_405", {true, true, true, true},    true,   false, 16},
    {OpponentAnswer::Hitzback,    "_2DodaraHitzback_404",    {true, false, true, true},   false,  false, 20},
    {OpponentAnswer::Hitzjump,    "_2DodaraHitzjump_410",    {false, false, false, false}, false, true,  25},
    {OpponentAnswer::Hitzlow,     "_2DodaraHitzlow_407",     {false, true, false, false}, false,  false, 20},
}};
// clang-format on

// The counter defence's counter zone tests on the defence's frames 3 to 10; on 11 it is parked
// and the hurt zones reopen.
inline constexpr int kCounterDefenceReopenFrame = 11;

engine::ClipClass opponentReaction(const OpponentReactionSetRow& set, std::size_t column);
engine::ClipClass opponentDefence(const OpponentDefenceRow& row);
void registerOpponentAnswers(engine::Registry& registry);

}  // namespace versus::moves
