// The painter in a window that is resized again and again, as dragging its edge resizes it, on
// SDL's OpenGL renderer (in SDL's offscreen video driver, which needs no display): what it holds
// for one size is given back when the window takes another.
#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "art/Scene.h"
#include "desktop/Frame.h"
#include "desktop/Painter.h"
#include "desktop/SdlHandles.h"
#include "tests/desktop/ShellGame.h"
#include "tests/support/ScopedEnv.h"

namespace {

// Bytes handed out by malloc and not yet freed, the big blocks that it maps of its own included.
std::size_t heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

// The `index`th size of a window whose edges are dragged about between 640 by 400 and 1700 by
// 1000 pixels: both ends first, then sizes between them.
struct Size {
  int width, height;
};
Size sizeNumber(int index) {
  if (index == 0) return Size{1700, 1000};
  if (index == 1) return Size{640, 400};
  return Size{640 + (index * 389) % 1061, 400 + (index * 241) % 601};
}

TEST(WindowSizesTest, AFewHundredWindowSizesHoldNoMoreMemoryThanAFew) {
  const testsupport::ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const desktop::TtfSession ttf;
  ASSERT_TRUE(ttf.ok());
  {
    const desktop::Window window(SDL_CreateWindow("sizes", 0, 0, desktop::kLogicalWidth,
                                                  desktop::kLogicalHeight,
                                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL));
    ASSERT_TRUE(window) << SDL_GetError();
    const desktop::Renderer renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    ASSERT_TRUE(renderer) << "no OpenGL renderer without a display: " << SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    ASSERT_NE(std::string_view(info.name), "software");
    SDL_RenderSetLogicalSize(renderer.get(), desktop::kLogicalWidth, desktop::kLogicalHeight);
    desktop::Painter painter(renderer.get());
    std::string error;
    ASSERT_TRUE(painter.ready(error)) << error;

    ShellGame game;
    game.ticks(15);  // the main menu at rest
    art::Scene scene;
    desktop::composeFrame(game.runtime(), false, scene);
    const auto showSizes = [&](int from, int to) {
      for (int i = from; i < to; ++i) {
        const Size size = sizeNumber(i);
        SDL_SetWindowSize(window.get(), size.width, size.height);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        painter.paint(scene);
        SDL_RenderPresent(renderer.get());
      }
    };
    constexpr int kFew = 12, kMany = 400;
    showSizes(0, kFew);
    const std::size_t afterFew = heapInUse();
    showSizes(kFew, kMany);
    const std::size_t afterMany = heapInUse();
    // Slack for the driver's own pools, which come and go by a few megabytes; what one size's
    // pictures took, kept for every size, would be hundreds.
    constexpr std::size_t kSlack = 8 << 20;
    EXPECT_LE(afterMany, afterFew + kSlack)
        << "after " << kFew << " sizes " << afterFew / 1024 << " KiB in use, after " << kMany
        << " sizes " << afterMany / 1024 << " KiB";
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
