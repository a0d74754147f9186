// The brawler stage `gameOn` with its endless cycle of three fights, and the control panel
// `ButtonControl` with its walls, input shield and marks.
#include <array>
#include <string>

#include "brawler/Names.h"
#include "brawler/stage/ButtonTables.h"
#include "brawler/stage/Common.h"
#include "brawler/stage/Layout.h"
#include "brawler/stage/Parts.h"
#include "brawler/stage/PauseTable.h"
#include "brawler/stage/Stage.h"

namespace brawler::stage {

namespace {

using engine::ClassBuilder;

// --- the stage ---

constexpr const char* kStageTextsClass = "BrawlerStageTexts";
constexpr const char* kPlayerClass = "Player1FullMovie_734";
constexpr const char* kGroundLine = "aiYposition";
constexpr const char* kLevel = "healthLevel";

constexpr int kStageFrames = 11;
constexpr double kCycleStartY = 5;
constexpr double kGroundLineY = 173;

// The arena walls of the panel, and their x as each cycle start places them (the panel's first
// frame has its own values).
constexpr double kCycleLeftWallX = -776;
constexpr double kCycleRightWallX = 391;

// The fighter's arcs that lift it off the ground and bring it back down: while one is on a step
// frame, the fighter is in the air and the arc will land it on the height it left.
constexpr std::array<const char*, 6> kAirborneControllers{
    "JUMPControl",      "JUMPKickControl",  "FlyKickAttackControlRight", "FlyKickAttackControlLeft",
    "DashRightControl", "DashLefttControl",
};

bool inTheAir(ClipRef player) {
  const ClipRef character = player.child(kFighter);
  for (const char* controller : kAirborneControllers) {
    if (character.child(controller).frame() >= clipkit::kStartFrame) return true;
  }
  return false;
}

// Stage frames: 1 starts a cycle, 7, 9 and 10 are the three fights, 8 and 11 pass on at once.
void addStageFrames(ClassBuilder& stageClass) {
  stageClass.script(1, [](ClipRef self) {
    const ClipRef buttons = panel(self);
    shield(self).setVisible(false);
    // A cycle that starts while the fighter is in mid-arc leaves its height to the arc, which
    // brings it back to the ground it left; setting it here would sink it below the ground.
    const ClipRef player = self.child(kPlayer);
    if (!inTheAir(player)) player.setY(kCycleStartY);
    buttons.child(screen::kPause).setVisible(true);
    self.child(kGroundLine).setNumber(kGroundLine, kGroundLineY);
    buttons.child(kLeftWallInstance).setX(kCycleLeftWallX);
    buttons.child(kRightWallInstance).setX(kCycleRightWallX);
    self.play();
  });
  stageClass.script(7, [](ClipRef self) {
    self.stop();
    self.child(kGroundLine).countUp(kLevel);
  });
  stageClass.script(8, [](ClipRef self) {
    self.stop();
    self.child(kGroundLine).countUp(kLevel);
    self.countUp(kScore);
    self.nextFrame();
  });
  stageClass.script(9, clipkit::rest);
  stageClass.script(10, clipkit::rest);
  stageClass.script(11, [](ClipRef self) {
    self.stop();
    self.countUp(kScore);
    self.countUp(kScore);
    self.gotoAndPlay(1);
  });
}

struct StageChild {
  const char* instance;
  const char* className;
  int firstFrame;
  int lastFrame;
  layout::Spot spot;
};

// The stage's children, in drawing order. The player's wrapper stands on every frame; when the
// screen is entered it stands at x 200 (layout::kPlayerStart), left of the middle, facing the
// opponents, who come in from the right. The opponent slots hold one opponent per fight frame.
//
// Each opponent stands on its own fight frame only, so no knock-out can step the stage during the
// lead-in, and comes in on the right at its start x (its hit master stands it on the ground line).
// The first fight's opponent is created after the stage's frame-7 script has run, so it reads the
// level that frame has just raised.
constexpr std::array<StageChild, 5> kStageChildren{{
    {kPlayer, kPlayerClass, 1, kStageFrames, layout::kPlayerStart},
    {kGroundLine, kStageTextsClass, 1, kStageFrames, layout::kStageTexts},
    {kOpponentSlot4, "AiP4_672", 7, 7, {600, 0, 0, 0}},
    {kOpponentSlot1, "AiP1_828", 9, 9, {640, 0, 0, 0}},
    {kOpponentSlot4, "AiP4_672", 10, 10, {600, 0, 0, 0}},
}};

void registerStage(engine::Registry& registry) {
  using namespace layout;
  // A clip without script holding the ground line and the strength level. The level and the
  // score start from "0" each time the screen is entered, so the first fight runs at level 1.
  registry.add(ClassBuilder(kStageTextsClass).text(kGroundLine, "0").text(kLevel, "0").build());
  ClassBuilder stageClass(kStageClass);
  stageClass.frames(kStageFrames)
      .box(kStageBox.x, kStageBox.y, kStageBox.width, kStageBox.height)
      .text(kScore, "0");
  for (const StageChild& child : kStageChildren) {
    stageClass.child(child.instance, child.className, child.firstFrame, child.lastFrame,
                     child.spot.x, child.spot.y);
  }
  addStageFrames(stageClass);
  registry.add(stageClass.build());
}

// --- the panel ---

constexpr const char* kShieldHolderClass = "BrawlerButtonsHide";

constexpr int kPanelFrames = 10;
constexpr int kNormalLayout = 5;
constexpr int kSecondLayout = 10;

struct PanelChild {
  const char* instance;
  const char* className;
  layout::Spot spot;
};

// Drawing order, bottom first: the walls and the direction buttons, then the tap buttons
// (kPanelTapButtons), then the bars, the shield over the buttons and the pause over the shield.
constexpr std::array<PanelChild, 4> kUnderTapButtons{{
    {kLeftWallInstance, kLeftWallClass, layout::kLeftWall},
    {kRightWallInstance, kRightWallClass, layout::kRightWall},
    {kDirectionTwins.instance.left, kDirectionTwins.button.left, layout::kRunLeftButton},
    {kDirectionTwins.instance.right, kDirectionTwins.button.right, layout::kRunRightButton},
}};
constexpr std::array<PanelChild, 3> kOverTapButtons{{
    {kPlayerLifeBar, kLifeBarClass, layout::kLifeBar},
    {kShieldHolder, kShieldHolderClass, {0, 0, 0, 0}},
    {screen::kPause, kPauseClass, layout::kPause},
}};

// The buttons that only the normal layout shows.
constexpr std::array<const char*, 5> kNormalLayoutButtons{
    kCounterButtonDefinition.instance, kDashButtonDefinition.instance,
    kJumpButtonDefinition.instance, kGunButtonDefinition.instance, kKickButtonDefinition.instance};
constexpr int kFirstMark = 2;
constexpr int kLastMark = 9;
constexpr int kLastStealthMark = 4;

std::string markName(int number) {
  return "Btn" + std::to_string(number);
}

void showMarks(ClipRef panelClip, int first, int last, bool shown) {
  const ClipRef marks = panelClip.child(kShieldHolder);
  for (int number = first; number <= last; ++number)
    marks.child(markName(number)).setVisible(shown);
}

void sendRunButtons(ClipRef panelClip, int state) {
  panelClip.child(kDirectionTwins.instance.left).gotoAndStop(state);
  panelClip.child(kDirectionTwins.instance.right).gotoAndStop(state);
}

void showNormalLayoutButtons(ClipRef panelClip, bool shown) {
  for (const char* button : kNormalLayoutButtons) panelClip.child(button).setVisible(shown);
}

void addPanelFrames(ClassBuilder& panelClass) {
  panelClass.script(1, [](ClipRef self) {
    self.play();
    shield(self).setVisible(false);
    showMarks(self, kFirstMark, kLastMark, false);
    // The walls back on their spots. On entering the screen the stage's first frame runs before
    // the panel's (the root creates the stage first), so these values stand.
    const ClipRef leftWall = self.child(kLeftWallInstance);
    const ClipRef rightWall = self.child(kRightWallInstance);
    leftWall.setY(layout::kLeftWall.y);
    rightWall.setY(layout::kRightWall.y);
    leftWall.setX(layout::kLeftWall.x);
    rightWall.setX(layout::kRightWall.x);
  });
  panelClass.script(kNormalLayout, [](ClipRef self) {
    self.stop();
    sendRunButtons(self, kDirectionNormalState);
    showMarks(self, kFirstMark, kLastStealthMark, false);
    showNormalLayoutButtons(self, true);
  });
  // The second layout, which nothing in the game opens.
  panelClass.script(6, clipkit::playOn);
  panelClass.script(kSecondLayout, [](ClipRef self) {
    self.stop();
    shield(self).setVisible(false);
    sendRunButtons(self, kDirectionStealthState);
    showNormalLayoutButtons(self, false);
  });
}

void registerShieldAndWalls(engine::Registry& registry) {
  using namespace layout;
  registry.add(ClassBuilder(kShieldClass).box(0, 0, kShield.width, kShield.height).cover().build());
  registry.add(ClassBuilder(kMarkClass).box(0, 0, kMarkSize.width, kMarkSize.height).build());
  ClassBuilder holderClass(kShieldHolderClass);
  holderClass.child("hideFrame", kShieldClass, 1, 1, kShield.x, kShield.y);
  for (int number = kFirstMark; number <= kLastMark; ++number) {
    const Spot& button = *kMarks[number - kFirstMark];
    holderClass.child(markName(number), kMarkClass, 1, 1, button.x, button.y);
  }
  registry.add(holderClass.build());
  registry.add(ClassBuilder(kLeftWallClass).box(0, 0, kLeftWall.width, kLeftWall.height).build());
  registry.add(ClassBuilder(kRightWallClass)
                   .box(kRightWallBoxX, 0, kRightWall.width, kRightWall.height)
                   .build());
}

void registerPanel(engine::Registry& registry) {
  registerShieldAndWalls(registry);
  ClassBuilder panelClass(kPanelClass);
  panelClass.frames(kPanelFrames);
  const auto place = [&panelClass](const PanelChild& child) {
    panelClass.child(child.instance, child.className, 1, kPanelFrames, child.spot.x, child.spot.y);
  };
  for (const PanelChild& child : kUnderTapButtons) place(child);
  for (const ButtonDefinition* button : kPanelTapButtons)
    place({button->instance, button->className, button->spot});
  for (const PanelChild& child : kOverTapButtons) place(child);
  addPanelFrames(panelClass);
  registry.add(panelClass.build());
}

}  // namespace

void registerStageAndPanel(engine::Registry& registry) {
  registerStage(registry);
  registerPanel(registry);
}

}  // namespace brawler::stage
