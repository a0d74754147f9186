#pragma once
// The 55 children of a fight scene, written out by hand as the tests' own list:
// every fight frame holds exactly these, and no other frame any of them.
#include <array>
#include <string_view>

namespace versustest {

// clang-format off
inline constexpr std::array<std::string_view, 55> kFightScene{
    "Player1Controller", "aiController", "gamrButtons", "BGStage", "playRound", "YouWinLose",
    "EndofGame",
    // the player's hurt zones
    "HighHitAttack", "MidHitAttack", "LowHitAttack", "PowerHitAttack", "P1Specialhit1",
    "P1Specialhit2", "P1Specialhit3",
    // the opponent's hurt zones
    "rounhHousehit", "Swipehit", "Punchhit", "Bodyhit", "Powerhit", "Special1hit", "Special2hit",
    "Special3hit", "Special4hit", "Special5hit",
    // the player's probes
    "RHinteraction", "Swipeinteraction", "Punchinteraction", "Bodyinteraction",
    "Powerinteraction", "Special1interaction", "Special2interaction", "Special3interaction",
    "Special4interaction", "Special5interaction",
    // the opponent's probes
    "AIHinteraction", "AIMinteraction", "AILinteraction", "AIPinteraction",
    "AISpecialinteraction1", "AISpecialinteraction2", "AISpecialinteraction3",
    // block and counter zones, miss markers and the clip without behaviour
    "BlockHighHitAttack", "BlockMidHitAttack", "BlockLowHitAttack", "BlockPowerHitAttack",
    "BlockSpecialHitAttack", "BlockrounhHousehit", "BlockSwipehit", "BlockPunchhit",
    "BlockBodyhit", "CounterHitAttack", "CounterAIHitAttack", "PL1Missed", "AIMissed",
    "BlockSFXAIHit"};
// clang-format on

}  // namespace versustest
