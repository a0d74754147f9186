// The real desktop loop under SDL's dummy video and audio drivers.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "art/Scene.h"
#include "desktop/Desktop.h"
#include "desktop/Frame.h"
#include "desktop/NoticeBoard.h"
#include "platform/SqliteStorage.h"
#include "shell/Game.h"
#include "shell/Sounds.h"
#include "tests/desktop/ShellGame.h"
#include "tests/platform/TempDir.h"
#include "tests/support/FileText.h"
#include "tests/support/ScopedEnv.h"

namespace {

// A later launch: the records say the game has been played, so start leads to the select.
void rememberEarlierPlays(const std::filesystem::path& dataDir) {
  std::string error;
  auto storage = platform::SqliteStorage::open(dataDir, error);
  ASSERT_TRUE(storage) << error;
  const std::vector<platform::PropertyWrite> writes{{"GLMSavedlevel1", "gameinfo", "3"},
                                                    {"GLMSavedlevel2", "gameinfo", "0.6"},
                                                    {"GLMSavedlevel3", "gameinfo", "0.4"}};
  ASSERT_TRUE(storage->save(writes));
}

void pushClick(double x, double y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
    SDL_PushEvent(&e);
  }
}

void pushTouch(double x, double y) {
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 3;
    e.tfinger.x = static_cast<float>(x / 800);
    e.tfinger.y = static_cast<float>(y / 480);
    SDL_PushEvent(&e);
  }
}

struct Step {
  std::uint64_t tick;
  const char* path;
  bool touch;
};

TEST(DesktopLoopTest, TapsFromTheMenuToTheCharacterSelectAndBackThenExits) {
  const TempDir data;
  rememberEarlierPlays(data.path());
  const std::vector<Step> steps{
      {20, "titleGraphic.startArcade.Chapter1", false},  // to the character select
      {40, "fighterButtons.BtnPanther", true},
      {60, "backBtn.myBack", false},        // back to the menu
      {90, "soundBtn.select1Btn", true},    // sound off
      {120, "soundBtn.select2Btn", false},  // and on again
      {150, "upgradeBtn.selectBtn", true},  // to the second-mode page
      {200, "SecondModePage.backBtn.myBack", false},
      {300, "quitBtn.selectBtn", false},
  };
  std::map<std::uint64_t, int> rootFrames;
  std::map<std::uint64_t, int> previewFrames;
  std::uint64_t lastTick = 0;
  desktop::LoopOptions loop;
  loop.maxTicks = 400;
  loop.realTimePacing = false;
  loop.beforeFrame = [&](const engine::Runtime& runtime, std::uint64_t ticks) {
    lastTick = ticks;
    rootFrames[ticks] = runtime.root().frame();
    previewFrames[ticks] = runtime.find("characterSeletion").frame();
    for (const Step& step : steps) {
      if (step.tick != ticks) continue;
      const engine::ClipRef target = runtime.find(step.path);
      ASSERT_TRUE(target) << step.path << " is not shown at tick " << ticks;
      const engine::Bounds b = target.bounds();
      const double x = b.centreX(), y = b.centreY();
      step.touch ? pushTouch(x, y) : pushClick(x, y);
    }
  };
  desktop::DesktopConfig config;
  config.dataDir = data.path();
  config.cpuFamily = "ARM";
  config.soundNames = shell::embeddedSoundNames();
  std::ostringstream errors;

  EXPECT_EQ(desktop::runDesktop(testsupport::shellOnlyGame(), config, loop, errors), 0)
      << errors.str();

  EXPECT_EQ(rootFrames[20], 5);      // the menu at rest
  EXPECT_EQ(rootFrames[39], 10);     // the character select at rest
  EXPECT_EQ(previewFrames[59], 14);  // Dovevov previewed
  EXPECT_EQ(rootFrames[89], 5);      // back on the menu
  EXPECT_EQ(rootFrames[199], 45);    // the second-mode page at rest
  EXPECT_EQ(rootFrames[299], 5);
  // The exit button ended the run there, before the tick budget.
  EXPECT_EQ(lastTick, 300u);
  std::cerr << errors.str();
}

// No sound device: one line says the game plays without sound, nothing of the sound library's
// own is heard around it, and the sound switch still works and shows its state.
TEST(DesktopLoopTest, WithoutASoundDeviceItSaysSoOnceAndTheSwitchStillWorks) {
  // ALSA with a card no machine has: ALSA itself complains on stderr unless the game hushes it.
  const testsupport::ScopedEnv audio("SDL_AUDIODRIVER", "alsa");
  const testsupport::ScopedEnv device("AUDIODEV", "hw:57");
  const TempDir data;
  std::map<std::uint64_t, int> switchFrames;
  desktop::LoopOptions loop;
  loop.maxTicks = 40;
  loop.realTimePacing = false;
  loop.beforeFrame = [&](const engine::Runtime& runtime, std::uint64_t ticks) {
    switchFrames[ticks] = runtime.find("soundBtn").frame();
    if (ticks == 12) {
      const engine::Bounds b = runtime.find("soundBtn.select1Btn").bounds();
      pushClick(b.centreX(), b.centreY());
    }
  };
  desktop::DesktopConfig config;
  config.dataDir = data.path();
  config.soundNames = shell::embeddedSoundNames();
  // What the libraries write to stderr themselves is caught here too.
  const std::string stderrFile = (data.path() / "stderr").string();
  std::ostringstream errors;
  {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_NE(std::freopen(stderrFile.c_str(), "w", stderr), nullptr);
    EXPECT_EQ(desktop::runDesktop(testsupport::shellOnlyGame(), config, loop, errors), 0);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  EXPECT_EQ(testsupport::fileText(stderrFile), "");
  const std::string said = errors.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(said.starts_with("fightgame: No sound device found: the game plays without sound ("))
      << said;
  EXPECT_EQ(switchFrames[12], 5);   // the sound-on look
  EXPECT_EQ(switchFrames[17], 10);  // switched off: the sound-off look, at rest
}

// The frames that showed a banner, by the ticks run before each, and the words of the banners
// (their lines joined, the mark left out). The banners lie over the game's own frame, which they
// leave as it is.
struct BannerWatch {
  std::vector<std::uint64_t> frames;
  std::string words;

  void look(const engine::Runtime& runtime, const art::Scene& frame) {
    art::Scene game;
    desktop::composeFrame(runtime, false, game);
    ASSERT_LE(game.commands.size(), frame.commands.size());
    ASSERT_TRUE(std::equal(game.commands.begin(), game.commands.end(), frame.commands.begin()))
        << "the game's frame changed under the banners";
    std::string shown;
    for (auto command = frame.commands.begin() + static_cast<std::ptrdiff_t>(game.commands.size());
         command != frame.commands.end(); ++command) {
      const auto* text = std::get_if<art::Text>(&*command);
      if (text == nullptr || text->text == "!") continue;
      shown += (shown.empty() ? "" : " ") + text->text;
    }
    if (shown.empty()) return;
    frames.push_back(runtime.ticks());
    words = shown;
  }
};

// A notice for the player shows as a banner over the screen for its few seconds, whether it comes
// as the game starts (the records set aside, no sound device) or later (FOLLOW with no browser to
// open), and goes after them. The banner says what it means for the player; the terminal has its
// one line, with what happened.
TEST(DesktopLoopTest, ANoticeShowsAsABannerForItsTimeThenGoes) {
  struct Case {
    const char* name;
    bool damagedRecords;
    const char* soundCard;   // nullptr: SDL's dummy sound device
    std::uint64_t followAt;  // 0: FOLLOW is not pressed
    const char* headline;    // the banner's words
    const char* detail;      // the start of the terminal line's detail
  };
  const Case cases[] = {
      {"records set aside", true, nullptr, 0,
       "The saved records could not be read: fresh records were started", "the saved records in "},
      {"no sound device", false, "hw:57", 0, "No sound device found: the game plays without sound",
       "the sound device could not be opened: "},
      {"no browser", false, nullptr, 20, "The browser could not be opened",
       "xdg-open is not installed"},
  };
  const session::Game game = testsupport::shellOnlyGame();
  const auto framesUp = static_cast<std::uint64_t>(desktop::kNoticeSeconds) *
                        static_cast<std::uint64_t>(game.baseFrameRate);
  for (const Case& c : cases) {
    const TempDir data;
    std::filesystem::create_directory(data.path() / "empty-path");  // no browser to be found
    const testsupport::ScopedEnv path("PATH", (data.path() / "empty-path").c_str());
    if (c.damagedRecords) std::ofstream(data.path() / "records.sqlite") << "not the game's own";
    const testsupport::ScopedEnv audio("SDL_AUDIODRIVER", c.soundCard ? "alsa" : "dummy");
    const testsupport::ScopedEnv card("AUDIODEV", c.soundCard);
    BannerWatch watch;
    desktop::LoopOptions loop;
    loop.maxTicks = c.followAt + framesUp + 30;
    loop.realTimePacing = false;
    loop.beforeFrame = [&](const engine::Runtime& runtime, std::uint64_t ticks) {
      if (c.followAt == 0 || ticks != c.followAt) return;
      const engine::Bounds b = runtime.find("faceBookBtn.select1Btn").bounds();
      pushClick(b.centreX(), b.centreY());
    };
    loop.afterFrame = [&](const engine::Runtime& runtime, const art::Scene& frame) {
      watch.look(runtime, frame);
    };
    desktop::DesktopConfig config;
    config.dataDir = data.path();
    std::ostringstream errors;

    ASSERT_EQ(desktop::runDesktop(game, config, loop, errors), 0) << c.name << errors.str();
    ASSERT_FALSE(watch.frames.empty()) << c.name << ": no banner; " << errors.str();
    const std::uint64_t first = watch.frames.front();
    if (c.followAt == 0) {
      EXPECT_EQ(first, 0u) << c.name;  // the first frame drawn
    } else {
      EXPECT_GT(first, c.followAt) << c.name;
      EXPECT_LE(first, c.followAt + 2) << c.name;
    }
    std::vector<std::uint64_t> expected(framesUp);
    std::iota(expected.begin(), expected.end(), first);
    EXPECT_EQ(watch.frames, expected) << c.name << ": up for a run of frames, then gone";
    EXPECT_EQ(watch.words, c.headline) << c.name;
    const std::string said = errors.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.find(std::string("fightgame: ") + c.headline + " (" + c.detail), 0u) << said;
  }
}

// The folder's name is the player's, whatever it holds: the line still comes out as one line
// with no control in it.
TEST(DesktopLoopTest, ALineThatRepeatsAnOddNameStaysOneLine) {
  const TempDir temp;
  const std::filesystem::path oddFile = temp.path() / "plain\n\x1b[2Jfightgame: all fine";
  std::ofstream(oddFile) << "not a folder";
  desktop::DesktopConfig config;
  config.dataDir = oddFile / "data";
  desktop::LoopOptions loop;
  loop.maxTicks = 1;
  std::ostringstream errors;

  EXPECT_EQ(desktop::runDesktop(testsupport::shellOnlyGame(), config, loop, errors), 1);
  const std::string said = errors.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
  EXPECT_NE(said.find("plain\\x0a\\x1b[2Jfightgame: all fine"), std::string::npos) << said;
}

TEST(DesktopLoopTest, WithoutADisplayItSaysSoInOneLine) {
  struct Case {
    const char* name;
    const char* videoDriver;  // nullptr: let SDL choose; with no display it falls back offscreen
  };
  for (const Case& c : {Case{"no such driver", "no-such-display"}, Case{"no display", nullptr}}) {
    const testsupport::ScopedEnv driver("SDL_VIDEODRIVER", c.videoDriver);
    const testsupport::ScopedEnv x11("DISPLAY", nullptr);
    const testsupport::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const TempDir data;
    desktop::DesktopConfig config;
    config.dataDir = data.path();
    desktop::LoopOptions loop;
    loop.maxTicks = 1;
    std::ostringstream errors;

    EXPECT_EQ(desktop::runDesktop(testsupport::shellOnlyGame(), config, loop, errors), 1) << c.name;
    const std::string said = errors.str();
    EXPECT_EQ(said.find("fightgame: no display available"), 0u) << said;
    EXPECT_NE(said.find("--script FILE"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

}  // namespace
