// Fullscreen on and off under SDL's dummy video driver, whose one display is 1024 by 768.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "desktop/Fullscreen.h"
#include "desktop/SdlHandles.h"

namespace {

using Size = std::pair<int, int>;

// What the painter draws for: the renderer's pixels, and its scale from the 800 by 480 screen.
struct DrawnFor {
  Size pixels;
  float scale = 0;
  friend bool operator==(const DrawnFor&, const DrawnFor&) = default;
};

void PrintTo(const DrawnFor& drawn, std::ostream* out) {
  *out << drawn.pixels.first << "x" << drawn.pixels.second << " at scale " << drawn.scale;
}

DrawnFor drawnFor(SDL_Renderer* renderer) {
  DrawnFor drawn;
  SDL_GetRendererOutputSize(renderer, &drawn.pixels.first, &drawn.pixels.second);
  float scaleY = 0;
  SDL_RenderGetScale(renderer, &drawn.scale, &scaleY);
  return drawn;
}

// Each press covers the display, and the next gives the window its own size back, again and
// again: whether a window manager makes the window fullscreen or, without one, the window is laid
// over the display itself.
TEST(FullscreenTest, APressCoversTheDisplayAndTheNextGivesTheWindowItsSizeBack) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
  const DrawnFor full{{display.w, display.h}, 1.28f};  // 768 / 480 is 1.6: the width decides
  const DrawnFor windowed{{800, 480}, 1};
  for (const bool windowManager : {true, false}) {
    SCOPED_TRACE(windowManager ? "with a window manager" : "without a window manager");
    const desktop::Window window(
        SDL_CreateWindow("fullscreen", 100, 60, 800, 480, SDL_WINDOW_RESIZABLE));
    ASSERT_TRUE(window) << SDL_GetError();
    const desktop::Renderer renderer(SDL_CreateRenderer(window.get(), -1, 0));
    ASSERT_TRUE(renderer) << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer.get(), 800, 480);
    desktop::FullscreenSwitch fullscreen(window.get(), windowManager);
    for (int press = 1; press <= 4; ++press) {
      SCOPED_TRACE(press);
      fullscreen.toggle();
      const bool on = press % 2 == 1;
      EXPECT_EQ(fullscreen.full(), on);
      EXPECT_EQ(drawnFor(renderer.get()), on ? full : windowed);
    }
    int x = 0, y = 0;
    SDL_GetWindowPosition(window.get(), &x, &y);
    EXPECT_EQ(Size(x, y), Size(100, 60));
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
