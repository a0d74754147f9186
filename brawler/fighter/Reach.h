#pragma once
// What the fighter's clips reach on the brawler screen, and how each of them reads the facing.
//
// Everything is found from the root by instance name (brawler/Screen.h), so a clip finds the same
// clips wherever it stands in the fighter: the holder, the stage with the wrapper and the opponent
// slots, the panel with its buttons, shield, walls and life bar.
#include <array>
#include <optional>
#include <string_view>

#include "brawler/Names.h"
#include "brawler/Screen.h"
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

// The brawler screen: the holder, the stage with the wrapper and the opponent slots, the panel,
// its input shield, the held facing value `RightLeft` (a walking-shot word faces neither side)
// and the open pause.
using screen::fighter;
using screen::heldFacing;
using screen::holder;
using screen::opponentSlot;
using screen::panel;
using screen::pauseOpen;
using screen::sentByPause;
using screen::shield;
using screen::stage;
inline ClipRef wrapper(ClipRef from) {
  return screen::player(from);
}

// The word the stance writes into `ComboRightLeft`, and its reading ("Right", "Left", or none).
const char* comboSide(Facing facing);
std::optional<Facing> comboSideOf(const engine::Text& value);

engine::Text held(ClipRef from, std::string_view name);
void hold(ClipRef from, std::string_view name, engine::Text value);
void countUp(ClipRef from, std::string_view name);

ClipRef panelPart(ClipRef from, std::string_view name);    // a child of the panel
ClipRef overlayMark(ClipRef from, std::string_view mark);  // hideButtons.Btn2 ...
ClipRef wall(ClipRef from, Facing ahead);                  // RightWall ahead of a right move

// The opponent slots, in the order every test takes them; a slot without an opponent on the
// current fight frame is absent and skipped.
inline constexpr std::array<const char*, 2> kOpponentSlots{kOpponentSlot1, kOpponentSlot4};

}  // namespace brawler::fighter
