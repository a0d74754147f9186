/*
 * Turns the running game into a list of drawing commands and, for callers that need no window,
 * paints that list into a surface or a PNG. composeFrame is the common step: the clip tree goes
 * into the scene first, the web views after it. renderToPng builds on renderToSurface, encodes the
 * surface in memory and only then writes the file. A failed step fills `error` and ends the chain.
 */
#include "desktop/Frame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>
#include <new>
#include <utility>

#include "art/GameLooks.h"
#include "art/WebViewLook.h"
#include "desktop/Painter.h"
#include "desktop/WholeFile.h"
#include "platform/RealWeb.h"
#include "platform/Recording.h"

namespace desktop {

namespace {

// SDL_image does not check its writes, so it writes into memory and the file is written here.
struct PngBytes {
  std::string bytes;
  bool outOfMemory = false;
};

// Valid only while encodePng runs: data1 points at a PngBytes on its stack.
PngBytes& pngOf(SDL_RWops* out) {
  return *static_cast<PngBytes*>(out->hidden.unknown.data1);
}

// Catches bad_alloc because an exception must not unwind through the C code that calls this. The
// flag keeps the failure for encodePng even if the returned 0 goes unnoticed.
size_t appendPng(SDL_RWops* out, const void* data, size_t size, size_t count) {
  try {
    pngOf(out).bytes.append(static_cast<const char*>(data), size * count);
  } catch (const std::bad_alloc&) {
    pngOf(out).outOfMemory = true;
    return 0;
  }
  return count;
}

// Only the position can be asked for: the end, where every write goes.
Sint64 pngPosition(SDL_RWops* out, Sint64 offset, int whence) {
  // An offset of 0 from the current position or from the end passes, and both mean the same here:
  // after 300 bytes written, either gives 300.
  if (offset != 0 || whence == RW_SEEK_SET) return SDL_Unsupported();
  return static_cast<Sint64>(pngOf(out).bytes.size());
}

Sint64 pngSize(SDL_RWops* out) {
  return static_cast<Sint64>(pngOf(out).bytes.size());
}

bool encodePng(SDL_Surface* surface, std::string& bytes, std::string& error) {
  PngBytes png;
  SDL_RWops* out = SDL_AllocRW();
  if (out == nullptr) {
    error = std::string("cannot encode the picture: ") + SDL_GetError();
    return false;
  }
  out->type = SDL_RWOPS_UNKNOWN;
  out->hidden.unknown.data1 = &png;
  out->size = pngSize;
  out->seek = pngPosition;
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  out->write = appendPng;
  // Frees the stream alone; the bytes stay with encodePng, which still reads them afterwards.
  out->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  // The last argument, 1, has SDL_image close the stream, so `out` must not be used after this
  // call.
  const bool saved = IMG_SavePNG_RW(surface, out, 1) == 0;
  if (!saved || png.outOfMemory) {
    error = std::string("cannot encode the picture: ") +
            (png.outOfMemory ? "out of memory" : IMG_GetError());
    return false;
  }
  bytes = std::move(png.bytes);
  return true;
}

}  // namespace

// A web service of neither type yields an empty list, so nothing of it is drawn or counted as a
// control.
std::vector<const platform::WebView*> webViewsOf(platform::Web& web) {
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

std::vector<art::Rect> controlAreas(const engine::Runtime& runtime) {
  std::vector<art::Rect> areas;
  for (const engine::ClipRef& clip : runtime.inputTargets()) {
    if (clip.clipClass()->input == engine::InputKind::Cover) continue;
    const engine::Bounds b = clip.ownBounds();
    // Bounds hold edges while a Rect holds a size: left 10 and right 50 become x 10, width 40,
    // before the clip's view maps them to the screen.
    areas.push_back(art::gameLooks().viewOf(clip).map(
        art::Rect{b.left, b.top, b.right - b.left, b.bottom - b.top}));
  }
  for (const platform::WebView* view : webViewsOf(runtime.unguardedServices().web)) {
    if (!view->attached()) continue;
    // Taken unmapped, unlike a clip's bounds.
    const platform::Rect& r = view->rect();
    areas.push_back(art::Rect{r.x, r.y, r.width, r.height});
  }
  return areas;
}

Surface renderToSurface(const engine::Runtime& runtime, bool showZones, std::string& error) {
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
  // Declared after the surface it draws into, so on an early return the renderer is destroyed
  // first.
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
  // SDL may queue drawing commands; presenting flushes them into the surface's pixels before it is
  // returned.
  SDL_RenderPresent(renderer.get());
  return surface;
}

bool renderToPng(const engine::Runtime& runtime, const std::filesystem::path& path,
                 std::string& error, bool showZones) {
  const Surface surface = renderToSurface(runtime, showZones, error);
  if (!surface) return false;
  std::string png;
  // The && keeps the file untouched when encoding fails.
  return encodePng(surface.get(), png, error) && writeWholeFile(path, png, error);
}

}  // namespace desktop
