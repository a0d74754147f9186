#include "shell/SavedRecords.h"

#include <array>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "shell/Holder.h"

namespace shell {

namespace {

constexpr const char* kProperty = "gameinfo";

struct RecordRow {
  const char* record;
  const char* value;
};

// Load and save order.
constexpr std::array<RecordRow, 3> kRecords{{
    {"GLMSavedlevel1", kTotalGamePlays},
    {"GLMSavedlevel2", kSaveSoundFX},
    {"GLMSavedlevel3", kSaveMusicFX},
}};

// A counter that is no number of 0 or more would leave the start button without a route for
// good, and the next run entry would store it again; such a record is skipped so the holder's
// counter stands and the next run entry repairs the record.
bool acceptable(const RecordRow& row, const std::string& text) {
  if (std::string_view(row.value) != kTotalGamePlays) return true;
  return engine::Text(text).atLeast(0);
}

// The first record that holds no value ends the load: it and those after it keep their texts.
void load(engine::ClipRef self) {
  platform::Services* services = self.services();
  if (services == nullptr) return;
  const engine::ClipRef values = self.parent();
  for (const RecordRow& row : kRecords) {
    std::optional<std::string> text = services->storage.read(row.record, kProperty);
    if (!text) return;
    if (acceptable(row, *text)) values.setText(row.value, *text);
  }
}

// One transaction: when it returns the records are on disk, so an exit or a crash right after
// a run entry loses nothing. A save that fails is told to the player by the session, which
// holds the records.
void save(engine::ClipRef self) {
  platform::Services* services = self.services();
  if (services == nullptr) return;
  const engine::ClipRef values = self.parent();
  std::vector<platform::PropertyWrite> writes;
  writes.reserve(kRecords.size());
  for (const RecordRow& row : kRecords) {
    writes.push_back({row.record, kProperty, values.text(row.value).str()});
  }
  services->storage.save(writes);
}

}  // namespace

void registerSaveClip(engine::Registry& registry) {
  registry.add(engine::ClassBuilder("Save_Data_5")
                   .frames(16)
                   .label("loadData", 6)
                   .label("saveData", 11)
                   .label("reSaveData", 16)
                   .script(5, [](engine::ClipRef self) { self.stop(); })
                   .script("loadData", load)
                   .script("saveData", save)
                   .script(15, [](engine::ClipRef self) { self.stop(); })
                   .script("reSaveData", [](engine::ClipRef self) { self.gotoAndPlay("saveData"); })
                   .build());
}

}  // namespace shell
