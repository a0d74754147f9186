#pragma once
// The round announcer `playRound` and the round result banner `YouWinLose` of a fight scene.
#include "engine/ClipClass.h"

namespace versus::announcer {

inline constexpr const char* kAnnouncerClass = "Round_RoundMovie_160";
inline constexpr const char* kBannerClass = "Round_WinLose_204";

// The announcer's resting frames at the end of each round's intro.
inline constexpr int kRoundOneIntroEnd = 76;
inline constexpr int kRoundTwoIntroEnd = 172;
inline constexpr int kRoundThreeIntroEnd = 268;

void registerAnnouncer(engine::Registry& registry);

}  // namespace versus::announcer
