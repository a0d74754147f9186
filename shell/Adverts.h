#pragma once
// The advert panel `myAds`: checks that the maker's site answers, then shows two of its pages in
// a web view, one after the other; a link followed inside a page opens in the system browser.
#include <string_view>

#include "engine/ClipClass.h"
#include "shell/Game.h"

namespace shell {

void registerAdverts(engine::Registry& registry, const Settings& settings);

// True for an address the system browser may be given: http or https.
bool isWebAddress(std::string_view url);

}  // namespace shell
