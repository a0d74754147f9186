#pragma once
// The player's hit tester `HitControl` (`HitController_753`): a child of the fighter that, sent
// one of its hit labels, tests one zone of the fighter against each opponent on the stage and
// sends every opponent it touches a reaction label chosen by the facing.
#include "brawler/fighter/Reach.h"
#include "engine/ClipClass.h"

namespace brawler::fighter {

// The shot test waits this many ticks for the bullet it tests.
inline constexpr int kShotTestDelay = 2;

void registerHitTester(engine::Registry& registry);

}  // namespace brawler::fighter
