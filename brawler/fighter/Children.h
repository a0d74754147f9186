#pragma once
// The fighter clip's children, each placed on every one of its frames: its hit tester, zones,
// motion controllers and art marks, and which of them the hit tester hides as it starts.
#include "brawler/fighter/Fighter.h"
#include "brawler/fighter/Layout.h"

namespace brawler::fighter {

enum class AtStart { Hidden, Shown };

struct FighterChildRow {
  const char* instance;
  const char* className;
  double x;
  double y;
  AtStart atStart;  // as the hit tester's first frame leaves it
};

inline constexpr FighterChildRow kFighterChildren[] = {
    {"HitControl", "HitController_753", 0, 0, AtStart::Hidden},
    {"hitBox", "BrawlerPlayerAttackBox", layout::kAttackBoxParkedX, layout::kAttackBoxParkedY,
     AtStart::Hidden},
    {"hitArea1", "BrawlerPlayerHurtZone", 0, layout::kZoneLiveY, AtStart::Hidden},
    {"hitArea2Counter", "BrawlerPlayerCounterZone", 0, layout::kZoneLiveY, AtStart::Hidden},
    {"bulletControl", "BrawlerPlayerBulletBox", 0, 0, AtStart::Hidden},
    {"RunRightControl", "RUNControl_Right_738", 0, 0, AtStart::Hidden},
    {"RunLeftControl", "RUNControl_Left_737", 0, 0, AtStart::Hidden},
    {"WalkRightControl", "walkControl_RightStealth_739", 0, 0, AtStart::Hidden},
    {"WalkLeftControl", "walkControl_LeftStealth_740", 0, 0, AtStart::Hidden},
    {"WalkRightControl2", "walkControl_RightStealth_739", 0, 0, AtStart::Hidden},
    {"WalkLeftControl2", "walkControl_LeftStealth_740", 0, 0, AtStart::Hidden},
    {"DashRightControl", "DashControlRight_743", 0, 0, AtStart::Hidden},
    {"DashLefttControl", "DashControlLeft_744", 0, 0, AtStart::Hidden},
    {"DashRightControl2", "DashControlRightStealth_745", 0, 0, AtStart::Hidden},
    {"DashLefttControl2", "DashControlLeftStealth_746", 0, 0, AtStart::Hidden},
    {"FlyKickAttackControlRight", "FlyKickControlRight_747", 0, 0, AtStart::Hidden},
    {"FlyKickAttackControlLeft", "FlyKickControlLeft_748", 0, 0, AtStart::Hidden},
    {"JUMPControl", "JUMPControl_750", 0, 0, AtStart::Hidden},
    {"JUMPKickControl", "JUMPControl2_749", 0, 0, AtStart::Hidden},
    {"AttackMove5Right", "AttackMove5Right_752", 0, 0, AtStart::Hidden},
    {"AttackMove5Left", "AttackMove5Left_751", 0, 0, AtStart::Hidden},
    {"counterBlock", kCounterBlockClass, 0, 0, AtStart::Shown},
    {"CharHit", kCharHitClass, 0, 0, AtStart::Shown},
};

}  // namespace brawler::fighter
