#pragma once
// What the brawler's looks share (internal to art/brawler): where the street's ground lies, the
// figure heights the game's boxes give, how the figures face, stride and show their hits, the
// move table of the player's fighter and the icons of the control panel.
#include <map>
#include <span>
#include <string_view>

#include "art/Figures.h"
#include "art/Looks.h"
#include "art/Scene.h"
#include "art/Widgets.h"
#include "brawler/fighter/Fighter.h"
#include "brawler/fighter/Layout.h"
#include "brawler/fighter/MoveTables.h"
#include "brawler/opponents/Layout.h"
#include "brawler/stage/Layout.h"
#include "clipkit/Facing.h"
#include "engine/Runtime.h"

namespace art::brawl {

void addStreetLooks(Looks& looks);    // the stage: the street, the score and the level
void addRuvaveLooks(Looks& looks);    // the player's fighter and its bullets
void addOpponentLooks(Looks& looks);  // both opponents, their tracers and life bars
void addControlLooks(Looks& looks);   // the panel, its buttons, shield, marks and bars
void addPauseLooks(Looks& looks);     // the pause button, its menu and the combo pages

// The kerb the fighters stand on: the player's feet when the stage places it (its wrapper's y
// and the fighter's own height in it).
inline constexpr double kGroundY =
    ::brawler::stage::layout::kPlayerStart.y + ::brawler::fighter::layout::kFighterY;

// The middle of the screen, across.
inline constexpr double kScreenMiddle = 400;

// The street as the screen shows it: the stage's clips and the arena walls are drawn a little
// smaller about the middle of the screen and lower, the kerb at `kStreetKerbY`, so that a
// fighter at the top of the highest arcs stays whole on the screen while the life bars under
// the feet stay clear of the control strip. Where the clips stand, and so every overlap, stays
// as it is: their zones are drawn through the same view.
inline constexpr double kStreetScale = 0.85;
inline constexpr double kStreetKerbY = 268;
inline constexpr View kStreetView{
    kStreetScale, {kScreenMiddle * (1 - kStreetScale), kStreetKerbY - (kGroundY * kStreetScale)}};

// The figures are as tall as the boxes the game gives them.
inline constexpr double kRuvaveHeight = ::brawler::fighter::layout::kFighterBody.height;
inline constexpr double kOpponentHeight = ::brawler::opponents::layout::kFigure.height;

// --- the figures ---

// A figure faces as its clip's twin does.
Facing facingOf(clipkit::Facing facing);
// +1 facing right, -1 facing left.
double forwardOf(Facing facing);

// How far a clip is, 0 on its first frame to 1 on its last; 0 without a clip.
double progressOf(const engine::ClipRef& clip);
// In over [0, in], held, out over [out, 1].
double envelope(double t, double in, double out);

// Strides follow the ground covered, so the feet never slide; the ground is counted from the
// middle of the screen in the facing's direction, so that twins stride alike.
double groundOf(double x, Facing facing);
// Where a stride of `stride` pixels is over `ground`, -1 to 1.
double stridePhase(double ground, double stride);

// The arrow on the street that shows where a figure faces, `reach` before its feet.
void drawFacingMark(const Pen& pen, Point feet, Facing facing, double reach, Color color);

// Dizzy stars circling a head at `angle`, over an ellipse `across` wide and `deep` high; lit
// stars have a white core.
struct StarRing {
  double across;
  double deep;
  bool lit;
};
void drawDizzyStars(const Pen& pen, Point head, double angle, const StarRing& ring);

// The great K.O. over a figure down for good, `t` into its knock-out: it fades in from `from` to
// `shown` and shrinks from size + grow to size by `settled`, its top `top` figure heights above
// the feet.
struct KnockOutBanner {
  double from;
  double shown;
  double settled;
  double size;
  double grow;
  double top;
  Color color;
};
void drawKnockOutBanner(const Pen& pen, Point feet, double height, double t,
                        const KnockOutBanner& banner);

// The words over a figure, drawn with the street's pen after every figure and life bar, so that
// no figure or bar covers them: the name of the player's move under its feet or its K.O., and
// an opponent's K.O.
void drawFighterWords(const Pen& street, const engine::ClipRef& fighter);
void drawOpponentWords(const Pen& street, const engine::ClipRef& opponent);

// The burst where a blow lands: ten rays from `start` out, long and short in turn, turned by
// `turn`, round a white core.
struct HitBurst {
  double turn;
  double start;
  double shortRay;
  double longRay;
  double core;
};
void drawHitBurst(const Pen& pen, Point at, const HitBurst& burst, Color color);

// --- the player's moves ---

// How a move animates over its clip.
enum class Act {
  Still,     // held in its pose
  Cycle,     // alternating two poses as the fighter covers ground (run, walk)
  Strike,    // reaching out, holding, drawing back
  Dash,      // a fast lunge with speed lines
  Air,       // rising and falling over the clip
  Shot,      // the gun raised, held, lowered
  Recoil,    // thrown back, then recovering
  Fall,      // thrown to the floor and up again
  KnockOut,  // thrown to the floor for good
  Glow,      // powering up
};

// One state of the fighter's state table as it looks: its right and left twins' labels, the
// kind of state the fighter's table makes it (read from that table), what a player calls the move
// (empty for the stance, the run and the reactions) and its short name on a button, its pose (and
// the second pose of a cycle or a turn), how it animates and what it holds.
struct MoveLook {
  const char* right;
  const char* left;
  ::brawler::fighter::Pose kind;
  std::string_view name;
  std::string_view shortName;
  Pose pose;
  Pose second;
  Act act;
  Prop prop;
};

// When a move clip of the fighter is fully out and when it starts to draw back, by the fighter's
// move tables: a strike is out on its hit frame and holds to its combo window (to its hit frame
// when it has none later), a manoeuvre that hits is out on its hit frame, a shot's gun is up on
// its first bullet and lowered after its last. A clip without a row is timed by its length.
struct MoveBeats {
  int out = 1;
  int back = 1;
};
class FighterBeats {
 public:
  FighterBeats(std::span<const ::brawler::fighter::StrikeRow> strikes,
               std::span<const ::brawler::fighter::ManoeuvreRow> manoeuvres,
               std::span<const ::brawler::fighter::ShotRow> shots);
  const MoveBeats* find(std::string_view moveClass) const;

 private:
  std::map<std::string_view, MoveBeats, std::less<>> beats_;
};
// Those of the game's own tables.
const FighterBeats& gameFighterBeats();

// How far the fighter is into the pose of its move now, 0 (its stance) to 1 (fully out); below
// 0 for a clip that is not the fighter.
double poseAmountOf(const engine::ClipRef& fighter, const FighterBeats& beats = gameFighterBeats());

// The move the fighter shows now (its stance for a frame between states); nullptr for a clip
// that is not the fighter.
const MoveLook* fighterMove(const engine::ClipRef& fighter);
// The fighter on the stage, from any clip of the brawler screen.
engine::ClipRef brawlerFighter(const engine::ClipRef& from);
// A move by its right twin's label.
const MoveLook& moveNamed(std::string_view rightLabel);

// --- the panel's icons ---

enum class Icon { Fist, Boot, Gun, Shield, Dash, Jump, ArrowLeft, ArrowRight, Heal, Pause };
// An icon centred on `centre`, `size` pixels across.
void drawIcon(const Pen& pen, Icon icon, Point centre, double size, Color color);

}  // namespace art::brawl
