#include "versus/engine/DecisionCycle.h"

#include <algorithm>

#include "clipkit/Chooser.h"
#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"
#include "versus/engine/ControllerParts.h"
#include "versus/engine/Zones.h"

namespace versus::cycle {

namespace {

using controllers::kAnswerInstance;
using controllers::kTriggerInstance;

constexpr const char* kHigh = "_2DodaraAIAttackHigh_388";
constexpr const char* kMid = "_2DodaraAIAttackMid_390";
constexpr const char* kLow = "_2DodaraAIAttackLow_389";
constexpr const char* kPower = "_2DodaraAIAttackpower_387";
constexpr const char* kSpecial = "_2DodaraAIAttackSpecial_393";
constexpr const char* kWait = kWaitOptionClass;

constexpr int kAttackFrames = 15;

// The attack chooser, out of 15 draws: mid 4 (frame 1 counts twice), high 3, low 3, power 2,
// wait 3; frame 15 is never drawn and holds nothing. The special trigger's holder shows the
// special trigger on every frame.
// clang-format off
constexpr std::array<Chooser, 2> kChoosers{{
    {"_2DodaraAIRandomHitControl2SP_392", kTriggerInstance, kAttackFrames,
     {kMid, kMid, kMid, kHigh, kHigh, kHigh, kLow, kLow, kLow, kPower, kPower, kWait, kWait, kWait, nullptr}},
    {"_2DodaraAISpecialHolder", kTriggerInstance, kAttackFrames,
     {kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial, kSpecial}},
}};
// clang-format on

// The hit choosers' mixes, each out of 10: the reaction 7 (frames 1 to 6), then the defence that
// blocks this strike, the counter and a third defence (the jump, or the duck against the uppercut);
// frame 10 repeats the reaction. So a landed strike does damage seven times in ten and is
// turned away three times in ten.
using enum moves::OpponentAnswer;
// clang-format off
constexpr std::array<HitMix, 6> kHitMixes{{
    {"HitKicksRoundH",
     {HitRoundH1, HitRoundH1, HitRoundH1, HitRoundH1, HitRoundH1, HitRoundH1, Hitzback, HitzCounter, Hitzjump, HitRoundH1}},
    {"HitKicksSwipe",
     {HitSwipe, HitSwipe, HitSwipe, HitSwipe, HitSwipe, HitSwipe, Hitzlow, HitzCounter, Hitzjump, HitSwipe}},
    {"HitPunchJab",
     {HitJab, HitJab, HitJab, HitJab, HitJab, HitJab, Hitzback, HitzCounter, Hitzlow, HitJab}},
    {"HitPunchBody",
     {HitBody, HitBody, HitBody, HitBody, HitBody, HitBody, Hitzback, HitzCounter, Hitzjump, HitBody}},
    {"HitPower",
     {HitPower, HitPower, HitPower, HitPower, HitPower, HitPower, Hitzback, HitzCounter, Hitzjump, HitPower}},
    {"HitKicksBkSweep",
     {HitRoundH2, HitRoundH2, HitRoundH2, HitRoundH2, HitRoundH2, HitRoundH2, Hitzback, HitzCounter, Hitzjump, HitRoundH2}},
}};
// clang-format on

}  // namespace

engine::ClipClass makeChooser(const Chooser& chooser) {
  engine::ClassBuilder builder(chooser.className);
  builder.frames(chooser.frameCount).script(1, [](engine::ClipRef self) {
    clipkit::drawFrame(self);
  });
  for (int frame = 1; frame <= chooser.frameCount; ++frame) {
    if (frame > 1) builder.script(frame, clipkit::rest);
    const char* shown = chooser.frames[static_cast<std::size_t>(frame - 1)];
    if (shown != nullptr) builder.child(chooser.childInstance, shown, frame, frame);
  }
  return builder.build();
}

const HitMix* findHitMix(std::string_view hitLabel) {
  const auto* found = std::find_if(kHitMixes.begin(), kHitMixes.end(),
                                   [hitLabel](const HitMix& m) { return hitLabel == m.hitLabel; });
  return found == kHitMixes.end() ? nullptr : &*found;
}

engine::ClipClass makeHitChooser(const char* className, Fighter opponent, const HitMix& mix) {
  Chooser chooser{className, kAnswerInstance, kHitChooserFrames, {}};
  for (std::size_t frame = 0; frame < mix.frames.size(); ++frame) {
    chooser.frames.at(frame) = moves::opponentAnswerClass(opponent, mix.frames.at(frame));
  }
  return makeChooser(chooser);
}

namespace {

// A trigger stands two levels below the cycle (Fight.h): the controller is three levels up, the
// stage four.
constexpr int kTriggerReadFrame = 3;
constexpr int kTriggerFireFrame = 4;

engine::ClipClass makeTrigger(const Trigger& trigger) {
  return engine::ClassBuilder(trigger.className)
      .frames(kTriggerFireFrame)
      .script(kTriggerReadFrame,
              [&trigger](engine::ClipRef self) {
                self.stop();
                const double x = kTriggerToStage.of(self).child(trigger.probe).x();
                if (x == zones::kOpponentProbeReady) self.nextFrame();
              })
      .script(kTriggerFireFrame,
              [&trigger](engine::ClipRef self) {
                self.stop();
                kTriggerToController.of(self).gotoAndPlay(trigger.label);
              })
      .build();
}

// The wait option: the controller to its stance at once, and on again 47 ticks later.
constexpr int kWaitSendFrame = 3;
constexpr int kWaitResumeFrame = 50;

engine::ClipClass makeWaitOption() {
  return engine::ClassBuilder(kWaitOptionClass)
      .frames(kWaitResumeFrame)
      .script(kWaitSendFrame,
              [](engine::ClipRef self) { kTriggerToController.of(self).gotoAndStop("Stance1"); })
      .script(kWaitResumeFrame,
              [](engine::ClipRef self) {
                self.stop();
                kTriggerToController.of(self).play();
              })
      .build();
}

// The countered clip on the controller's "MissCounterAtk" block: five restarts of the cycle,
// so the next draw comes nine ticks after the last; the end restarts it once more.
constexpr int kFirstRestart = 4;
constexpr int kLastRestart = 8;
constexpr int kCounteredEnd = 35;

engine::ClipClass makeCounteredClip() {
  engine::ClassBuilder builder(kCounteredClass);
  builder.frames(kCounteredEnd);
  for (int frame = kFirstRestart; frame <= kLastRestart; ++frame) {
    builder.script(frame, [](engine::ClipRef self) {
      self.parent().child(controllers::kDecisionCycleInstance).gotoAndStop(1);
    });
  }
  builder.script(kCounteredEnd, [](engine::ClipRef self) {
    self.stop();
    self.parent().child(controllers::kDecisionCycleInstance).gotoAndPlay(1);
    self.parent().gotoAndPlay("Stance1");
  });
  return builder.build();
}

}  // namespace

std::span<const Chooser> choosers() {
  return kChoosers;
}

const Chooser* findChooser(std::string_view className) {
  const auto* found =
      std::find_if(kChoosers.begin(), kChoosers.end(),
                   [className](const Chooser& c) { return className == c.className; });
  return found == kChoosers.end() ? nullptr : &*found;
}

namespace {

void addSection(engine::ClassBuilder& builder, const Section& section) {
  builder.label(section.label, section.first);
  if (section.playsOnEntry) {
    builder.script(section.first, clipkit::playOn);
  }
  const char* relay = section.relay;
  builder.script(section.rest, [relay](engine::ClipRef self) {
    self.stop();
    if (relay != nullptr) self.parent().gotoAndPlay(relay);
  });
  builder.script(section.rest + 1, clipkit::guard);
}

}  // namespace

engine::ClipClass makeCycle(const CycleRow& row) {
  engine::ClassBuilder builder(row.className);
  builder.frames(row.frameCount);
  const bool hides = row.hidesItself;
  builder.script(1, [hides](engine::ClipRef self) {
    self.play();
    if (hides) self.setVisible(false);
  });
  builder.script(kChooseFrame, clipkit::rest).script(kChooseFrame + 1, clipkit::guard);
  builder.child(controllers::kAttackChooserInstance, row.attackChooser, kChooseFrame, kChooseFrame);
  builder.child(controllers::kSpecialHolderInstance, row.specialHolder, kSpecialRestFrame,
                kSpecialRestFrame);
  for (const Section& section : kSections) addSection(builder, section);
  for (const ExtraSection& extra : row.extraSections) {
    addSection(builder, extra.section);
    for (const auto& [instance, className] : extra.shown) {
      builder.child(instance, className, extra.section.rest, extra.section.rest);
    }
  }
  return builder.build();
}

}  // namespace versus::cycle

namespace versus::parts {

void registerDecisionCycle(engine::Registry& registry) {
  registry.addFamily(cycle::choosers(), cycle::makeChooser);
  registry.addFamily(std::span<const cycle::Trigger>(cycle::kTriggers), cycle::makeTrigger);
  registry.add(cycle::makeWaitOption());
  registry.add(cycle::makeCounteredClip());
  registry.add(cycle::makeCycle({controllers::kDecisionCycleClass,
                                 cycle::kCycleFrames,
                                 true,
                                 "_2DodaraAIRandomHitControl2SP_392",
                                 "_2DodaraAISpecialHolder",
                                 {}}));
}

}  // namespace versus::parts
