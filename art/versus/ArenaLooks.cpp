// The fight backgrounds: one arena per stage (each stage is one player fighter's ladder), the
// tutorial's training hall, and the effects a landed special throws over them.
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "art/Widgets.h"
#include "art/versus/FightCast.h"
#include "art/versus/VersusParts.h"

namespace art::fight {

namespace {

// Paints a fight's backdrop from back to front: a sky gradient, scenery standing on the horizon at
// floorY, then the floor. The stage's class name picks a row of kArenas through arenaOf, and that
// row supplies both the colours and the Scenery value that chooses the painter. backgroundLook
// finds the stage above its clip, has drawArena paint the arena, then lays the effect named by the
// clip's own label on top. Varied positions come from scatter, so the functions here keep nothing
// between frames.
enum class Scenery { Forge, Storm, Temple, Watch, Dojo, Hall };

// One arena per stage fighter's ladder, and the tutorial's hall (no fighter).
struct ArenaRow {
  // Empty marks the hall's row; arenaOf finds it because two empty optionals compare equal.
  std::optional<Fighter> fighter;
  Scenery scenery;
  // The two ends of the sky gradient. The painters also mix skyBottom into `far` to make more
  // distant shapes fade into the sky.
  Color skyTop, skyBottom;
  Color far;    // the silhouettes on the horizon
  Color glow;   // lights in the scenery
  Color floor;  // the floor at the horizon; it darkens towards the viewer
};

// Values follow ArenaRow's member order. arenaOf falls back to index 4, Dodara's row, so inserting
// or moving rows ahead of it changes that fallback.
constexpr std::array<ArenaRow, 6> kArenas{{
    {Fighter::Brax,
     Scenery::Forge,
     {38, 8, 12},
     {168, 52, 22},
     {44, 14, 16},
     {255, 140, 40},
     {70, 34, 26}},
    {Fighter::Zuzizi,
     Scenery::Storm,
     {6, 14, 38},
     {44, 78, 140},
     {14, 22, 44},
     {255, 230, 140},
     {34, 42, 64}},
    {Fighter::Dovevov,
     Scenery::Temple,
     {12, 8, 26},
     {70, 30, 88},
     {26, 14, 36},
     {255, 150, 80},
     {40, 28, 50}},
    {Fighter::Vod,
     Scenery::Watch,
     {12, 18, 46},
     {120, 86, 70},
     {20, 22, 30},
     {255, 214, 140},
     {50, 40, 30}},
    {Fighter::Dodara,
     Scenery::Dojo,
     {24, 52, 78},
     {226, 140, 118},
     {40, 40, 62},
     {255, 110, 150},
     {92, 60, 40}},
    {std::nullopt,
     Scenery::Hall,
     {36, 40, 58},
     {78, 82, 104},
     {30, 32, 46},
     {255, 210, 120},
     {104, 76, 48}},
}};

// The arena of a stage class: its fighter's, the tutorial's hall, or Dodara's for any other.
const ArenaRow& arenaOf(std::string_view stageClass) {
  std::optional<Fighter> fighter;
  // The tutorial is tested before stageFighter is asked: that function is declared to give a
  // fighter for the tutorial's class too, and the empty value that selects the hall would be lost.
  if (stageClass != versus::stages::kTutorialStageClass) {
    fighter = stageFighter(stageClass).value_or(Fighter::Dodara);
  }
  for (const ArenaRow& row : kArenas) {
    if (row.fighter == fighter) return row;
  }
  // Reached when a fighter has no row of its own in the table.
  return kArenas[4];
}

// A tiny repeatable scatter, so the scenery does not change from frame to frame.
double scatter(int i, int modulus) {
  // For a non-negative i this is a whole number from 0 to modulus - 1, returned as a double so
  // that callers can divide it without truncation. For example scatter(0, 120) is 104729 % 120 =
  // 89.
  return static_cast<double>((i * 7919 + 104729) % modulus);
}

// Peaks start 900 / count apart from x = -60, each 180 to 299 wide and 0.6 to 0.99 of `height`
// tall. In the forge (height 150, count 5) the first spans x = -60 to 209 and rises 150 * 0.66 =
// 99 above the floor.
void mountains(const Pen& pen, double floorY, Color color, double height, int count) {
  for (int i = 0; i < count; ++i) {
    const double width = 180 + scatter(i, 120);
    const double x = i * (900.0 / count) - 60;
    const double peak = height * (0.6 + scatter(i + 3, 40) / 100);
    pen.fillPolygon({{x, floorY}, {x + width / 2, floorY - peak}, {x + width, floorY}}, color);
  }
}

void forge(const Pen& pen, const ArenaRow& a, double floorY) {
  mountains(pen, floorY, a.far.mix(a.skyBottom, 0.35), 150, 5);
  // The volcano, its crater glowing, lava running down its flank.
  pen.fillPolygon({{300, floorY}, {370, floorY - 190}, {430, floorY - 190}, {520, floorY}}, a.far);
  // Centred on the flat top between x = 370 and 430, and slightly wider than it, so the glow
  // spills over the rim.
  pen.fillEllipse({400, floorY - 190}, 32, 8, a.glow.withAlpha(220));
  pen.fillPolygon({{396, floorY - 188}, {408, floorY - 188}, {430, floorY}, {404, floorY}},
                  a.glow.withAlpha(160));
  for (int i = 0; i < 26; ++i) {
    const Point ember{scatter(i, 800), floorY - 40 - scatter(i + 11, 220)};
    // scatter gives 0, 1 or 2 here, so the radius is 1.5, 2 or 2.5.
    pen.fillCircle(ember, 1.5 + scatter(i, 3) / 2, a.glow.withAlpha(170));
  }
}

void storm(const Pen& pen, const ArenaRow& a, double floorY) {
  // A skyline of towers with lit windows, under a flickering sky.
  for (int i = 0; i < 12; ++i) {
    // Towers are 50 to 89 wide and at least 70 tall. The window grid reaches 42 across and 38 down
    // from a tower's top left corner, so it fits even the smallest; enlarging the grid means
    // raising these minimums.
    const double width = 50 + scatter(i, 40);
    const double x = i * 70.0 - 20;
    const double height = 70 + scatter(i + 5, 130);
    pen.fillRect({x, floorY - height, width, height}, a.far);
    for (int row = 0; row < 2; ++row) {
      for (int column = 0; column < 3; ++column) {
        if (scatter(i * 6 + row * 3 + column, 3) == 0) continue;  // an unlit window
        pen.fillRect({x + 8 + column * 14.0, floorY - height + 12 + row * 18.0, 6, 8},
                     a.glow.withAlpha(120));
      }
    }
  }
  const Color bolt{200, 230, 255, 170};
  // The bolt uses fixed screen points, unlike the towers, which move with floorY.
  pen.line({610, 80}, {585, 130}, 3, bolt);
  pen.line({585, 130}, {605, 140}, 3, bolt);
  pen.line({605, 140}, {570, 210}, 3, bolt);
}

void temple(const Pen& pen, const ArenaRow& a, double floorY) {
  mountains(pen, floorY, a.far.mix(a.skyBottom, 0.4), 110, 6);
  // A colonnade with its roof, and lanterns hanging between the columns.
  pen.fillPolygon({{60, floorY - 230}, {400, floorY - 280}, {740, floorY - 230}}, a.far);
  pen.fillRect({70, floorY - 232, 660, 18}, a.far);
  for (int i = 0; i < 7; ++i) {
    const double x = 90 + i * 100.0;
    // Columns begin at floorY - 214, the underside of the 18-high beam whose top is at floorY -
    // 232.
    pen.fillRect({x, floorY - 214, 26, 214}, a.far.mix(a.skyBottom, 0.15));
    pen.fillRect({x - 4, floorY - 14, 34, 14}, a.far);
    // Seven columns leave six gaps. A gap runs from x + 26 to x + 100, so its middle is x + 63,
    // where the lantern hangs.
    if (i < 6) {
      const Point lantern{x + 63, floorY - 160};
      pen.line({lantern.x, floorY - 214}, {lantern.x, lantern.y - 10}, 1.5, a.far);
      pen.fillCircle(lantern, 20, a.glow.withAlpha(40));
      pen.fillEllipse(lantern, 8, 11, a.glow.withAlpha(210));
    }
  }
}

void watch(const Pen& pen, const ArenaRow& a, double floorY) {
  pen.fillCircle({690, 136}, 70, Color{255, 240, 200, 40});
  pen.fillCircle({690, 136}, 52, Color{250, 236, 206});
  pen.fillCircle({672, 124}, 10, Color{226, 210, 180});
  // Pines along the horizon and the watchtower on its stilts.
  for (int i = 0; i < 16; ++i) {
    const double x = i * 54.0 - 10 + scatter(i, 20);
    const double height = 90 + scatter(i + 2, 70);
    for (int tier = 0; tier < 3; ++tier) {
      // A tier starts a quarter of the height below the one before but is 0.45 of it tall, so
      // neighbours overlap by a fifth and leave no gap. In a pine 100 tall the first two cover 0
      // to 45 and 25 to 70 from the tip.
      const double top = floorY - height + tier * height * 0.25;
      const double half = 18 + tier * 8;
      pen.fillPolygon({{x, top}, {x + half, top + height * 0.45}, {x - half, top + height * 0.45}},
                      a.far);
    }
  }
  pen.fillRect({150, floorY - 220, 8, 220}, a.far);
  pen.fillRect({210, floorY - 220, 8, 220}, a.far);
  // The cabin reaches down to floorY - 214, covering the top 6 of the stilts so that they join.
  pen.fillRect({136, floorY - 250, 96, 36}, a.far);
  pen.fillPolygon({{128, floorY - 250}, {184, floorY - 290}, {240, floorY - 250}}, a.far);
  pen.fillRect({172, floorY - 242, 24, 16}, a.glow.withAlpha(200));
}

void pagoda(const Pen& pen, Point base, double scale, Color color) {
  for (int tier = 0; tier < 3; ++tier) {
    // Storeys rise 44 apart while a roof tops out 46 above its storey's foot, so the next storey
    // overlaps it. The whole is 134 * scale tall, about 161 at the scale of 1.2.
    const double y = base.y - tier * 44 * scale;
    const double half = (70 - tier * 14) * scale;
    pen.fillRect({base.x - half * 0.6, y - 34 * scale, half * 1.2, 34 * scale}, color);
    pen.fillPolygon({{base.x - half, y - 30 * scale},
                     {base.x - half * 0.5, y - 46 * scale},
                     {base.x + half * 0.5, y - 46 * scale},
                     {base.x + half, y - 30 * scale}},
                    color);
  }
}

void dojo(const Pen& pen, const ArenaRow& a, double floorY) {
  pen.fillCircle({220, 170}, 46, Color{255, 226, 190, 170});
  mountains(pen, floorY, a.far.mix(a.skyBottom, 0.5), 170, 4);
  pagoda(pen, {640, floorY}, 1.2, a.far);
  // Smaller and mixed towards the sky colour, so it reads as farther off than the first pagoda.
  pagoda(pen, {120, floorY}, 0.8, a.far.mix(a.skyBottom, 0.2));
  // A gate over the arena, and petals on the wind.
  const Color gate = Color{170, 40, 44};
  // The posts and both crossbeams are centred on x = 400, the middle of the screen.
  pen.fillRect({320, floorY - 180, 14, 180}, gate);
  pen.fillRect({466, floorY - 180, 14, 180}, gate);
  pen.fillRect({296, floorY - 196, 208, 14}, gate);
  pen.fillRect({310, floorY - 160, 180, 10}, gate);
  for (int i = 0; i < 30; ++i) {
    pen.fillEllipse({scatter(i, 800), 40 + scatter(i + 7, 250)}, 3, 2, a.glow.withAlpha(160));
  }
}

void hall(const Pen& pen, const ArenaRow& a, double floorY) {
  // Wall panels, banners and a row of training dummies by the wall.
  for (int i = 0; i < 9; ++i) {
    pen.fillRect({i * 92.0, 60, 4, floorY - 60}, a.far.withAlpha(160));
  }
  for (int i = 0; i < 4; ++i) {
    const double x = 90 + i * 190.0;
    pen.fillRect({x, 70, 60, 110}, i % 2 == 0 ? palette::kCrimson : palette::kSteel);
    // The pointed tail continues from y = 180, where the banner's rectangle ends (70 + 110), and
    // must share its colour.
    pen.fillPolygon({{x, 180}, {x + 60, 180}, {x + 30, 196}},
                    i % 2 == 0 ? palette::kCrimson : palette::kSteel);
    pen.fillCircle({x + 30, 120}, 16, palette::kGold.withAlpha(200));
  }
  for (int i = 0; i < 5; ++i) {
    const double x = 60 + i * 170.0;
    pen.fillRect({x - 3, floorY - 70, 6, 70}, a.far);
    // The body's lower edge is at floorY - 56, below the post's top at floorY - 70, so the two
    // join.
    pen.fillEllipse({x, floorY - 82}, 16, 26, Color{150, 110, 70});
  }
}

void drawFloor(const Pen& pen, const ArenaRow& a, double floorY) {
  pen.gradient({0, floorY, 800, 480 - floorY}, a.floor, a.floor.mix(palette::kInk, 0.7));
  pen.fillRect({0, floorY, 800, 2}, a.glow.withAlpha(110));
  for (int i = -7; i <= 7; ++i) {
    pen.line({400 + i * 40.0, floorY}, {400 + i * 170.0, 480}, 1.2, Color{255, 255, 255, 20});
  }
  for (int i = 1; i <= 4; ++i) {
    // Squaring i widens the gaps towards the viewer: the lines lie 9, 36, 81 and 144 below the
    // horizon.
    const double y = floorY + i * i * 9.0;
    pen.line({0, y}, {800, y}, 1, Color{255, 255, 255, 12});
  }
}

// --- special-hit effects ---

void lightning(const Pen& pen, double x, Color color) {
  double y = 0;
  double at = x;
  for (int i = 0; i < 8; ++i) {
    // Alternate steps of +22 and -18 zigzag with a slight drift to the right. Eight steps of 40
    // reach y = 320, and a bolt started at 180 ends at 196.
    const double next = at + (i % 2 == 0 ? 22 : -18);
    pen.line({at, y}, {next, y + 40}, 4, color);
    at = next;
    y += 40;
  }
}

void claws(const Pen& pen, Color color) {
  for (int i = 0; i < 3; ++i) {
    pen.line({230 + i * 40.0, 60}, {430 + i * 40.0, 300}, 9, color);
  }
}

void rays(const Pen& pen, Color color) {
  for (int i = 0; i < 16; ++i) {
    // Sixteen wedges start 22.5 degrees apart and are 0.12 radians, about 7 degrees, wide, leaving
    // gaps between them. Their length of 700 carries them past the farthest screen corner, about
    // 488 from the centre.
    const double angle = i * std::numbers::pi / 8;
    pen.fillPolygon({{400, 200},
                     {400 + 700 * std::cos(angle), 200 + 700 * std::sin(angle)},
                     {400 + 700 * std::cos(angle + 0.12), 200 + 700 * std::sin(angle + 0.12)}},
                    color);
  }
}

// The tint goes down before the shapes so that it does not dull them. A label outside these four
// draws nothing, which leaves the plain arena.
void specialEffect(const Pen& pen, std::string_view label) {
  if (label == "special1") {  // the storm of special 2
    pen.fillRect({0, 0, 800, 480}, Color{40, 120, 255, 90});
    lightning(pen, 180, Color{220, 240, 255, 220});
    lightning(pen, 610, Color{220, 240, 255, 180});
  } else if (label == "special2") {  // the shadows of special 4
    pen.fillRect({0, 0, 800, 480}, Color{30, 0, 50, 170});
    claws(pen, Color{230, 80, 255, 200});
  } else if (label == "special3") {  // the golden light of special 5
    pen.fillRect({0, 0, 800, 480}, Color{255, 180, 40, 70});
    rays(pen, Color{255, 230, 150, 60});
  } else if (label == "special4") {  // special 4 on Dodara
    pen.fillRect({0, 0, 800, 480}, Color{20, 0, 40, 160});
    claws(pen, Color{140, 255, 210, 200});
  }
}

void backgroundLook(const LookContext& c) {
  const engine::ClipRef stage = stageAbove(c.clip);
  const engine::ClipClass* stageClass = stage ? stage.clipClass() : nullptr;
  const Pen screen = rootPen(c.pen);
  // With no stage above the clip the empty name goes through arenaOf's fallback and gives Dodara's
  // arena.
  drawArena(screen, stageClass != nullptr ? std::string_view(stageClass->name) : "", kArenaFloorY);
  specialEffect(screen, c.clip.label());
}

}  // namespace

// Scenery is measured upwards from floorY, so a caller can place the horizon elsewhere, but it
// must stay above 480 for the floor to have any height.
void drawArena(const Pen& screen, std::string_view stageClass, double floorY) {
  const ArenaRow& a = arenaOf(stageClass);
  screen.gradient({0, 0, 800, floorY}, a.skyTop, a.skyBottom);
  switch (a.scenery) {
    case Scenery::Forge:
      forge(screen, a, floorY);
      break;
    case Scenery::Storm:
      storm(screen, a, floorY);
      break;
    case Scenery::Temple:
      temple(screen, a, floorY);
      break;
    case Scenery::Watch:
      watch(screen, a, floorY);
      break;
    case Scenery::Dojo:
      dojo(screen, a, floorY);
      break;
    case Scenery::Hall:
      hall(screen, a, floorY);
      break;
  }
  // Drawn last, so the floor's top edge lies over the feet of the scenery.
  drawFloor(screen, a, floorY);
}

// One look serves all the stages, since the arena is chosen at drawing time from the stage above
// the clip.
void addArenaLooks(Looks& looks) {
  // The class the stage places as `BGStage`.
  looks.add("BGStageBackground", backgroundLook);
}

}  // namespace art::fight
