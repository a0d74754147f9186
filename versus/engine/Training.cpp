// The tutorial's opponent side: its controller (the versus one cut to one special-hit block,
// with the lesson panel inside), its visible decision cycle with three lesson sections, the
// lesson panel and the three lesson buttons.
#include "versus/engine/Training.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "shell/Layout.h"
#include "versus/engine/Controller.h"
#include "versus/engine/ControllerParts.h"
#include "versus/engine/DecisionCycle.h"

namespace versus::training {

namespace {

using controllers::kAttackChooserInstance;
using controllers::kLessonPanelInstance;
using controllers::kTriggerInstance;

constexpr const char* kBlockLessonChooser = "TrainingBlockCounterChooser";
constexpr const char* kNoteInstance = "lessonNote";

// The lesson panel stands in the opponent controller's coordinates; this puts its buttons in a
// column at the screen's top right, above the covered button strip and clear of the pause.
constexpr double kPanelX = 100;
constexpr double kPanelY = -250;
constexpr double kButtonPitch = 60;
constexpr shell::layout::Spot kLessonButtonSpot{0, 0, 130, 50};

constexpr int kTutorialCycleFrames = 79;

// The block-and-counter lesson's chooser: every frame an attack, of all four kinds.
constexpr const char* kHigh = "_2DodaraAIAttackHigh_388";
constexpr const char* kMid = "_2DodaraAIAttackMid_390";
constexpr const char* kLow = "_2DodaraAIAttackLow_389";
constexpr const char* kPower = "_2DodaraAIAttackpower_387";
constexpr cycle::Chooser kBlockLessonChooserRow{kBlockLessonChooser,
                                                kTriggerInstance,
                                                15,
                                                {kHigh, kHigh, kHigh, kMid, kMid, kMid, kMid, kLow,
                                                 kLow, kLow, kLow, kPower, kPower, kPower, kPower}};

const std::array<std::pair<const char*, const char*>, 1> kAttackLessonShows{
    {{kNoteInstance, kLessons[0].noteClass}}};
const std::array<std::pair<const char*, const char*>, 1> kSpecialLessonShows{
    {{kNoteInstance, kLessons[1].noteClass}}};
const std::array<std::pair<const char*, const char*>, 2> kBlockLessonShows{
    {{kNoteInstance, kLessons[2].noteClass}, {kAttackChooserInstance, kBlockLessonChooser}}};
const std::array<cycle::ExtraSection, 3> kLessonSections{{
    {kLessons[0].section, kAttackLessonShows},
    {kLessons[1].section, kSpecialLessonShows},
    {kLessons[2].section, kBlockLessonShows},
}};

// The one special-hit block: the one for the tutorial player's special.
constexpr std::array<controller::SpecialHitBlock, 1> kTutorialSpecialHits{
    {{"SPBraxAttack3", false}}};
static_assert(specialSlot(controllers::kTutorialPlayer) == 3);
constexpr std::array<controller::ExtraChild, 1> kTutorialExtras{
    {{kLessonPanelInstance, kPanelClass, kPanelX, kPanelY}}};

// The tutorial opponent's versus controller cut to its blocks up to the own special, then one
// special-hit block for the tutorial player's special: 90 frames.
controller::OpponentControllerRow tutorialControllerRow() {
  const auto rows = controller::opponentControllers();
  const auto versusRow = std::ranges::find(rows, controllers::kTutorialOpponent,
                                           &controller::OpponentControllerRow::opponent);
  controller::OpponentControllerRow row = versusRow != rows.end() ? *versusRow : rows.front();
  row.className = controllers::kTutorialOpponentControllerClass;
  row.cycleClass = controllers::kTutorialCycleClass;
  row.specialHits = kTutorialSpecialHits;
  row.extras = kTutorialExtras;
  return row;
}

// A lesson button's click: the cycle to the lesson, the special button for lesson 2, then the
// panel shows the button pressed. The clip stands in the panel, which stands in the controller.
engine::ClipClass lessonButtonClip(const Lesson& lesson) {
  return engine::ClassBuilder(lesson.clipClass)
      .child(lesson.button, lesson.buttonClass, 1, 1)
      .script(1,
              [&lesson](engine::ClipRef self) {
                self.stop();
                shell::arm(self, lesson.button, lessonHandler(lesson),
                           [&lesson](engine::ClipRef clip) {
                             kLessonButtonToController.of(clip)
                                 .child(controllers::kDecisionCycleInstance)
                                 .gotoAndPlay(lesson.cycleLabel);
                             if (lesson.armsSpecialButton) {
                               kLessonButtonToStage.of(clip).at("gamrButtons.BTNSpeical1").play();
                             }
                             clip.parent().gotoAndPlay(lesson.panelLabel);
                           });
              })
      .build();
}

// The panel: frame 1 idle, then per lesson its pressed frame and a guard frame. Every frame
// rests, so the pressed look stays until the next lesson button; a press of the same button
// again (a go-to onto the frame shown, with play) runs into the guard, which steps back.
engine::ClipClass lessonPanel() {
  engine::ClassBuilder builder(kPanelClass);
  const int frames = 2 * static_cast<int>(kLessons.size()) + 1;
  builder.frames(frames).script(1, clipkit::rest);
  for (std::size_t i = 0; i < kLessons.size(); ++i) {
    const int pressed = 2 * static_cast<int>(i) + 2;
    builder.label(kLessons[i].panelLabel, pressed)
        .script(pressed, clipkit::rest)
        .script(pressed + 1, clipkit::guard);
    builder.child(std::string("lessonBtn") + std::to_string(i + 1), kLessons[i].clipClass, 1,
                  frames, 0, kButtonPitch * static_cast<double>(i));
  }
  return builder.build();
}

}  // namespace

}  // namespace versus::training

namespace versus::parts {

void registerTraining(engine::Registry& registry) {
  registry.add(controller::makeOpponentController(training::tutorialControllerRow()));
  registry.add(cycle::makeCycle({controllers::kTutorialCycleClass, training::kTutorialCycleFrames,
                                 false, "_2DodaraAIRandomHitControl2SP_392",
                                 "_2DodaraAISpecialHolder", training::kLessonSections}));
  registry.add(cycle::makeChooser(training::kBlockLessonChooserRow));
  registry.add(training::lessonPanel());
  for (const training::Lesson& lesson : training::kLessons) {
    registry.add(training::lessonButtonClip(lesson));
    registry.add(shell::buttonClass(lesson.buttonClass, training::kLessonButtonSpot));
    registry.add(engine::ClassBuilder(lesson.noteClass).build());
  }
}

}  // namespace versus::parts
