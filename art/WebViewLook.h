#pragma once
// Our web views are drawn by the game itself: a framed page card showing the page's address and
// one link. A click anywhere on an attached view follows that link.
#include <span>
#include <string>

#include "art/Scene.h"
#include "platform/Web.h"

namespace art {

// The link a page shows: the front page of the site the page belongs to.
std::string webViewLink(const std::string& pageUrl);

// Draws every attached view over the scene, in the order given.
void drawWebViews(Scene& scene, std::span<const platform::WebView* const> views);

}  // namespace art
