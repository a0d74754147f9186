#include "brawler/opponents/Common.h"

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

void moveX(ClipRef clip, double dx) {
  clip.setX(clip.x() + dx);
}

void moveY(ClipRef clip, double dy) {
  clip.setY(clip.y() + dy);
}

}  // namespace brawler::opponents
