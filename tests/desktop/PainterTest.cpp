// A painter that reuses the still part of the last frame paints exactly what a fresh one does.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/GameLooks.h"
#include "desktop/Frame.h"
#include "desktop/Painter.h"
#include "tests/desktop/ShellGame.h"

namespace {

// A picture, the renderer that draws into it and the painter that uses the renderer. Each member
// depends on the one above, so the order matters: destruction starts with the painter and ends
// with the surface. The renderer needs its starting value because a unique_ptr with a function
// pointer as deleter has no default constructor.
struct Target {
  desktop::Surface surface;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr,
                                                                         SDL_DestroyRenderer};
  std::unique_ptr<desktop::Painter> painter;
};

// A software target of the given size showing the 800 by 480 screen letterboxed.
Target target(int width, int height, bool reuse) {
  Target t;
  t.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  t.renderer.reset(SDL_CreateSoftwareRenderer(t.surface.get()));
  // SDL scales the logical screen evenly and centres it. At 1100 by 560 the height decides: 560 /
  // 480 is about 1.167, the screen becomes about 933 wide, and some 83 pixels stay as a bar on
  // each side.
  SDL_RenderSetLogicalSize(t.renderer.get(), desktop::kLogicalWidth, desktop::kLogicalHeight);
  t.painter = std::make_unique<desktop::Painter>(t.renderer.get(), reuse);
  std::string error;
  EXPECT_TRUE(t.painter->ready(error)) << error;
  return t;
}

// Compares row by row, since the pitch may be wider than the four bytes a pixel of the visible
// row. Both surfaces must have the same size; only the first one's is read.
bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA =
        static_cast<const std::uint8_t*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch;
    const auto* rowB =
        static_cast<const std::uint8_t*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch;
    if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a.w) * 4) != 0) return false;
  }
  return true;
}

TEST(PainterTest, ReusingTheStillLayerPaintsWhatAFreshPainterPaints) {
  ASSERT_EQ(TTF_Init(), 0);
  ShellGame game;
  game.ticks(5);
  art::Scene unarmed;
  desktop::composeFrame(game.runtime(), false, unarmed);
  game.ticks(10);
  art::Scene armed;
  desktop::composeFrame(game.runtime(), false, armed);
  // If both scenes were equal, the sequence below would never make the reusing painter change its
  // picture.
  ASSERT_FALSE(unarmed.commands == armed.commands);

  struct Size {
    int width, height;
  };
  // The screen as it is, doubled, and scaled by an odd factor with bars at the sides.
  for (const Size size : {Size{800, 480}, Size{1600, 960}, Size{1100, 560}}) {
    Target reusing = target(size.width, size.height, true);
    // Repeated frames exercise the reuse, and the changes, there and back, show that nothing stale
    // remains.
    for (const art::Scene* frame : {&unarmed, &unarmed, &armed, &armed, &unarmed}) {
      reusing.painter->paint(*frame);
      Target fresh = target(size.width, size.height, false);
      fresh.painter->paint(*frame);
      EXPECT_TRUE(samePixels(*reusing.surface, *fresh.surface)) << size.width << "x" << size.height;
    }
  }
  TTF_Quit();
}

TEST(PainterTest, ShapesThatShareAnEdgeNeitherOverlapNorLeaveAGap) {
  ASSERT_EQ(TTF_Init(), 0);
  // Half-white over black: a pixel covered twice is lighter, one left out is black.
  const art::Color veil{255, 255, 255, 128};
  art::Scene scene;
  const art::Pen pen(scene, 0, 0);
  // The rectangles meet at 150.3, between whole pixels, and the triangles along a diagonal, so
  // rounding decides who owns the pixels there.
  pen.fillRect({100, 100, 200, 50.3}, veil);
  pen.fillRect({100, 150.3, 200, 49.7}, veil);
  pen.fillPolygon({{400, 100}, {600, 100}, {600, 200}}, veil);
  pen.fillPolygon({{400, 100}, {600, 200}, {400, 200}}, veil);
  for (const int width : {800, 1100, 1300}) {
    // Three fifths of the width keeps the screen's shape, so there are no bars and one scale
    // serves both axes.
    Target t = target(width, width * 3 / 5, false);
    t.painter->paint(scene);
    const SDL_Surface& s = *t.surface;
    const double scale = width / 800.0;
    std::set<std::uint32_t> inside;
    for (const int left : {100, 400}) {
      // Samples stay two units inside the outer edges, which may be blended. At 1100 wide the
      // scale is 1.375, so rows 140 to 271 are read, across the seam near 206.7.
      for (int y = static_cast<int>(102 * scale); y < static_cast<int>(198 * scale); ++y) {
        for (int x = static_cast<int>((left + 2) * scale);
             x < static_cast<int>((left + 198) * scale); ++x) {
          const auto* row =
              static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
          inside.insert(reinterpret_cast<const std::uint32_t*>(row)[x]);
        }
      }
    }
    // A seam painted twice or missed would add a second colour to the set.
    EXPECT_EQ(inside.size(), 1u) << "at " << width << " pixels wide";
  }
  TTF_Quit();
}

}  // namespace
