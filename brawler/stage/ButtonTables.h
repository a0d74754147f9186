#pragma once
// The panel's buttons as tables: the state table of each tap button (frame | label | target |
// what a tap does), the heal button's, and the twin table of the two direction buttons. The
// buttons are built from them, and the looks read a button's face from them.
#include <array>
#include <optional>

#include "brawler/Names.h"
#include "brawler/stage/ButtonStates.h"
#include "brawler/stage/Layout.h"
#include "clipkit/Facing.h"
#include "engine/Text.h"

namespace brawler::stage {

constexpr Word punchWord(const char* text) {
  return {kPunchAction, text};
}
constexpr Word kickWord(const char* text) {
  return {kRightKicks, text};
}
constexpr Word gunWord(const char* text) {
  return {kGunShot, text};
}

// The gun's hold state: its release ends the walking shot.
void endWalkingShot(engine::ClipRef button);
// The heal button's two strengths.
void weakHeal(engine::ClipRef button);
void strongHeal(engine::ClipRef button);

// clang-format off

// Punch button `xButton`.
inline constexpr std::array<StateRow, 10> kPunchStates{{
    // frame  label           target          a tap
    {5,  "punch1",       "selectBTN1",   byFacing(punchWord("punch1"), Move{"RightPunch1", "LeftPunch1"})},
    {6,  "punch2",       "selectBTN2",   writes(punchWord("punch2"))},
    {7,  "punch3",       "selectBTN3",   writes(punchWord("punch3"))},
    {8,  "punch4",       "selectBTN4",   writes(punchWord("punch4"))},
    {9,  "punch5",       "selectBTN5",   writes(punchWord("punch5"))},
    {12, "punch6Sweep",  "selectBTN6",   writes(punchWord("punch6Sweep"))},
    {15, "punch7RoundH", "selectBTN7",   writes(punchWord("punch7RoundH"))},
    {19, "punch1punch",  "selectBTN11",  writes(punchWord("punch1"))},
    {25, "stealthShot1", "selectBTNst1", byFacing(gunWord("shot1"), Move{"stlealthShotRight", "stlealthShotLeft"})},
    {30, "stealthShot2", "selectBTNst2", byFacing(gunWord("shot2"))},
}};

// Kick button `BtnCircle`.
inline constexpr std::array<StateRow, 12> kKickStates{{
    // frame  label         target            a tap
    {5,  nullptr,      "selectBTN1",   byFacing(Move{"RightKick1", "LeftKick1"}, kickWord("Kick1"))},
    {6,  nullptr,      "selectBTN2",   writes(kickWord("Kick2"))},
    {7,  nullptr,      "selectBTN3",   writes(kickWord("Kick3"))},
    {8,  nullptr,      "selectBTN4",   writes(kickWord("Kick4"))},
    {9,  nullptr,      "selectBTN5",   writes(kickWord("Kick5"))},
    {10, "mainKick",   "selectBTN6",   writes(kickWord("Kick0"))},
    {11, "Punch1Kick", "selectPKBTN1", writes(kickWord("Punch1Kick"))},
    {15, "Punch2Kick", "selectPKBTN2", writes(kickWord("Punch2Kick"))},
    {19, "Punch3Kick", "selectPKBTN3", writes(kickWord("Punch3Kick"))},
    {23, "Punch4Kick", "selectPKBTN4", writes(kickWord("Punch4Kick"))},
    {27, "fly5Kick",   "selectFKick1", byFacing(Move{"FlyKickRight", "FlyKickLeft"})},
    {31, nullptr,      nullptr,        nothing()},
}};

// Gun button `BtnArrows`.
inline constexpr std::array<StateRow, 11> kGunStates{{
    // frame  label          target          a tap (a press and a release on "runShot")
    {4,  nullptr,       nullptr,        nothing()},
    {5,  nullptr,       "selectBTN1",   byFacing(gunWord("shot1"), Move{"RightShot1", "LeftShot1"})},
    {6,  nullptr,       "selectBTN2",   byFacing(gunWord("shot2"))},
    {7,  nullptr,       "selectBTN3",   byFacing(gunWord("shot3"))},
    {8,  nullptr,       "selectBTN4",   byFacing(gunWord("shot4"))},
    {9,  nullptr,       "selectBTN5",   byFacing(gunWord("shot5"))},
    {10, "runShot",     "selectBTN01",  held(byFacing(gunWord("shot1"), Move{"RightShot6", "LeftShot6"}), endWalkingShot)},
    {15, "jumpFlykick", "selectBTN02",  byFacing(Move{"jumpRightAttack1", "jumpLeftAttack1"})},
    {21, nullptr,       "selectBTNst1", byFacing(gunWord("shot1"), Move{"stlealthShotRight", "stlealthShotLeft"})},
    {26, nullptr,       "selectBTNst2", byFacing(gunWord("shot2"))},
    {31, nullptr,       nullptr,        nothing()},
}};

// Counter button `stealthBtn`. Frames 6 and 7 toggle the fighter's hiding.
inline constexpr std::array<StateRow, 4> kCounterStates{{
    // frame  label   target        a tap
    {5, nullptr, "selectBTN",  byFacing(Move{"RightCounter", "LeftCounter"})},
    {6, nullptr, "selectBTN",  byFacing(Move{"RightHide1", "LeftHide1"}, Then::StepOn)},
    {7, nullptr, "selectBTN2", byFacing(Move{"RightHide2", "LeftHide2"}, Then::StepBack)},
    {8, nullptr, nullptr,      nothing()},
}};

// Jump button `jumpButton`.
inline constexpr std::array<StateRow, 3> kJumpStates{{
    // frame  label   target        a tap
    {5, nullptr, "selectBTN",  byFacing(Move{"jumpRight", "jumpLeft"})},
    {6, nullptr, "selectBTN2", byFacing(Move{"jumpRight", "jumpLeft"})},
    {7, nullptr, nullptr,      nothing()},
}};

// Dash button `dashBtn`.
inline constexpr std::array<StateRow, 2> kDashStates{{
    // frame  label   target        a tap
    {5, nullptr, "DashBTN", byFacing(Move{"RightDash", "LeftDash"})},
    {6, nullptr, nullptr,   nothing()},
}};

// Heal button `helathBtn`, offered weak and then strong by the stamina bar.
inline constexpr std::array<StateRow, 2> kHealStates{{
    // frame  label   target         a tap
    {5, nullptr, "selectBTN1", tapDoes(weakHeal)},
    {6, nullptr, "selectBTN2", tapDoes(strongHeal)},
}};

// clang-format on

// The touch targets' classes, one per button (each state's target is one of them).
inline constexpr const char* kPunchTarget = "BrawlerPunchTarget";
inline constexpr const char* kKickTarget = "BrawlerKickTarget";
inline constexpr const char* kGunTarget = "BrawlerGunTarget";
inline constexpr const char* kCounterTarget = "BrawlerCounterTarget";
inline constexpr const char* kJumpTarget = "BrawlerJumpTarget";
inline constexpr const char* kDashTarget = "BrawlerDashTarget";
inline constexpr const char* kHealTarget = "BrawlerHealTarget";
inline constexpr const char* kRunLeftTarget = "BrawlerRunLeftTarget";
inline constexpr const char* kRunRightTarget = "BrawlerRunRightTarget";

// The tap buttons: their instances, their classes, their targets' classes, their spots and their
// state tables.
// clang-format off
inline constexpr ButtonDefinition kPunchButtonDefinition{
    kPunchButtonInstance,   "AttackXBtnControl_656",    kPunchTarget,   layout::kPunchButton,    kPunchStates};
inline constexpr ButtonDefinition kKickButtonDefinition{
    kKickButtonInstance,    "AttactSQBtnMove_654",      kKickTarget,    layout::kKickButton,     kKickStates};
inline constexpr ButtonDefinition kGunButtonDefinition{
    kGunButtonInstance,     "JumpAttackBtnMove_648",    kGunTarget,     layout::kGunButton,      kGunStates};
inline constexpr ButtonDefinition kCounterButtonDefinition{
    kCounterButtonInstance, "AttactBlockBtnMove_645",   kCounterTarget, layout::kCounterButton,  kCounterStates};
inline constexpr ButtonDefinition kJumpButtonDefinition{
    kJumpButtonInstance,    "JumpBtnMove_643",          kJumpTarget,    layout::kJumpButton,     kJumpStates};
inline constexpr ButtonDefinition kDashButtonDefinition{
    kDashButtonInstance,    "RollBtnMove_636",          kDashTarget,    layout::kDashButton,     kDashStates};
// The heal button stands in the life bar, beside the stamina bar.
inline constexpr ButtonDefinition kHealButtonDefinition{
    "helathBtn",            "AttactSQUIREBtnMove2_662", kHealTarget,    layout::kHealButtonSpot, kHealStates};
// clang-format on

// The tap buttons of the panel, in drawing order.
inline constexpr std::array<const ButtonDefinition*, 6> kPanelTapButtons{
    &kGunButtonDefinition,     &kKickButtonDefinition, &kPunchButtonDefinition,
    &kCounterButtonDefinition, &kDashButtonDefinition, &kJumpButtonDefinition,
};

// --- the direction buttons ---

// One item of the twin table: the left button's value and the right button's.
template <typename T>
struct Twin {
  T left;
  T right;
  constexpr T of(clipkit::Facing side) const {
    return side == clipkit::Facing::Left ? left : right;
  }
  // The other button's value (the other run controller).
  constexpr T other(clipkit::Facing side) const { return of(clipkit::opposite(side)); }
};

// The two direction buttons are twins that differ only in their side; a button's side is the
// facing it turns the fighter to.
struct DirectionTwins {
  Twin<const char*> instance;        // the direction button on the panel
  Twin<const char*> button;          // its class
  Twin<const char*> holdTimer;       // the class of its hold timer `runPlay`
  Twin<const char*> tapCounter;      // the class of its dash tap counter `flyKickBtn1`
  Twin<const char*> targetClass;     // the class of its touch targets
  Twin<const char*> normalTarget;    // state 5: press and release
  Twin<const char*> comboTarget;     // state 6: press only
  Twin<const char*> stealthTarget;   // state 9: tap
  Twin<const char*> sideWord;        // written to `ComboRightLeft`
  Twin<const char*> repeatShot;      // the repeat-shot label
  Twin<const char*> stance;          // the stance label
  Twin<const char*> walkShotWord;    // tested in `JumpOnOff` and `RightLeft`
  Twin<const char*> walkShotEnd;     // the walking-shot end label
  Twin<const char*> runController;   // own / other run controller
  Twin<const char*> walkController;  // own / other walk controller
  Twin<double> runJumpWord;          // `RightLeftJump` at the run start
  Twin<const char*> runLabel;        // the run label
  Twin<const char*> dashLabel;       // the dash label
  Twin<const char*> stealthStep;     // the stealth step label (dormant)
  Twin<bool> stealthRestsOnTen;      // stealth walk: the hold timer's frame 10 rests or plays on
  Twin<int> stealthWalkFrame;        // the frame that starts it
  Twin<const char*> stealthWalk;     // the label it sends
  Twin<const char*> slowWalk;        // own / other slow-walk controller
};

// clang-format off
inline constexpr DirectionTwins kDirectionTwins{
    //                    left button                   right button
    .instance          = {kRunLeftButtonInstance,      kRunRightButtonInstance},
    .button            = {"LeftBtnMove1_638",          "RightBtnMove1_650"},
    .holdTimer         = {"RunBtnControlRunLeft_641",  "RunBtnControlRunRight_652"},
    .tapCounter        = {"FlykickBtnControlLeft_639", "FlykickBtnControlRight_651"},
    .targetClass       = {kRunLeftTarget,              kRunRightTarget},
    .normalTarget      = {"RunLeft",                   "RunRight"},
    .comboTarget       = {"RunLeft2",                  "RunRight2"},
    .stealthTarget     = {"RunLeft3",                  "RunRight3"},
    .sideWord          = {"Left",                      "Right"},
    .repeatShot        = {"LeftShot2",                 "RightShot2"},
    .stance            = {"LeftStance1",               "RightStance1"},
    .walkShotWord      = {"walkshotLeft",              "walkshotRight"},
    .walkShotEnd       = {"LeftShot7",                 "RightShot7"},
    .runController     = {"RunLeftControl",            "RunRightControl"},
    .walkController    = {"WalkLeftControl",           "WalkRightControl"},
    .runJumpWord       = {2,                           1},
    .runLabel          = {"RunLeft1",                  "RunRight1"},
    .dashLabel         = {"LeftDash2",                 "RightDash2"},
    .stealthStep       = {"StealthMoveLeft",           "StealthMoveRight"},
    .stealthRestsOnTen = {true,                        false},
    .stealthWalkFrame  = {14,                          13},
    .stealthWalk       = {"RunLeft2",                  "RunRight2"},
    .slowWalk          = {"WalkLeftControl2",          "WalkRightControl2"},
};
// clang-format on

// The side of a walking-shot word held in `RightLeft`; none for any other value.
inline std::optional<clipkit::Facing> walkingShotSide(const engine::Text& facingValue) {
  for (const clipkit::Facing side : {clipkit::Facing::Left, clipkit::Facing::Right}) {
    if (facingValue.is(kDirectionTwins.walkShotWord.of(side))) return side;
  }
  return std::nullopt;
}

// While `gunShot` holds one of these words a press or release of a direction button turns the
// fighter and fires a repeat shot.
inline constexpr std::array<const char*, 2> kFiringWords{"shot1", "shot2"};

// The reset window, one clip for both buttons, and the instances of the tap counter and the
// reset window (the hold timer is `kHoldTimer`).
inline constexpr const char* kResetWindowClass = "FlykickBtnControl_640";
inline constexpr const char* kTapCounter = "flyKickBtn1";
inline constexpr const char* kResetWindow = "flyKickPlay";

// The direction button's states.
inline constexpr int kDirectionButtonFrames = 9;
inline constexpr int kDirectionNormalState = 5;
inline constexpr int kDirectionComboState = 6;
inline constexpr int kDirectionStealthState = 9;

}  // namespace brawler::stage
