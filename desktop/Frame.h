#pragma once
// One frame of the game as it stands: the shown tree's looks with the web views on top.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/Scene.h"
#include "desktop/SdlHandles.h"
#include "engine/Runtime.h"
#include "platform/Web.h"

namespace desktop {

inline constexpr int kLogicalWidth = 800;
inline constexpr int kLogicalHeight = 480;

// The web views that the runtime's web service keeps (ours and the test double draw alike).
std::vector<const platform::WebView*> webViewsOf(platform::Web& web);

// The scene of one frame, `scene` reused so its storage is kept from frame to frame.
void composeFrame(const engine::Runtime& runtime, bool showZones, art::Scene& scene);

// Where the player's controls stand on the screen as they are drawn: every shown button (a cover,
// which only keeps touches from what lies under it, is none) and every attached web view.
std::vector<art::Rect> controlAreas(const engine::Runtime& runtime);

// Draws the screen as it stands into an 800 by 480 RGBA picture with SDL's software renderer;
// needs no window or display. Null (with `error`) when it cannot be drawn.
Surface renderToSurface(const engine::Runtime& runtime, bool showZones, std::string& error);

// Draws the screen as it stands into an 800 by 480 PNG with SDL's software renderer; needs no
// window or display. The file is written whole or not at all, through a link, as writeWholeFile
// writes it. False (with `error`, which does not repeat the path) when it cannot be drawn or
// written.
bool renderToPng(const engine::Runtime& runtime, const std::filesystem::path& path,
                 std::string& error, bool showZones = false);

}  // namespace desktop
