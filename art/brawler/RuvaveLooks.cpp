// The player's fighter: Ruvave in armour, posed by the state its state table shows and animated
// over the state's move clip, facing as the state's twin does; its bullets in flight; and the
// fighter's two art marks, the counter ward and the hit flash.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

#include "art/Fighters.h"
#include "art/TextFit.h"
#include "art/brawler/BrawlerParts.h"
#include "brawler/Names.h"
#include "brawler/fighter/HitTester.h"
#include "brawler/fighter/MoveClips.h"
#include "brawler/fighter/MoveTables.h"

namespace art::brawl {

namespace {

using engine::ClipRef;
using Kind = ::brawler::fighter::Pose;
namespace fighterLayout = ::brawler::fighter::layout;

// A move's row as the looks type it: its look but for its kind, which the fighter's state table
// gives the state of its labels.
struct MoveRow {
  // The labels of the two twins on the fighter's timeline. The right one may be empty, as in the
  // LeftStance3 row, and lookOf then reads the state from the left one.
  const char* right;
  const char* left;
  // Written under the fighter by moveCaption while the move runs; an empty name shows no caption.
  std::string_view name;
  std::string_view shortName;
  Pose pose;
  // The pose that shapeOf mixes towards in the still, cycle, fall and knock-out acts; the other
  // acts mix from the stance to `pose` and don't read it.
  Pose second;
  Act act;
  Prop prop;
};

// clang-format off
constexpr std::array<MoveRow, 40> kMoveRows{{
    // right twin            left twin              name                   short name     pose           second         act           prop
    {"RightStance1",         "LeftStance1",         "",                    "",            Pose::Stance,  Pose::Stance,  Act::Still,   Prop::None},
    {"RunRight2",            "RunLeft2",            "",                    "",            Pose::Walk,    Pose::Step,    Act::Cycle,   Prop::Gun},
    {"",                     "LeftStance3",         "",                    "",            Pose::Stance,  Pose::Stance,  Act::Still,   Prop::None},
    {"RightArmour",          "LeftArmour",          "ARMOUR",              "ARMOUR",      Pose::PowerUp, Pose::PowerUp, Act::Glow,    Prop::None},
    {"RightHide1",           "LeftHide1",           "HIDE",                "HIDE",        Pose::Hide,    Pose::Hide,    Act::Still,   Prop::None},
    {"RightHide2",           "LeftHide2",           "HIDE",                "OUT",      Pose::Hide,    Pose::Stance,  Act::Still,   Prop::None},
    {"RightDash2",           "LeftDash2",           "SHORT DASH",          "DASH",  Pose::Dash,    Pose::Dash,    Act::Dash,    Prop::None},
    {"RightCounter",         "LeftCounter",         "COUNTER",             "COUNTER",     Pose::Guard,   Pose::Guard,   Act::Strike,  Prop::None},
    {"RunRight1",            "RunLeft1",            "",                    "RUN",         Pose::Run,     Pose::Stride,  Act::Cycle,   Prop::None},
    {"StealthMoveRight",     "StealthMoveLeft",     "",                    "STEP",        Pose::Walk,    Pose::Step,    Act::Cycle,   Prop::Gun},
    {"RightDash",            "LeftDash",            "DASH",                "DASH",        Pose::Dash,    Pose::Dash,    Act::Dash,    Prop::None},
    {"jumpRight",            "jumpLeft",            "",                    "JUMP",        Pose::Jump,    Pose::Jump,    Act::Air,     Prop::None},
    {"jumpRightAttack1",     "jumpLeftAttack1",     "JUMP KICK",           "AIR KICK",   Pose::JumpKick, Pose::JumpKick, Act::Strike, Prop::None},
    {"FlyKickRight",         "FlyKickLeft",         "FLY KICK",            "FLY KICK",    Pose::FlyKick, Pose::FlyKick, Act::Strike,  Prop::None},
    {"stlealthShotRight",    "stlealthShotLeft",    "SHOT",                "SHOT",        Pose::Aim,     Pose::Aim,     Act::Shot,    Prop::Gun},
    {"RightShot1",           "LeftShot1",           "SHOT",                "SHOT",        Pose::Aim,     Pose::Aim,     Act::Shot,    Prop::Gun},
    {"RightShot2",           "LeftShot2",           "REPEAT SHOT",         "REPEAT",      Pose::Aim,     Pose::Aim,     Act::Shot,    Prop::Gun},
    {"RightShot5",           "LeftShot5",           "SWEEP SHOT",          "SWEEP",  Pose::Kneel,   Pose::Kneel,   Act::Shot,    Prop::Gun},
    {"RightShot6",           "LeftShot6",           "WALKING SHOT",        "WALK",   Pose::Walk,    Pose::Step,    Act::Cycle,   Prop::Gun},
    {"RightShot7",           "LeftShot7",           "",                    "",            Pose::Walk,    Pose::Stance,  Act::Still,   Prop::Gun},
    {"RightKick1",           "LeftKick1",           "ROUNDHOUSE KICK",     "R.HOUSE",     Pose::Kick,    Pose::Kick,    Act::Strike,  Prop::None},
    {"RightKick2",           "LeftKick2",           "SWEEP KICK",          "SWEEP",       Pose::Sweep,   Pose::Sweep,   Act::Strike,  Prop::None},
    {"RightKick3",           "LeftKick3",           "FLYING ROUNDHOUSE",   "FLY R.H.",    Pose::JumpKick, Pose::JumpKick, Act::Strike, Prop::None},
    {"RightKick4",           "LeftKick4",           "FLYING ROUNDHOUSE 2", "R.H. II",  Pose::FlyKick, Pose::FlyKick, Act::Strike,  Prop::None},
    {"RightKick5",           "LeftKick5",           "SIDE KICK",           "SIDE",   Pose::SideKick, Pose::SideKick, Act::Strike, Prop::None},
    {"RightPunch1Kick",      "LeftPunch1Kick",      "KNEE STRIKE",         "KNEE",        Pose::Knee,    Pose::Knee,    Act::Strike,  Prop::None},
    {"RightPunch2Kick",      "LeftPunch2Kick",      "LOW KICK",            "LOW",    Pose::Sweep,   Pose::Sweep,   Act::Strike,  Prop::None},
    {"RightPunch3Kick",      "LeftPunch3Kick",      "HEEL KICK",           "HEEL",   Pose::Kick,    Pose::Kick,    Act::Strike,  Prop::None},
    {"RightPunch1",          "LeftPunch1",          "JAB",                 "JAB",         Pose::Strike,  Pose::Strike,  Act::Strike,  Prop::None},
    {"RightPunch2",          "LeftPunch2",          "CROSS",               "CROSS",       Pose::Cross,   Pose::Cross,   Act::Strike,  Prop::None},
    {"RightPunch3",          "LeftPunch3",          "BODY HOOK",           "HOOK",        Pose::Hook,    Pose::Hook,    Act::Strike,  Prop::None},
    {"RightPunch4",          "LeftPunch4",          "UPPERCUT",            "UPPER",    Pose::Uppercut, Pose::Uppercut, Act::Strike, Prop::None},
    {"RightSWPunch",         "LeftSWPunch",         "SWEEP PUNCH",         "SWEEP",    Pose::Smash,   Pose::Smash,   Act::Strike,  Prop::None},
    {"RightRHPunch",         "LeftRHPunch",         "ROUNDHOUSE PUNCH",    "R.HOUSE",     Pose::Cross,   Pose::Cross,   Act::Strike,  Prop::None},
    {"RightRHBladePunch",    "LefttRHBladePunch",   "BLADE PUNCH",         "BLADE",       Pose::Special, Pose::Special, Act::Strike,  Prop::None},
    {"HitBodyRight",         "HitBodyLeft",         "",                    "",            Pose::Hit,     Pose::Hit,     Act::Recoil,  Prop::None},
    {"HitZombieRight",       "HitZombieLeft",       "",                    "",            Pose::Hit,     Pose::Down,    Act::Fall,    Prop::None},
    {"HitFaceRight",         "HitFaceLeft",         "",                    "",            Pose::Hit,     Pose::Hit,     Act::Recoil,  Prop::None},
    {"HitCounterRight",      "HitCounterLeft",      "COUNTERED",           "",            Pose::Hit,     Pose::Hit,     Act::Recoil,  Prop::None},
    {"pauseRight",           "pauseLeft",           "",                    "",            Pose::Stance,  Pose::Stance,  Act::Still,   Prop::None},
}};
// clang-format on
constexpr MoveRow kKnockOutRow{"RightKO", "LeftKO",   "K.O.",        "",
                               Pose::Hit, Pose::Down, Act::KnockOut, Prop::None};

// Finds the kind by looking up the label's frame in the fighter's state table, so a row can't
// disagree with the game about which state it shows. A label that the timeline lacks gives a
// stance. The returned values go by position and must keep the field order of MoveLook.
MoveLook lookOf(const MoveRow& row) {
  const char* label = *row.right != '\0' ? row.right : row.left;
  const std::optional<int> frame = ::brawler::fighter::fighterFrameOf(label);
  const Kind kind = frame ? ::brawler::fighter::fighterPoseAt(*frame).pose : Kind::Stance;
  return {row.right, row.left,   kind,    row.name, row.shortName,
          row.pose,  row.second, row.act, row.prop};
}

// Built on the first call and kept for the rest of the run, so the pointers and references that
// the lookups below hand out stay good. The rows keep their table order, which stanceMove and
// firstOfKind rely on.
const std::array<MoveLook, kMoveRows.size()>& moves() {
  static const std::array<MoveLook, kMoveRows.size()> all = [] {
    std::array<MoveLook, kMoveRows.size()> looks{};
    std::ranges::transform(kMoveRows, looks.begin(), lookOf);
    return looks;
  }();
  return all;
}

// Kept apart from moves(), so a search by label or by kind has to test for it separately.
const MoveLook& knockOutMove() {
  static const MoveLook knockOut = lookOf(kKnockOutRow);
  return knockOut;
}

// The fallback look. It needs the stance to stay the first row of kMoveRows.
const MoveLook& stanceMove() {
  return moves().front();
}

// Matches either twin's label, so both facings lead to the same look; null when no row has the
// label.
const MoveLook* moveOfLabel(std::string_view label) {
  // Without this test an empty label would match the row whose right label is empty.
  if (label.empty()) return nullptr;
  if (label == knockOutMove().right || label == knockOutMove().left) return &knockOutMove();
  for (const MoveLook& move : moves()) {
    if (label == move.right || label == move.left) return &move;
  }
  return nullptr;
}

// The first row of a kind, for a state whose label has no row of its own.
const MoveLook& firstOfKind(Kind kind) {
  // moves() holds no knock-out row, so the loop below would end in the stance for this kind.
  if (kind == Kind::KnockOut) return knockOutMove();
  for (const MoveLook& move : moves()) {
    // Table order decides between rows of one kind: moving a row up can change the look of states
    // that have no row of their own.
    if (move.kind == kind) return move;
  }
  return stanceMove();
}

const FigureBuild& ruvave() {
  return figureBuild(Build::Ruvave);
}

// --- the move over its clip ---

ClipRef moveClipOf(const ClipRef& fighter) {
  return fighter.optionalChild(::brawler::fighter::kMoveInstance);
}

// How far the move clip is, 0 on its first frame to 1 on its last; 0 without a clip.
double moveProgressOf(const ClipRef& fighter) {
  return progressOf(moveClipOf(fighter));
}

// The beats of the move clip shown now; none without a clip or a row.
const MoveBeats* beatsOf(const ClipRef& fighter, const FighterBeats& beats) {
  const ClipRef move = moveClipOf(fighter);
  // The beats are keyed by the class name of the move clip, not by the fighter's label, so the two
  // twins can have different beats.
  return move ? beats.find(move.clipClass()->name) : nullptr;
}

// Out by the beat's `out` frame, held to its `back` frame, then drawn back by the clip's last
// frame (`lag` frames after `back` at the earliest).
double onTheBeats(const ClipRef& move, const MoveBeats& beats, int lag) {
  // Clip frames count from 1. With out 6, back 9, lag 0 and 20 frames, the amount rises over
  // frames 1 to 6, holds through 9 and falls to 0 on frame 20. Where out equals back there is no
  // hold, and the way back begins on the next frame.
  const int frame = move.frame();
  if (frame <= beats.out) return ease(ramp(frame, 1, beats.out));
  if (frame <= beats.back) return 1;
  return 1 - ease(ramp(frame, beats.back + lag, move.frameCount()));
}

// What shapeOf works out for one frame and the drawing functions read. The defaults of the four
// effects mean that nothing is drawn for them, so an act sets just those it uses.
struct Shape {
  // Two poses and an amount between them: 0 shows the first, 1 the second.
  PoseMix pose;
  double aura = 0;     // the power-up's glow, 0 to 1
  double streaks = 0;  // a dash's speed lines, 0 to 1
  double swing = 0;    // a strike's sweep at its fullest, 0 to 1
  // The unset value is negative because 0 is itself an angle at which stars are drawn.
  double stars = -1;   // dizzy stars circling the head (an angle); below 0 none
};

// The strides for stridePhase, in the same units as the ground position. A run takes the longer
// one.
constexpr double kRunStride = 56;
constexpr double kWalkStride = 36;

// Turns a move and its progress `t` (0 to 1) into a pose and effects, keeping nothing between
// frames. Strikes and shots follow the frames of the beats table when the move clip has an entry
// there, and fall back to fixed shares of `t` when it has none.
Shape shapeOf(const MoveLook& move, double t, double ground, const ClipRef& fighter,
              const FighterBeats& table) {
  Shape shape;
  const MoveBeats* beats = beatsOf(fighter, table);
  switch (move.act) {
    case Act::Still:
      // Rows with the same pose twice simply stand. RightHide2 has two, so it goes from hiding to
      // the stance as its clip runs.
      shape.pose = {move.pose, move.second, ease(t)};
      return shape;
    case Act::Cycle: {
      const double stride = move.kind == Kind::Run ? kRunStride : kWalkStride;
      // The legs follow the ground position and not the clip's time, so the feet keep step with
      // the distance covered.
      const double phase = stridePhase(ground, stride);
      // Brings a phase of -1 to 1 into the 0 to 1 of a mix: -1 gives the first pose, 0 the
      // midpoint and 1 the second pose.
      shape.pose = {move.pose, move.second, 0.5 + 0.5 * phase};
      return shape;
    }
    case Act::Strike: {
      // Fully out on the hit frame (a counter, which has none, a little before the middle).
      if (beats != nullptr) {
        const ClipRef clip = moveClipOf(fighter);
        // Negative before the hit frame, which keeps the swing at 0 until the blow is out. The
        // swing is 1 on the hit frame itself and gone four frames later.
        const int sinceHit = clip.frame() - beats->out;
        shape.pose = {Pose::Stance, move.pose, onTheBeats(clip, *beats, 0)};
        shape.swing = sinceHit >= 0 ? 1 - ramp(sinceHit, 0, 4) : 0;
        return shape;
      }
      const double amount = envelope(t, 0.45, 0.72);
      shape.pose = {Pose::Stance, move.pose, amount};
      // The first factor lets the arc appear only over the last fifth of the reach. The second
      // takes it away by three quarters of the move, or it would show again while the limb is
      // drawn back.
      shape.swing = ramp(amount, 0.8, 1) * (1 - ramp(t, 0.6, 0.75));
      return shape;
    }
    case Act::Dash:
      shape.pose = {Pose::Stance, move.pose, envelope(t, 0.12, 0.8)};
      // The streaks start a little before the lean and end before it, so the fighter is still in
      // the dash pose when the lines are gone.
      shape.streaks = envelope(t, 0.08, 0.7);
      return shape;
    case Act::Air:
      // Half a sine wave: 0 at the start, 1 at mid-jump and 0 at the end, so the fighter leaves
      // and lands in the stance.
      shape.pose = {Pose::Stance, move.pose, std::sin(std::numbers::pi * t)};
      return shape;
    case Act::Shot:
      // The gun up on the first bullet and lowered after the last.
      if (beats != nullptr) {
        // The lag of 2 puts off the lowering of the gun for two frames after the last bullet.
        shape.pose = {Pose::Stance, move.pose, onTheBeats(moveClipOf(fighter), *beats, 2)};
        return shape;
      }
      shape.pose = {Pose::Stance, move.pose, envelope(t, 0.15, 0.88)};
      return shape;
    case Act::Recoil:
      shape.pose = {Pose::Stance, move.pose, envelope(t, 0.08, 0.6)};
      // The row's right label names the move for both twins, so this holds when the fighter faces
      // left too.
      if (std::string_view(move.right) == "HitCounterRight" && t < 0.8) {
        // Both terms are at least 0, so the angle can't fall into the range that means no stars.
        // The stars circle as `t` grows and stop at 0.8.
        shape.stars = t * 9 + static_cast<double>(fighter.frame());
      }
      return shape;
    case Act::Fall:
      // Three stages that meet without a jump: into the hit pose by 0.15, down by 0.35, lying
      // until 0.75, then up to the stance by 1. Each begins with the pose the one before ended on,
      // so a changed limit must be changed on both sides.
      if (t < 0.15) {
        shape.pose = {Pose::Stance, move.pose, ease(ramp(t, 0, 0.15))};
      } else if (t < 0.75) {
        shape.pose = {move.pose, move.second, ease(ramp(t, 0.15, 0.35))};
      } else {
        shape.pose = {move.second, Pose::Stance, ease(ramp(t, 0.75, 1))};
      }
      return shape;
    case Act::KnockOut:
      // Like a fall without the getting up: the fighter is down by 0.4 and stays down to the end
      // of the clip.
      shape.pose = t < 0.12 ? PoseMix{Pose::Stance, move.pose, ease(ramp(t, 0, 0.12))}
                            : PoseMix{move.pose, move.second, ease(ramp(t, 0.12, 0.4))};
      return shape;
    case Act::Glow:
      shape.pose = {Pose::Stance, move.pose, envelope(t, 0.2, 0.85)};
      // The glow comes before the pose and outlasts it at both ends.
      shape.aura = envelope(t, 0.15, 0.9);
      return shape;
  }
  return shape;
}

// --- drawing ---

void speedLines(const Pen& pen, Point feet, Facing facing, double strength) {
  // Forward is 1 to the right and -1 to the left, so one set of offsets serves both facings.
  const double f = forwardOf(facing);
  // The strength must lie within 0 to 1, since the product is cast straight to a byte.
  const auto alpha = static_cast<std::uint8_t>(150 * strength);
  for (int i = 0; i < 5; ++i) {
    const double y = feet.y - 20 - i * 24.0;
    // Odd lines start 12 further back. The lowest runs from 30 to 80 behind the feet, the next
    // from 42 to 101.
    const double back = feet.x - f * (30 + (i % 2) * 12.0);
    pen.line({back, y}, {back - f * (50 + i * 9.0), y}, 3, Color{220, 250, 240, alpha});
  }
}

void swingArc(const Pen& pen, const MoveLook& move, const Shape& shape, Point feet, Facing facing) {
  if (shape.swing <= 0) return;
  // Measures the reach of the full strike and not of the pose shown, so the arc stays where the
  // blow landed while the limb goes back.
  const PoseMix full{Pose::Stance, move.pose, 1};
  const FigureReach reach = figureReach(ruvave(), full);
  const double f = forwardOf(facing);
  // The reach is a share of the figure's height, hence the product.
  const double tip = feet.x + f * reach.front * kRuvaveHeight;
  // Low strikes are marked near the ground, the others at about chest height.
  const double height = move.pose == Pose::Sweep || move.pose == Pose::Kneel ? 0.12 : 0.6;
  const Point at{tip, feet.y - height * kRuvaveHeight};
  const auto alpha = static_cast<std::uint8_t>(200 * shape.swing);
  // Three strokes, each larger and fainter: at full swing their alphas are 200, 100 and 66.
  for (int i = 0; i < 3; ++i) {
    const double r = 10 + i * 7.0;
    pen.line({at.x - f * r, at.y - r}, {at.x - f * (r * 0.3), at.y - r * 1.25}, 2.5,
             Color{255, 255, 255, static_cast<std::uint8_t>(alpha / (i + 1))});
  }
}

void aura(const Pen& pen, Point feet, double strength, double phase) {
  const Paint& paint = ruvave().paint;
  for (int i = 0; i < 3; ++i) {
    // The rings stand a third of a cycle apart and wrap round: at phase 0.5 they are at 0.5, 0.83
    // and 0.17. The phase must not be negative, because fmod keeps its sign.
    const double grow = std::fmod(phase + i / 3.0, 1.0);
    // A ring fades to nothing as it reaches full size, so its leap back to the smallest size isn't
    // seen.
    pen.strokeEllipse(
        {feet.x, feet.y - kRuvaveHeight * 0.5}, 40 + 30 * grow, 80 + 20 * grow, 3,
        paint.energy.withAlpha(static_cast<std::uint8_t>(160 * strength * (1 - grow))));
  }
}

// The move's name on the street under the fighter while the move runs, over the pavement and
// clear of the control strip.
constexpr double kCaptionDrop = 10;
// Half of this is also the corner radius, which makes the ends of the box round.
constexpr double kCaptionHeight = 18;

void moveCaption(const Pen& pen, std::string_view name, Point feet, double t) {
  if (name.empty()) return;
  // In over the first 8 percent of the move and out over the last 15. Without a move clip the
  // progress stays 0, so no caption appears.
  const double alpha = ramp(t, 0, 0.08) * (1 - ramp(t, 0.85, 1));
  if (alpha <= 0) return;
  const std::string text(name);
  const double size = 13;
  // Leaves 8 of padding on each side of the text.
  const double width = textWidth(text, size, Weight::Bold) + 16;
  const Rect box{feet.x - width / 2, feet.y + kCaptionDrop, width, kCaptionHeight};
  pen.fillRoundRect(box, kCaptionHeight / 2,
                    palette::kInk.withAlpha(static_cast<std::uint8_t>(190 * alpha)));
  pen.text(box, text, size, palette::kGold.withAlpha(static_cast<std::uint8_t>(255 * alpha)),
           Align::Center, Weight::Bold);
}

// A knock-out reads as one: the fighter flat on the street and a great K.O. over it.
constexpr KnockOutBanner kKnockOutBanner{0.1, 0.3, 0.35, 46, 10, 0.9, Color{255, 70, 60}};

// --- bullets ---

// A bullet in flight: its side and the ticks since it was fired.
struct Flight {
  Facing side;
  // 0 on the tick of firing, which is the first frame of the flight's block.
  int tick;
};

// How far into its block a clip's run of frames from `label` stands (0 on the label), and the
// block's length up to the next label; none outside it.
std::optional<int> intoBlock(const ClipRef& clip, std::string_view label, int& length) {
  const engine::ClipClass* clipClass = clip.clipClass();
  if (clipClass == nullptr) return std::nullopt;
  const std::optional<int> first = clipClass->frameOf(label);
  if (!first) return std::nullopt;
  // One past the last frame, so the last block on the timeline ends with the clip.
  int next = clipClass->frameCount + 1;
  // Takes the smallest frame beyond the label, so the order of the labels doesn't matter, and one
  // on the same frame doesn't end the block. With labels on 10 and 18 the length is 8, and frame
  // 12 stands 2 in.
  for (const auto& [name, frame] : clipClass->labels) {
    if (frame > *first && frame < next) next = frame;
  }
  // Written even when the clip stands outside the block and the result is none, but left alone
  // when the label isn't found.
  length = next - *first;
  const int frame = clip.frame();
  if (frame < *first || frame >= next) return std::nullopt;
  return frame - *first;
}

// The shot clip fires on `frame`, by its row of the shot table.
bool firedOn(const ClipRef& shot, int frame) {
  // The caller must pass a clip that has a class.
  const std::string_view shotClass = shot.clipClass()->name;
  for (const ::brawler::fighter::ShotRow& row : ::brawler::fighter::kShots) {
    // Either twin of a row may have no class, so each name is tested for null before it is
    // compared.
    if ((row.classRight == nullptr || shotClass != row.classRight) &&
        (row.classLeft == nullptr || shotClass != row.classLeft)) {
      continue;
    }
    // The first row with this class decides. Zeros in fireFrames are empty places, so without the
    // test for a frame above 0 a difference of 0 would match one of them.
    return std::ranges::find(row.fireFrames, frame) != row.fireFrames.end() && frame > 0;
  }
  return false;
}

// The fighter's bullet box plays one flight after the other without rest, so a flight is the
// fighter's bullet only while the hit tester's latest test is the shot test of the same tick.
std::optional<Flight> flightOf(const ClipRef& fighter, const MoveLook& move, Facing facing) {
  // The bullet clip goes on playing in other states, so the state is asked first.
  if (move.kind != Kind::Shot) return std::nullopt;
  const ClipRef bullets = fighter.optionalChild("bulletControl");
  const ClipRef tester = fighter.optionalChild("HitControl");
  if (!bullets || !tester) return std::nullopt;
  int flightLength = 0;
  const char* label = facing == Facing::Right ? "rightBullet" : "leftBullet";
  const std::optional<int> tick = intoBlock(bullets, label, flightLength);
  int testLength = 0;
  const std::optional<int> sinceTest = intoBlock(tester, "shotHIT", testLength);
  if (!tick || !sinceTest) return std::nullopt;
  // On the last frame of its block the tester is taken to have stopped while the flight goes on,
  // so the ticks no longer have to match. With a test block of 6, tick 3 needs test 3, while at
  // test 5 the ticks 5, 6 and 7 all pass and tick 2 belongs to another flight.
  const bool resting = *sinceTest == testLength - 1;
  if (resting ? *tick < *sinceTest : *tick != *sinceTest) return std::nullopt;
  // A flight of this shot: fired on one of the shot's fire frames.
  const ClipRef clip = moveClipOf(fighter);
  // Counting back the ticks must lead to a fire frame: at clip frame 12 and tick 3 the bullet left
  // on frame 9. Without a move clip this check is left out.
  if (clip && !firedOn(clip, clip.frame() - *tick)) return std::nullopt;
  return Flight{facing, *tick};
}

// The shot's test: the line is crossed by then.
constexpr int kBulletReachTick = ::brawler::fighter::kShotTestDelay;
// The fade runs from the reach tick to this one, and from here on drawBullet draws nothing.
constexpr int kBulletGoneTick = 5;

// The near edge of the first opponent that the line of fire meets, if any.
std::optional<double> firstTarget(const ClipRef& fighter, const Rect& line, Facing side) {
  // Opponents are found from the root, so the fighter's own place in the tree doesn't matter.
  const ClipRef stage = fighter.root().optionalChild(::brawler::kStage);
  if (!stage) return std::nullopt;
  std::optional<double> nearest;
  for (const char* slot : {::brawler::kOpponentSlot1, ::brawler::kOpponentSlot4}) {
    const ClipRef opponent = stage.optionalChild(slot);
    if (!opponent) continue;
    const ClipRef zone = opponent.optionalChild("hitArea1");
    if (!zone) continue;
    const engine::Bounds b = zone.bounds();
    // An area that merely touches the line still counts as met.
    if (b.right < line.x || b.left > line.right() || b.bottom < line.y || b.top > line.bottom()) {
      continue;
    }
    // The side turned to the shooter: the left edge for a shot to the right, the right edge for
    // one to the left. The nearest is therefore the smallest edge going right and the largest
    // going left.
    const double edge = side == Facing::Right ? b.left : b.right;
    if (!nearest || (side == Facing::Right ? edge < *nearest : edge > *nearest)) nearest = edge;
  }
  return nearest;
}

// Draws the streak, the muzzle flash and the sparks of one tick. The game's flight box sets how
// far the bullet gets and what it meets, while the figure's muzzle sets its height and where the
// streak may begin.
void drawBullet(const Pen& pen, const ClipRef& fighter, const Flight& flight, Point muzzle) {
  const engine::Box& box = fighterLayout::kBulletFlight;
  const double f = forwardOf(flight.side);
  const double startX =
      fighter.rootX() +
      (flight.side == Facing::Right ? fighterLayout::kBulletRightX : fighterLayout::kBulletLeftX);
  const Rect line{startX + box.x, fighter.rootY() + box.y, box.width, box.height};
  const double from = flight.side == Facing::Right ? line.x : line.right();
  // The added ones make the bullet leave the start already on tick 0 and reach the end of the box
  // exactly on the reach tick, after which it stays there.
  double to = from + f * box.width * std::min(1.0, (flight.tick + 1.0) / (kBulletReachTick + 1));
  const std::optional<double> target = firstTarget(fighter, line, flight.side);
  // A target counts only once the front of the bullet has passed its near edge; until then the
  // streak flies on towards it.
  const bool hits = target && (f > 0 ? *target < to : *target > to);
  if (hits) to = *target;
  const double fade = 1 - ramp(flight.tick, kBulletReachTick, kBulletGoneTick);
  if (fade <= 0) return;
  // The bullet flies at the gun's height, out of its muzzle.
  const double y = muzzle.y;
  // Takes whichever is further forward, the box's start or the muzzle, so no streak shows behind
  // the gun.
  const double start = f > 0 ? std::max(from, muzzle.x) : std::min(from, muzzle.x);
  // The length along the line of fire. It is 0 or less while the front hasn't passed the muzzle or
  // when the target stands nearer than it, and then the flash is left out as well.
  if (f * (to - start) <= 0) return;
  // The trail is at most 170 long, and shorter while the bullet is still close to the gun.
  const double tail = to - f * std::min(170.0, std::abs(to - start));
  const auto alpha = [fade](double a) { return static_cast<std::uint8_t>(a * fade); };
  pen.line({tail, y}, {to, y}, 8, Color{255, 150, 40, alpha(80)});
  pen.line({(tail + to) / 2, y}, {to, y}, 4, Color{255, 226, 140, alpha(220)});
  pen.fillEllipse({to, y}, 9, 4, Color{255, 255, 230, alpha(255)});
  if (flight.tick <= 1) {
    pen.fillCircle(muzzle, 11, Color{255, 220, 120, 170});
    pen.fillCircle(muzzle, 5, Color{255, 255, 240});
  }
  // The sparks may start one tick before the reach tick, but only when the front has already met a
  // target.
  if (hits && flight.tick >= kBulletReachTick - 1) {
    for (int i = 0; i < 8; ++i) {
      const double a = i * std::numbers::pi / 4 + 0.3;
      pen.line({to + std::cos(a) * 4, y + std::sin(a) * 4},
               {to + std::cos(a) * 14, y + std::sin(a) * 14}, 2.5,
               Color{255, 240, 160, alpha(230)});
    }
  }
}

// --- the looks ---

void fighterLook(const LookContext& c) {
  const MoveLook* move = fighterMove(c.clip);
  if (move == nullptr) return;
  const ::brawler::fighter::FighterPose state = ::brawler::fighter::fighterPoseAt(c.clip.frame());
  const Facing facing = facingOf(state.facing);
  const double t = moveProgressOf(c.clip);
  const Point feet{c.clip.rootX(), c.clip.rootY()};
  const Pen screen = rootPen(c.pen);
  // The parent's position stands for the ground covered, which drives the walk and run cycles.
  const double ground = groundOf(c.clip.parent().rootX(), facing);
  const Shape shape = shapeOf(*move, t, ground, c.clip, gameFighterBeats());
  const Paint& paint = ruvave().paint;
  if (shape.aura > 0) aura(screen, feet, shape.aura, t * 3);
  if (move->act != Act::KnockOut)
    drawFacingMark(screen, {feet.x, std::max(feet.y, kGroundY)}, facing, 34, paint.trim);
  if (shape.streaks > 0) speedLines(screen, feet, facing, shape.streaks);
  drawFigure(screen, ruvave(), shape.pose, feet, kRuvaveHeight, facing, Colourway::Own, move->prop,
             OnStreet{kGroundY});
  swingArc(screen, *move, shape, feet, facing);
  if (shape.stars >= 0) {
    drawDizzyStars(screen, {feet.x, feet.y - kRuvaveHeight * 1.02}, shape.stars, {22, 7, true});
  }
  if (const std::optional<Flight> flight = flightOf(c.clip, *move, facing)) {
    // Must get the same pose, feet, height and street as the figure above, or the bullet would
    // leave from beside the gun.
    const FigureHand hand =
        figureFrontHand(ruvave(), shape.pose, feet, kRuvaveHeight, facing, OnStreet{kGroundY});
    drawBullet(screen, c.clip, *flight, hand.muzzle);
  }
}

// The counter ward: a shimmer before the fighter while its counter or armour stands.
void counterWardLook(const LookContext& c) {
  // The ward is a child clip, so its state, progress and place all come from the fighter that
  // holds it.
  const ClipRef fighter = c.clip.parent();
  const MoveLook* move = fighterMove(fighter);
  if (move == nullptr || move->kind != Kind::Guard) return;
  const double t = moveProgressOf(fighter);
  const double strength = envelope(t, 0.15, 0.8);
  if (strength <= 0) return;
  const Facing facing = facingOf(::brawler::fighter::fighterPoseAt(fighter.frame()).facing);
  const Point centre{fighter.rootX() + forwardOf(facing) * 34,
                     fighter.rootY() - kRuvaveHeight * 0.55};
  const Color energy = ruvave().paint.energy;
  const Pen screen = rootPen(c.pen);
  screen.strokeEllipse(centre, 14, 52, 4,
                       energy.withAlpha(static_cast<std::uint8_t>(200 * strength)));
  screen.fillEllipse(centre, 9, 44, energy.withAlpha(static_cast<std::uint8_t>(60 * strength)));
}

// The hit flash: a burst where a blow lands on the fighter, over the first frames of a hit.
void hitFlashLook(const LookContext& c) {
  const ClipRef fighter = c.clip.parent();
  const MoveLook* move = fighterMove(fighter);
  if (move == nullptr) return;
  if (move->kind != Kind::Hit && move->kind != Kind::Down && move->kind != Kind::KnockOut) return;
  const double t = moveProgressOf(fighter);
  // Full at the start of the hit and gone after a quarter of it.
  const double strength = 1 - ramp(t, 0, 0.25);
  if (strength <= 0) return;
  const Facing facing = facingOf(::brawler::fighter::fighterPoseAt(fighter.frame()).facing);
  // A blow to the face bursts at 0.88 of the height, other hits at 0.6. The row's right label
  // stands for both facings.
  const bool face = std::string_view(move->right) == "HitFaceRight";
  const Point at{fighter.rootX() + forwardOf(facing) * 18,
                 fighter.rootY() - kRuvaveHeight * (face ? 0.88 : 0.6)};
  const Pen screen = rootPen(c.pen);
  drawHitBurst(screen, at, {0, 5, 14, 24, 6},
               Color{255, 230, 120, static_cast<std::uint8_t>(230 * strength)});
}

}  // namespace

// Gathers three tables into one lookup by move class: `out` is when the move must be fully
// extended, `back` the last frame it is held.
FighterBeats::FighterBeats(std::span<const ::brawler::fighter::StrikeRow> strikes,
                           std::span<const ::brawler::fighter::ManoeuvreRow> manoeuvres,
                           std::span<const ::brawler::fighter::ShotRow> shots) {
  for (const ::brawler::fighter::StrikeRow& row : strikes) {
    // A window that closes before the hit can't pull `back` ahead of `out`: hit 6 with window 4
    // gives 6 and 6, with window 9 it gives 6 and 9. Strike rows need both class names, as they
    // aren't tested for null here.
    beats_.emplace(row.classRight,
                   MoveBeats{row.hitFrame, std::max(row.hitFrame, row.windowRight)});
    beats_.emplace(row.classLeft, MoveBeats{row.hitFrame, std::max(row.hitFrame, row.windowLeft)});
  }
  for (const ::brawler::fighter::ManoeuvreRow& row : manoeuvres) {
    // 0 means that the manoeuvre has no hit frame. It gets no entry, and shapeOf times it by
    // progress instead.
    if (row.hitFrame == 0) continue;
    for (const char* className : {row.classRight, row.classLeft}) {
      if (className != nullptr) beats_.emplace(className, MoveBeats{row.hitFrame, row.hitFrame});
    }
  }
  for (const ::brawler::fighter::ShotRow& row : shots) {
    int first = 0;
    int last = 0;
    for (const int frame : row.fireFrames) {
      if (frame == 0) continue;
      // 0 stands for none found yet, so it must be replaced and not compared, or the minimum would
      // stay 0. Frames 5, 9 and 0 give first 5 and last 9.
      first = first == 0 ? frame : std::min(first, frame);
      last = std::max(last, frame);
    }
    if (first == 0) continue;
    for (const char* className : {row.classRight, row.classLeft}) {
      if (className != nullptr) beats_.emplace(className, MoveBeats{first, last});
    }
  }
}

// The pointer leads into this table, so it must not outlive it. Null is a normal answer that sends
// shapeOf to its timing by progress.
const MoveBeats* FighterBeats::find(std::string_view moveClass) const {
  const auto found = beats_.find(moveClass);
  return found == beats_.end() ? nullptr : &found->second;
}

// Built from the game's tables on the first call and shared by later ones.
const FighterBeats& gameFighterBeats() {
  static const FighterBeats beats(::brawler::fighter::kStrikes, ::brawler::fighter::kManoeuvres,
                                  ::brawler::fighter::kShots);
  return beats;
}

// How far the figure is into its mix, worked out by the same shapeOf that draws it but with the
// caller's beats. The result is -1 when the clip isn't the fighter. The ground is fixed at 0, so
// walks and runs give the same amount wherever the fighter stands.
double poseAmountOf(const ClipRef& fighter, const FighterBeats& beats) {
  const MoveLook* move = fighterMove(fighter);
  if (move == nullptr) return -1;
  const double ground = 0;
  return shapeOf(*move, moveProgressOf(fighter), ground, fighter, beats).pose.amount;
}

// Chooses the look for the current frame, with the state table ranking above the label. Null means
// that the clip is empty or of another class; a fighter always gets a look, which lasts for the
// rest of the run.
const MoveLook* fighterMove(const ClipRef& fighter) {
  const engine::ClipClass* clipClass = fighter ? fighter.clipClass() : nullptr;
  if (clipClass == nullptr || clipClass->name != ::brawler::fighter::kFighterClass) return nullptr;
  const ::brawler::fighter::FighterPose state = ::brawler::fighter::fighterPoseAt(fighter.frame());
  // Any stance state shows the first row, whatever its label.
  if (state.pose == Kind::Stance) return &stanceMove();
  const MoveLook* move = moveOfLabel(fighter.label());
  // A label whose row is of another kind than the current state is passed over, and the first row
  // of the right kind is shown.
  if (move != nullptr && move->kind == state.pose) return move;
  return &firstOfKind(state.pose);
}

ClipRef brawlerFighter(const ClipRef& from) {
  // Searches from the root, so any clip of the same tree will do as the start.
  return from.root().optionalAt(::brawler::kFighterPath);
}

// Uses the given pen as it is with root positions, so the caller has to pass one that draws in
// root coordinates.
void drawFighterWords(const Pen& street, const ClipRef& fighter) {
  const MoveLook* move = fighterMove(fighter);
  if (move == nullptr) return;
  const Point feet{fighter.rootX(), fighter.rootY()};
  const double t = moveProgressOf(fighter);
  if (move->act == Act::KnockOut) {
    // The knock-out row has a name too, but the banner takes the place of the caption.
    drawKnockOutBanner(street, feet, kRuvaveHeight, t, kKnockOutBanner);
  } else {
    moveCaption(street, move->name, feet, t);
  }
}

// Takes the left twin's label as well, and gives the stance for an empty or unknown one, so the
// caller needs no null test.
const MoveLook& moveNamed(std::string_view rightLabel) {
  const MoveLook* move = moveOfLabel(rightLabel);
  return move != nullptr ? *move : stanceMove();
}

// Ties each look to the class of clip it draws. The last two are for clips placed directly inside
// the fighter, because their looks read its state from the parent.
void addRuvaveLooks(Looks& looks) {
  looks.add(::brawler::fighter::kFighterClass, fighterLook);
  looks.add(::brawler::fighter::kCounterBlockClass, counterWardLook);
  looks.add(::brawler::fighter::kCharHitClass, hitFlashLook);
}

}  // namespace art::brawl
