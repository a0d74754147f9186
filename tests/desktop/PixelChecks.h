#pragma once
// Pixel checks shared by the screenshot tests: render the screen with the software renderer and
// compare what a person would see.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "art/GameLooks.h"
#include "art/Scene.h"
#include "desktop/Frame.h"
#include "engine/Runtime.h"

namespace pixelcheck {

struct Rgba {
  std::uint8_t r, g, b, a;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline Rgba pixel(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface.pitch;
  const std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
  Rgba out{};
  SDL_GetRGBA(value, surface.format, &out.r, &out.g, &out.b, &out.a);
  return out;
}

struct Area {
  int left, top, right, bottom;
};

// The view the game's looks draw a clip through: where a point of it shows on the screen.
inline art::View viewOf(const engine::ClipRef& clip) {
  return art::gameLooks().viewOf(clip);
}
inline art::Point drawnAt(const engine::ClipRef& clip, double x, double y) {
  return viewOf(clip).map(art::Point{x, y});
}

// The clip's bounds as they are drawn on the screen.
inline Area areaOf(const engine::ClipRef& clip, int grow = 0) {
  const engine::Bounds b = clip.bounds();
  const art::Rect r =
      viewOf(clip).map(art::Rect{b.left, b.top, b.right - b.left, b.bottom - b.top});
  return Area{static_cast<int>(r.x) - grow, static_cast<int>(r.y) - grow,
              static_cast<int>(r.right()) + grow, static_cast<int>(r.bottom()) + grow};
}

inline bool inside(const Area& area, int x, int y) {
  return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

// The share of pixels of `within` (less those of `except`) that differ between two pictures.
inline double changed(const SDL_Surface& a, const SDL_Surface& b, const Area& within,
                      const Area* except = nullptr) {
  int total = 0, differ = 0;
  for (int y = std::max(0, within.top); y < std::min(480, within.bottom); ++y) {
    for (int x = std::max(0, within.left); x < std::min(800, within.right); ++x) {
      if (except != nullptr && inside(*except, x, y)) continue;
      ++total;
      if (!(pixel(a, x, y) == pixel(b, x, y))) ++differ;
    }
  }
  return total == 0 ? 0 : static_cast<double>(differ) / total;
}

inline std::size_t distinctColours(const SDL_Surface& surface) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < 480; y += 2) {
    for (int x = 0; x < 800; x += 2) {
      const Rgba p = pixel(surface, x, y);
      colours.insert((std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b);
    }
  }
  return colours.size();
}

inline std::filesystem::path artifact(const std::string& name) {
  const std::filesystem::path dir(FIGHTGAME_ARTIFACT_DIR);
  std::filesystem::create_directories(dir);
  return dir / name;
}

// The texts of the frame the desktop would paint now, in the order they are drawn.
inline std::vector<art::Text> textsOf(const engine::Runtime& runtime) {
  art::Scene scene;
  desktop::composeFrame(runtime, false, scene);
  std::vector<art::Text> texts;
  for (const art::Command& command : scene.commands) {
    if (const auto* text = std::get_if<art::Text>(&command)) texts.push_back(*text);
  }
  return texts;
}

inline desktop::Surface render(const engine::Runtime& runtime, bool showZones = false) {
  std::string error;
  desktop::Surface surface = desktop::renderToSurface(runtime, showZones, error);
  EXPECT_TRUE(surface) << error;
  return surface;
}

// Writes the screen as the run's artifact, then reads the PNG back: a real picture, not blank.
inline void keepArtifact(const engine::Runtime& runtime, const std::string& name) {
  const std::filesystem::path path = artifact(name);
  std::string error;
  ASSERT_TRUE(desktop::renderToPng(runtime, path, error)) << error;
  const desktop::Surface loaded(IMG_Load(path.c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  EXPECT_EQ(loaded->w, 800);
  EXPECT_EQ(loaded->h, 480);
  const desktop::Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  EXPECT_GT(distinctColours(*rgba), 200u) << name << " looks blank";
}

}  // namespace pixelcheck
