// What the scenarios cannot reach easily: the class tables as a whole, the brawler's exit
// frame (no scripted input reaches it before the brawler fighter exists) and the address rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "shell/Adverts.h"
#include "shell/Game.h"
#include "shell/Sounds.h"
#include "tests/support/RecordedGame.h"

namespace {

const shell::Settings kSettings{"http://127.0.0.1:9", "/adverts/OstraKits.html", "/hdx/mobile.html",
                                "https://social.example/page"};

// The shell on recording services, started at the root's frame 1.
class ShellWorld : public testsupport::RecordedGame {
 public:
  explicit ShellWorld(bool traceSaves = false)
      : RecordedGame(
            testsupport::gameOf(
                [](engine::Registry& registry) { shell::registerClasses(registry, kSettings); },
                shell::kRootClass),
            {.traceSaves = traceSaves}) {}

  engine::ClipRef holder() const { return find(shell::kHolderPath); }
  std::string value(const char* name) const { return holder().text(name).str(); }
};

constexpr int kSectionTicks = 4;  // from a section's first frame to its rest

TEST(ShellClasses, RegistryHasNoProblems) {
  engine::Registry registry;
  shell::registerClasses(registry, kSettings);
  EXPECT_EQ(registry.validate(), std::vector<std::string>{});
  ASSERT_NE(registry.find(shell::kRootClass), nullptr);
  EXPECT_EQ(registry.find(shell::kRootClass)->frameCount, 51);
}

// Every cue of the table, sent on its own: the voices started are exactly the embedded sounds,
// and the two pain cues start none.
TEST(ShellSounds, CuesStartExactlyTheEmbeddedSounds) {
  ShellWorld world;
  world.tick(8);
  const std::vector<std::string> cues{
      "sfClick",        "sfxDodge",       "sfxRobotLose", "sfxWomanHit", "sfxWomanLose",
      "sfxGrunt1",      "sfxGrunt2",      "sfxGrunt3",    "sfxBlock",    "sfxKick",
      "sfxPowerHit",    "sfxFacePunch",   "sfxSwipe",     "sfxSlap",     "sfxPower2",
      "sfxSuperPunch1", "sfxSuperPunch2", "sfxPowerShot", "sfxPainHitM", "sfxPainHitW",
      "msxEndingMusic"};
  std::set<std::string> started;
  for (const std::string& label : cues) {
    world.trace.clear();
    shell::cue(world.root(), label);
    world.tick(8);  // back to rest
    for (const std::string& line : world.trace) {
      if (line.starts_with("sound ")) started.insert(line.substr(6, line.rfind(' ') - 6));
    }
    const bool silent = label == "sfxPainHitM" || label == "sfxPainHitW";
    EXPECT_EQ(world.trace.empty(), silent) << label;
  }
  const std::vector<std::string> names = shell::embeddedSoundNames();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), started);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  EXPECT_TRUE(world.warnings.empty());
}

// Cues that versus and brawler clips send, which no shell control does.
TEST(ShellSounds, OneVoicePerCueAndTick) {
  ShellWorld world;
  world.tick(8);
  const engine::ClipRef attacks = world.holder().at("myGameSound.allAttacks");
  world.trace.clear();
  shell::cue(world.root(), "sfxBlock");
  shell::cue(world.root(), "sfxBlock");
  EXPECT_EQ(world.trace, std::vector<std::string>{"sound SFXBlock 0.6"});

  world.trace.clear();
  world.tick(1);
  shell::cue(world.root(), "sfxBlock");  // a tick later the player has moved on: a new voice
  shell::cue(world.root(), "sfxSlap");
  EXPECT_EQ(world.trace, (std::vector<std::string>{"sound SFXBlock 0.6", "sound SFXSlap 0.6"}));
  EXPECT_EQ(attacks.label(), "sfxSlap");  // in the later cue's segment

  world.tick(7);
  EXPECT_TRUE(attacks.playing());
  world.tick(1);  // eight ticks after the cue
  EXPECT_EQ(attacks.frame(), 5);
  EXPECT_FALSE(attacks.playing());
}

TEST(ShellSounds, VoicesTakeTheVolumeHeldWhenTheyStart) {
  struct Case {
    const char* effect;
    const char* music;
    std::vector<std::string> voices;
  };
  const Case cases[] = {
      {"0", "0", {"sound SFXBlock 0", "sound MSXEndingMusic 0"}},
      {"0.6", "0.4", {"sound SFXBlock 0.6", "sound MSXEndingMusic 0.4"}},
      {"", "abc", {"sound SFXBlock 0", "sound MSXEndingMusic 0"}},  // damaged texts: silent
      {"7", "-2", {"sound SFXBlock 1", "sound MSXEndingMusic 0"}},  // kept within 0 to 1
  };
  for (const Case& c : cases) {
    ShellWorld world;
    world.tick(8);
    world.holder().setText("saveSoundFX", c.effect);
    world.holder().setText("saveMusicFX", c.music);
    world.trace.clear();
    shell::cue(world.root(), "sfxBlock");
    shell::cue(world.root(), "msxEndingMusic");
    EXPECT_EQ(world.trace, c.voices) << c.effect << " " << c.music;
  }
}

TEST(ShellSounds, UnknownCueIsReportedAndSilent) {
  ShellWorld world;
  world.trace.clear();
  shell::cue(world.root(), "sfxNoSuchCue");
  world.tick(1);
  EXPECT_TRUE(world.trace.empty());
  EXPECT_EQ(world.warnings, std::vector<std::string>{"unknown sound cue sfxNoSuchCue"});
}

// The brawler's knock-out steps the root from its rest on frame 50 onto the exit frame, which
// leads to the main menu at once. No save ran since the menu's load, so nothing is reloaded.
TEST(ShellScreenFlow, BrawlerExitFrameReturnsToMenuWithoutReload) {
  ShellWorld world;
  world.storage().save(std::vector<platform::PropertyWrite>{{"GLMSavedlevel1", "gameinfo", "7"}});
  world.tick(8);  // menu at rest, records loaded, title counted
  ASSERT_EQ(world.value("TotalGamePlays"), "8");
  world.holder().setText("TotalGamePlays", "41");

  world.root().gotoAndPlay("QVK2Game");
  world.tick(kSectionTicks);
  ASSERT_EQ(world.root().frame(), 50);
  world.trace.clear();
  world.root().nextFrame();
  EXPECT_EQ(world.root().frame(), 1);
  EXPECT_TRUE(world.root().playing());
  EXPECT_EQ(world.trace, std::vector<std::string>{"stopall"});

  world.tick(kSectionTicks);
  EXPECT_EQ(world.root().frame(), 5);
  EXPECT_FALSE(world.root().playing());
  world.tick(kSectionTicks);  // the new title counts the visit
  EXPECT_EQ(world.value("TotalGamePlays"), "42");
}

// A run entry saves, which moves the save clip off its load frame: the next menu visit loads
// the records again and gets what was just stored.
TEST(ShellSavedRecords, MenuReloadsAfterARunEntry) {
  ShellWorld world;
  world.tick(8);
  world.root().gotoAndPlay("playTraining");
  world.tick(kSectionTicks);
  ASSERT_EQ(world.holder().child("mySavedData").frame(), 11);
  world.tick(kSectionTicks);
  EXPECT_EQ(world.holder().child("mySavedData").frame(), 15);
  world.holder().setText("TotalGamePlays", "40");

  world.root().gotoAndPlay(1);  // how the tutorial ends
  world.tick(kSectionTicks);
  EXPECT_EQ(world.holder().child("mySavedData").frame(), 6);
  EXPECT_EQ(world.value("TotalGamePlays"), "1");  // as stored at the tutorial's entry
}

// A save that fails is a notice for the player, whether or not saves are traced, and nothing of
// it is traced as saved; the next run entry saves again.
TEST(ShellSavedRecords, AFailedSaveIsANoticeForThePlayer) {
  const platform::Notice lost{"The game could not be saved",
                              "the saved records were not written; the next save tries again"};
  const auto saveLines = [](const std::vector<std::string>& trace) {
    return std::count_if(trace.begin(), trace.end(),
                         [](const std::string& line) { return line.starts_with("save "); });
  };
  for (const bool traceSaves : {false, true}) {
    SCOPED_TRACE(traceSaves ? "saves traced" : "saves not traced");
    ShellWorld world(traceSaves);
    world.storage().setFailWrites(true);
    world.tick(8);
    world.root().gotoAndPlay("playTraining");
    world.tick(kSectionTicks);
    EXPECT_EQ(world.notices, std::vector<platform::Notice>{lost});
    EXPECT_EQ(world.warnings, std::vector<std::string>{});
    EXPECT_EQ(saveLines(world.takeTrace()), 0);

    world.storage().setFailWrites(false);
    world.root().gotoAndPlay(1);
    world.tick(kSectionTicks);
    world.root().gotoAndPlay("playTraining");
    world.tick(kSectionTicks);
    EXPECT_EQ(world.notices.size(), 1U);
    EXPECT_EQ(saveLines(world.takeTrace()), traceSaves ? 3 : 0);
    EXPECT_EQ(world.storage().read("GLMSavedlevel1", "gameinfo"), "1");
  }
}

TEST(ShellAdverts, OnlyWebAddressesGoToTheBrowser) {
  struct Case {
    const char* url;
    bool web;
  };
  const Case cases[] = {
      {"http://example.test/a", true},
      {"HTTPS://example.test", true},
      {"https://", false},
      {"ftp://example.test", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"about:blank", false},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::isWebAddress(c.url), c.web) << c.url;
}

}  // namespace
