// The painter in a window that is resized again and again, as dragging its edge resizes it: what
// it holds for one size is given back when the window takes another. On SDL's OpenGL renderer (in
// SDL's offscreen video driver, which needs no display) and on its software renderer (in the dummy
// driver, whose window is plain memory).
#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

struct RendererKind {
  const char* videoDriver;
  Uint32 windowFlags;
  Uint32 rendererFlags;
  std::string_view name;
};

struct HeapInUse {
  std::size_t afterFew = 0, afterMany = 0;
};

constexpr int kFewSizes = 12, kManySizes = 400;
// The heap is read over this many sizes and the least kept: the OpenGL driver holds the frames in
// flight for a while, some megabytes at one moment and none the next, where what a size left
// behind would stay in every reading.
constexpr int kReadings = 16;

// The main menu painted in a window that takes kManySizes sizes, one a frame.
HeapInUse paintAtManySizes(const RendererKind& kind) {
  const testsupport::ScopedEnv video("SDL_VIDEODRIVER", kind.videoDriver);
  HeapInUse heap;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ADD_FAILURE() << SDL_GetError();
    return heap;
  }
  {
    const desktop::Window window(SDL_CreateWindow("sizes", 0, 0, desktop::kLogicalWidth,
                                                  desktop::kLogicalHeight,
                                                  SDL_WINDOW_RESIZABLE | kind.windowFlags));
    const desktop::Renderer renderer(
        window ? SDL_CreateRenderer(window.get(), -1, kind.rendererFlags) : nullptr);
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 || info.name != kind.name) {
      ADD_FAILURE() << "no " << kind.name << " renderer: " << SDL_GetError();
    } else {
      SDL_RenderSetLogicalSize(renderer.get(), desktop::kLogicalWidth, desktop::kLogicalHeight);
      desktop::Painter painter(renderer.get());
      std::string error;
      EXPECT_TRUE(painter.ready(error)) << error;
      ShellGame game;
      game.ticks(15);  // the main menu at rest
      art::Scene scene;
      desktop::composeFrame(game.runtime(), false, scene);
      heap.afterFew = heap.afterMany = SIZE_MAX;
      for (int i = 0; i < kManySizes + kReadings; ++i) {
        const Size size = sizeNumber(i);
        SDL_SetWindowSize(window.get(), size.width, size.height);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        painter.paint(scene);
        SDL_RenderPresent(renderer.get());
        if (i >= kFewSizes && i < kFewSizes + kReadings) {
          heap.afterFew = std::min(heap.afterFew, heapInUse());
        }
        if (i >= kManySizes) heap.afterMany = std::min(heap.afterMany, heapInUse());
      }
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return heap;
}

TEST(WindowSizesTest, AFewHundredWindowSizesHoldNoMoreMemoryThanAFew) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "measured in the normal build: AddressSanitizer keeps freed memory aside, and "
                  "takes what the OpenGL driver keeps till the end for leaks";
#endif
  const desktop::TtfSession ttf;
  ASSERT_TRUE(ttf.ok());
  const RendererKind kinds[] = {
      {"offscreen", SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED, "opengl"},
      {"dummy", 0, SDL_RENDERER_SOFTWARE, "software"},
  };
  // Slack for the driver's own pools, which come and go by a few megabytes; what one size's
  // pictures and fonts took, kept for every size, would be tens or hundreds.
  constexpr std::size_t kSlack = 8 << 20;
  for (const RendererKind& kind : kinds) {
    const HeapInUse heap = paintAtManySizes(kind);
    EXPECT_LE(heap.afterMany, heap.afterFew + kSlack)
        << kind.name << ": after " << kFewSizes << " sizes " << heap.afterFew / 1024
        << " KiB in use, after " << kManySizes << " sizes " << heap.afterMany / 1024 << " KiB";
  }
}

}  // namespace
