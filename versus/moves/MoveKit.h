#pragma once
// What the move families share: the fighter sets of the member tables, timed cues and sides,
// with the stage's zone groups and panel parts the moves reach. Bars, zones and move endings go
// through the clip kit.
#include <initializer_list>

#include "clipkit/FrameBar.h"
#include "clipkit/Moves.h"
#include "clipkit/Zones.h"
#include "versus/engine/Fight.h"
#include "versus/engine/Panel.h"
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

}  // namespace versus::moves
