#pragma once
// Names the brawler's three folders share: the screen's clips, the fighter's path and the
// holder values they read and write.
namespace brawler {

// Root children of the brawler screen and the fighter inside the stage.
inline constexpr const char* kStage = "gameOn";
inline constexpr const char* kPanel = "ButtonControl";
inline constexpr const char* kPlayer = "Player1";
inline constexpr const char* kFighter = "P1Character";
inline constexpr const char* kFighterPath = "gameOn.Player1.P1Character";
inline constexpr const char* kOpponentSlot1 = "AiPlayer1";
inline constexpr const char* kOpponentSlot4 = "AiPlayer4";

// The panel's parts that the fighter and the opponents reach by name.
inline constexpr const char* kPlayerLifeBar = "Player1Health";
inline constexpr const char* kShieldHolder = "hideButtons";
inline constexpr const char* kLeftWallInstance = "LeftWall";
inline constexpr const char* kRightWallInstance = "RightWall";
inline constexpr const char* kPunchButtonInstance = "xButton";
inline constexpr const char* kKickButtonInstance = "BtnCircle";
inline constexpr const char* kGunButtonInstance = "BtnArrows";
inline constexpr const char* kCounterButtonInstance = "stealthBtn";
inline constexpr const char* kJumpButtonInstance = "jumpButton";
inline constexpr const char* kDashButtonInstance = "dashBtn";
inline constexpr const char* kRunLeftButtonInstance = "runLeftbtn";
inline constexpr const char* kRunRightButtonInstance = "runRightbtn";
// Each direction button's hold timer.
inline constexpr const char* kHoldTimer = "runPlay";

// Holder values: the fighter's own state.
inline constexpr const char* kFacing = "RightLeft";
inline constexpr const char* kJumpOnOff = "JumpOnOff";
inline constexpr const char* kWalkShot = "walkShot";
inline constexpr const char* kBulletShots = "BulletShots";
inline constexpr const char* kFlyKick = "flyKick";

// Holder values: the command words.
inline constexpr const char* kPunchAction = "punchAction";
inline constexpr const char* kRightKicks = "RightKicks";
inline constexpr const char* kGunShot = "gunShot";
inline constexpr const char* kComboRightLeft = "ComboRightLeft";
inline constexpr const char* kRightLeftJump = "RightLeftJump";

// Holder values: statistics counts.
inline constexpr const char* kTotalPunch = "totalPunch";
inline constexpr const char* kTotalKick = "totalKick";
inline constexpr const char* kTotalAmmo = "totalAmmo";
inline constexpr const char* kTotalFlyKicks = "totalFlyKicks";
inline constexpr const char* kTotalHit = "totalHit";
inline constexpr const char* kTotalMiss = "totalMiss";
inline constexpr const char* kTotalCounter = "totalCounter";

}  // namespace brawler
