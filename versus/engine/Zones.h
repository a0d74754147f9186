#pragma once
// The 45 hit zones of a fight scene: their lines and the layouts the controllers restore.
// A zone is switched on and off by its x alone; it is never hidden or resized.
#include "engine/ClipClass.h"
#include "engine/Runtime.h"

namespace versus::zones {

inline constexpr double kPlayerHurtLine = -220;    // the player's open hurt zones
inline constexpr double kOpponentHurtLine = 165;   // the opponent's open hurt zones
inline constexpr double kPlayerClosed = -260;      // a closed player hurt zone
inline constexpr double kOpponentClosed = 330;     // a closed opponent hurt zone or probe
inline constexpr double kPlayerProbeReady = -175;  // the player's attack probes at rest
inline constexpr double kOpponentProbeReady = 213;  // the opponent's probes ready to attack
inline constexpr double kPlayerBlockParked = -295;
inline constexpr double kOpponentBlockParked = 320;
inline constexpr double kPlayerCounterParked = -260;
inline constexpr double kOpponentCounterParked = 650;

// Sends an interaction clip (probe, block or counter zone) to frame 6 and plays it.
inline void start(engine::ClipRef zone) { zone.gotoAndPlay(6); }
// Moves a zone of the stage to x.
inline void place(engine::ClipRef stage, std::string_view zone, double x) {
  stage.child(zone).setX(x);
}

// The layouts, each applied to the stage's zones in the order the fight relies on.
void applyPlayerNeutralLayout(engine::ClipRef stage);
void applyOpponentNeutralLayout(engine::ClipRef stage);
void applyOpponentLayoutWithoutBlocks(engine::ClipRef stage);
void applyOpponentClosing(engine::ClipRef stage);

}  // namespace versus::zones
