#pragma once
// The 45 hit zones of a fight scene: their lines and the layouts the controllers restore.
// A zone is switched on and off by its x alone; it is never hidden or resized.
#include <array>
#include <span>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"

namespace versus::zones {

inline constexpr double kPlayerHurtLine = -220;     // the player's open hurt zones
inline constexpr double kOpponentHurtLine = 165;    // the opponent's open hurt zones
inline constexpr double kPlayerClosed = -260;       // a closed player hurt zone
inline constexpr double kOpponentClosed = 330;      // a closed opponent hurt zone or probe
inline constexpr double kPlayerProbeReady = -175;   // the player's attack probes at rest
inline constexpr double kOpponentProbeReady = 213;  // the opponent's probes ready to attack
inline constexpr double kPlayerBlockParked = -295;
inline constexpr double kOpponentBlockParked = 320;
inline constexpr double kPlayerCounterParked = -260;
inline constexpr double kOpponentCounterParked = 650;

// The zone groups, in the order the layouts set them. The interaction clips among them (probes,
// block and counter zones) are started with clipkit::startZone, and every zone is placed with
// clipkit::placeZoneX.
inline constexpr std::array<const char*, 7> kPlayerHurtZones{
    "HighHitAttack", "MidHitAttack",  "LowHitAttack", "PowerHitAttack",
    "P1Specialhit1", "P1Specialhit2", "P1Specialhit3"};
inline constexpr std::array<const char*, 10> kPlayerProbes{
    "RHinteraction",       "Swipeinteraction",    "Punchinteraction",    "Bodyinteraction",
    "Powerinteraction",    "Special1interaction", "Special2interaction", "Special3interaction",
    "Special4interaction", "Special5interaction"};
inline constexpr std::array<const char*, 5> kPlayerBlockZones{
    "BlockHighHitAttack", "BlockMidHitAttack", "BlockLowHitAttack", "BlockPowerHitAttack",
    "BlockSpecialHitAttack"};
inline constexpr std::array<const char*, 10> kOpponentHurtZones{
    "rounhHousehit", "Swipehit",    "Punchhit",    "Bodyhit",     "Powerhit",
    "Special1hit",   "Special2hit", "Special3hit", "Special4hit", "Special5hit"};
// The four attack probes first: the closing moves only these, the special probes stay.
inline constexpr std::array<const char*, 7> kOpponentProbes{
    "AIHinteraction",        "AIMinteraction",        "AILinteraction",       "AIPinteraction",
    "AISpecialinteraction1", "AISpecialinteraction2", "AISpecialinteraction3"};
// The probes an opponent reaction parks: the three strike probes; the power and special probes
// keep their place.
inline constexpr auto kOpponentStrikeProbes = std::span(kOpponentProbes).first<3>();
// The opponent's block zones, in the order a defence's mask names them.
inline constexpr std::array<const char*, 4> kOpponentBlockZones{
    "BlockrounhHousehit", "BlockSwipehit", "BlockPunchhit", "BlockBodyhit"};

// The layouts, each applied to the stage's zones in the order the fight relies on.
void applyPlayerNeutralLayout(engine::ClipRef stage);
void applyOpponentNeutralLayout(engine::ClipRef stage);
void applyOpponentLayoutWithoutBlocks(engine::ClipRef stage);
void applyOpponentClosing(engine::ClipRef stage);

}  // namespace versus::zones
