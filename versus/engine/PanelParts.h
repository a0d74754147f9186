#pragma once
// The member tables and positions the panel shares with the classes it places, and with the art
// that draws them. Other game parts use versus/engine/Panel.h.
#include <array>
#include <string_view>

#include "engine/ClipClass.h"
#include "shell/Layout.h"
#include "versus/engine/Fight.h"
#include "versus/engine/Panel.h"

namespace versus::panel {

// --- command buttons (family VersusCommandButtons) ---

// Tap buttons act on a tap; hold buttons on press and on release, and the block buttons' release
// also ends the held block.
enum class CommandKind { Tap, HoldJump, HoldBlock };

struct CommandButtonRow {
  const char* className;
  const char* instance;
  CommandKind kind;
  const char* label;  // sent to Player1Controller on a tap or press
  double x;           // on the panel; every command button stands on the bottom row
};

inline constexpr shell::layout::Spot kCommandButtonSize{0, 0, 80, 60};
inline constexpr double kCommandRowY = 410;

inline constexpr std::array<CommandButtonRow, 9> kCommandButtons{{
    {"backBlockMovieBtn_177", kBackBlockButton, CommandKind::HoldBlock, "BackBlock", 10},
    {"LowBlockMovieBtn_175", kLowBlockButton, CommandKind::HoldBlock, "LowBlock", 98},
    {"JumpMovieBtn_174", kJumpButton, CommandKind::HoldJump, "Jump", 186},
    {"ComeOnBtnMovie_167", kFirstCounterButton, CommandKind::Tap, "CounterAtk", 274},
    {"NoWayTantBtnMovie_169", kSecondCounterButton, CommandKind::Tap, "CounterAtk", 362},
    {"PunchesMovieBtn_170", kPunchButton, CommandKind::Tap, "Punchs", 450},
    {"KickMovieBtn_172", kKickButton, CommandKind::Tap, "kickSwipe", 538},
    {"PowerHitMovieBtn_173", kPowerHitButton, CommandKind::Tap, "PowerHit", 626},
    {"RoundHMovieBtn_176", kRoundhouseButton, CommandKind::Tap, "KichroundH", 714},
}};

inline constexpr const char* kCoverClass = "GameButtonsHide_190";

// --- special buttons (family VersusSpecialButtons) ---

struct SpecialSetRow {
  Fighter fighter;
  std::array<const char*, 3> buttonClasses;  // BTNSpeical1, BTNSpeical2, BTNSpeical3
  const char* tapLabel;                      // sent to Player1Controller by all three
};

inline constexpr std::array<SpecialSetRow, 5> kSpecialSets{{
    {Fighter::Brax,
     {"SpeicalBtnAttack1Vezaza_163", "SpeicalBtnAttack2Vezaza_165", "SpeicalBtnAttack3Vezaza_166"},
     "SPAttack1"},
    {Fighter::Zuzizi,
     {"SpeicalBtnAttack1Vector_191", "SpeicalBtnAttack2Vector_192", "SpeicalBtnAttack3Vector_193"},
     "SPAttack2"},
    {Fighter::Dodara,
     {"SpeicalBtnAttack1Ruvave_194", "SpeicalBtnAttack2Ruvave_195", "SpeicalBtnAttack3Ruvave_196"},
     "SPAttack3"},
    {Fighter::Dovevov,
     {"SpeicalBtnAttack1Panther_197", "SpeicalBtnAttack2Panther_198",
      "SpeicalBtnAttack3Panther_199"},
     "SPAttack4"},
    {Fighter::Vod,
     {"SpeicalBtnAttack1Owl_200", "SpeicalBtnAttack2Owl_201", "SpeicalBtnAttack3Owl_202"},
     "SPAttack5"},
}};

inline constexpr std::array<const char*, 3> kSpecialButtonInstances{"BTNSpeical1", "BTNSpeical2",
                                                                    "BTNSpeical3"};
inline constexpr shell::layout::Spot kSpecialButtonSize{0, 0, 90, 50};
inline constexpr double kSpecialRowY = 350;
inline constexpr std::array<double, 3> kSpecialButtonX{255, 355, 455};

// --- HUD holder healthBarFull ---

inline constexpr const char* kHudClass = "HealthBarFull";

struct HudPlacement {
  const char* instance;
  const char* className;
  shell::layout::Spot spot;  // origin on the HUD, and the box the clip draws into
};

inline constexpr std::array<HudPlacement, 6> kHudClips{{
    {"Player1Health", "Life_InterfaceP1_180", {20, 12, 300, 20}},
    {"AIHealth", "Life_InterfaceAI_182", {480, 12, 300, 20}},
    {"P1WinRound", "RoundWinP1_181", {20, 38, 60, 14}},
    {"AIWinRound", "RoundWinAI_183", {720, 38, 60, 14}},
    {"SpecialBarP1Ctr", "SpecialBarP1_179", {20, 58, 200, 12}},
    {"SpecialBarAICtr", "SpecialBarAI_184", {580, 58, 200, 12}},
}};

// The HUD row of a bar or marker class; every class of the HUD has one.
constexpr const HudPlacement& hudRowOf(std::string_view className) {
  for (const HudPlacement& row : kHudClips) {
    if (className == row.className) return row;
  }
  return kHudClips.front();
}

// Registration of each family, called by versus::registerHudAndButtons.
void registerHealthAndRounds(engine::Registry& registry);
void registerSpecials(engine::Registry& registry);
void registerCommandsAndCover(engine::Registry& registry);

}  // namespace versus::panel
