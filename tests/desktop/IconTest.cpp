// The game's icon, painted from its own art at every size a desktop asks for.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "desktop/Icon.h"

namespace {

std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
  return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
}

std::uint32_t alphaOf(std::uint32_t argb) {
  return argb >> 24;
}

TEST(Icon, EverySizeIsASquareOfTheGamesArtWithRoundedCorners) {
  for (const int size : desktop::kIconSizes) {
    SCOPED_TRACE(size);
    std::string error;
    const desktop::Surface icon = desktop::renderIcon(size, error);
    ASSERT_NE(icon, nullptr) << error;
    ASSERT_EQ(icon->w, size);
    ASSERT_EQ(icon->h, size);
    EXPECT_LT(alphaOf(pixelAt(*icon, 0, 0)), 16u);
    EXPECT_LT(alphaOf(pixelAt(*icon, size - 1, size - 1)), 16u);
    EXPECT_EQ(alphaOf(pixelAt(*icon, size / 2, size / 2)), 255u);
    EXPECT_EQ(alphaOf(pixelAt(*icon, size / 2, 0)), 255u);  // the frame runs to the edge
    // A figure in a frame, not a plain fill: many colours across the middle row.
    std::set<std::uint32_t> colours;
    for (int x = 0; x < size; ++x) colours.insert(pixelAt(*icon, x, size / 2));
    EXPECT_GE(colours.size(), 6u) << "a plain picture";
  }
}

TEST(Icon, ASizeItCannotPaintSaysSo) {
  for (const int size : {0, -3, 513}) {
    std::string error;
    EXPECT_EQ(desktop::renderIcon(size, error), nullptr) << size;
    EXPECT_NE(error, "");
  }
}

}  // namespace
