/*
 * Draws the runtime's current state into memory, with no window needed. composeFrame fills a scene
 * with the game's tree and then the web views, renderToSurface paints that scene through a
 * software renderer, and renderToPng saves the resulting surface. A failed step leaves its reason
 * in `error` and comes back as null or false.
 */
#include "desktop/Frame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>

#include "art/GameLooks.h"
#include "art/WebViewLook.h"
#include "desktop/Painter.h"
#include "platform/RealWeb.h"
#include "platform/Recording.h"

namespace desktop {

std::vector<const platform::WebView*> webViewsOf(platform::Web& web) {
  // The list is read through the concrete service type; a web service of another type gives an
  // empty list, so no views are drawn.
  if (auto* real = dynamic_cast<platform::RealWeb*>(&web)) return real->webViews();
  if (auto* recording = dynamic_cast<platform::RecordingWeb*>(&web)) return recording->webViews();
  return {};
}

void composeFrame(const engine::Runtime& runtime, bool showZones, art::Scene& scene) {
  scene.commands.clear();
  art::drawTree(runtime, art::gameLooks(), showZones, scene);
  const std::vector<const platform::WebView*> views = webViewsOf(runtime.unguardedServices().web);
  art::drawWebViews(scene, views);
}

Surface renderToSurface(const engine::Runtime& runtime, bool showZones, std::string& error) {
  // Declared first so that it is destroyed last, after the painter and the fonts it holds.
  const TtfSession ttf;
  if (!ttf.ok()) {
    error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return nullptr;
  }
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32,
                                                 SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    error = std::string("cannot make the picture: ") + SDL_GetError();
    return nullptr;
  }
  const Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    error = std::string("cannot start the software renderer: ") + SDL_GetError();
    return nullptr;
  }
  Painter painter(renderer.get());
  if (!painter.ready(error)) return nullptr;
  art::Scene scene;
  composeFrame(runtime, showZones, scene);
  painter.paint(scene);
  // SDL may still hold queued drawing; presenting carries it out, so the surface's pixels are
  // complete before they are returned.
  SDL_RenderPresent(renderer.get());
  return surface;
}

bool renderToPng(const engine::Runtime& runtime, const std::filesystem::path& path,
                 std::string& error, bool showZones) {
  const Surface surface = renderToSurface(runtime, showZones, error);
  if (!surface) return false;
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    error = "cannot write " + path.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace desktop
