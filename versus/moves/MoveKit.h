#pragma once
// What the move families share: the fighter sets of the member tables, timed cues, the zone
// groups the moves open and close, and the panel parts the moves reach on their stage. Bars,
// zones and move endings go through the clip kit.
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "clipkit/FrameBar.h"
#include "clipkit/Moves.h"
#include "clipkit/Zones.h"
#include "engine/Runtime.h"
#include "versus/engine/Fight.h"
#include "versus/engine/Zones.h"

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

namespace fight {

using engine::ClipRef;

using zones::kOpponentHurtZones;
using zones::kPlayerHurtZones;
using zones::kPlayerProbes;
// The probes an opponent reaction parks; the power and special probes keep their place.
inline constexpr std::array<const char*, 3> kOpponentStrikeProbes{
    "AIHinteraction", "AIMinteraction", "AILinteraction"};

// The input cover over the command and special buttons.
inline void setCover(ClipRef stage, bool shown) {
  stage.child("gamrButtons").child("hideButtons").setVisible(shown);
}

// A bar or meter of the fight panel ("Player1Health", "SpecialBarAICtr").
inline ClipRef panelBar(ClipRef stage, std::string_view bar) {
  return stage.child("gamrButtons").child("healthBarFull").child(bar);
}

}  // namespace fight
}  // namespace versus::moves
