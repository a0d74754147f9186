// The opponents' life bar: one section per strength level, chosen once when the bar first
// shows; its knock-out frame sends the opponent its knock-out, facing away from the player.
#include "brawler/opponents/Common.h"
#include "brawler/opponents/Layout.h"
#include "brawler/opponents/Opponents.h"
#include "brawler/opponents/Parts.h"
#include "clipkit/StateBlock.h"

namespace brawler::opponents {

namespace {

using engine::ClassBuilder;

// The knock-out names the opponent's facing: a player facing right knocks out an opponent that
// faces left.
void sendKnockOut(ClipRef self) {
  if (const auto facing = heldFacing(self)) {
    self.parent().gotoAndPlay(pick(*facing, "aiKOLeft", "aiKORight"));
  }
}

void chooseSection(ClipRef self) {
  self.stop();
  const engine::Text level = stage(self).child("aiYposition").text("healthLevel");
  for (const LifeLevelRow& row : kLifeLevels) {
    if (row.label != nullptr && level.equals(row.level)) {
      self.gotoAndPlay(row.label);
      return;
    }
  }
}

void addSection(ClassBuilder& builder, const LifeLevelRow& row) {
  if (row.label != nullptr) {
    builder.label(row.label, row.labelFrame).script(row.labelFrame, clipkit::playOn);
  }
  for (int frame = row.full; frame < row.knockOut; ++frame) {
    if (frame != 1) builder.script(frame, clipkit::rest);
  }
  builder
      .script(row.knockOut,
              [](ClipRef self) {
                self.stop();
                sendKnockOut(self);
              })
      .script(row.knockOut + 1,
              [](ClipRef self) {
                self.stop();
                sendKnockOut(self);
                self.prevFrame();
              })
      .script(row.knockOut + 2, clipkit::guard);
}

engine::ClipClass lifeBarClass() {
  ClassBuilder builder(kLifeBarClass);
  const engine::Box& box = layout::kLifeBar;
  builder.frames(kLifeBarFrames).box(box.x, box.y, box.width, box.height);
  builder.script(1, chooseSection);
  for (const LifeLevelRow& row : kLifeLevels) addSection(builder, row);
  return builder.build();
}

}  // namespace

void registerLifeBar(engine::Registry& registry) {
  registry.add(lifeBarClass());
}

}  // namespace brawler::opponents
