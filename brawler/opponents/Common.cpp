/*
 * Lets the opponents' clips find their slot, test themselves against the panel's walls and move by
 * pixels, and maps a support clip's instance name to the class that one opponent uses for it.
 */
#include "brawler/opponents/Common.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "brawler/opponents/Parts.h"
#include "clipkit/Walls.h"

namespace brawler::opponents {

ClipRef slot(ClipRef from, std::string_view slotName) {
  return stage(from).child(slotName);
}

bool clipTouchesWall(ClipRef opponent, std::string_view wall) {
  return clipkit::touchesWall(opponent, kBullet, panel(opponent).child(wall));
}

bool hurtZoneTouchesWall(ClipRef opponent, std::string_view wall) {
  return opponent.child(kHurtZone).overlaps(panel(opponent).child(wall));
}

// The name's position in kSupportClips is the index into the row's support list, so both must keep
// the same order. An unknown name throws; registerDecisionLayer calls this, so it would throw
// during registration.
const char* supportClass(const OpponentClassRow& opponentClass, std::string_view instance) {
  const auto* found = std::find_if(kSupportClips.begin(), kSupportClips.end(),
                                   [instance](const char* name) { return name == instance; });
  if (found == kSupportClips.end()) {
    throw std::invalid_argument(std::string(opponentClass.className) + " has no support clip " +
                                std::string(instance));
  }
  return opponentClass.support.at(static_cast<std::size_t>(found - kSupportClips.begin()));
}

void moveX(ClipRef clip, double dx) {
  clip.setX(clip.x() + dx);
}

void moveY(ClipRef clip, double dy) {
  clip.setY(clip.y() + dy);
}

}  // namespace brawler::opponents
