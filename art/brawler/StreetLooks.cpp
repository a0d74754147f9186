// The brawler's stage: a street at night seen side-on, the fighters on its pavement, and the
// score over them.
#include <array>
#include <cmath>
#include <string>

#include "art/TextFit.h"
#include "art/Widgets.h"
#include "art/brawler/BrawlerParts.h"
#include "brawler/Names.h"
#include "brawler/stage/Stage.h"

namespace art::brawl {

namespace {

namespace stageLayout = ::brawler::stage::layout;

// The scenery is drawn on the screen itself, its kerb where the street's view stands the
// fighters.
constexpr double kKerb = kStreetKerbY;
constexpr double kHorizon = 150;         // the far skyline's foot
constexpr double kPavementDepth = 18;    // from the kerb's top down to the road
constexpr double kShopTop = kKerb - 96;  // the shopfronts' roofline
constexpr Color kSkyTop{12, 14, 40};
constexpr Color kSkyLow{96, 46, 84};
constexpr Color kFarBlock{30, 26, 58};
constexpr Color kWindowLit{255, 206, 120};
constexpr Color kBrick{92, 46, 44};
constexpr Color kPavement{98, 96, 110};
constexpr Color kRoadTop{40, 40, 52};
constexpr Color kRoadBottom{18, 18, 26};

// A tiny repeatable scatter, so the scenery is the same on every frame.
int scatter(int i, int modulus) {
  // Unsigned arithmetic lets the product wrap without undefined behaviour. The result lies in 0 to
  // modulus - 1, so modulus must be positive. For example, scatter(1, 40) gives 20737779 % 40 =
  // 19, while an index of 0 gives 0 for every modulus.
  return static_cast<int>((static_cast<unsigned>(i) * 2654435761U >> 7) %
                          static_cast<unsigned>(modulus));
}

void sky(const Pen& pen) {
  pen.gradient({0, 0, 800, kHorizon + 20}, kSkyTop, kSkyLow);
  pen.fillCircle({640, 46}, 22, Color{250, 240, 210, 230});
  // A slightly smaller disc in a sky tone, shifted up and left, hides most of the pale one and
  // leaves a crescent at its lower right.
  pen.fillCircle({632, 40}, 20, kSkyTop.mix(kSkyLow, 0.2));
}

// Far towers along the horizon, a few of their windows lit.
void skyline(const Pen& pen) {
  // Starts off the left edge and runs until a tower would begin at 800 or beyond, so no gap shows
  // at either side. The first tower is 46 wide and ends at 36; the next starts at 40.
  double x = -10;
  for (int i = 0; x < 800; ++i) {
    const double width = 46 + scatter(i, 40);
    const double top = kHorizon - 50 - scatter(i + 7, 60);
    // Reaches 4 past the roofline, so the brick painted later overlaps the tower's foot and leaves
    // no seam.
    pen.fillRect({x, top, width, kShopTop - top + 4}, kFarBlock);
    for (double wy = top + 8; wy < kShopTop - 6; wy += 14) {
      for (double wx = x + 6; wx < x + width - 8; wx += 12) {
        // The window's own position seeds the scatter, so about one in five is lit and the same
        // ones stay lit. Moving the towers or the window grid changes the pattern.
        const int n = static_cast<int>(wx * 3 + wy * 7);
        if (scatter(n, 5) == 0) pen.fillRect({wx, wy, 5, 7}, kWindowLit.withAlpha(150));
      }
    }
    x += width + 4;
  }
}

// A row of shopfronts along the pavement: brick, a lit window, a door and an awning each.
void shopfronts(const Pen& pen) {
  constexpr std::array<Color, 4> kAwnings{
      {{170, 50, 60}, {40, 120, 130}, {200, 150, 40}, {90, 70, 150}}};
  pen.fillRect({0, kShopTop, 800, kKerb - kShopTop}, kBrick);
  for (double y = kShopTop + 8; y < kKerb; y += 8) {
    pen.line({0, y}, {800, y}, 1, Color{60, 28, 30, 120});
  }
  for (int i = 0; i < 4; ++i) {
    const double left = 12 + i * 200.0;
    const Color awning = kAwnings.at(static_cast<std::size_t>(i));
    pen.fillRect({left, kShopTop + 4, 176, 14}, Color{24, 20, 28});
    pen.fillPolygon({{left - 4, kShopTop + 20},
                     {left + 180, kShopTop + 20},
                     {left + 172, kShopTop + 36},
                     {left + 4, kShopTop + 36}},
                    awning);
    for (double sx = left + 4; sx < left + 172; sx += 22) {
      pen.fillRect({sx, kShopTop + 20, 11, 16}, awning.mix(Color{255, 255, 255}, 0.35));
    }
    // The window's glow, its frame and a door beside it.
    pen.fillRect({left + 10, kShopTop + 44, 104, 44}, kWindowLit.mix(awning, 0.35));
    pen.gradient({left + 10, kShopTop + 44, 104, 44}, Color{255, 240, 200, 80}, Color{0, 0, 0, 0});
    pen.strokeRoundRect({left + 10, kShopTop + 44, 104, 44}, 0, 3, Color{30, 24, 30});
    pen.line({left + 62, kShopTop + 44}, {left + 62, kShopTop + 88}, 3, Color{30, 24, 30});
    pen.fillRect({left + 128, kShopTop + 42, 38, kKerb - kShopTop - 42}, Color{36, 28, 34});
    pen.fillCircle({left + 158, kShopTop + 70}, 2, Color{220, 190, 90});
  }
}

// Street lamps with their pools of light.
void lamps(const Pen& pen) {
  for (const double x : {110.0, 410.0, 710.0}) {
    pen.fillEllipse({x + 22, kKerb + 6}, 70, 12, Color{255, 220, 150, 40});
    pen.line({x, kKerb}, {x, kShopTop - 24}, 5, Color{34, 34, 44});
    pen.line({x, kShopTop - 24}, {x + 22, kShopTop - 30}, 4, Color{34, 34, 44});
    pen.fillCircle({x + 24, kShopTop - 26}, 16, Color{255, 220, 150, 26});
    pen.fillCircle({x + 24, kShopTop - 26}, 9, Color{255, 220, 150, 50});
    pen.fillEllipse({x + 24, kShopTop - 24}, 8, 4, Color{255, 236, 190});
  }
}

void street(const Pen& pen) {
  pen.fillRect({0, kKerb, 800, kPavementDepth}, kPavement);
  for (double x = 20; x < 800; x += 64) {
    pen.line({x, kKerb}, {x - 6, kKerb + kPavementDepth}, 1, Color{70, 68, 82});
  }
  pen.fillRect({0, kKerb, 800, 2}, kPavement.mix(Color{255, 255, 255}, 0.3));
  const double road = kKerb + kPavementDepth;
  pen.fillRect({0, road, 800, 5}, Color{150, 146, 150});
  pen.gradient({0, road + 5, 800, 480 - road - 5}, kRoadTop, kRoadBottom);
  for (double x = 0; x < 800; x += 90) {
    pen.fillRect({x + 10, road + 38, 50, 5}, Color{200, 190, 120, 140});
  }
}

// The score: a solid plate with its caption beside its number, readable over any fighter.
void plate(const Pen& pen, const Rect& spot, const char* caption, const std::string& number,
           Color tint) {
  pen.fillRoundRect(spot, 8, palette::kInk);
  pen.strokeRoundRect(spot, 8, 1.5, tint.withAlpha(200));
  const Rect captionBox{spot.x + 6, spot.y + 2, 50, spot.height - 4};
  pen.text(captionBox, caption, fittingSize({caption}, captionBox.width, 12, Weight::Bold), tint,
           Align::Left, Weight::Bold);
  const Rect numberBox{spot.x + 56, spot.y + 2, spot.width - 62, spot.height - 4};
  pen.text(numberBox, number, fittingSize({number}, numberBox.width, 22, Weight::Bold),
           palette::kText, Align::Right, Weight::Bold);
}

Rect rectOf(const stageLayout::Spot& spot) {
  return {spot.x, spot.y, spot.width, spot.height};
}

void stageLook(const LookContext& c) {
  const Pen screen = c.pen.onScreen();
  sky(screen);
  skyline(screen);
  shopfronts(screen);
  lamps(screen);
  street(screen);
}

// Over the fighters, however high they leap: the score, and the words over the figures.
void overStreetLook(const LookContext& c) {
  plate(c.pen.onScreen(), rectOf(stageLayout::kScoreText), "SCORE",
        c.clip.text(::brawler::stage::kScore).str(), palette::kGold);
  const Pen street = rootPen(c.pen);
  for (const char* slot : {::brawler::kOpponentSlot1, ::brawler::kOpponentSlot4}) {
    const engine::ClipRef opponent = c.clip.optionalChild(slot);
    if (opponent && opponent.shown()) drawOpponentWords(street, opponent);
  }
  const engine::ClipRef fighter = brawlerFighter(c.clip);
  if (fighter && fighter.shown()) drawFighterWords(street, fighter);
}

}  // namespace

void addStreetLooks(Looks& looks) {
  looks.add(::brawler::stage::kStageClass, stageLook);
  looks.addOver(::brawler::stage::kStageClass, overStreetLook);
  for (const char* street : {::brawler::stage::kStageClass, ::brawler::stage::kLeftWallClass,
                             ::brawler::stage::kRightWallClass}) {
    looks.drawThrough(street, kStreetView);
  }
}

}  // namespace art::brawl
