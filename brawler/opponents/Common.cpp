#include "brawler/opponents/Common.h"

#include "brawler/Names.h"
#include "shell/Controls.h"

namespace brawler::opponents {

namespace {

constexpr const char* kPauseClip = "pausedBtn";
constexpr int kPauseFirst = 6;
constexpr int kPauseLast = 45;
constexpr const char* kBullet = "bulletControl";
constexpr const char* kHurtZone = "hitArea1";

// The clip's own box in root coordinates.
engine::Bounds ownBox(ClipRef clip) {
  engine::Bounds bounds;
  const engine::ClipClass* clipClass = clip.clipClass();
  if (clipClass == nullptr || !clipClass->box) return bounds;
  const engine::Box& box = *clipClass->box;
  bounds.left = clip.rootX() + box.x;
  bounds.top = clip.rootY() + box.y;
  bounds.right = bounds.left + box.width;
  bounds.bottom = bounds.top + box.height;
  bounds.empty = box.width <= 0 || box.height <= 0;
  return bounds;
}

engine::Bounds boundsWithoutBullet(ClipRef opponent) {
  engine::Bounds bounds = ownBox(opponent);
  for (std::size_t i = 0; i < opponent.childCount(); ++i) {
    const ClipRef part = opponent.childAt(i);
    if (part.name() != kBullet) bounds.join(part.bounds());
  }
  return bounds;
}

}  // namespace

ClipRef holder(ClipRef from) {
  return shell::holder(from);
}

ClipRef stage(ClipRef from) {
  return from.root().child(kStage);
}

ClipRef panel(ClipRef from) {
  return from.root().child(kPanel);
}

ClipRef player(ClipRef from) {
  return stage(from).child(kPlayer);
}

ClipRef fighter(ClipRef from) {
  return player(from).child(kFighter);
}

ClipRef slot(ClipRef from, std::string_view slotName) {
  return stage(from).child(slotName);
}

std::optional<Facing> playerFacing(ClipRef from) {
  const engine::Text facing = holder(from).text(kFacing);
  if (facing.equals(0)) return Facing::Right;
  if (facing.equals(1)) return Facing::Left;
  return std::nullopt;
}

const char* pick(Facing facing, const char* right, const char* left) {
  return facing == Facing::Right ? right : left;
}

bool pauseOpen(ClipRef from) {
  const ClipRef pause = panel(from).child(kPauseClip);
  return pause && pause.frame() >= kPauseFirst && pause.frame() <= kPauseLast;
}

bool sentByPause(ClipRef from) {
  const engine::Runtime* runtime = from.runtime();
  if (runtime == nullptr || runtime->actors().empty()) return false;
  return ClipRef(runtime->actors().back()) == panel(from).child(kPauseClip);
}

bool clipTouchesWall(ClipRef opponent, std::string_view wall) {
  return boundsWithoutBullet(opponent).overlaps(panel(opponent).child(wall).bounds());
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
