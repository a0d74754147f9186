#pragma once
// A small game for the driver's tests, standing in for the real one: a menu of buttons that sound,
// save, draw a random number, switch to the play section or exit; a holder of text values that
// loads what was saved; and in the play section a cover over the sound button, a frame-rate
// slow-down and an advert that checks reachability and shows a web view.
#include "session/GameSession.h"

namespace drivertest {

inline constexpr const char* kAdvertPage = "https://ads.example/page.html";
inline constexpr const char* kAdvertPing = "https://ads.example/ping";

session::Game testGame();

}  // namespace drivertest
