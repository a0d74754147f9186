#include "brawler/fighter/MoveClips.h"

#include <string>

namespace brawler::fighter {

ClipRef fighterOfMove(ClipRef move) {
  return move.parent();
}

void endMove(ClipRef move, std::string_view followUp) {
  move.stop();
  fighterOfMove(move).gotoAndPlay(std::string(followUp));
}

const char* stanceLabel(Facing facing) {
  return pick(facing, "RightStance1", "LeftStance1");
}

void sendHit(ClipRef move, std::string_view hitLabel) {
  fighterOfMove(move).child("HitControl").gotoAndPlay(std::string(hitLabel));
}

}  // namespace brawler::fighter
