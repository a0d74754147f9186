#pragma once
// What the fighter's clips reach on the brawler screen, and how each of them reads the facing.
//
// Everything is found from the root by instance name, so a clip finds the same clips wherever it
// stands in the fighter: the holder, the stage with the wrapper and the opponent slots, the panel
// with its buttons, shield, walls and life bar.
#include <array>
#include <optional>
#include <string_view>

#include "brawler/Names.h"
#include "clipkit/Facing.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace brawler::fighter {

using engine::ClipRef;

using clipkit::Facing;
using clipkit::facingOf;
using clipkit::pick;

// The names the brawler's folders share (holder values, command words, statistics counts).
using brawler::kBulletShots;
using brawler::kComboRightLeft;
using brawler::kFacing;
using brawler::kFlyKick;
using brawler::kGunShot;
using brawler::kJumpOnOff;
using brawler::kPunchAction;
using brawler::kRightKicks;
using brawler::kRightLeftJump;
using brawler::kTotalAmmo;
using brawler::kTotalFlyKicks;
using brawler::kTotalHit;
using brawler::kTotalKick;
using brawler::kTotalMiss;
using brawler::kTotalPunch;
using brawler::kWalkShot;

// The held facing value `RightLeft`, read as every twin choice reads it (clipkit::facingOf): a
// walking-shot word faces neither side.
std::optional<Facing> heldFacing(ClipRef from);
// The word the stance writes into `ComboRightLeft`, and its reading ("Right", "Left", or none).
const char* comboSide(Facing facing);
std::optional<Facing> comboSideOf(const engine::Text& value);

ClipRef holder(ClipRef from);
engine::Text held(ClipRef from, std::string_view name);
void hold(ClipRef from, std::string_view name, engine::Text value);
void countUp(ClipRef from, std::string_view name);

ClipRef stage(ClipRef from);
ClipRef wrapper(ClipRef from);
ClipRef fighter(ClipRef from);
ClipRef panel(ClipRef from);
ClipRef panelPart(ClipRef from, std::string_view name);    // a child of the panel
ClipRef shield(ClipRef from);                              // hideButtons.hideFrame
ClipRef overlayMark(ClipRef from, std::string_view mark);  // hideButtons.Btn2 ...
ClipRef wall(ClipRef from, Facing ahead);                  // RightWall ahead of a right move

// The opponent slots, in the order every test takes them; a slot without an opponent on the
// current fight frame is absent and skipped.
inline constexpr std::array<const char*, 2> kOpponentSlots{kOpponentSlot1, kOpponentSlot4};
ClipRef opponentSlot(ClipRef from, std::string_view slot);

// The brawler pause is open (its clip on frames 6 to 45: pausing, menu, resuming or combo list).
bool pauseOpen(ClipRef from);
bool sentByPause(ClipRef from);

}  // namespace brawler::fighter
