/*
 * Looks up the holder, the panel and its parts anew on each call, so the fighter's clips read and
 * write shared values and reach buttons, marks and walls without keeping a reference of their own.
 */
#include "brawler/fighter/Reach.h"

#include <utility>

namespace brawler::fighter {

const char* comboSide(Facing facing) {
  return pick(facing, "Right", "Left");
}

// Text other than the two exact words gives no side, and a combo window that gets none chains
// nothing.
std::optional<Facing> comboSideOf(const engine::Text& value) {
  if (value.is("Right")) return Facing::Right;
  if (value.is("Left")) return Facing::Left;
  return std::nullopt;
}

engine::Text held(ClipRef from, std::string_view name) {
  return holder(from).text(name);
}

void hold(ClipRef from, std::string_view name, engine::Text value) {
  holder(from).setText(name, std::move(value));
}

void countUp(ClipRef from, std::string_view name) {
  holder(from).countUp(name);
}

ClipRef panelPart(ClipRef from, std::string_view name) {
  return panel(from).child(name);
}

ClipRef overlayMark(ClipRef from, std::string_view mark) {
  return panelPart(from, kShieldHolder).child(mark);
}

ClipRef wall(ClipRef from, Facing ahead) {
  return panelPart(from, pick(ahead, kRightWallInstance, kLeftWallInstance));
}

}  // namespace brawler::fighter
