#pragma once
// The ladder of a versus run: the result relay `EndofGame`, the buttons of the pre-fight, won,
// lost and ending screens, the ending's text page and the screens' backdrops.
#include "engine/ClipClass.h"

namespace versus::ladder {

inline constexpr const char* kRelayClass = "EndofGame_54";
inline constexpr const char* kStartButtonClass = "StartFightMovie_52";
inline constexpr const char* kLostMenuButtonClass = "GameMenuMovieBtn_208";
inline constexpr const char* kToEndingButtonClass = "NextFightMovieBtn5_492";
inline constexpr const char* kEndingStepButtonClass = "NextFightMovieBtn6_611";
inline constexpr const char* kEndingMenuButtonClass = "NextFightMovieBtn7_497";
inline constexpr const char* kEndingTextClass = "OwlTextEndMovie_582";

// The continue button that rests the stage on the pre-fight screen of `fight` (1 to 5): the
// retry on that fight's lost screen, the next button on the won screen before it.
const char* continueButtonClass(int fight);

// Backdrops of the ladder screens (no behaviour; the art draws each screen on them).
inline constexpr const char* kOpeningScreenClass = "VersusOpeningScreen";
inline constexpr const char* kPreFightScreenClass = "VersusPreFightScreen";
inline constexpr const char* kWonScreenClass = "VersusWonScreen";
inline constexpr const char* kLostScreenClass = "VersusLostScreen";
inline constexpr const char* kEndingScreenClass = "VersusEndingScreen";

// The ending text page steps the stage on at this frame of its own.
inline constexpr int kEndingTextStepFrame = 200;

void registerLadder(engine::Registry& registry);

}  // namespace versus::ladder
