#pragma once
// The brawler opponents as tables: the opponent clip's sections, the two opponent classes and
// what differs between them, their support clips, reactions, actions and life-bar levels. Each
// table holds one row per member, so a row can be checked on its own; the clip classes are built
// from them, and the looks read the pose of each section, reaction and action from them.
#include <array>

namespace brawler::opponents {

// What an opponent shows: the looks pose the figure by it.
enum class Pose {
  Walk,
  Stance,
  Turn,
  Stand,
  Bite,
  StepBackShoot,
  Block,
  CounterStance,
  ShotHit,
  FaceHit,
  Fall,
  SweepFall,
  Countered,
  Hop,
  KnockOut,
  Pause,
  OpeningStand,
};

// ---------------------------------------------------------------------------------------------
// The opponent clip: a left-facing block of eight sections, its right-facing twin 45 frames
// later, then two pause sections. Frames are those of AiP4_672; AiP1_828 stands five frames
// later behind its opening stand.

enum class Entry { ZoneReset, Hit, KnockOut };

struct SectionRow {
  const char* left;   // label of the left-facing section
  const char* right;  // label of its right-facing twin
  Pose pose;
  int frame;     // first frame of the left section in AiP4_672
  int run;       // frames of the left section
  int rightRun;  // frames of the right section
  int restOn;    // frame of the left section's run it rests on
  int rightRestOn;
  Entry entry;
  bool inHolder;  // its reactions sit in a nameless holder spanning the section
};

inline constexpr int kTwinOffset = 45;

inline constexpr std::array<SectionRow, 8> kFacingSections{{
    {"AIStanceLeft", "AIStanceRight", Pose::Stance, 1, 5, 5, 5, 5, Entry::ZoneReset, false},
    {"aiBodyHITLeft", "aiBodyHITRight", Pose::Block, 6, 5, 5, 5, 5, Entry::Hit, true},
    {"aiFallLeft2", "aiFallRight2", Pose::SweepFall, 11, 2, 2, 1, 1, Entry::Hit, true},
    {"aiFallLeft", "aiFallRight", Pose::Fall, 13, 3, 3, 3, 3, Entry::Hit, true},
    {"aiShotHITLeft", "aiShotHITRight", Pose::ShotHit, 16, 5, 5, 5, 5, Entry::Hit, true},
    {"aiFaceHITLeft", "aiFaceHITRight", Pose::FaceHit, 21, 5, 5, 5, 5, Entry::Hit, true},
    {"aiCounterLeft", "aiCounterRight", Pose::Countered, 26, 5, 5, 5, 5, Entry::Hit, false},
    {"aiKOLeft", "aiKORight", Pose::KnockOut, 31, 5, 4, 4, 3, Entry::KnockOut, false},
}};

// The pause sections; they differ only in their picture.
struct PauseRow {
  const char* label;
  int frame;  // in AiP4_672
  int run;
};
inline constexpr std::array<PauseRow, 2> kPauseSections{{
    {"pauseLeft", 81, 5},
    {"pauseRight", 86, 5},
}};

// ---------------------------------------------------------------------------------------------
// The two opponent classes and their support clips. The support clips of one class move and
// read only the opponent of their slot.

// The support clips on every frame of an opponent clip, by instance name; each class row names
// their classes in this order.
inline constexpr std::array<const char*, 10> kSupportClips{
    "DirectionLeftControl",
    "DirectionRightControl",
    "RunLeftControl",
    "RunRightControl",
    "LeftStepBack",
    "RightStepBack",
    "AiDropFall",
    "MoveLeft",
    "MoveRight",
    "HitControl",
};
using SupportClasses = std::array<const char*, kSupportClips.size()>;

// The right body-hit entry: a knock-back nudge, or a 3 px move of its own without a wall test.
enum class RightBodyEntry { Nudge, OwnStep };
// The knock-out entry's steps: the nudge before the hurt zone is moved out of reach, or after.
enum class KnockOutOrder { NudgeFirst, NudgeLast };

struct OpponentClassRow {
  const char* className;
  const char* slot;          // instance name on the stage
  int shift;                 // frames after AiP4_672's; the clip ends with its right pause section
  const char* openingStand;  // shown on frames 1-5; nullptr: none
  bool slowMotionKnockOut;   // the knock-out section holds the slow-down
  RightBodyEntry rightBody;
  KnockOutOrder knockOutOrder;
  SupportClasses support;  // in the order of kSupportClips
};

inline constexpr std::array<OpponentClassRow, 2> kOpponentClasses{{
    {"AiP4_672",
     "AiPlayer4",
     0,
     nullptr,
     true,
     RightBodyEntry::Nudge,
     KnockOutOrder::NudgeFirst,
     {{"_2Ai4DirectionLeft_695", "_3Ai4DirectionRight_694", "_4Ai4RunLeft_693", "_5Ai4RunRight_692",
       "_6Ai3StepBackRight_691", "_7Ai3StepBackLeft_690", "_8Ai4DropFall_683",
       "_9Ai4HitMoveLeft_682", "_9Ai4HitMoveRight_681", "_1Ai4HitMasterControl_696"}}},
    {"AiP1_828",
     "AiPlayer1",
     5,
     "AI1_Stand_829",
     false,
     RightBodyEntry::OwnStep,
     KnockOutOrder::NudgeLast,
     {{"_2Ai1DirectionLeft_838", "_3Ai1DirectionRight_837", "_4Ai1RunLeft_836", "_5Ai1RunRight_835",
       "_6Ai1StepBackLeft_834", "_7Ai1StepBackRight_833", "_8Ai1DropFall_832",
       "_9Ai1HitMoveLeft_831", "_9Ai1HitMoveRight_830", "_1Ai1HitMasterControl_839"}}},
}};

inline constexpr int kOpeningStandFrames = 88;
inline constexpr double kOwnStepPx = 3;

// ---------------------------------------------------------------------------------------------
// Motion controllers: idle on frame 5, started at frame 6 with play, halted back on frame 5.

enum class Motion { Run, StepBack, Hop, KnockBack };
enum class WallZone { WholeClip, HurtZone, None };

struct ControllerRow {
  const char* instance;
  Motion motion;
  int direction;  // -1 moves the opponent left (x falls), +1 right
  double step;    // px per step frame (per nudge for the knock-backs)
  const char* wall;
  WallZone zone;   // what of the opponent the wall test takes
  double arrival;  // runs: d at most this (left) or at least this (right) arrives
  int lastFrame;
};

inline constexpr std::array<ControllerRow, 7> kControllers{{
    {"RunLeftControl", Motion::Run, -1, 3, "LeftWall", WallZone::WholeClip, 100, 9},
    {"RunRightControl", Motion::Run, +1, 3, "RightWall", WallZone::WholeClip, -40, 9},
    {"LeftStepBack", Motion::StepBack, +1, 2, "RightWall", WallZone::WholeClip, 0, 9},
    {"RightStepBack", Motion::StepBack, -1, 2, "LeftWall", WallZone::WholeClip, 0, 9},
    {"AiDropFall", Motion::Hop, 0, 8, nullptr, WallZone::None, 0, 13},
    {"MoveLeft", Motion::KnockBack, +1, 10, "RightWall", WallZone::HurtZone, 0, 6},
    {"MoveRight", Motion::KnockBack, -1, 10, "LeftWall", WallZone::HurtZone, 0, 6},
}};

// The looping controllers step on frames 6 to 9; frame 9 goes back to 6 in the same tick.
inline constexpr int kLoopLastFrame = 9;
// The hop rises on frames 6 to 9 and comes down on 10 to 13.
inline constexpr int kHopTopFrame = 9;
// The flag the decision layer keeps in each run and step-back controller.
inline constexpr const char* kRunFlag = "aiRunText";

// ---------------------------------------------------------------------------------------------
// Decision layer: the walk/stance/turn movie of each facing, its run starter, action chooser
// and actions, and the direction deciders.

struct MovieRow {
  const char* instance;  // on the opponent's stance section of this facing
  const char* className;
  const char* walkLabel;     // frame 1
  const char* stanceLabel;   // frame 6
  const char* turnLabel;     // frame 11; nullptr: none
  const char* starter;       // run starter on the walk section
  const char* chooser;       // the action chooser's class, on the stance section
  const char* runControl;    // run controller it starts
  const char* stepBack;      // step-back controller of this facing
  const char* turnTo;        // the opponent's stance label its turn sends
  bool clearsRunFlagAtRest;  // frame 10 writes the run flag 0 again
};

inline constexpr std::array<MovieRow, 2> kMovies{{
    {"runLeft", "AiBasicMoviesLeft_673", "AIWalkLeft", "AIStanceLeft", "turnLeftRight",
     "AiRunRandomLeft_674", "ActionChooserLeft", "RunLeftControl", "LeftStepBack", "AIStanceRight",
     true},
    {"runRight", "AiBasicMoviesRight_711", "AIWalkRigt", "AIStanceRight", nullptr,
     "AiRunRandomRight_712", "ActionChooserRight", "RunRightControl", "RightStepBack",
     "AIStanceLeft", false},
}};

inline constexpr int kMovieFrames = 15;
inline constexpr int kMovieWalk = 1;
inline constexpr int kMovieStance = 6;
inline constexpr int kMovieTurn = 11;

enum class Action { Stand, Bite, StepBackShoot };

struct ActionRow {
  Action action;
  Pose pose;
  const char* left;
  const char* right;
  int leftFrames;
  int rightFrames;
};

inline constexpr std::array<ActionRow, 3> kActions{{
    {Action::Stand, Pose::Stand, "AI_StanceLeft_677", "AI_StanceRight_715", 22, 22},
    {Action::Bite, Pose::Bite, "AI_BiteLeft_679", "AI_BiteRight_718", 23, 22},
    {Action::StepBackShoot, Pose::StepBackShoot, "AI_StepBackLeft_680", "AI_StepBackRight_717", 48,
     48},
}};

constexpr const ActionRow& actionRow(Action action) {
  for (const ActionRow& row : kActions) {
    if (row.action == action) return row;
  }
  return kActions[0];
}
static_assert(actionRow(Action::Stand).action == Action::Stand &&
                  actionRow(Action::Bite).action == Action::Bite &&
                  actionRow(Action::StepBackShoot).action == Action::StepBackShoot,
              "every action has its row");

// Bite: frame 13 places the attack zone and asks the hit master for its bite test.
inline constexpr int kBiteFrame = 13;
inline constexpr double kBiteBoxXLeft = -120;
inline constexpr double kBiteBoxXRight = 23.1;
// Step back and shoot: back away from frame 2 to 21, fire on 40, the shot test asked for on 41.
inline constexpr int kStepBackStart = 2;
inline constexpr int kStepBackEnd = 21;
inline constexpr int kFireFrame = 40;
inline constexpr int kShotTestFrame = 41;

// The action chooser of each facing: nine frames, one action each. A draw sends it to
// floor(r x 10), 0 meaning frame 1, so frame 1 comes up 2 times in 10 and every other frame 1 in
// 10: bite 4 in 10, stand 3 in 10, step back and shoot 3 in 10. Frame 1 is also the first action
// after every arrival: a bite, as the opponent has just walked up to the player.
inline constexpr int kDrawSpan = 10;
inline constexpr std::array<Action, 9> kChooserFrames{
    Action::Bite,          Action::Bite,          Action::Bite,
    Action::Stand,         Action::Stand,         Action::Stand,
    Action::StepBackShoot, Action::StepBackShoot, Action::StepBackShoot,
};

// Direction deciders: started at frame 6, they decide on frame 8 by d, the opponent's x minus
// the player's, with strict bounds (a bound itself does nothing).
enum class Decision { WalkMovie, TurnMovie, TurnClip };
struct DeciderRule {
  double above;  // d > above
  double below;  // d < below
  Decision decision;
  const char* label;
};
struct DeciderRow {
  const char* instance;
  const char* movie;
  std::array<DeciderRule, 2> rules;  // the first that holds decides
};

inline constexpr std::array<DeciderRow, 2> kDeciders{{
    {"DirectionLeftControl",
     "runLeft",
     {{{100, 1000, Decision::WalkMovie, "AIWalkLeft"},
       {-1000, -30, Decision::TurnMovie, "turnLeftRight"}}}},
    {"DirectionRightControl",
     "runRight",
     {{{-1000, -30, Decision::WalkMovie, "AIWalkRigt"},
       {0, 1000, Decision::TurnClip, "AIStanceLeft"}}}},
}};

inline constexpr int kDeciderFrames = 8;
inline constexpr int kDecideFrame = 8;

// ---------------------------------------------------------------------------------------------
// Hit master: three tests against the player's fighter, each sending a damage label chosen by
// the player's facing value.

inline constexpr int kHitMasterFrames = 40;
inline constexpr double kAttackBoxArmed = -121;
inline constexpr double kAttackBoxParked = 622.2;

struct PlayerLabels {
  const char* facingRight;  // sent while the facing value is 0
  const char* facingLeft;   // sent while it is 1
};
inline constexpr PlayerLabels kBiteLabels{"HitFaceRight", "HitFaceLeft"};
inline constexpr PlayerLabels kShotLabels{"HitBodyRight", "HitBodyLeft"};
inline constexpr PlayerLabels kCounterLabels{"HitCounterRight", "HitCounterLeft"};

// ---------------------------------------------------------------------------------------------
// Zones, by their vertical place in the opponent clip.

inline constexpr double kHurtLive = -174;
inline constexpr double kZoneOff = -800;
inline constexpr double kOutOfReach = 1800;

// ---------------------------------------------------------------------------------------------
// Reactions: what each hit section shows. Damage is taken on the steps frame, stamina first;
// a reaction left before it costs nothing. Each ends on its last frame with its facing's stance.

enum class ReactionKind { Ordinary, CounterStance, KnockOut };

struct ReactionRow {
  ReactionKind kind;
  Pose section;  // the section that shows it
  Pose pose;
  const char* left;
  const char* right;  // the same class for both knock-outs
  bool hop;           // frame 1 starts the hop before the cue
  const char* cue;    // frame 1; nullptr: none
  int stepsFrame;
  int stamina;  // stamina bar steps on (back when negative)
  int life;     // life bar steps on
  bool countsCounter;
  int last;
};

inline constexpr std::array<ReactionRow, 8> kReactions{{
    {ReactionKind::Ordinary, Pose::ShotHit, Pose::ShotHit, "_2shotHITLeft_706",
     "_2shotHITRight_728", false, "sfxSwipe", 5, 1, 5, false, 11},
    {ReactionKind::Ordinary, Pose::FaceHit, Pose::FaceHit, "_3faceHITLeft_708",
     "_3faceHITRight_730", false, "sfxFacePunch", 5, 1, 1, false, 11},
    {ReactionKind::Ordinary, Pose::Fall, Pose::Fall, "_4DropHITLeft_704", "_4DropHITRight_726",
     true, "sfxSwipe", 5, 1, 1, false, 25},
    {ReactionKind::Ordinary, Pose::SweepFall, Pose::SweepFall, "_4DropHITLeftSweep_702",
     "_4DropHITRightSweep_724", false, "sfxSwipe", 9, 1, 1, false, 31},
    {ReactionKind::Ordinary, Pose::Block, Pose::Block, "_6BlockHITLeft_699", "_6BlockHITRight_722",
     false, "sfxBlock", 5, -1, 0, false, 15},
    {ReactionKind::CounterStance, Pose::Block, Pose::CounterStance, "_10aiAttackCounterLeft_700",
     "_10aiAttackCounterRight_721", false, nullptr, 2, 0, 0, false, 11},
    {ReactionKind::Ordinary, Pose::Countered, Pose::Countered, "_7CounterHitLeft_709",
     "_7CounterHitRight_731", false, nullptr, 5, 2, 0, true, 30},
    {ReactionKind::KnockOut, Pose::KnockOut, Pose::KnockOut, "_9KOHitLeft_710", "_9KOHitLeft_710",
     false, nullptr, 0, 0, 0, false, 25},
}};

// The knock-out steps its opponent onto the section's last frame, then the stage one frame on.
inline constexpr int kKnockOutClipStep = 20;

// ---------------------------------------------------------------------------------------------
// Life bar: ten sections, one per strength level. A level n from 2 to 10 has a five-frame
// lead-in from its label onto its full frame and 5n steps to its knock-out frame; level 1 (and
// every level that is no number from 2 to 10) stands on frame 1 with 7 steps. Each knock-out
// frame has two guard frames after it.

struct LifeLevelRow {
  int level;
  const char* label;  // nullptr: frame 1, no label
  int labelFrame;
  int full;
  int knockOut;
};

inline constexpr std::array<LifeLevelRow, 10> kLifeLevels{{
    {1, nullptr, 1, 1, 8},
    {2, "health2", 11, 16, 26},
    {3, "health3", 29, 34, 49},
    {4, "health4", 52, 57, 77},
    {5, "health5", 80, 85, 110},
    {6, "health6", 113, 118, 148},
    {7, "health7", 151, 156, 191},
    {8, "health8", 194, 199, 239},
    {9, "health9", 242, 247, 292},
    {10, "health10", 295, 300, 350},
}};

inline constexpr int kLifeLeadIn = 5;
inline constexpr int kLifeGuards = 2;
inline constexpr int kLifeBarFrames = 352;

constexpr int lifeSteps(int level) {
  return level >= 2 && level <= 10 ? 5 * level : 7;
}
constexpr bool lifeLevelsHold() {
  int previousEnd = 0;
  for (const LifeLevelRow& row : kLifeLevels) {
    const bool leadIn = row.label != nullptr;
    if (row.labelFrame != previousEnd + 1) return false;
    if (row.full != row.labelFrame + (leadIn ? kLifeLeadIn : 0)) return false;
    if (row.knockOut - row.full != lifeSteps(row.level)) return false;
    previousEnd = row.knockOut + kLifeGuards;
  }
  return previousEnd == kLifeBarFrames;
}
static_assert(lifeLevelsHold(), "life-bar sections follow one another, 5n steps (7 at level 1)");

}  // namespace brawler::opponents
