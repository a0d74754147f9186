// Every button that leads back to the main menu, clicked twice: the second click lands on the
// menu as it comes up, at the same point, and must do nothing there. The menu's buttons take
// presses within their first half second (EXIT and the others at once, the sound switch after
// four ticks, START after eight), so a way to the menu may stand on none of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "session/FightGame.h"
#include "shell/Game.h"
#include "shell/Layout.h"
#include "tests/support/RecordedGame.h"

namespace {

using engine::ClipRef;
using testsupport::RecordedGame;

constexpr int kMenuRestFrame = 5;
// Ticks from the first click to the look at the menu: past the longest gap and every arming.
constexpr int kSettleTicks = 30;

void startFight(RecordedGame& game) {
  game.tick(12);
  game.root().gotoAndPlay("playRuvave");
  game.tick(8);
  game.tap("VsGame.startFightBtn.selectBtn");
}

// A way to the main menu: how the game gets to its screen, and the button's path there.
struct Way {
  const char* name;
  std::function<void(RecordedGame&)> reach;
  const char* button;
};

const std::vector<Way>& ways() {
  static const std::vector<Way> all{
      {"the character select's BACK",
       [](RecordedGame& game) {
         game.tick(12);
         game.root().gotoAndPlay("gameArcade");
         game.tick(8);
       },
       "CharacterSelectScreen.backBtn.myBack"},
      {"the brawler page's BACK",
       [](RecordedGame& game) {
         game.tick(12);
         game.tap("upgradeBtn.selectBtn");
         game.tick(4);
       },
       "SecondModePage.backBtn.myBack"},
      {"the versus pause's MAIN MENU",
       [](RecordedGame& game) {
         startFight(game);
         game.tick(75);
         game.tap("gamePause.PauseBtn");
         game.tick(4);
       },
       "gamePause.selectBtn"},
      {"the lost screen's MAIN MENU",
       [](RecordedGame& game) {
         startFight(game);
         game.tick(1);
         game.find("VsGame.EndofGame").gotoAndPlay("AIFightWins");
       },
       "VsGame.menuBtn.selectBtn"},
      {"the ending's MAIN MENU",
       [](RecordedGame& game) {
         startFight(game);
         game.tick(1);
         const ClipRef stage = game.find("VsGame");
         stage.gotoAndStop(stage.frameCount());
         game.tick(2);
       },
       "VsGame.endingMenuBtn.selectBtn"},
      {"the brawler pause's MAIN MENU",
       [](RecordedGame& game) {
         game.tick(12);
         game.root().gotoAndPlay("QVK2Game");
         game.tick(10);
         game.tap("ButtonControl.pausedBtn.PauseBtn");
         game.tick(4);
       },
       "ButtonControl.pausedBtn.selectBtn"},
  };
  return all;
}

void describe(const ClipRef& clip, std::string& out) {
  out += clip.path() + " " + clip.clipClass()->name + " " + std::to_string(clip.frame()) +
         (clip.playing() ? " playing" : " stopped") + (clip.visible() ? "\n" : " hidden\n");
  for (std::size_t i = 0; i < clip.childCount(); ++i) describe(clip.childAt(i), out);
}

// What the world was told since the button was reached, and the whole tree as it stands.
struct Outcome {
  bool exited = false;
  int rootFrame = 0;
  std::vector<std::string> trace;
  std::string tree;
  engine::Bounds button;
};

// Clicks the way's button where it stands, then clicks the same point again `gap` ticks later
// unless the gap is 0, and looks at the game a while after the first click.
Outcome clickTwice(const Way& way, int gap) {
  RecordedGame game(session::makeGame(shell::builtInSettings()));
  way.reach(game);
  Outcome outcome;
  const ClipRef button = game.find(way.button);
  EXPECT_TRUE(button && button.shown()) << way.name << " is not shown";
  if (!button) return outcome;
  outcome.button = button.bounds();
  const double x = outcome.button.centreX();
  const double y = outcome.button.centreY();
  game.takeTrace();
  for (int tick = 0; tick < kSettleTicks && !game.app().exitRequested(); ++tick) {
    if (tick == 0 || (gap > 0 && tick == gap)) {
      game.runtime().pointerDown(1, x, y);
      game.runtime().pointerUp(1, x, y);
    }
    game.tick();
  }
  outcome.exited = game.app().exitRequested();
  outcome.rootFrame = game.root().frame();
  outcome.trace = game.takeTrace();
  describe(game.root(), outcome.tree);
  return outcome;
}

TEST(WaysToTheMenu, ASecondClickDoesNothingOnTheMenuThatComesUp) {
  for (const Way& way : ways()) {
    const Outcome once = clickTwice(way, 0);
    ASSERT_FALSE(once.exited) << way.name;
    ASSERT_EQ(once.rootFrame, kMenuRestFrame) << way.name << " does not lead to the main menu";
    for (int gap = 3; gap <= 15; ++gap) {
      SCOPED_TRACE(std::string(way.name) + ", clicked again " + std::to_string(gap) +
                   " ticks later");
      const Outcome twice = clickTwice(way, gap);
      EXPECT_FALSE(twice.exited) << "the game exited";
      EXPECT_EQ(twice.rootFrame, kMenuRestFrame) << "the menu was left";
      EXPECT_EQ(twice.trace, once.trace);
      EXPECT_EQ(twice.tree, once.tree);
    }
  }
}

// Collects the bounds of every shown clip under `clip` that takes touches.
void touchAreas(const ClipRef& clip, std::vector<std::pair<std::string, engine::Bounds>>& out) {
  if (!clip.visible()) return;
  const engine::ClipClass* clipClass = clip.clipClass();
  if (clipClass->input != engine::InputKind::None) out.emplace_back(clip.path(), clip.ownBounds());
  for (std::size_t i = 0; i < clip.childCount(); ++i) touchAreas(clip.childAt(i), out);
}

// Anywhere on the button, not only at its middle, a second click finds nothing on the menu:
// none of its buttons, nor the advert panel, whose views take clicks once the site answers.
TEST(WaysToTheMenu, NoneStandsOnAButtonOfTheMenu) {
  RecordedGame menu(session::makeGame(shell::builtInSettings()));
  menu.tick(12);
  std::vector<std::pair<std::string, engine::Bounds>> menuAreas;
  touchAreas(menu.root(), menuAreas);
  ASSERT_GE(menuAreas.size(), 6u);
  const platform::Rect& advert = shell::layout::kAdvertRect;
  menuAreas.emplace_back(
      "the advert panel",
      engine::Bounds{advert.x, advert.y, advert.x + advert.width, advert.y + advert.height, false});
  for (const Way& way : ways()) {
    RecordedGame game(session::makeGame(shell::builtInSettings()));
    way.reach(game);
    const ClipRef button = game.find(way.button);
    ASSERT_TRUE(button) << way.name;
    for (const auto& [path, area] : menuAreas) {
      EXPECT_FALSE(button.bounds().overlaps(area)) << way.name << " stands on " << path;
    }
  }
}

}  // namespace
