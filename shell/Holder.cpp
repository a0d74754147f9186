#include "shell/Holder.h"

#include <array>
#include <utility>

#include "engine/Runtime.h"

namespace shell {

namespace {

// First texts. Sound starts on at a first launch; the brawler's fighter writes its own words
// before any of its buttons can be pressed, so theirs only need to be harmless.
const std::array<std::pair<const char*, const char*>, 20> kFirstTexts{{
    {kTotalGamePlays, "0"}, {kSaveSoundFX, "0.6"}, {kSaveMusicFX, "0.4"},
    {"RightLeft", "0"},     {"JumpOnOff", "0"},    {"RightLeftJump", "0"},
    {"walkShot", "0"},      {"BulletShots", "0"},  {"gunShot", "0"},
    {"punchAction", "0"},   {"RightKicks", "0"},   {"ComboRightLeft", "Right"},
    {"flyKick", "0"},       {"totalPunch", "0"},   {"totalKick", "0"},
    {"totalHit", "0"},      {"totalMiss", "0"},    {"totalFlyKicks", "0"},
    {"totalAmmo", "0"},     {"totalCounter", "0"},
}};

}  // namespace

void registerHolder(engine::Registry& registry) {
  engine::ClassBuilder holder("Player1Infoholder_1");
  holder.frames(5)
      .child("myGameSound", "_1SoundMovie_2", 1, 5)
      .child("mySavedData", "Save_Data_5", 1, 5)
      .script(1,
              [](engine::ClipRef self) {
                self.setVisible(false);
                self.play();
              })
      .script(5, [](engine::ClipRef self) { self.stop(); });
  for (const auto& [name, first] : kFirstTexts) holder.text(name, first);
  registry.add(holder.build());
}

}  // namespace shell
