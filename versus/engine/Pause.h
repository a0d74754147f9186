#pragma once
// The versus pause `gamePause`, the lifecycle guard `endgame1` and its re-pause clip
// `PauseGameMovie`.
#include "engine/ClipClass.h"

namespace versus::pause {

inline constexpr const char* kPauseClass = "GamePauseMovie_185";
inline constexpr const char* kGuardClass = "QuiteGame0_85";
inline constexpr const char* kRepauseClass = "PauseGameMovie_86";
// The stage child `BlockSFXAIHit`, the one clip of the scene without behaviour, holds the guard.
inline constexpr const char* kGuardHolderClass = "BlockSFXAIHitGuardHolder";
inline constexpr const char* kGuardHolderInstance = "BlockSFXAIHit";

// The pause clip's frames.
inline constexpr int kPauseReady = 5;
inline constexpr int kPausing = 6;
inline constexpr int kPaused = 10;
inline constexpr int kResuming = 11;
inline constexpr int kPauseFrames = 15;

void registerPause(engine::Registry& registry);

}  // namespace versus::pause
