#include "desktop/Icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/Fighters.h"
#include "art/Scene.h"
#include "art/Widgets.h"
#include "desktop/Frame.h"
#include "desktop/Painter.h"

namespace desktop {

namespace {

constexpr double kSide = 256;     // the icon's logical square
constexpr int kPainted = 512;     // painted at about twice that, then averaged down to each size
constexpr double kCorner = 0.19;  // the corner radius, as a share of the side

art::Scene iconScene() {
  art::Scene scene;
  const art::Pen pen(scene, 0, 0);
  const art::Rect square{0, 0, kSide, kSide};
  pen.gradient(square, art::palette::kNightTop, art::palette::kNightBottom);
  pen.fillEllipse({kSide / 2, kSide * 0.62}, kSide * 0.42, kSide * 0.34,
                  art::palette::kEmber.withAlpha(70));
  art::drawFighter(pen, art::Fighter::Dodara, art::Pose::Kick, {kSide * 0.44, kSide * 0.9},
                   kSide * 0.76);
  pen.strokeRoundRect({6, 6, kSide - 12, kSide - 12}, kSide * kCorner - 6, 10, art::palette::kGold);
  return scene;
}

// Alpha of a pixel of a rounded square of side `side` (pixel centres inside are opaque).
bool insideRoundedSquare(int x, int y, int side) {
  const double radius = side * kCorner;
  const double px = x + 0.5, py = y + 0.5;
  const double cx = std::clamp(px, radius, side - radius);
  const double cy = std::clamp(py, radius, side - radius);
  return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
}

}  // namespace

Surface renderIcon(int size, std::string& error) {
  if (size <= 0 || size > kPainted) {
    error = "no icon of " + std::to_string(size) + " pixels";
    return nullptr;
  }
  // Each icon pixel is the average of a block of painted ones.
  const int block = (kPainted + size - 1) / size;
  const int painted = block * size;
  const float scale = static_cast<float>(painted / kSide);
  // The painter paints a whole screen; the icon is its top-left corner, scaled up.
  const Surface canvas(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(std::ceil(kLogicalWidth * scale)),
      static_cast<int>(std::ceil(kLogicalHeight * scale)), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!canvas) {
    error = std::string("cannot make the icon's canvas: ") + SDL_GetError();
    return nullptr;
  }
  {
    const Renderer renderer(SDL_CreateSoftwareRenderer(canvas.get()));
    if (!renderer) {
      error = std::string("cannot start the software renderer: ") + SDL_GetError();
      return nullptr;
    }
    SDL_RenderSetScale(renderer.get(), scale, scale);
    const TtfSession ttf;
    Painter painter(renderer.get(), false);
    if (!ttf.ok() || !painter.ready(error)) {
      if (!ttf.ok()) error = "cannot start the font renderer";
      return nullptr;
    }
    painter.paint(iconScene());
    SDL_RenderPresent(renderer.get());
  }
  Surface icon(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!icon) {
    error = std::string("cannot make the icon: ") + SDL_GetError();
    return nullptr;
  }
  // Each icon pixel averages its block of painted pixels, weighted by the rounded square's mask
  // (premultiplied), so edges and corners come out smooth at every size.
  const auto* source = static_cast<const std::uint32_t*>(canvas->pixels);
  const int sourcePitch = canvas->pitch / 4;
  auto* target = static_cast<std::uint32_t*>(icon->pixels);
  const int targetPitch = icon->pitch / 4;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = y * block; sy < (y + 1) * block; ++sy) {
        for (int sx = x * block; sx < (x + 1) * block; ++sx) {
          if (!insideRoundedSquare(sx, sy, painted)) continue;
          const std::uint32_t pixel = source[sy * sourcePitch + sx];
          r += (pixel >> 16) & 0xff;
          g += (pixel >> 8) & 0xff;
          b += pixel & 0xff;
          a += 1;
        }
      }
      std::uint32_t out = 0;
      if (a > 0) {
        const auto channel = [a](double sum) {
          return static_cast<std::uint32_t>(std::lround(sum / a));
        };
        const auto alpha = static_cast<std::uint32_t>(std::lround(255 * a / (block * block)));
        out = alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
      }
      target[y * targetPitch + x] = out;
    }
  }
  return icon;
}

bool writeIconTheme(const std::filesystem::path& folder, const std::string& name,
                    std::string& error) {
  for (const int size : kIconSizes) {
    const Surface icon = renderIcon(size, error);
    if (!icon) return false;
    std::string sized = std::to_string(size);
    sized += "x";
    sized += std::to_string(size);
    const std::filesystem::path apps = folder / sized / "apps";
    std::error_code folderError;
    std::filesystem::create_directories(apps, folderError);
    const std::filesystem::path file = apps / (name + ".png");
    if (folderError || IMG_SavePNG(icon.get(), file.c_str()) != 0) {
      error = "cannot write " + file.string() + ": " +
              (folderError ? folderError.message() : std::string(IMG_GetError()));
      return false;
    }
  }
  return true;
}

}  // namespace desktop
