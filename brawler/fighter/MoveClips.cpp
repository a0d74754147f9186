#include "brawler/fighter/MoveClips.h"

#include <string>

#include "clipkit/Ancestors.h"
#include "clipkit/Moves.h"

namespace brawler::fighter {

namespace {
// A move clip stands on a state of the fighter.
constexpr clipkit::Ancestor kFighterOfMove{1};
}  // namespace

ClipRef fighterOfMove(ClipRef move) {
  return kFighterOfMove.of(move);
}

void endMove(ClipRef move, std::string_view followUp) {
  clipkit::endMove(move, fighterOfMove(move), followUp);
}

const char* stanceLabel(Facing facing) {
  return pick(facing, "RightStance1", "LeftStance1");
}

void sendHit(ClipRef move, std::string_view hitLabel) {
  fighterOfMove(move).child("HitControl").gotoAndPlay(std::string(hitLabel));
}

}  // namespace brawler::fighter
