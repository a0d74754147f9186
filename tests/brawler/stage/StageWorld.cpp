/*
 * Builds the clip classes that stand in for the player's fighter, its motion controllers and the
 * opponents, and registers them ahead of the real stage classes. Each recording double turns an
 * arriving label into a log entry, and the fighter's also writes the facing that the pause and the
 * buttons read next. With no opponents asked for, the world runs the shell's own root; otherwise a
 * small two-frame root holds a stage double with the chosen slots. The scripts keep references to
 * the world's log and probe, so the world has to outlive its clips.
 */
#include "StageWorld.h"

#include <utility>

#include "brawler/stage/Stage.h"
#include "shell/Game.h"

namespace brawler_test {

namespace {

using engine::ClassBuilder;

// Every label the stage's clips send the fighter.
const std::vector<std::string> kFighterLabels{
    "RightStance1", "LeftStance1",      "RightPunch1",     "LeftPunch1",        "RightKick1",
    "LeftKick1",    "RightShot1",       "LeftShot1",       "RightShot2",        "LeftShot2",
    "RightShot6",   "LeftShot6",        "RightShot7",      "LeftShot7",         "FlyKickRight",
    "FlyKickLeft",  "jumpRightAttack1", "jumpLeftAttack1", "stlealthShotRight", "stlealthShotLeft",
    "RightCounter", "LeftCounter",      "RightHide1",      "LeftHide1",         "RightHide2",
    "LeftHide2",    "jumpRight",        "jumpLeft",        "RightDash",         "LeftDash",
    "RightDash2",   "LeftDash2",        "RunRight1",       "RunLeft1",          "RunRight2",
    "RunLeft2",     "StealthMoveRight", "StealthMoveLeft", "pauseRight",        "pauseLeft",
    "RightKO",      "LeftKO",           "RightArmour",     "LeftArmour",
};

// Recording and quiet opponents share this list, and a label's position in it fixes its frame: in
// the quiet clips "pauseLeft" stands on frame 2 and "AIStanceRight" on frame 5.
const std::vector<std::string> kOpponentLabels{"pauseLeft", "pauseRight", "AIStanceLeft",
                                               "AIStanceRight"};

// A controller plays its opening up to frame 5 and rests there; one started on a later frame runs
// to 30, whose script sends it back to rest on 5.
constexpr int kControllerFrames = 30;  // as long as the dash
constexpr int kIdle = 5;

// The facing a state's set-up writes: the walking shot its words, every other state the side in
// its label ("pauseLeft" writes "1", as the real pause state does).
void writeFacing(ClipRef fighter, const std::string& label) {
  // The holder is looked up from the root, so whichever root is used must have a child of that
  // name on the frame shown.
  const ClipRef holder = fighter.root().child(shell::kHolderPath);
  if (label == "RightShot6" || label == "LeftShot6") {
    const char* word = label == "RightShot6" ? "walkshotRight" : "walkshotLeft";
    holder.setText("RightLeft", word);
    holder.setText("JumpOnOff", word);
    return;
  }
  // The search is case-sensitive and a label without "Right" counts as left: "jumpRightAttack1"
  // writes "0", "LeftKO" writes "1".
  holder.setText("RightLeft", label.find("Right") != std::string::npos ? "0" : "1");
}

// Idles on frame 1; each label has two frames: the label frame logs the label and rests, the
// next one only rests, so a label sent again while the double shows it plays on to that frame
// and logs nothing, as the real fighter's states do.
engine::ClipClass recorderClass(const std::string& name, const std::vector<std::string>& labels,
                                Log& log, bool writesFacing,
                                const std::function<void(const std::string&)>* probe = nullptr) {
  // Two frames per label after the idle frame: four labels make 9 frames, with the first label on
  // 2, its rest on 3, and the last label on 8.
  const int frames = static_cast<int>(labels.size()) * 2 + 1;
  ClassBuilder recorder(name);
  recorder.frames(frames).box(0, 0, 40, 80).script(1, [](ClipRef self) { self.stop(); });
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int frame = static_cast<int>(i) * 2 + 2;
    recorder.label(labels[i], frame)
        .script(frame,
                [&log, label = labels[i], writesFacing, probe](ClipRef self) {
                  // The probe comes before both the log entry and the facing, so a test that takes
                  // the log inside it does not yet find this label there. An empty function would
                  // throw when called, hence the second check.
                  self.stop();
                  if (probe != nullptr && *probe) (*probe)(label);
                  log.push_back(writesFacing ? label : self.name() + " " + label);
                  if (writesFacing) writeFacing(self, label);
                })
        .script(frame + 1, [](ClipRef self) { self.stop(); });
  }
  // The controllers span all of the double's frames, so a change of state does not remove them or
  // lose the frame they are on.
  if (writesFacing) {
    for (const std::string& controller : kControllers) {
      recorder.child(controller, "TestMotionController", 1, frames);
    }
  }
  return recorder.build();
}

}  // namespace

// Controllers are found by these exact names, so the spelling must match what the buttons and
// tests ask for. The header's extern declaration gives this const list external linkage.
const std::vector<std::string> kControllers{
    "RunLeftControl",    "RunRightControl",           "WalkLeftControl",
    "WalkRightControl",  "WalkLeftControl2",          "WalkRightControl2",
    "DashRightControl",  "DashLefttControl",          "DashRightControl2",
    "DashLefttControl2", "FlyKickAttackControlRight", "FlyKickAttackControlLeft",
    "JUMPControl",       "JUMPKickControl",           "AttackMove5Right",
    "AttackMove5Left",
};

// The options are copied into the lambda, so it does not depend on the caller's temporary.
// Starting waits for the constructor body because the clips' scripts write to log_, which is
// constructed only after the base.
StageWorld::StageWorld(const WorldOptions& options)
    : BrawlerScreen(
          [this, options](engine::Registry& registry) {
            registerDoubles(registry, options);
            brawler::stage::registerClasses(registry);
          },
          options.opponents.empty() ? shell::kRootClass : "BrawlerTestRoot"),
      testRoot_(!options.opponents.empty()) {
  start();
}

void StageWorld::registerDoubles(engine::Registry& registry, const WorldOptions& options) {
  registry.add(ClassBuilder("TestMotionController")
                   .frames(kControllerFrames)
                   .script(kIdle, [](ClipRef self) { self.stop(); })
                   .script(kControllerFrames, [](ClipRef self) { self.gotoAndStop(kIdle); })
                   .build());
  // The probe is passed by address, not copied, so a test can set onFighterLabel after the world
  // is built.
  registry.add(
      recorderClass("RuvaveCharacterCombat_735", kFighterLabels, log_, true, &onFighterLabel));
  registry.add(ClassBuilder("Player1FullMovie_734")
                   .frames(5)
                   .child("P1Character", "RuvaveCharacterCombat_735", 1, 5)
                   .script(5, [](ClipRef self) { self.stop(); })
                   .build());
  // The opponents the stage places on its fight frames: quiet here, resting on the labels the
  // pause sends them.
  for (const char* opponent : {"AiP4_672", "AiP1_828"}) {
    // One idle frame plus one per label. These clips log nothing, so on the real stage the log
    // holds the fighter's labels alone even while an opponent is placed.
    const int frames = static_cast<int>(kOpponentLabels.size()) + 1;
    ClassBuilder quiet = brawlertest::restingClip(opponent, frames);
    for (int frame = 2; frame <= frames; ++frame) quiet.label(kOpponentLabels[frame - 2], frame);
    registry.add(quiet.build());
  }
  // From here on only worlds with opponents need classes; the others use the real stage and root.
  if (options.opponents.empty()) return;
  registry.add(recorderClass("TestOpponent", kOpponentLabels, log_, false));
  ClassBuilder stageDouble("TestStageWithOpponents");
  stageDouble.child("Player1", "Player1FullMovie_734", 1, 1);
  // Slots are placed in the order given, which need not be the order in which they are paused: the
  // opponents test lists AiPlayer4 before AiPlayer1 and expects AiPlayer1 first.
  for (const std::string& slot : options.opponents) stageDouble.child(slot, "TestOpponent", 1, 1);
  registry.add(stageDouble.build());
  // Labels and instance names repeat those the tests use with the shell's root, so the same paths
  // work on both. The holder spans both frames, which keeps the facing when the root changes
  // frame.
  registry.add(ClassBuilder("BrawlerTestRoot")
                   .frames(2)
                   .label("MainMenu", 1)
                   .label("QVK2Game", 2)
                   .child("gameOn", "TestStageWithOpponents", 2, 2)
                   .child("ButtonControl", "_1MainGameButtons_631", 2, 2)
                   .child(shell::kHolderPath, "Player1Infoholder_1", 1, 2)
                   .script(1, [](ClipRef self) { self.stop(); })
                   .script(2, [](ClipRef self) { self.stop(); })
                   .build());
}

void StageWorld::enter() {
  if (testRoot_) {
    root().gotoAndStop("QVK2Game");
  } else {
    root().gotoAndPlay("QVK2Game");
  }
}

}  // namespace brawler_test
