#pragma once
// Turns SDL's events into the game's: pointers, the keys that stand for buttons, lifecycle and
// the Back key.
#include <SDL.h>

#include <map>
#include <set>

#include "art/ButtonKeys.h"
#include "engine/Runtime.h"
#include "platform/RealWeb.h"
#include "session/KeyFingers.h"

namespace desktop {

// What the loop does after an event: go on, end the play, or switch fullscreen on or off.
enum class InputResult { Continue, Quit, ToggleFullscreen };

class InputRouter {
 public:
  // `web` may be null; when given, a press on one of its attached views follows the view's link
  // instead of reaching the game. Coordinates are in the 800 by 480 logical screen. Each key of
  // `keys` presses its button as a finger of its own.
  InputRouter(engine::Runtime& runtime, platform::RealWeb* web,
              art::ButtonKeys keys = art::buttonKeys());

  InputResult handle(const SDL_Event& event);

  static constexpr int kMousePointer = 0;

 private:
  void press(int pointer, double x, double y);
  void release(int pointer, double x, double y);
  int fingerPointer(SDL_FingerID finger);
  bool webViewTakes(double x, double y);

  engine::Runtime& runtime_;
  platform::RealWeb* web_;
  session::KeyFingers keys_;
  std::map<SDL_FingerID, int> fingers_;  // fingers down now, by their game pointer
  std::set<int> toWebView_;              // pointers whose press a web view took
  int nextPointer_ = 1;
};

}  // namespace desktop
