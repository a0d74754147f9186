#pragma once
// The special-hit sequences: what a landed special does to its victim. A sequence is the child
// `HitSpecial` of the victim's controller on its special-hit block; it closes the victim's zones,
// may pause the fight on a frame with a background effect while an insert plays, releases the
// attacker, takes three health steps and sends its controller "Stance1". Also the inserts and the
// stage background `BGStage` with its effect labels.
#include <array>

#include "engine/ClipClass.h"
#include "versus/moves/MoveKit.h"

namespace versus::moves {

enum class SpecialHitShape {
  Pausing,         // pause P with an effect and an insert, release on P+1
  Plain,           // no pause: the attacker's special ends by itself
  PlayerSpecial1,  // the player hit by special 1: the opponent's meter step, the cycle stopped
};

// One sequence. `victim` is the side that is hit (its controller holds the sequence); the
// attacker's special has slot `slot`. P, effect, insert and "pantherMov" apply to Pausing only.
struct SpecialHitRow {
  int slot;
  Side victim;
  const char* className;
  FighterSet serves;  // the victims it serves
  SpecialHitShape shape;
  const char* cue;  // frame 2; nullptr none
  int pause;
  const char* effect;
  const char* insert;
  bool pantherMov;  // the special-4 sequences carry "pantherMov" on their pause frame
  int damage;       // D: cover hidden, then three health steps
  int end;
  bool coverOffBeforeDamage;  // PlayerSpecial1 only: the Brax member hides the cover at D
};

inline constexpr int kSpecialHitSteps = 3;
inline constexpr const char* kInsertInstance = "hitInsert";

// On the player's side the Dodara special-1 body serves Zuzizi, Vod and Dovevov, and of the two
// alike special-2 bodies the Vezaza one serves Brax and the Dodara one the rest; on the
// opponent's side the Vod bodies serve the fighters not named (special 2: damage on 61; special
// 4: "special2", the background that "special4" varies for the Dodara opponent only). Each
// pausing sequence holds on its pause frame alone the insert of its special: special 2 the
// two-punch insert (28 frames), special 4 the slaps (41), special 5 the punch-out (31).
// clang-format off
inline constexpr std::array<SpecialHitRow, 14> kSpecialHits{{
    // slot, victim, class, serves, shape
    //   frame-2 cue, pause P, effect, insert, "pantherMov", D, end, cover hidden before D
    {1, Side::Player, "_1VezazaSPhit1_152", kBraxOnly, SpecialHitShape::PlayerSpecial1,
     "sfxSuperPunch1", 0, nullptr, nullptr, false, 52, 53, true},
    {1, Side::Player, "DodaraSPhit1_605",
     {Fighter::Dodara, Fighter::Zuzizi, Fighter::Vod, Fighter::Dovevov}, SpecialHitShape::PlayerSpecial1,
     "sfxSuperPunch1", 0, nullptr, nullptr, false, 52, 53, false},
    {2, Side::Player, "_1VezazaHitSPVector2_153", kBraxOnly, SpecialHitShape::Pausing,
     "sfxSuperPunch2", 30, "special1", "_1DodaraSpecialAttack2p2_425", false, 61, 62, false},
    {2, Side::Player, "DodaraHitSPVector2_606",
     {Fighter::Dodara, Fighter::Zuzizi, Fighter::Dovevov, Fighter::Vod}, SpecialHitShape::Pausing,
     "sfxSuperPunch2", 30, "special1", "_1DodaraSpecialAttack2p2_425", false, 61, 62, false},
    {3, Side::Player, "_1OwlHitSPRuvave2_579", kEveryFighter, SpecialHitShape::Plain,
     "sfxSuperPunch2", 0, nullptr, nullptr, false, 49, 50, false},
    {4, Side::Player, "DodaraHitSPPanther2_608", kEveryFighter, SpecialHitShape::Pausing,
     "sfxSuperPunch2", 43, "special2", "DodaraPunchOutMoviecopy_423", true, 75, 76, false},
    {5, Side::Player, "_1OwlHitSPOwl2_581", kEveryFighter, SpecialHitShape::Pausing,
     "sfxSuperPunch2", 20, "special3", "_1OwlPunchOutMovie_348", false, 52, 53, false},

    {1, Side::Opponent, "_1OwlHitSPPOut_346", kEveryFighter, SpecialHitShape::Plain,
     nullptr, 0, nullptr, nullptr, false, 52, 53, false},
    {2, Side::Opponent, "_1OwlHitSPVector_347",
     {Fighter::Vod, Fighter::Brax, Fighter::Zuzizi, Fighter::Dodara}, SpecialHitShape::Pausing,
     "sfxSuperPunch2", 30, "special1", "_1DodaraSpecialAttack2p2_425", false, 61, 62, false},
    {2, Side::Opponent, "_1PantherHitSPVector_275", kDovevovOnly, SpecialHitShape::Pausing,
     "sfxSuperPunch2", 30, "special1", "_1DodaraSpecialAttack2p2_425", false, 62, 63, false},
    {3, Side::Opponent, "_1OwlHitSPRuvave_349", kEveryFighter, SpecialHitShape::Plain,
     nullptr, 0, nullptr, nullptr, false, 49, 50, false},
    {4, Side::Opponent, "_1OwlHitSPPanther_350",
     {Fighter::Vod, Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov}, SpecialHitShape::Pausing,
     "sfxSuperPunch2", 43, "special2", "DodaraPunchOutMoviecopy_423", true, 75, 76, false},
    {4, Side::Opponent, "DodaraHitSPPanther_422", kDodaraOnly, SpecialHitShape::Pausing,
     "sfxSuperPunch2", 43, "special4", "DodaraPunchOutMoviecopy_423", true, 75, 76, false},
    {5, Side::Opponent, "_1OwlHitSPOwl_352", kEveryFighter, SpecialHitShape::Pausing,
     "sfxSuperPunch2", 20, "special3", "_1OwlPunchOutMovie_348", false, 52, 53, false},
}};
// clang-format on

// A short clip on a pausing sequence's pause frame: its cues, then on its last frame it rests
// and steps the sequence on to its release frame.
struct SpecialHitInsertRow {
  const char* className;
  int last;
  std::array<TimedCue, 4> cues;
};

// clang-format off
inline constexpr std::array<SpecialHitInsertRow, 3> kSpecialHitInserts{{
    // class                         last  cues on `allAttacks`
    {"_1OwlPunchOutMovie_348",       31,   {{{15, "sfxSuperPunch2"}, {}, {}, {}}}},
    {"DodaraPunchOutMoviecopy_423",  41,
     {{{8, "sfxSlap"}, {16, "sfxSlap"}, {23, "sfxSlap"}, {35, "sfxSlap"}}}},
    {"_1DodaraSpecialAttack2p2_425", 28,   {{{21, "sfxSuperPunch1"}, {22, "sfxSuperPunch2"}, {}, {}}}},
}};
// clang-format on

// The background's labels, each the first frame of a segment that rests on its last frame; how
// each effect looks is art.
inline constexpr std::array<const char*, 5> kBackgroundLabels{"noSpecial", "special1", "special2",
                                                              "special3", "special4"};
inline constexpr int kBackgroundSegment = 10;

engine::ClipClass specialHit(const SpecialHitRow& row);
engine::ClipClass specialHitInsert(const SpecialHitInsertRow& row);
engine::ClipClass background();
void registerSpecialHits(engine::Registry& registry);

}  // namespace versus::moves
