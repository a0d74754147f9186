#pragma once
// The fighter's sixteen motion controllers: invisible clips inside `P1Character` that move its
// wrapper `Player1` by fixed pixel steps. Each idles at rest on frame 5; the player's are
// started by playing them from there, halted by resting them on frame 5 again (clipkit::halt),
// and the two step controllers are nudged one frame on.
#include "brawler/fighter/Reach.h"
#include "clipkit/StateBlock.h"
#include "engine/ClipClass.h"

namespace brawler::fighter {

// The six run and walk controllers, the only ones the fighter's set-ups halt.
inline constexpr std::array<const char*, 6> kRunAndWalkControllers{
    "RunRightControl", "RunLeftControl",    "WalkRightControl",
    "WalkLeftControl", "WalkRightControl2", "WalkLeftControl2",
};
inline constexpr std::array<const char*, 4> kWalkControllers{
    "WalkRightControl", "WalkLeftControl", "WalkRightControl2", "WalkLeftControl2"};

// Operations on a controller child of the fighter.
void startController(ClipRef controller);  // plays it; a start while it runs is lost
// One frame on: from rest on frame 5 that is one step, done before the caller goes on.
void nudge(ClipRef stepController);

// The fighter shows a frame of its knock-out, where no run or walk moves it.
bool knockedOut(ClipRef fighter);

void registerMotionControllers(engine::Registry& registry);

}  // namespace brawler::fighter
