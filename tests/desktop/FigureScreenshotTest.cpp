// The figures as a person sees them: each fighter drawn alone by the software renderer, so that
// their outlines can be compared as masks, and the cast and their poses kept as pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "art/Fighters.h"
#include "desktop/Painter.h"
#include "tests/desktop/PixelChecks.h"
#include "versus/engine/Stages.h"

namespace {

using namespace pixelcheck;  // NOLINT(google-build-using-namespace)

// Paints a scene into a picture of its own size, on a plain ground.
desktop::Surface paintScene(const art::Scene& scene, int width, int height) {
  desktop::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  desktop::Painter painter(renderer.get(), false);
  std::string error;
  EXPECT_TRUE(painter.ready(error)) << error;
  painter.paint(scene);
  SDL_RenderPresent(renderer.get());
  return surface;
}

void keepPicture(const SDL_Surface& surface, const std::string& name) {
  EXPECT_EQ(IMG_SavePNG(const_cast<SDL_Surface*>(&surface), artifact(name).c_str()), 0)
      << IMG_GetError();
}

constexpr double kHeight = 220;
// The game's fighters, in the ladder's order.
constexpr std::array<art::Fighter, art::kFighterCount> kCast = [] {
  std::array<art::Fighter, art::kFighterCount> cast{};
  std::ranges::transform(versus::stages::kStages, cast.begin(), &versus::stages::StageRow::fighter);
  return cast;
}();

// The pixels a figure covers, drawn alone with its feet at the foot of the middle of the picture.
std::vector<bool> silhouette(art::Fighter fighter, art::Pose pose) {
  art::Scene scene;
  const art::Pen pen(scene, 0, 0);
  art::drawFighter(pen, fighter, pose, {400, 420}, kHeight);
  const desktop::Surface picture = paintScene(scene, 800, 480);
  std::vector<bool> mask(std::size_t{800} * 480);
  for (int y = 0; y < 480; ++y) {
    // The ground shadow is not the outline.
    for (int x = 0; x < 800; ++x) {
      const Rgba p = pixel(*picture, x, y);
      mask[static_cast<std::size_t>(y) * 800 + x] = y < 410 && (p.r | p.g | p.b) != 0;
    }
  }
  return mask;
}

// The share of the two outlines' union that only one of them covers.
double outlineDifference(const std::vector<bool>& a, const std::vector<bool>& b) {
  int either = 0, one = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] || b[i]) ++either;
    if (a[i] != b[i]) ++one;
  }
  return either == 0 ? 0 : static_cast<double>(one) / either;
}

class FigureScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override { TTF_Quit(); }
};

// The five stand apart by their outlines alone, not only by their colours.
TEST_F(FigureScreenshotTest, TheFiveFightersStandApartByTheirOutlines) {
  art::Scene lineup;
  const art::Pen pen(lineup, 0, 0);
  pen.gradient({0, 0, 800, 480}, art::Color{30, 26, 52}, art::Color{70, 40, 80});
  for (std::size_t i = 0; i < kCast.size(); ++i) {
    const double x = 80 + 150 * static_cast<double>(i);
    art::drawFighter(pen, kCast.at(i), art::Pose::Stance, {x, 430}, 240);
    pen.text({x - 78, 440, 156, 30}, std::string(art::fighterStyle(kCast.at(i)).name), 18,
             art::Color{246, 244, 236}, art::Align::Center, art::Weight::Bold);
  }
  keepPicture(*paintScene(lineup, 800, 480), "fighters-lineup.png");

  std::vector<std::vector<bool>> outlines;
  outlines.reserve(kCast.size());
  for (const art::Fighter fighter : kCast) {
    outlines.push_back(silhouette(fighter, art::Pose::Stance));
  }
  for (std::size_t a = 0; a < outlines.size(); ++a) {
    for (std::size_t b = a + 1; b < outlines.size(); ++b) {
      EXPECT_GT(outlineDifference(outlines[a], outlines[b]), 0.35)
          << art::fighterStyle(kCast.at(a)).name << " and " << art::fighterStyle(kCast.at(b)).name
          << " share an outline";
    }
  }
}

// Every fighter in every pose, a row each over two pictures, for a person to look over.
TEST_F(FigureScreenshotTest, EveryPoseOfEveryFighterIsDrawn) {
  constexpr int kColumns = 8;
  constexpr double kWidth = 100, kRow = 96;
  constexpr art::Color kGround{40, 36, 60};
  for (int sheet = 0; sheet * kColumns < art::kPoseCount; ++sheet) {
    art::Scene scene;
    const art::Pen pen(scene, 0, 0);
    pen.fillRect({0, 0, 800, 480}, kGround);
    const int first = sheet * kColumns;
    const int count = std::min(kColumns, art::kPoseCount - first);
    for (std::size_t row = 0; row < kCast.size(); ++row) {
      for (int column = 0; column < count; ++column) {
        const art::Point feet{kWidth * column + kWidth / 2,
                              kRow * (static_cast<double>(row) + 1) - 8};
        art::drawFighter(pen, kCast.at(row), static_cast<art::Pose>(first + column), feet, 76);
      }
    }
    const desktop::Surface picture = paintScene(scene, 800, 480);
    keepPicture(*picture, "fighters-poses-" + std::to_string(sheet + 1) + ".png");
    // No pose of any fighter is blank.
    for (int row = 0; row < static_cast<int>(kCast.size()); ++row) {
      for (int column = 0; column < count; ++column) {
        const Area cell{static_cast<int>(kWidth * column), static_cast<int>(kRow * row),
                        static_cast<int>(kWidth * (column + 1)),
                        static_cast<int>(kRow * (row + 1))};
        int inked = 0;
        for (int y = cell.top; y < cell.bottom; y += 2) {
          for (int x = cell.left; x < cell.right; x += 2) {
            if (!(pixel(*picture, x, y) == Rgba{kGround.r, kGround.g, kGround.b, 255})) ++inked;
          }
        }
        EXPECT_GT(inked, 100) << art::fighterStyle(kCast.at(static_cast<std::size_t>(row))).name
                              << " pose " << first + column;
      }
    }
  }
}

}  // namespace
