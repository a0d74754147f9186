#include "art/versus/FighterShots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <span>

#include "art/versus/FightCast.h"
#include "versus/engine/Controllers.h"
#include "versus/moves/MoveSets.h"
#include "versus/moves/PlayerReactions.h"

namespace art::fight {

namespace {

using engine::ClipRef;

// --- what each controller label shows ---

namespace moves = versus::moves;
namespace controllers = versus::controllers;

struct LabelRow {
  std::string_view label;
  Motion motion;
};

// The controller labels no move table names: the stance, the pause and the round ends, and the
// opponent's hit blocks (whose chooser's answer decides what the fighter does).
constexpr std::array<LabelRow, 4> kPlayerStateLabels{{
    {"Stance1", Motion::Idle},
    {"gamePause", Motion::Idle},
    {"roundWinner", Motion::Win},
    {"roundLoser", Motion::KnockedOut},
}};
constexpr std::array<LabelRow, 10> kOpponentStateLabels{{
    {"Stance1", Motion::Idle},
    {"gamePause", Motion::Idle},
    {"AISpecialAttack", Motion::Special},
    {"MissCounterAtk", Motion::Stunned},
    {"HitKicksRoundH", Motion::Hit},
    {"HitKicksSwipe", Motion::Hit},
    {"HitPunchJab", Motion::Hit},
    {"HitPunchBody", Motion::Hit},
    {"HitPower", Motion::Hit},
    {"HitKicksBkSweep", Motion::Hit},
}};
constexpr std::array<LabelRow, 2> kOpponentRoundLabels{{
    {"roundLoser", Motion::KnockedOut},
    {"roundWinner", Motion::Win},
}};

// What each kind of the move tables shows; the kind tables give their labels.
constexpr Motion motionOf(moves::PlayerActionKind kind) {
  switch (kind) {
    case moves::PlayerActionKind::PowerPunch:
      return Motion::PowerPunch;
    case moves::PlayerActionKind::Uppercut:
      return Motion::Uppercut;
    case moves::PlayerActionKind::KickRoundHouse:
      return Motion::HighKick;
    case moves::PlayerActionKind::KickSwipe:
      return Motion::LowSweep;
    case moves::PlayerActionKind::BlockBack:
      return Motion::Block;
    case moves::PlayerActionKind::BlockLow:
      return Motion::LowBlock;
    case moves::PlayerActionKind::BlockJump:
      return Motion::Jump;
    case moves::PlayerActionKind::CounterAttack:
      return Motion::Counter;
    case moves::PlayerActionKind::CounterMiss:
      return Motion::Stunned;
  }
  return Motion::Idle;
}

// The low and hard hits throw the player to the floor; the others rock it back.
constexpr Motion motionOf(moves::PlayerReactionKind kind) {
  switch (kind) {
    case moves::PlayerReactionKind::Low:
    case moves::PlayerReactionKind::HardHit:
      return Motion::KnockDown;
    default:
      return Motion::Hit;
  }
}

constexpr Motion motionOf(moves::OpponentAttackKind kind) {
  switch (kind) {
    case moves::OpponentAttackKind::RoundHouse:
      return Motion::HighKick;
    case moves::OpponentAttackKind::Jab:
      return Motion::Jab;
    case moves::OpponentAttackKind::KickSwip:
      return Motion::LowSweep;
    case moves::OpponentAttackKind::PowerHit:
      return Motion::PowerPunch;
  }
  return Motion::Idle;
}

// The opponent's answers to a landed hit: the four defences, and the six reactions, of which
// the long ones throw it to the floor.
constexpr Motion motionOf(moves::OpponentAnswer answer) {
  switch (answer) {
    case moves::OpponentAnswer::Hitzjump:
      return Motion::Jump;
    case moves::OpponentAnswer::Hitzlow:
      return Motion::LowBlock;
    case moves::OpponentAnswer::Hitzback:
      return Motion::StepBack;
    case moves::OpponentAnswer::HitzCounter:
      return Motion::Counter;
    case moves::OpponentAnswer::HitRoundH2:
    case moves::OpponentAnswer::HitSwipe:
      return Motion::KnockDown;
    default:
      return Motion::Hit;
  }
}

// Every answer class of every opponent, with what it shows.
const std::map<std::string_view, Motion, std::less<>>& answerMotions() {
  static const auto motions = [] {
    std::map<std::string_view, Motion, std::less<>> all;
    for (const Fighter opponent :
         {Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov, Fighter::Vod, Fighter::Dodara}) {
      for (int i = 0; i <= static_cast<int>(moves::OpponentAnswer::Hitzlow); ++i) {
        const auto answer = static_cast<moves::OpponentAnswer>(i);
        if (const char* name = moves::opponentAnswerClass(opponent, answer)) {
          all.emplace(name, motionOf(answer));
        }
      }
    }
    return all;
  }();
  return motions;
}

std::optional<Motion> labelMotion(std::span<const LabelRow> rows, std::string_view label) {
  const auto found = std::ranges::find(rows, label, &LabelRow::label);
  return found == rows.end() ? std::nullopt : std::optional<Motion>(found->motion);
}

std::optional<Motion> playerMotion(std::string_view label) {
  for (const moves::PlayerActionKindInfo& kind : moves::kPlayerActionKinds) {
    if (label == kind.label) return motionOf(kind.kind);
  }
  for (const moves::PlayerReactionKindInfo& kind : moves::kPlayerReactionKinds) {
    if (label == kind.label) return motionOf(kind.kind);
  }
  return labelMotion(kPlayerStateLabels, label);
}

std::optional<Motion> opponentMotion(std::string_view label) {
  if (std::optional<Motion> motion = labelMotion(kOpponentStateLabels, label)) return motion;
  for (const moves::OpponentAttackKindInfo& kind : moves::kOpponentAttackKinds) {
    if (label == kind.label) return motionOf(kind.kind);
  }
  return labelMotion(kOpponentRoundLabels, label);
}

// Numbered labels: the own special and the special hits, one per special slot.
struct PrefixRow {
  Side side;
  std::string_view prefix;
  Motion motion;
};
constexpr std::array<PrefixRow, 3> kNumberedLabels{{
    {Side::Player, "SPAttack", Motion::Special},
    {Side::Player, "PlayerSPHit", Motion::SpecialHit},
    {Side::Opponent, "SPBraxAttack", Motion::SpecialHit},
}};

constexpr std::string_view kMissedSpecial = "missedSP";

// Clips of a controller that are not the block's: the opponent's decision cycle and the
// tutorial's lesson panel.
constexpr std::array<std::string_view, 2> kNotBlockClips{controllers::kDecisionCycleInstance,
                                                         controllers::kLessonPanelInstance};

// Where a fighter stands whose controller sits at the stage's origin.
constexpr Point kDefaultPlayerFeet{200, 320};
constexpr Point kDefaultOpponentFeet{600, 320};

bool isStrike(Motion motion) {
  switch (motion) {
    case Motion::Jab:
    case Motion::PowerPunch:
    case Motion::Uppercut:
    case Motion::HighKick:
    case Motion::LowSweep:
      return true;
    default:
      return false;
  }
}

// A landing blow sinks this far (in fighter heights) into the front of the body it lands on.
constexpr double kContact = 0.02;

Pose poseOf(Motion motion) {
  switch (motion) {
    case Motion::Idle:
      return Pose::Stance;
    case Motion::Jab:
      return Pose::Strike;
    case Motion::PowerPunch:
      return Pose::Smash;
    case Motion::Uppercut:
      return Pose::Uppercut;
    case Motion::HighKick:
      return Pose::Kick;
    case Motion::LowSweep:
      return Pose::Sweep;
    case Motion::Block:
    case Motion::StepBack:
      return Pose::Block;
    case Motion::LowBlock:
      return Pose::Crouch;
    case Motion::Jump:
      return Pose::Jump;
    case Motion::Counter:
      return Pose::Taunt;
    case Motion::Stunned:
    case Motion::Hit:
      return Pose::Hit;
    case Motion::KnockDown:
    case Motion::SpecialHit:
    case Motion::KnockedOut:
      return Pose::Down;
    case Motion::Special:
      return Pose::Special;
    case Motion::Win:
      return Pose::Win;
  }
  return Pose::Stance;
}

// --- the motions frame by frame ---

// The clip that times a motion, at its frame `frame` of `end`.
struct Beat {
  int frame = 1;
  int end = 1;
  int key = 1;
  int back = 1;
  int missedFrom = 0;  // a special's miss tail, 0 when it is not in it
};

struct Act {
  PoseMix pose;
  double dash = 0;   // share of the way in to striking reach
  double shift = 0;  // towards the other fighter, in fighter heights (negative: back)
  double impact = 0;
  double bolt = -1;
  double aura = 0;
  double dizzy = -1;
};

PoseMix towards(Pose pose, double amount) {
  return {Pose::Stance, pose, amount};
}

// In, hold, out: eased in over [in0, in1], held, eased out over [out0, out1].
double envelope(double f, double in0, double in1, double out0, double out1) {
  if (f < out0) return ease(ramp(f, in0, in1));
  return 1 - ease(ramp(f, out0, out1));
}

Act strike(Motion motion, const Beat& b) {
  const double f = b.frame;
  Act act;
  if (f < b.key) {
    // A slow gather, then the snap out over the last three frames.
    act.pose = towards(poseOf(motion),
                       0.3 * ease(ramp(f, 1, b.key - 3)) + 0.7 * ease(ramp(f, b.key - 3, b.key)));
    act.dash = ease(ramp(f, 1, b.key - 1));
  } else {
    const double held = 1 - ease(ramp(f, b.back, b.end));
    act.pose = towards(poseOf(motion), held);
    act.dash = held;
  }
  return act;
}

double impactAt(double f) {
  return 1 - ramp(f, 1, 6);
}

// Thrown to the floor and, when the clip runs long enough, up again at its end.
Act fall(const Beat& b, double fallFrom, double fallTo, bool getsUp) {
  const double f = b.frame;
  const double rise = getsUp ? b.end - 10 : 1e9;
  Act act;
  if (f < fallFrom) {
    act.pose = towards(Pose::Hit, 1);
  } else if (f < rise) {
    act.pose = {Pose::Hit, Pose::Down, ease(ramp(f, fallFrom, fallTo))};
  } else {
    act.pose = {Pose::Down, Pose::Stance, ease(ramp(f, rise, b.end))};
  }
  act.shift = -0.2 * (f < rise ? ease(ramp(f, 1, fallTo)) : 1 - ease(ramp(f, rise, b.end)));
  return act;
}

Act actOf(Motion motion, const Beat& b) {
  const double f = b.frame;
  Act act;
  switch (motion) {
    case Motion::Idle:
      return act;
    case Motion::Jab:
    case Motion::PowerPunch:
    case Motion::Uppercut:
    case Motion::HighKick:
    case Motion::LowSweep:
      return strike(motion, b);
    case Motion::Block:
    case Motion::LowBlock:
      act.pose = towards(poseOf(motion), envelope(f, 1, 3, b.key + 1, b.end));
      act.shift = -0.05 * act.pose.amount;
      return act;
    case Motion::StepBack:
      act.pose = towards(Pose::Block, envelope(f, 1, 4, b.end - 5, b.end));
      act.shift = -0.25 * act.pose.amount;
      return act;
    case Motion::Jump:
      act.pose = towards(Pose::Jump, std::sin(std::numbers::pi * ramp(f, 1, b.end)));
      return act;
    case Motion::Counter:
      act.pose = towards(Pose::Taunt, envelope(f, 1, 3, 11, b.end));
      return act;
    case Motion::Stunned:
      // Dazed by the counter: reeling, stars circling the head.
      act.pose = towards(Pose::Hit, 0.7 * envelope(f, 1, 3, b.end - 6, b.end));
      act.shift = -0.05 * act.pose.amount;
      if (f < b.end - 6) act.dizzy = f * 0.45;
      return act;
    case Motion::Hit:
      act.pose = towards(Pose::Hit, f < b.end - 5 ? 1 : 1 - ease(ramp(f, b.end - 5, b.end)));
      act.shift = -0.12 * (1 - ease(ramp(f, 1, b.end)));
      act.impact = impactAt(f);
      return act;
    case Motion::KnockDown:
      act = fall(b, 3, 9, true);
      act.impact = impactAt(f);
      return act;
    case Motion::SpecialHit:
      // A flurry of blows, then the fall; up again before the sequence ends.
      act = fall(b, 14, 20, true);
      act.impact = f <= 20 ? 1 - ramp(std::fmod(f - 1, 7), 0, 4) : 0;
      act.aura = 1 - ramp(f, 18, 28);
      return act;
    case Motion::KnockedOut:
      act = fall(b, 3, 10, false);
      act.impact = impactAt(f);
      return act;
    case Motion::Special:
      if (b.missedFrom > 0) {
        act.pose = {Pose::Special, Pose::Stance, ease(ramp(f, b.missedFrom, b.end))};
      } else {
        act.pose = towards(Pose::Special, ease(ramp(f, 1, b.key)));
        // The special's effect flies out as the pose peaks and reaches the other fighter as the
        // strike's test finds it, a frame after S.
        if (f >= b.key - 4 && f <= b.key + 1) act.bolt = ramp(f, b.key - 4, b.key + 1);
      }
      return act;
    case Motion::Win:
      act.pose = towards(Pose::Win, ease(ramp(f, 1, 8)));
      return act;
  }
  return act;
}

// A block with no clip of its own shows the motion at its fullest.
Act heldActOf(Motion motion) {
  Act act;
  switch (motion) {
    case Motion::Idle:
      return act;
    case Motion::KnockDown:
    case Motion::SpecialHit:
    case Motion::KnockedOut:
      act.pose = {Pose::Down, Pose::Down, 1};
      return act;
    default:
      act.pose = towards(poseOf(motion), 1);
      return act;
  }
}

// --- reading the controller ---

ClipRef blockClipOf(const ClipRef& controller) {
  const std::size_t count = controller.childCount();
  for (std::size_t i = 0; i < count; ++i) {
    const ClipRef child = controller.childAt(i);
    if (std::find(kNotBlockClips.begin(), kNotBlockClips.end(), child.name()) ==
        kNotBlockClips.end()) {
      return child;
    }
  }
  return {};
}

std::string_view classNameOf(const ClipRef& clip) {
  const engine::ClipClass* clipClass = clip ? clip.clipClass() : nullptr;
  return clipClass != nullptr ? std::string_view(clipClass->name) : std::string_view();
}

Beat beatOf(const ClipRef& clip, Motion motion, const MoveTimings& timings) {
  Beat beat;
  beat.frame = clip.frame();
  beat.end = std::max(2, clip.frameCount());
  if (const MoveBeats* timing = timings.find(classNameOf(clip))) {
    beat.key = timing->key;
    beat.back = timing->back;
  } else {
    // Moves without a row strike a little before their middle and withdraw late.
    beat.key = std::max(2, beat.end * 2 / 5);
    beat.back = std::max(beat.key, beat.end * 4 / 5);
  }
  if (motion == Motion::Special && clip.label() == kMissedSpecial) {
    beat.missedFrom = clip.clipClass()->frameOf(kMissedSpecial).value_or(beat.frame);
  }
  return beat;
}

struct SideState {
  FighterShot shot;
  Act act;
};

std::optional<SideState> sideState(const ClipRef& stage, const char* instance, Side side,
                                   Fighter fighter, const MoveTimings& timings) {
  const ClipRef controller = stage.child(instance);
  if (!controller || !controller.visible()) return std::nullopt;
  SideState state;
  ClipRef block = blockClipOf(controller);
  // The opponent's hit blocks show a chooser, and the answer on the chooser's frame (a reaction
  // or a defence) is what the fighter does.
  const bool answersAHit = side == Side::Opponent && controller.label().starts_with("Hit");
  if (answersAHit) block = block && block.childCount() > 0 ? block.childAt(0) : ClipRef();
  state.shot.motion = motionOf(side, controller.label(), answersAHit ? classNameOf(block) : "");
  state.act = block ? actOf(state.shot.motion, beatOf(block, state.shot.motion, timings))
                    : heldActOf(state.shot.motion);
  state.shot.fighter = fighter;
  state.shot.pose = state.act.pose;
  state.shot.impact = state.act.impact;
  state.shot.bolt = state.act.bolt;
  state.shot.aura = state.act.aura;
  state.shot.dizzy = state.act.dizzy;
  state.shot.facing = side == Side::Player ? Facing::Right : Facing::Left;
  const bool placed = controller.rootX() != stage.rootX() || controller.rootY() != stage.rootY();
  const Point fallback = side == Side::Player ? kDefaultPlayerFeet : kDefaultOpponentFeet;
  state.shot.feet = placed ? Point{controller.rootX(), controller.rootY()}
                           : Point{stage.rootX() + fallback.x, stage.rootY() + fallback.y};
  return state;
}

// How far apart the feet stand when a strike lands: the furthest tip of the attacker's full
// strike touches the front of the other fighter's body as it stands, and nothing the other
// holds out reaches into the attacker's body.
double strikeGap(const FighterShot& attacker, const FighterShot& defender) {
  const PoseMix full{Pose::Stance, poseOf(attacker.motion), 1};
  const FigureReach striking = figureReach(fighterBuild(attacker.fighter), full);
  // A defender thrown back does not draw the attacker after it: it stands as in its guard.
  const FigureBuild& other = fighterBuild(defender.fighter);
  const FigureReach now = figureReach(other, defender.pose);
  const FigureReach guard = figureReach(other, PoseMix{});
  const FigureReach standing{std::max(now.front, guard.front), std::max(now.body, guard.body),
                             now.back};
  return (std::max(striking.front + standing.body, striking.body + standing.front) - kContact) *
         kFighterHeight;
}

// The least room between the feet: the two bodies as they stand touch, and never cross.
double bodyGap(const FighterShot& a, const FighterShot& b) {
  return (figureReach(fighterBuild(a.fighter), a.pose).body +
          figureReach(fighterBuild(b.fighter), b.pose).body) *
         kFighterHeight;
}

// Each side steps back by its shift and dashes in by its dash, which shares the room between the
// two so that they never cross.
void placeFighters(FightShots& shots, const Act& playerAct, const Act& opponentAct) {
  const auto stepBack = [](FighterShot& shot, const Act& act) {
    const double forward = shot.facing == Facing::Right ? 1 : -1;
    shot.feet.x += forward * act.shift * kFighterHeight;
  };
  if (shots.player) stepBack(*shots.player, playerAct);
  if (shots.opponent) stepBack(*shots.opponent, opponentAct);
  if (!shots.player || !shots.opponent) return;
  FighterShot& player = *shots.player;
  FighterShot& opponent = *shots.opponent;
  const double gap = std::abs(opponent.feet.x - player.feet.x);
  const auto dashOf = [gap](const FighterShot& attacker, const FighterShot& defender,
                            const Act& act) {
    if (!isStrike(attacker.motion)) return 0.0;
    return act.dash * std::max(0.0, gap - strikeGap(attacker, defender));
  };
  double playerDash = dashOf(player, opponent, playerAct);
  double opponentDash = dashOf(opponent, player, opponentAct);
  const double room = std::max(0.0, gap - bodyGap(player, opponent));
  if (playerDash + opponentDash > room) {
    const double share = room / (playerDash + opponentDash);
    playerDash *= share;
    opponentDash *= share;
  }
  const double towardsOpponent = opponent.feet.x >= player.feet.x ? 1 : -1;
  player.feet.x += towardsOpponent * playerDash;
  opponent.feet.x -= towardsOpponent * opponentDash;
}

}  // namespace

Motion motionOf(Side side, std::string_view label, std::string_view answer) {
  for (const PrefixRow& row : kNumberedLabels) {
    if (row.side == side && label.starts_with(row.prefix)) return row.motion;
  }
  const std::optional<Motion> motion =
      side == Side::Player ? playerMotion(label) : opponentMotion(label);
  if (!motion) return Motion::Idle;
  if (side == Side::Opponent && *motion == Motion::Hit && !answer.empty()) {
    const auto& answers = answerMotions();
    if (const auto found = answers.find(answer); found != answers.end()) return found->second;
  }
  return *motion;
}

MoveTimings::MoveTimings(std::span<const moves::PlayerActionRow> actions,
                         std::span<const moves::OpponentAttackRow> attacks,
                         std::span<const moves::SpecialMoveRow> specials) {
  // A strike reaches out on S and withdraws as the cover lifts; a held block holds on H.
  // Members with neither (the jump, the counter stance and its stun) are timed by their length.
  for (const moves::PlayerActionRow& row : actions) {
    if (row.strike > 0) {
      beats_.emplace(row.className, MoveBeats{row.strike, row.uncover});
    } else if (row.hold > 0) {
      beats_.emplace(row.className, MoveBeats{row.hold, row.hold});
    }
  }
  // An attack withdraws as its probe is reset.
  for (const moves::OpponentAttackRow& row : attacks) {
    beats_.emplace(row.className, MoveBeats{row.strike, row.reset});
  }
  // A special strikes on its first strike frame and holds until its victim lets it go or its
  // miss tail takes it back.
  for (const moves::SpecialMoveRow& row : specials) {
    beats_.emplace(row.className, MoveBeats{row.firstStrike, row.firstStrike});
  }
}

const MoveBeats* MoveTimings::find(std::string_view moveClass) const {
  const auto found = beats_.find(moveClass);
  return found == beats_.end() ? nullptr : &found->second;
}

const MoveTimings& gameMoveTimings() {
  static const MoveTimings timings(moves::kPlayerActions, moves::kOpponentAttacks,
                                   moves::kSpecialMoves);
  return timings;
}

FightShots shotsOf(const ClipRef& stage, const MoveTimings& timings) {
  FightShots shots;
  const std::optional<SideState> player = sideState(stage, controllers::kPlayerControllerInstance,
                                                    Side::Player, playerOf(stage), timings);
  const std::optional<SideState> opponent = sideState(
      stage, controllers::kOpponentControllerInstance, Side::Opponent, opponentOf(stage), timings);
  if (player) shots.player = player->shot;
  if (opponent) shots.opponent = opponent->shot;
  if (shots.opponent && playerOf(stage) == shots.opponent->fighter) {
    shots.opponent->colourway = Colourway::Rival;
  }
  placeFighters(shots, player ? player->act : Act{}, opponent ? opponent->act : Act{});
  return shots;
}

}  // namespace art::fight
