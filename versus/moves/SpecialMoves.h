#pragma once
// The special moves, in two forms: the player form on `Player1Controller`'s own-special block and
// the opponent form on `aiController`'s "AISpecialAttack" block, both the controller's child
// `SpecialMove`. A special strikes with its special probe, then follows its hit path, or its miss
// tail from "missedSP" when the probe's test finds nothing.
#include <array>

#include "engine/ClipClass.h"
#include "versus/moves/MoveKit.h"

namespace versus::moves {

// What a special does on a frame of its hit path.
enum class SpecialStep {
  Rest,                    // rest; a rest that nothing follows is the wait for the release
  HideCover,               // the input cover off
  StepOpponentController,  // `aiController` one frame on, to its special-hit block's last frame
  PantherMov,              // the victim's sequence `HitSpecial` to "pantherMov", resting
  End,                     // rest, then the own controller "Stance1"
};

struct SpecialTimedStep {
  int frame = 0;
  SpecialStep step = SpecialStep::Rest;
};

// One form of one fighter's special.
//   cover  C: (player form) the player's high, mid and low hurt zones closed and the cover shown
//   strike S: the probe started and put on the other side's hurt line, on every frame from the
//             first to the last strike; the player form takes it back three frames after
//   tail   T or R: (player) cover hidden, (opponent) the decision cycle restarted; end T+2 / R+2
struct SpecialMoveRow {
  int slot;
  Fighter fighter;
  Side side;
  const char* className;
  int cover;
  int firstStrike;
  int lastStrike;
  const char* probe;
  std::array<TimedCue, 4> cues;  // each before the other work of its frame
  std::array<SpecialTimedStep, 3> hitPath;
  int missedSp;  // the frame that carries "missedSP", the start of the miss tail
  int tail;
  int end;
};

inline constexpr int kSpecialProbeBackAfter = 3;

// "missedSP" stands on the first frame after the hit path's last scripted frame (the Brax
// opponent form, which has no hit path, on the frame after its strike). The Zuzizi opponent
// form starts its probe on five frames running; each start sends the probe back to its frame 6
// before the probe's own script runs in that tick (move clips run before the stage's zones), so
// the probe tests once, on the frame after the last start, and a hit is never followed by a
// "missedSP" from a later test.
// clang-format off
inline constexpr std::array<SpecialMoveRow, 10> kSpecialMoves{{
    // slot, fighter, form, class, C, first S, last S, probe
    //   sounds on `allAttacks`; hit path; "missedSP", T or R, end
    {1, Fighter::Brax, Side::Player, "_1VezazaSpecial1_151", 10, 13, 13, "Special1interaction",
     {},
     {{{42, SpecialStep::HideCover}, {44, SpecialStep::End}, {}}},
     45, 55, 57},
    {1, Fighter::Brax, Side::Opponent, "_1VezazaSpecial2_486", 0, 12, 12, "AISpecialinteraction1",
     {},
     {},
     13, 55, 57},
    {2, Fighter::Zuzizi, Side::Player, "_2VectorSpecial1_520", 10, 13, 13, "Special2interaction",
     {{{10, "sfxSuperPunch1"}, {}, {}, {}}},
     {{{40, SpecialStep::Rest}, {}, {}}},
     41, 51, 53},
    {2, Fighter::Zuzizi, Side::Opponent, "_2VectorSpecial2_123", 0, 9, 13, "AISpecialinteraction2",
     {{{14, "sfxSuperPunch1"}, {}, {}, {}}},
     {{{40, SpecialStep::Rest}, {}, {}}},
     41, 51, 53},
    {3, Fighter::Dodara, Side::Player, "_3RuvaveSpecial1_604", 10, 12, 12, "Special3interaction",
     {{{13, "sfxPowerShot"}, {21, "sfxPowerShot"}, {27, "sfxPowerShot"}, {}}},
     {{{39, SpecialStep::Rest}, {39, SpecialStep::StepOpponentController}, {39, SpecialStep::End}}},
     40, 50, 52},
    {3, Fighter::Dodara, Side::Opponent, "_3RuvaveSpecial2_417", 0, 10, 10, "AISpecialinteraction1",
     {{{10, "sfxSuperPunch1"}, {13, "sfxPowerShot"}, {21, "sfxPowerShot"}, {27, "sfxPowerShot"}}},
     {{{39, SpecialStep::End}, {}, {}}},
     40, 50, 52},
    {4, Fighter::Dovevov, Side::Player, "_4PantherSpecial1_548", 9, 12, 12, "Special4interaction",
     {},
     {{{44, SpecialStep::PantherMov}, {45, SpecialStep::Rest}, {}}},
     46, 52, 54},
    {4, Fighter::Dovevov, Side::Opponent, "_4PantherSpecial2_273", 0, 9, 9, "AISpecialinteraction1",
     {},
     {{{44, SpecialStep::PantherMov}, {45, SpecialStep::Rest}, {}}},
     46, 52, 54},
    {5, Fighter::Vod, Side::Player, "_5OwlSpecial1_576", 10, 13, 13, "Special5interaction",
     {{{13, "sfxSuperPunch1"}, {}, {}, {}}},
     {{{30, SpecialStep::Rest}, {}, {}}},
     31, 41, 43},
    {5, Fighter::Vod, Side::Opponent, "_5OwlSpecial2_345", 0, 9, 9, "AISpecialinteraction1",
     {{{11, "sfxSuperPunch1"}, {}, {}, {}}},
     {{{30, SpecialStep::Rest}, {}, {}}},
     31, 41, 43},
}};
// clang-format on

engine::ClipClass specialMove(const SpecialMoveRow& row);
void registerSpecialMoves(engine::Registry& registry);

}  // namespace versus::moves
