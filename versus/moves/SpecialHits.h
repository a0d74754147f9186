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

// clang-format off
inline constexpr std::array<SpecialHitRow, 2> kSpecialHits{{
    // slot, victim, class, serves, shape
    //   frame-2 cue, pause P, effect, insert, "pantherMov", D, end, cover hidden before D
    {3, Side::Player, "_1OwlHitSPRuvave2_579", kEveryFighter, SpecialHitShape::Plain,
     "sfxSuperPunch2", 0, nullptr, nullptr, false, 49, 50, false},
    {3, Side::Opponent, "_1OwlHitSPRuvave_349", kEveryFighter, SpecialHitShape::Plain,
     nullptr, 0, nullptr, nullptr, false, 49, 50, false},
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
