#pragma once
// The game as the front ends see it: its clip classes, its root and its settings.
#include <string>

#include "engine/ClipClass.h"

namespace shell {

// The four web addresses of the maker, fixed in the build; the site can be overridden at start.
struct Settings {
  std::string siteUrl;
  std::string advert1Path;
  std::string advert2Path;
  std::string socialUrl;

  std::string advert1Url() const { return siteUrl + advert1Path; }
  std::string advert2Url() const { return siteUrl + advert2Path; }
};

// The addresses the build was configured with.
Settings builtInSettings();

inline constexpr const char* kGameName = "fightgame";
inline constexpr const char* kRootClass = "ScreenFlow";
inline constexpr const char* kHolderPath = "PlayerInfoHolder";
inline constexpr double kScreenWidth = 800;
inline constexpr double kScreenHeight = 480;

// Registers every clip class of the game.
void registerClasses(engine::Registry& registry, const Settings& settings);

}  // namespace shell
