#pragma once
// What the move families share: the fighter sets of the member tables, timed cues, the zone
// groups the moves open and close, and the few operations every move performs on its stage.
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/Runtime.h"
#include "versus/engine/Fight.h"

namespace versus::moves {

// The fighters one member serves (the "serves" column of a member table).
class FighterSet {
 public:
  constexpr FighterSet() = default;
  constexpr FighterSet(std::initializer_list<Fighter> fighters) {
    for (Fighter fighter : fighters) bits_ |= bit(fighter);
  }
  static constexpr FighterSet all() {
    return {Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov, Fighter::Vod, Fighter::Dodara};
  }
  constexpr bool contains(Fighter fighter) const { return (bits_ & bit(fighter)) != 0; }

 private:
  static constexpr unsigned bit(Fighter fighter) { return 1U << static_cast<unsigned>(fighter); }
  unsigned bits_ = 0;
};

inline constexpr FighterSet kDodaraOnly{Fighter::Dodara};
inline constexpr FighterSet kVodOnly{Fighter::Vod};
inline constexpr FighterSet kDovevovOnly{Fighter::Dovevov};
inline constexpr FighterSet kZuziziOnly{Fighter::Zuzizi};
inline constexpr FighterSet kBraxOnly{Fighter::Brax};
inline constexpr FighterSet kEveryFighter = FighterSet::all();

// A sound cue on one frame of a move; frame 0 is no cue.
struct TimedCue {
  int frame = 0;
  const char* cue = nullptr;
};

// The side of the fight a move clip stands on.
enum class Side { Player, Opponent };

namespace kit {

using engine::ClipRef;

inline constexpr std::array<const char*, 7> kPlayerHurtZones{
    "HighHitAttack", "MidHitAttack",  "LowHitAttack",  "PowerHitAttack",
    "P1Specialhit1", "P1Specialhit2", "P1Specialhit3",
};
inline constexpr std::array<const char*, 10> kPlayerProbes{
    "RHinteraction",       "Swipeinteraction",    "Punchinteraction",    "Bodyinteraction",
    "Powerinteraction",    "Special1interaction", "Special2interaction", "Special3interaction",
    "Special4interaction", "Special5interaction",
};
inline constexpr std::array<const char*, 10> kOpponentHurtZones{
    "rounhHousehit", "Swipehit",    "Punchhit",    "Bodyhit",     "Powerhit",
    "Special1hit",   "Special2hit", "Special3hit", "Special4hit", "Special5hit",
};
// The probes an opponent reaction parks; the power and special probes keep their place.
inline constexpr std::array<const char*, 3> kOpponentStrikeProbes{
    "AIHinteraction", "AIMinteraction", "AILinteraction"};

inline void placeAll(ClipRef stage, std::span<const char* const> zones, double x) {
  for (const char* zone : zones) stage.child(zone).setX(x);
}

// The input cover over the command and special buttons.
inline void setCover(ClipRef stage, bool shown) {
  stage.child("gamrButtons").child("hideButtons").setVisible(shown);
}

// A bar or meter of the fight panel ("Player1Health", "SpecialBarAICtr").
inline ClipRef panelBar(ClipRef stage, std::string_view bar) {
  return stage.child("gamrButtons").child("healthBarFull").child(bar);
}

// Damage and meter steps: one frame on each. A step that knocks out may remove the stepping clip,
// which makes the remaining steps no-ops.
inline void stepBar(ClipRef bar, int steps) {
  for (int step = 0; step < steps; ++step) bar.nextFrame();
}

// How a move ends: it rests first, because the go-to takes the controller off the move's block
// and removes the move with it.
inline void endMove(ClipRef self, ClipRef controller) {
  self.stop();
  controller.gotoAndPlay("Stance1");
}

}  // namespace kit
}  // namespace versus::moves
