#pragma once
// The round-end clips. The player's clip (`RoundControl` on the "roundWinner" and "roundLoser"
// blocks of `Player1Controller`) raises the result banner and, after a fixed time, starts the
// next round's intro; the opponent's lost clip on `aiController`'s "roundLoser" block only
// speaks and holds its pose.
#include <array>

#include "engine/ClipClass.h"
#include "versus/moves/MoveKit.h"

namespace versus::moves {

// One member. Player side: banner frame of `YouWinLose` (6 win, 11 lose) on frame 2, the voice
// after it, and the announcer played on `nextRound`. Opponent side: the voice, then a rest on
// `rest`, for good. `frames` covers the pose after the last scripted frame.
struct RoundEndRow {
  Side side;
  const char* block;
  const char* className;
  FighterSet serves;
  int banner;
  TimedCue voice;
  int nextRound;
  int rest;
  int frames;
};

inline constexpr int kBannerFrame = 2;

// The Dodara lost clip serves Brax, Zuzizi and Vod on the player's side, and the Dodara
// opponent body serves Zuzizi and Brax.
// clang-format off
inline constexpr std::array<RoundEndRow, 6> kRoundEnds{{
    // side, block, class, serves
    //   banner, voice, next intro, rest, frames
    {Side::Player, "roundWinner", "DodaraWins_587", kEveryFighter,
     6, {}, 75, 0, 80},
    {Side::Player, "roundLoser", "DodaraLoses_588",
     {Fighter::Dodara, Fighter::Brax, Fighter::Zuzizi, Fighter::Vod},
     11, {2, "sfxRobotLose"}, 75, 0, 80},
    {Side::Player, "roundLoser", "_1PantherLoses_532", kDovevovOnly,
     11, {2, "sfxWomanLose"}, 75, 0, 80},

    {Side::Opponent, "roundLoser", "_2DodaraRoundLose_395",
     {Fighter::Dodara, Fighter::Zuzizi, Fighter::Brax},
     0, {3, "sfxRobotLose"}, 0, 28, 28},
    {Side::Opponent, "roundLoser", "_2OwlRoundLose_323", kVodOnly,
     0, {4, "sfxRobotLose"}, 0, 28, 28},
    {Side::Opponent, "roundLoser", "_2PantherRoundLose_251", kDovevovOnly,
     0, {3, "sfxWomanLose"}, 0, 28, 28},
}};
// clang-format on

engine::ClipClass roundEnd(const RoundEndRow& row);
void registerRoundEnds(engine::Registry& registry);

}  // namespace versus::moves
