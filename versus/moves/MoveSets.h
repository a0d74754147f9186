#pragma once
// Class names of the move clips that other versus parts place by name: the background the stage
// places as `BGStage`, and for each controller block the clip that stands on it. Every fighter
// has its own member, or the shared one its table names, on every block something sends.
#include <string_view>

#include "versus/engine/Fight.h"

namespace versus::moves {

// The fight background the stage places as `BGStage`; its labels are the special-hit effects
// ("noSpecial", "special1" .. "special4").
inline constexpr const char* kBackgroundClass = "BGStageBackground";

// The clip on the block of `label` of the player's controller on `fighter`'s stage: strikes,
// held blocks, jump, counter stance and stun, hit reactions, the fighter's own special
// ("SPAttackN" for its own slot only), the special-hit sequences ("PlayerSPHit1".."5") and the
// round ends ("roundWinner", "roundLoser"). nullptr for blocks without a clip ("Stance1",
// "gamePause", another fighter's special label, unknown labels).
const char* playerBlockClass(Fighter fighter, std::string_view label);

// The clip on the block of `label` of the opponent's controller when `opponent` is fought: the
// four attacks, its special ("AISpecialAttack"), the special-hit sequences ("SPBraxAttack1".."5")
// and its lost round ("roundLoser"). nullptr for the rest: the hit blocks hold the controller's
// own choosers (see opponentAnswerClass), the countered clip is the controller's, and the
// round-won pose is art.
const char* opponentBlockClass(Fighter opponent, std::string_view label);

// The answers a hit-reaction chooser can show: six reactions and four defences.
enum class OpponentAnswer {
  HitBody,
  HitJab,
  HitPower,
  HitRoundH1,
  HitRoundH2,
  HitSwipe,
  HitzCounter,
  Hitzback,
  Hitzjump,
  Hitzlow,
};

// The class of `answer` for `opponent` (its reaction set, or the defence every opponent shares).
const char* opponentAnswerClass(Fighter opponent, OpponentAnswer answer);

}  // namespace versus::moves
