#include "art/ButtonKeys.h"

#include <array>

namespace art {

namespace {

constexpr std::array<ButtonKey, 21> kButtonKeys{{
    {"A", "BLOCK", "VsGame.gamrButtons.backBlockBtn", KeyMode::Fight},
    {"S", "LOW BLOCK", "VsGame.gamrButtons.lowBlockBtn", KeyMode::Fight},
    {"D", "JUMP", "VsGame.gamrButtons.jumpBtn", KeyMode::Fight},
    {"F", "COME ON!", "VsGame.gamrButtons.comeOnBtn", KeyMode::Fight},
    {"G", "NO WAY!", "VsGame.gamrButtons.noWayBtn", KeyMode::Fight},
    {"H", "PUNCH", "VsGame.gamrButtons.punchBtn", KeyMode::Fight},
    {"J", "KICK", "VsGame.gamrButtons.kickBtn", KeyMode::Fight},
    {"K", "POWER", "VsGame.gamrButtons.powerHitBtn", KeyMode::Fight},
    {"L", "R.HOUSE", "VsGame.gamrButtons.roundHouseBtn", KeyMode::Fight},
    {"1", "CHARGE 1", "VsGame.gamrButtons.BTNSpeical1", KeyMode::Fight},
    {"2", "CHARGE 2", "VsGame.gamrButtons.BTNSpeical2", KeyMode::Fight},
    {"3", "CHARGE 3", "VsGame.gamrButtons.BTNSpeical3", KeyMode::Fight},
    {"Left", "the left arrow", "ButtonControl.runLeftbtn", KeyMode::Brawler},
    {"Right", "the right arrow", "ButtonControl.runRightbtn", KeyMode::Brawler},
    {"J", "GUN", "ButtonControl.BtnArrows", KeyMode::Brawler},
    {"K", "KICK", "ButtonControl.BtnCircle", KeyMode::Brawler},
    {"L", "PUNCH", "ButtonControl.xButton", KeyMode::Brawler},
    {"U", "COUNTER", "ButtonControl.stealthBtn", KeyMode::Brawler},
    {"I", "DASH", "ButtonControl.dashBtn", KeyMode::Brawler},
    {"O", "JUMP", "ButtonControl.jumpButton", KeyMode::Brawler},
    {"H", "HEAL", "ButtonControl.Player1Health.helathBtn", KeyMode::Brawler},
}};

// Whether `clip` stands at `path` from the root, read from the clip up without building its
// path: the looks ask this of every keyed button on every frame.
bool standsAt(engine::ClipRef clip, std::string_view path) {
  for (;;) {
    const std::string_view name = clip.name();
    if (!path.ends_with(name)) return false;
    path.remove_suffix(name.size());
    const engine::ClipRef parent = clip.parent();
    if (!parent) return false;                  // the root stands at no path
    if (!parent.parent()) return path.empty();  // the parent is the root
    if (!path.ends_with('.')) return false;
    path.remove_suffix(1);
    clip = parent;
  }
}

}  // namespace

ButtonKeys buttonKeys() {
  return kButtonKeys;
}

const ButtonKey* keyOfButton(ButtonKeys keys, const engine::ClipRef& clip) {
  // The clip's own name rules out all rows but one or two at little cost.
  const std::string_view name = clip.name();
  for (const ButtonKey& row : keys) {
    if (row.path.ends_with(name) && standsAt(clip, row.path)) return &row;
  }
  return nullptr;
}

std::string_view keyMark(std::string_view key) {
  if (key == "Left") return "\u25C0";
  if (key == "Right") return "\u25B6";
  return key;
}

}  // namespace art
