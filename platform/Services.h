#pragma once
#include "platform/App.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/Storage.h"
#include "platform/Web.h"

namespace platform {

// The services a running game uses; the front end owns them and outlives the game.
struct Services {
  Sound& sound;
  Storage& storage;
  Web& web;
  App& app;
  Random& random;
};

}  // namespace platform
