#pragma once
// The fighter's move clips as tables: the strikes and their combo windows, the shots and the
// manoeuvres, each member a right and a left twin. The clips are built from them, and the looks
// time the fighter's poses by them.
#include <array>
#include <cstddef>
#include <string_view>

#include "brawler/Names.h"

namespace brawler::fighter {

// --- strikes ---

// A strike member. Frames count from 1 within the clip; 0 means none.
struct StrikeRow {
  const char* move;
  const char* stateRight;
  const char* stateLeft;
  const char* classRight;
  const char* classLeft;
  const char* tally;
  int tallyRight;
  int tallyLeft;
  int hitFrame;
  const char* hitLabel;
  int windowRight;  // 0: no window
  int windowLeft;
  int punchButtonBack;  // the frame that rests the punch button on "punch1"; 0: none
  int endRight;
  int endLeft;
};

// clang-format off
inline constexpr std::array<StrikeRow, 15> kStrikes{{
    // move                                    state labels R / L                       clip classes R / L                                     tally R / L         hit frame: label      window R / L  punch  end R / L
    {"roundhouse kick (kick 1)",               "RightKick1",        "LeftKick1",         "Right1RoundhouseKick_770", "Left1RoundhouseKick_803", kTotalKick,  10, 10, 12, "faceHIT",       17, 17,       0,     20, 20},
    {"sweep kick (kick 2)",                    "RightKick2",        "LeftKick2",         "Right2kickSweep_771",      "Left2KickSweep_804",      kTotalKick,  13, 13, 13, "sweepKICKHIT",  17, 17,       0,     24, 25},
    {"flying roundhouse kick (kick 3)",        "RightKick3",        "LeftKick3",         "Right3KickRHFly1_772",     "Left3KickRHFly1_805",     kTotalKick,  11, 10, 15, "runFLYKICKHIT",  0,  0,       0,     30, 30},
    {"second flying roundhouse kick (kick 4)", "RightKick4",        "LeftKick4",         "Right4KickRHFly2_773",     "Left4KickRHFly2_806",     kTotalKick,  13, 10, 14, "runFLYKICKHIT",  0,  0,       0,     30, 30},
    {"side kick (kick 5)",                     "RightKick5",        "LeftKick5",         "Right4KickSide3_774",      "Left4KickSide3_807",      kTotalKick,   9,  9, 17, "runFLYKICKHIT", 25, 24,       0,     30, 30},
    {"punch-kick 1",                           "RightPunch1Kick",   "LeftPunch1Kick",    "RightPunch1Kick_775",      "LeftPunch1Kick_808",      kTotalKick,   4,  6, 12, "runFLYKICKHIT",  0,  0,       0,     28, 28},
    {"punch-kick 2",                           "RightPunch2Kick",   "LeftPunch2Kick",    "RightPunch2Kick_776",      "LeftPunch2Kick_809",      kTotalKick,   6,  6,  6, "sweepKICKHIT",   0,  0,       0,     24, 24},
    {"punch-kick 3",                           "RightPunch3Kick",   "LeftPunch3Kick",    "RightPunch3Kick_777",      "LeftPunch3Kick_810",      kTotalKick,   7,  7, 13, "sweepKICKHIT",   0,  0,       0,     28, 28},
    {"punch 1",                                "RightPunch1",       "LeftPunch1",        "RightPunch1_778",          "LeftPunch1_811",          kTotalPunch, 14, 14, 14, "bodyHIT",       14, 14,      15,     25, 25},
    {"punch 2",                                "RightPunch2",       "LeftPunch2",        "RightPunch2_779",          "LeftPunch2_812",          kTotalPunch, 10, 10, 10, "faceHIT",       10, 10,      11,     21, 21},
    {"punch 3",                                "RightPunch3",       "LeftPunch3",        "RightPunch3_780",          "LeftPunch3_813",          kTotalPunch, 11, 11, 11, "bodyHIT",       11, 11,      12,     22, 22},
    {"punch 4",                                "RightPunch4",       "LeftPunch4",        "RightPunch4_781",          "LeftPunch4_814",          kTotalPunch, 11, 11, 11, "upperCUTHIT",   11, 11,      12,     19, 19},
    {"sweep punch",                            "RightSWPunch",      "LeftSWPunch",       "RightPunchSweep_782",      "LeftPunchSweep_815",      kTotalPunch,  8,  8,  8, "faceHIT",       10, 10,       0,     13, 13},
    {"roundhouse punch",                       "RightRHPunch",      "LeftRHPunch",       "RightPunchRoundH_783",     "LeftPunchRoundH_816",     kTotalPunch,  9,  9,  9, "faceHIT",       14, 14,       0,     17, 17},
    {"blade punch",                            "RightRHBladePunch", "LefttRHBladePunch", "RightPunchUppercut_784",   "LeftPunchUppercut_817",   kTotalPunch,  8,  8,  8, "upperCUTHIT",    0,  0,       0,     19, 19},
}};
// clang-format on

// A test of a combo window: when `field` holds `word`, the fighter goes to the next move on the
// side `ComboRightLeft` names. Before the label: a turning shift of the wrapper when the side is
// not the clip's own (`turningShift` px), and the punch button sent to rest on `punchButton`.
struct ComboTest {
  const char* field = nullptr;
  const char* word = nullptr;
  const char* nextRight = nullptr;
  const char* nextLeft = nullptr;
  int turningShift = 0;
  const char* punchButton = nullptr;
};

// The window of the strike whose right state is `move`: its tests in order, the first that holds
// chains.
struct ComboWindowRow {
  const char* move;
  std::array<ComboTest, 3> tests;
};

inline constexpr ComboTest kSingleShot{kGunShot, "shot3", "RightShot1", "LeftShot1"};

// clang-format off
inline constexpr std::array<ComboWindowRow, 9> kComboWindows{{
    // move           tests in order: field = word: next move R / L, turning shift, punch button
    {"RightKick1",   {{{kRightKicks, "Kick2", "RightKick2", "LeftKick2", 15},
                       kSingleShot,
                       {kPunchAction, "punch7RoundH", "RightRHPunch", "LeftRHPunch"}}}},
    {"RightKick2",   {{{kRightKicks, "Kick3", "RightKick3", "LeftKick3", 20},
                       {kGunShot, "shot5", "RightShot5", "LeftShot5"},
                       {kPunchAction, "punch6Sweep", "RightSWPunch", "LeftSWPunch"}}}},
    {"RightKick5",   {{kSingleShot}}},
    {"RightPunch1",  {{kSingleShot,
                       {kRightKicks, "Punch1Kick", "RightPunch1Kick", "LeftPunch1Kick"},
                       {kPunchAction, "punch2", "RightPunch2", "LeftPunch2", 0, "punch3"}}}},
    {"RightPunch2",  {{kSingleShot,
                       {kRightKicks, "Punch2Kick", "RightPunch2Kick", "LeftPunch2Kick"},
                       {kPunchAction, "punch3", "RightPunch3", "LeftPunch3", 0, "punch4"}}}},
    {"RightPunch3",  {{kSingleShot,
                       {kRightKicks, "Punch3Kick", "RightPunch3Kick", "LeftPunch3Kick"},
                       {kPunchAction, "punch4", "RightPunch4", "LeftPunch4", 0, "punch5"}}}},
    {"RightPunch4",  {{{kRightKicks, "Punch4Kick", "RightKick4", "LeftKick4"}}}},
    {"RightRHPunch", {{{kPunchAction, "punch1", "RightRHBladePunch", "LefttRHBladePunch"},
                       {kRightKicks, "Kick4", "RightKick2", "LeftKick2"}}}},
    {"RightSWPunch", {{{kRightKicks, "Kick5", "RightKick5", "LeftKick5"}}}},
}};
// clang-format on

// The row of a strike's window in kComboWindows; kComboWindows.size() for a strike without one.
constexpr std::size_t comboWindowIndex(const StrikeRow& strike) {
  for (std::size_t i = 0; i < kComboWindows.size(); ++i) {
    if (std::string_view(kComboWindows[i].move) == strike.stateRight) return i;
  }
  return kComboWindows.size();
}
// The window of a strike; nullptr for a strike without one.
inline const ComboWindowRow* comboWindowOf(const StrikeRow& strike) {
  const std::size_t index = comboWindowIndex(strike);
  return index < kComboWindows.size() ? &kComboWindows[index] : nullptr;
}

// Every strike with a window frame has its window, and every window is a strike's.
constexpr bool comboWindowsMatchTheStrikes() {
  std::size_t windows = 0;
  for (const StrikeRow& strike : kStrikes) {
    const bool hasFrames = strike.windowRight != 0 || strike.windowLeft != 0;
    if (hasFrames != (comboWindowIndex(strike) < kComboWindows.size())) return false;
    if (hasFrames) ++windows;
  }
  return windows == kComboWindows.size();
}
static_assert(comboWindowsMatchTheStrikes(), "one combo window per strike with a window frame");

// --- shots ---

// A chain to the next move of the clip's own side: when `field` holds `word` on `frame`, first
// `gunShot` is written `gunShotFirst` (if any), then the fighter goes to the next move.
struct ShotChain {
  int frame = 0;
  const char* field = nullptr;
  const char* word = nullptr;
  const char* nextRight = nullptr;
  const char* nextLeft = nullptr;
  const char* gunShotFirst = nullptr;
};

// A clip that fires again for each gun press: its burst test on `test`, its labels on frame 1
// (the state's own name) and on `endLabelFrame` ("EndShot2"), which writes `gunShot` "shot0".
// A press before the test writes `gunShot` `burstWord`, which the test reads.
struct Burst {
  int test = 0;
  int endLabelFrame = 0;
};
inline constexpr const char* kBurstWord = "shot2";
// A burst clip fires again by restarting itself on its frame 1, labelled with the repeat shot's
// state name whatever its own state (the stealth shot's too).
inline constexpr const char* kBurstLabelRight = "RightShot2";
inline constexpr const char* kBurstLabelLeft = "LeftShot2";

// The walking shot's end poll frames and its loop: `loopFrom` rests and polls, then goes back to
// `loopTo` and plays.
struct WalkingLoop {
  std::array<int, 5> polls{};
  int loopFrom = 0;
  int loopTo = 0;
};

struct ShotRow {
  const char* move;
  const char* stateRight;  // nullptr: no twin on that side
  const char* stateLeft;
  const char* classRight;
  const char* classLeft;
  int cueFrame;  // "sfxPowerShot"; 0: cued on each fire frame itself
  std::array<int, 2> fireFrames;
  bool countsBurst;  // `BulletShots` plus 1 on each bullet
  std::array<ShotChain, 2> chains;
  Burst burst;
  WalkingLoop walking;
  int endRight;  // 0: the clip never ends by itself
  int endLeft;
  const char* endLabelRight;  // nullptr: the stance of the side
  const char* endLabelLeft;
};

// clang-format off
inline constexpr std::array<ShotRow, 6> kShots{{
    {"single shot (shot 1)", "RightShot1", "LeftShot1", "RightShot1_765", "LeftShot1_798",
     12, {13}, false,
     {{{13, kGunShot, "shot2", "RightShot2", "LeftShot2"},
       {16, kRightKicks, "Kick0", "RightKick1", "LeftKick1", "shot0"}}},
     {}, {}, 20, 22, nullptr, nullptr},
    {"repeat shot (shot 2)", "RightShot2", "LeftShot2", "RightShot2_766", "LeftShot2_799",
     0, {8}, true, {}, {15, 16}, {}, 23, 23, nullptr, nullptr},
    {"sweep shot (shot 5)", "RightShot5", "LeftShot5", "RightShot5_767", "LeftShot5_800",
     9, {10}, false, {{{17, kRightKicks, "Kick4", "RightKick4", "LeftKick4"}}},
     {}, {}, 21, 21, nullptr, nullptr},
    {"walking shot (shot 6)", "RightShot6", "LeftShot6", "RightShot6_768", "LeftShot6_801",
     0, {15, 40}, false, {}, {}, {{12, 24, 31, 36, 43}, 48, 25}, 0, 0, nullptr, nullptr},
    {"walking-shot end (shot 7)", "RightShot7", "LeftShot7", "RightShot7_769", "LeftShot7_802",
     0, {}, false, {}, {}, {}, 9, 10, nullptr, nullptr},
    {"stealth shot (dormant, left only)", nullptr, "stlealthShotLeft", nullptr,
     "LeftShot2Stealth_797", 0, {11}, true, {}, {21, 22}, {}, 0, 31, nullptr, "LeftStance3"},
}};
// clang-format on

// --- manoeuvres ---

// How a manoeuvre clip ends on its last frame, after resting there.
enum class Ending {
  Stance,       // the stance of the clip's side
  RunOrStance,  // the run of the side while its run button is held (`RightLeftJump`), else stance
  None,         // rests and sends nothing (hide 1)
};

struct ManoeuvreRow {
  const char* move;
  const char* stateRight;
  const char* stateLeft;
  const char* classRight;  // nullptr: the left class serves both states
  const char* classLeft;
  bool dodgeCue;   // "sfxDodge" on frame 1
  int startFrame;  // the frame that starts the controller; 0: none
  const char* controllerRight;
  const char* controllerLeft;
  int tallyFrame;  // `totalFlyKicks` plus 1; 0: none
  int hitFrame;    // 0: none
  const char* hitLabel;
  int jumpButtonFrame;  // sends `jumpButton` to rest on its state 5; 0: none
  bool hidesShield;     // on the last frame, and when the clip is cut short (dashes)
  int lastRight;
  int lastLeft;
  Ending ending;
};

// clang-format off
inline constexpr std::array<ManoeuvreRow, 9> kManoeuvres{{
    {"dash", "RightDash", "LeftDash", "RightDash_761", "LeftDash_793",
     true, 2, "DashRightControl", "DashLefttControl", 0, 0, nullptr, 0, true, 27, 27,
     Ending::Stance},
    {"short dash", "RightDash2", "LeftDash2", "RightDashStealth_757", "LeftDashStealth_789",
     true, 2, "DashRightControl2", "DashLefttControl2", 0, 10, "runFLYKICKHIT", 0, true, 16, 16,
     Ending::Stance},
    {"jump", "jumpRight", "jumpLeft", "RightJump_762", "LeftJump_794",
     true, 5, "JUMPControl", "JUMPControl", 0, 0, nullptr, 20, false, 24, 24,
     Ending::RunOrStance},
    {"jump attack", "jumpRightAttack1", "jumpLeftAttack1",
     "RightJumpAttack_763", "LeftJumpAttackStealth_795",
     false, 5, "JUMPKickControl", "JUMPKickControl", 13, 13, "flyKICKHIT", 0, false, 20, 20,
     Ending::RunOrStance},
    {"fly kick", "FlyKickRight", "FlyKickLeft", "RightFlyKick_764", "LeftFlyKick_796",
     false, 0, nullptr, nullptr, 7, 8, "runFLYKICKHIT", 0, false, 16, 16,
     Ending::RunOrStance},
    {"counter", "RightCounter", "LeftCounter", "RightCounter_758", "LeftCounter_790",
     true, 0, nullptr, nullptr, 0, 0, nullptr, 0, false, 15, 15, Ending::Stance},
    {"armour", "RightArmour", "LeftArmour", "RightArmourMovie_754", "LeftArmourMovie_786",
     false, 0, nullptr, nullptr, 0, 0, nullptr, 0, false, 29, 29, Ending::Stance},
    // One class serves both hide-1 states; it never ends by itself.
    {"hide 1 (dormant)", "RightHide1", "LeftHide1", nullptr, "LeftHide1Stealth_787",
     true, 0, nullptr, nullptr, 0, 0, nullptr, 0, false, 10, 10, Ending::None},
    {"hide 2 (dormant)", "RightHide2", "LeftHide2", "RightHide2Stealth_756", "LeftHide2Stealth_788",
     true, 0, nullptr, nullptr, 0, 0, nullptr, 0, false, 11, 14, Ending::Stance},
}};
// clang-format on

}  // namespace brawler::fighter
