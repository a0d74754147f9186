#include "brawler/fighter/Reach.h"

#include <utility>

#include "shell/Controls.h"

namespace brawler::fighter {

namespace {
constexpr const char* kPause = "pausedBtn";
constexpr int kPauseFirstFrame = 6;
constexpr int kPauseLastFrame = 45;
}  // namespace

std::optional<Facing> heldFacing(ClipRef from) {
  return facingOf(held(from, kFacing));
}

const char* comboSide(Facing facing) {
  return pick(facing, "Right", "Left");
}

std::optional<Facing> comboSideOf(const engine::Text& value) {
  if (value.is("Right")) return Facing::Right;
  if (value.is("Left")) return Facing::Left;
  return std::nullopt;
}

ClipRef holder(ClipRef from) {
  return shell::holder(from);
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

ClipRef stage(ClipRef from) {
  return from.root().child(brawler::kStage);
}

ClipRef wrapper(ClipRef from) {
  return stage(from).child(brawler::kPlayer);
}

ClipRef fighter(ClipRef from) {
  return wrapper(from).child(brawler::kFighter);
}

ClipRef panel(ClipRef from) {
  return from.root().child(brawler::kPanel);
}

ClipRef panelPart(ClipRef from, std::string_view name) {
  return panel(from).child(name);
}

ClipRef shield(ClipRef from) {
  return panelPart(from, "hideButtons").child("hideFrame");
}

ClipRef overlayMark(ClipRef from, std::string_view mark) {
  return panelPart(from, "hideButtons").child(mark);
}

ClipRef wall(ClipRef from, Facing ahead) {
  return panelPart(from, pick(ahead, "RightWall", "LeftWall"));
}

ClipRef opponentSlot(ClipRef from, std::string_view slot) {
  return stage(from).optionalChild(slot);
}

bool pauseOpen(ClipRef from) {
  const int frame = panelPart(from, kPause).frame();
  return frame >= kPauseFirstFrame && frame <= kPauseLastFrame;
}

bool sentByPause(ClipRef from) {
  const engine::Runtime* runtime = from.runtime();
  if (runtime == nullptr || runtime->actors().empty()) return false;
  return ClipRef(runtime->actors().back()) == panelPart(from, kPause);
}

}  // namespace brawler::fighter
