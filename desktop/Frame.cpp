#include "desktop/Frame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "art/GameLooks.h"
#include "art/WebViewLook.h"
#include "desktop/Painter.h"
#include "platform/RealWeb.h"
#include "platform/Recording.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

// SDL_image does not check its writes, so it writes into memory and the file is written here.
struct PngBytes {
  std::string bytes;
  bool outOfMemory = false;
};

PngBytes& pngOf(SDL_RWops* out) {
  return *static_cast<PngBytes*>(out->hidden.unknown.data1);
}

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
  out->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  const bool saved = IMG_SavePNG_RW(surface, out, 1) == 0;
  if (!saved || png.outOfMemory) {
    error = std::string("cannot encode the picture: ") +
            (png.outOfMemory ? "out of memory" : IMG_GetError());
    return false;
  }
  bytes = std::move(png.bytes);
  return true;
}

std::string systemError(std::string_view what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// The new file may take the place of a regular file that we may write, and of nothing else: not
// of a device such as /dev/full, nor of a folder.
bool mayReplace(const fs::path& target, std::string& error) {
  std::error_code unseen;  // a folder that cannot be looked in fails when the file is made
  const fs::file_status status = fs::status(target, unseen);
  if (!fs::exists(status)) return true;
  if (!fs::is_regular_file(status)) {
    error = "it is not a regular file";
    return false;
  }
  if (::access(target.c_str(), W_OK) != 0) {
    error = systemError("it cannot be written");
    return false;
  }
  return true;
}

// A file of our own beside `target` (O_EXCL: never one that is there already, nor a link), with
// the mode any new file gets. -1, with errno, when none can be made.
int createBeside(const fs::path& target, fs::path& part) {
  // Appended, not `"." + ...`: GCC 12's -O3 takes that for an overlapping copy.
  std::string stem(".");
  stem.append(target.filename().string()).append(".").append(std::to_string(::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    part = target;
    part.replace_filename(stem + "-" + std::to_string(attempt) + ".part");
    const int file = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Writes `bytes` as `target` whole or not at all: into a file beside it, every write, the flush
// to the disk and the close checked, then renamed over it. A full disk leaves nothing behind.
bool writeWhole(const fs::path& target, std::string_view bytes, std::string& error) {
  if (!mayReplace(target, error)) return false;
  fs::path part;
  const int file = createBeside(target, part);
  if (file < 0) {
    error = systemError("cannot make a file beside it");
    return false;
  }
  const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
  std::string failure = written ? "" : systemError("cannot write it");
  if (::close(file) != 0 && written) failure = systemError("cannot write it");
  if (failure.empty() && std::rename(part.c_str(), target.c_str()) != 0) {
    failure = systemError("cannot put it in place");
  }
  if (failure.empty()) return true;
  ::unlink(part.c_str());
  error = failure;
  return false;
}

}  // namespace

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
    areas.push_back(art::gameLooks().viewOf(clip).map(
        art::Rect{b.left, b.top, b.right - b.left, b.bottom - b.top}));
  }
  for (const platform::WebView* view : webViewsOf(runtime.unguardedServices().web)) {
    if (!view->attached()) continue;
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
  SDL_RenderPresent(renderer.get());
  return surface;
}

bool renderToPng(const engine::Runtime& runtime, const std::filesystem::path& path,
                 std::string& error, bool showZones) {
  const Surface surface = renderToSurface(runtime, showZones, error);
  if (!surface) return false;
  std::string png;
  return encodePng(surface.get(), png, error) && writeWhole(path, png, error);
}

}  // namespace desktop
