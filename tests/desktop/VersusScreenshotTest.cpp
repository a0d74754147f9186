// A versus fight as a person sees it: drawn by the software renderer from the real game's clips,
// checked pixel by pixel. The pictures of the run stay in the build's artifacts folder.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "art/GameLooks.h"
#include "art/Looks.h"
#include "art/versus/FighterShots.h"
#include "desktop/Frame.h"
#include "desktop/Painter.h"
#include "tests/desktop/PixelChecks.h"
#include "tests/support/RecordedGame.h"
#include "tests/versus/VersusHarness.h"

namespace {

using namespace pixelcheck;  // NOLINT(google-build-using-namespace)

using engine::ClipRef;

int brightness(const Rgba& p) {
  return std::max({p.r, p.g, p.b});
}

double meanBrightness(const SDL_Surface& surface, const Area& within) {
  double sum = 0;
  int count = 0;
  for (int y = within.top; y < within.bottom; y += 2) {
    for (int x = within.left; x < within.right; x += 2) {
      sum += brightness(pixel(surface, x, y));
      ++count;
    }
  }
  return count == 0 ? 0 : sum / count;
}

// The fight area between the display at the top and the button strip at the bottom.
constexpr Area kFightArea{0, 80, 800, 336};

class VersusScreenshotTest : public ::testing::Test {
 protected:
  versustest::Harness game;

  ClipRef stage() { return game.stage(); }
  ClipRef at(std::string_view path) { return stage().at(path); }

  // A run's pre-fight screen of fight 1, its Start button live.
  void openLadder(const char* rootLabel = "playRuvave") {
    game.runtime().root().gotoAndPlay(rootLabel);
    game.tick(8);
  }
  // Fight 1 with its round 1 intro over: both fighters in their stance, the buttons uncovered.
  void startFight(const char* rootLabel = "playRuvave") {
    openLadder(rootLabel);
    ASSERT_TRUE(game.tap("VsGame.startFightBtn.selectBtn"));
    game.tick(75);
    ASSERT_FALSE(at("gamrButtons.hideButtons").visible());
  }
  // The opponent's decision cycle halted, so that it stands still (frame 1 twice: a halt).
  void quietOpponent() {
    at("aiController.AIRandomAttack").gotoAndStop(1);
    at("aiController.AIRandomAttack").gotoAndStop(1);
  }

  // Each clip is drawn on its own box: hiding it changes most of the box and nothing a little
  // way outside it.
  void expectDrawnOnItsBox(const ClipRef& clip, const std::string& name, double share = 0.5) {
    ASSERT_TRUE(clip) << name;
    const desktop::Surface shown = render(game.runtime());
    clip.setVisible(false);
    const desktop::Surface hidden = render(game.runtime());
    clip.setVisible(true);
    const Area near = areaOf(clip, 12);
    const Area ring = areaOf(clip, 30);
    EXPECT_GT(changed(*shown, *hidden, areaOf(clip)), share) << name << " is not drawn on its box";
    EXPECT_LT(changed(*shown, *hidden, ring, &near), 0.02) << name << " is drawn off its box";
  }
};

// --- the fight ---

TEST_F(VersusScreenshotTest, AFightShowsBothFightersWhereTheirControllersStand) {
  startFight();
  quietOpponent();
  keepArtifact(game.runtime(), "versus-fight.png");
  struct Side {
    const char* controller;
    Area around;   // the fighter's figure, from its feet up
    Area farAway;  // the other half of the fight area
  };
  const auto feet = [&](const char* controller) {
    const ClipRef clip = at(controller);
    return std::pair{static_cast<int>(clip.rootX()), static_cast<int>(clip.rootY())};
  };
  const auto [playerX, playerY] = feet("Player1Controller");
  const auto [opponentX, opponentY] = feet("aiController");
  ASSERT_LT(playerX, opponentX) << "the player stands on the left";
  for (const Side& side : {Side{"Player1Controller",
                                {playerX - 80, playerY - 230, playerX + 80, playerY + 6},
                                {420, 80, 800, 336}},
                           Side{"aiController",
                                {opponentX - 80, opponentY - 230, opponentX + 80, opponentY + 6},
                                {0, 80, 380, 336}}}) {
    const desktop::Surface shown = render(game.runtime());
    at(side.controller).setVisible(false);
    const desktop::Surface hidden = render(game.runtime());
    at(side.controller).setVisible(true);
    EXPECT_GT(changed(*shown, *hidden, side.around), 0.2) << side.controller;
    EXPECT_EQ(changed(*shown, *hidden, side.farAway), 0) << side.controller;
  }
}

// Each stage is one fighter's ladder and has its own arena; the tutorial has its hall.
TEST_F(VersusScreenshotTest, EachStageFightsInItsOwnArena) {
  std::vector<desktop::Surface> arenas;
  const std::vector<const char*> stages{"playBrax", "playVector", "playPanther",
                                        "playOwl",  "playRuvave", "playTraining"};
  for (const char* label : stages) {
    versustest::Harness run;
    run.runtime().root().gotoAndPlay(label);
    run.tick(8);
    if (std::string(label) != "playTraining") {
      ASSERT_TRUE(run.tap("VsGame.startFightBtn.selectBtn"));
    }
    run.tick(80);
    keepArtifact(run.runtime(), std::string("versus-arena-") + label + ".png");
    for (const char* side : {"Player1Controller", "aiController", "playRound"}) {
      run.stage().child(side).setVisible(false);
    }
    arenas.push_back(render(run.runtime()));
  }
  for (std::size_t a = 0; a < arenas.size(); ++a) {
    for (std::size_t b = a + 1; b < arenas.size(); ++b) {
      EXPECT_GT(changed(*arenas[a], *arenas[b], kFightArea), 0.3)
          << stages[a] << " and " << stages[b] << " share an arena";
    }
  }
}

TEST_F(VersusScreenshotTest, ZonesStayInvisibleUnlessAskedFor) {
  startFight();
  quietOpponent();
  const desktop::Surface plain = render(game.runtime());
  for (const char* zone : {"HighHitAttack", "rounhHousehit", "Punchinteraction", "AIHinteraction",
                           "BlockHighHitAttack", "CounterAIHitAttack"}) {
    at(zone).setVisible(false);
    const desktop::Surface without = render(game.runtime());
    at(zone).setVisible(true);
    EXPECT_EQ(changed(*plain, *without, {0, 0, 800, 480}), 0) << zone << " is drawn";
  }
  const desktop::Surface zones = render(game.runtime(), true);
  EXPECT_GT(changed(*plain, *zones, {0, 0, 800, 480}), 0.005);
}

// Each state of a fighter shows as its own picture: a label that fell through to the stance, or
// two moves drawn alike, would make two of these the same.
TEST_F(VersusScreenshotTest, EachMoveOfAFighterShowsItsOwnPose) {
  startFight();
  quietOpponent();
  struct Move {
    const char* label;
    int frame;  // of the move's clip
  };
  struct Case {
    const char* controller;
    const char* hidden;  // the other fighter, out of the picture
    std::vector<Move> moves;
  };
  const std::vector<Case> cases{
      {"Player1Controller",
       "aiController",
       {{"Stance1", 5},
        {"Punchs", 10},
        {"PowerHit", 16},
        {"KichroundH", 15},
        {"kickSwipe", 9},
        {"BackBlock", 6},
        {"LowBlock", 6},
        {"Jump", 12},
        {"CounterAtk", 5},
        {"MissCounterAtk", 10},
        {"P1AttackHigh", 3},
        {"P1AttackLow", 6},
        {"SPAttack3", 14},
        {"roundWinner", 10},
        {"roundLoser", 20}}},
      {"aiController",
       "Player1Controller",
       {{"Stance1", 5},
        {"HightAttack", 15},
        {"MidAttack", 10},
        {"LowAttack", 9},
        {"PowerAttack", 15},
        {"AISpecialAttack", 12},
        {"MissCounterAtk", 10},
        {"roundLoser", 10},
        {"roundWinner", 3}}},
  };
  for (const Case& c : cases) {
    at(c.hidden).setVisible(false);
    std::vector<desktop::Surface> pictures;
    for (const Move& move : c.moves) {
      at(c.controller).gotoAndPlay(move.label);
      quietOpponent();
      game.tick(move.frame - 1);
      // Only the fighter: a round end raises the banner, which is not what is compared.
      for (const char* other : {"playRound", "YouWinLose"}) at(other).setVisible(false);
      pictures.push_back(render(game.runtime()));
      if (std::string(move.label) == "KichroundH" || std::string(move.label) == "HightAttack") {
        keepArtifact(game.runtime(), std::string("versus-") + move.label + ".png");
      }
    }
    at(c.hidden).setVisible(true);
    // Back to the stance before the round-end clip would start another round.
    at(c.controller).gotoAndPlay("Stance1");
    for (std::size_t a = 0; a < pictures.size(); ++a) {
      for (std::size_t b = a + 1; b < pictures.size(); ++b) {
        EXPECT_GT(changed(*pictures[a], *pictures[b], kFightArea), 0.01)
            << c.controller << ": " << c.moves[a].label << " and " << c.moves[b].label
            << " look alike";
      }
    }
  }
}

// Each fighter's special throws its own effect across the field: a wall of fire, a lightning
// bolt, raking claws, a diving crescent, a sword wave.
TEST(VersusSpecialsTest, EachSpecialThrowsItsOwnEffect) {
  struct Case {
    const char* rootLabel;
    const char* label;  // the player's special
    int strikeFrame;    // of its move clip
  };
  const std::vector<Case> cases{{"playBrax", "SPAttack1", 13},
                                {"playVector", "SPAttack2", 13},
                                {"playRuvave", "SPAttack3", 12},
                                {"playPanther", "SPAttack4", 12},
                                {"playOwl", "SPAttack5", 13}};
  // Between the two fighters, where only the effect is drawn.
  constexpr Area kMidField{320, 80, 480, 336};
  std::vector<desktop::Surface> flights;
  for (const Case& c : cases) {
    versustest::Harness run;
    run.runtime().root().gotoAndPlay(c.rootLabel);
    run.tick(8);
    ASSERT_TRUE(run.tap("VsGame.startFightBtn.selectBtn"));
    run.tick(75);
    const ClipRef stage = run.stage();
    stage.at("aiController.AIRandomAttack").gotoAndStop(1);
    stage.at("aiController.AIRandomAttack").gotoAndStop(1);
    stage.child("BGStage").setVisible(false);  // every stage over the same plain night
    const desktop::Surface calm = render(run.runtime());
    stage.child("Player1Controller").gotoAndPlay(c.label);
    run.tick(c.strikeFrame - 3);  // the effect halfway across
    keepArtifact(run.runtime(), std::string("versus-special-") + c.label + ".png");
    flights.push_back(render(run.runtime()));
    EXPECT_GT(changed(*calm, *flights.back(), kMidField), 0.03) << c.label << " throws nothing";
  }
  for (std::size_t a = 0; a < flights.size(); ++a) {
    for (std::size_t b = a + 1; b < flights.size(); ++b) {
      EXPECT_GT(changed(*flights[a], *flights[b], kMidField), 0.03)
          << cases[a].label << " and " << cases[b].label << " throw the same effect";
    }
  }
}

// The pixels of one fighter of a fight, drawn alone where the fight puts it.
std::vector<bool> figurePixels(const art::fight::FighterShot& shot) {
  art::Scene scene;
  art::drawFighter(art::Pen(scene, 0, 0), shot.fighter, shot.pose, shot.feet,
                   art::fight::kFighterHeight, shot.facing, shot.colourway);
  desktop::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  desktop::Painter painter(renderer.get(), false);
  std::string error;
  EXPECT_TRUE(painter.ready(error)) << error;
  painter.paint(scene);
  std::vector<bool> mask(std::size_t{800} * 480);
  // Above the feet, where the ground shadows meet.
  const int floor = static_cast<int>(shot.feet.y) - 10;
  for (int y = 0; y < std::min(480, floor); ++y) {
    for (int x = 0; x < 800; ++x) {
      const Rgba p = pixel(*surface, x, y);
      mask[static_cast<std::size_t>(y) * 800 + x] = (p.r | p.g | p.b) != 0;
    }
  }
  return mask;
}

// A strike reaches the other fighter without either passing through the other: drawn alone
// where the strike puts them, the two figures come close and barely share a pixel.
TEST_F(VersusScreenshotTest, StrikesMeetTheOtherFighterWithoutPassingThrough) {
  ASSERT_EQ(TTF_Init(), 0);
  startFight();
  quietOpponent();
  struct Strike {
    const char* controller;
    const char* label;
    int frame;  // the strike's frame, where it reaches furthest
  };
  const std::vector<Strike> strikes{
      {"Player1Controller", "Punchs", 10},     {"Player1Controller", "PowerHit", 16},
      {"Player1Controller", "KichroundH", 15}, {"Player1Controller", "kickSwipe", 9},
      {"aiController", "HightAttack", 9},      {"aiController", "MidAttack", 9},
      {"aiController", "LowAttack", 8},        {"aiController", "PowerAttack", 14},
  };
  for (const Strike& strike : strikes) {
    at(strike.controller).gotoAndPlay(strike.label);
    quietOpponent();
    game.tick(strike.frame - 1);
    const art::fight::FightShots shots = art::fight::shotsOf(stage());
    ASSERT_TRUE(shots.player && shots.opponent);
    const std::vector<bool> player = figurePixels(*shots.player);
    const std::vector<bool> opponent = figurePixels(*shots.opponent);
    int playerPixels = 0, opponentPixels = 0, shared = 0;
    int playerRight = 0, opponentLeft = 800;
    for (std::size_t i = 0; i < player.size(); ++i) {
      const int x = static_cast<int>(i % 800);
      playerPixels += player[i] ? 1 : 0;
      opponentPixels += opponent[i] ? 1 : 0;
      shared += player[i] && opponent[i] ? 1 : 0;
      if (player[i]) playerRight = std::max(playerRight, x);
      if (opponent[i]) opponentLeft = std::min(opponentLeft, x);
    }
    const double share = static_cast<double>(shared) / std::min(playerPixels, opponentPixels);
    EXPECT_LT(share, 0.03) << strike.label << ": the fighters pass through each other";
    EXPECT_LT(opponentLeft - playerRight, 4) << strike.label << " stops short of the other";
    at(strike.controller).gotoAndPlay("Stance1");
    quietOpponent();
    game.tick(2);
  }
  TTF_Quit();
}

TEST_F(VersusScreenshotTest, AStrikeThatLandsThrowsTheOpponentBack) {
  startFight();
  game.queueRandom(0.9);  // the opponent's first draw waits
  game.queueRandom(0.1);  // its hit chooser draws a reaction
  const Area opponentSide{440, 80, 800, 336};
  const desktop::Surface before = render(game.runtime());
  ASSERT_TRUE(game.tap("gamrButtons.punchBtn"));
  game.tick(11);  // the uppercut's probe has found the opponent, whose reaction plays
  ASSERT_TRUE(at("aiController").label().starts_with("Hit"));
  keepArtifact(game.runtime(), "versus-strike-lands.png");
  const desktop::Surface hit = render(game.runtime());
  EXPECT_GT(changed(*before, *hit, opponentSide), 0.05);
}

TEST_F(VersusScreenshotTest, ABlockedStrikeFlashesTheBlock) {
  startFight();
  game.queueRandom(0.3);  // the first draw: the high roundhouse
  engine::Runtime& runtime = game.runtime();
  const engine::Bounds button = at("gamrButtons.backBlockBtn").bounds();
  const double x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
  runtime.pointerDown(1, x, y);  // the back block, held
  game.tick(26);                 // the roundhouse strikes and its block zone finds the probe
  ASSERT_GE(at("PL1Missed").frame(), 6) << "the block's miss marker has not started";
  keepArtifact(runtime, "versus-block.png");
  const desktop::Surface flash = render(runtime);
  at("PL1Missed").setVisible(false);
  const desktop::Surface none = render(runtime);
  at("PL1Missed").setVisible(true);
  const ClipRef player = at("Player1Controller");
  const Area nearPlayer{static_cast<int>(player.rootX()), 80,
                        static_cast<int>(player.rootX()) + 200, 336};
  EXPECT_GT(changed(*flash, *none, nearPlayer), 0.02);
  runtime.pointerUp(1, x, y);
}

// --- the display ---

// A bar is lit from its outer end for the share of its value: health drains from the middle of
// the screen outwards, and the meters fill from the outer end inwards.
TEST_F(VersusScreenshotTest, BarsFillByTheirFrame) {
  startFight();
  quietOpponent();
  struct Case {
    const char* bar;
    bool fromTheLeft;
    int frame;
    double lit;  // the share of the bar lit
  };
  const std::vector<Case> cases{
      {"Player1Health", true, 1, 1.0},
      {"Player1Health", true, 7, 0.75},
      {"Player1Health", true, 13, 0.5},
      {"Player1Health", true, 19, 0.25},
      {"AIHealth", false, 1, 1.0},
      {"AIHealth", false, 13, 0.5},
      {"AIHealth", false, 19, 0.25},
      {"SpecialBarP1Ctr", true, 1, 0},
      {"SpecialBarP1Ctr", true, 6, 1.0 / 3},
      {"SpecialBarP1Ctr", true, 11, 2.0 / 3},
      {"SpecialBarP1Ctr", true, 17, 1.0},
      {"SpecialBarAICtr", false, 4, 0.2},
      {"SpecialBarAICtr", false, 8, 7.0 / 15},
  };
  for (const Case& c : cases) {
    const ClipRef bar = at(std::string("gamrButtons.healthBarFull.") + c.bar);
    bar.gotoAndStop(c.frame);
    quietOpponent();
    const desktop::Surface picture = render(game.runtime());
    const Area box = areaOf(bar);
    const int row = (box.top + box.bottom) / 2;
    const int width = box.right - box.left;
    int lit = 0;
    int firstLit = -1, lastLit = -1;
    for (int x = box.left; x < box.right; ++x) {
      if (brightness(pixel(*picture, x, row)) < 130) continue;
      ++lit;
      if (firstLit < 0) firstLit = x;
      lastLit = x;
    }
    const std::string name = std::string(c.bar) + " at frame " + std::to_string(c.frame);
    EXPECT_NEAR(static_cast<double>(lit) / width, c.lit, 0.06) << name;
    if (lit > 0 && c.lit < 1) {
      if (c.fromTheLeft) {
        EXPECT_LT(firstLit - box.left, 6) << name << " is not lit from the left";
      } else {
        EXPECT_LT(box.right - 1 - lastLit, 6) << name << " is not lit from the right";
      }
    }
  }
}

TEST_F(VersusScreenshotTest, RoundMarkersCountTheWins) {
  startFight();
  quietOpponent();
  const ClipRef marker = at("gamrButtons.healthBarFull.P1WinRound");
  const Area box = areaOf(marker);
  std::vector<desktop::Surface> pictures;
  for (const int frame : {5, 10, 69}) {
    marker.gotoAndStop(frame == 69 ? 11 : frame);  // 11 plays on towards the fight's result
    marker.stop();
    pictures.push_back(render(game.runtime()));
  }
  EXPECT_GT(changed(*pictures[0], *pictures[1], box), 0.15) << "no win and one win look alike";
  EXPECT_GT(changed(*pictures[1], *pictures[2], box), 0.15) << "one win and two look alike";
}

TEST_F(VersusScreenshotTest, ButtonsShowWhetherTheyAreArmed) {
  startFight();
  quietOpponent();
  // A special charge: an empty socket until the meter arms it.
  const ClipRef special = at("gamrButtons.BTNSpeical2");
  const desktop::Surface idle = render(game.runtime());
  special.play();
  game.tick(5);
  ASSERT_TRUE(special.child("selectBtn").hasHandler(engine::PointerEvent::Tap, "specialTap"));
  const desktop::Surface armed = render(game.runtime());
  EXPECT_GT(changed(*idle, *armed, areaOf(special)), 0.4);
  // A hold button after its release: unarmed for five frames.
  const ClipRef jump = at("gamrButtons.jumpBtn");
  const desktop::Surface ready = render(game.runtime());
  jump.gotoAndPlay(7);
  const desktop::Surface resting = render(game.runtime());
  EXPECT_GT(changed(*ready, *resting, areaOf(jump)), 0.3);
  for (const char* path :
       {"gamrButtons.punchBtn", "gamrButtons.backBlockBtn", "gamrButtons.noWayBtn",
        "gamrButtons.BTNSpeical1", "gamrButtons.BTNSpeical3",
        "gamrButtons.healthBarFull.gamePause.PauseBtn"}) {
    expectDrawnOnItsBox(at(path), path);
  }
}

TEST_F(VersusScreenshotTest, TheCoverVeilsTheButtonStrip) {
  startFight();
  quietOpponent();
  const ClipRef cover = at("gamrButtons.hideButtons");
  const desktop::Surface open = render(game.runtime());
  cover.setVisible(true);
  const desktop::Surface covered = render(game.runtime());
  const Area strip = areaOf(cover);
  EXPECT_GT(changed(*open, *covered, strip), 0.6);
  EXPECT_LT(meanBrightness(*covered, strip), meanBrightness(*open, strip) * 0.8);
  EXPECT_EQ(changed(*open, *covered, kFightArea), 0);
}

TEST_F(VersusScreenshotTest, ThePauseDimsTheFightUnderItsMenu) {
  startFight();
  quietOpponent();
  const desktop::Surface running = render(game.runtime());
  ASSERT_TRUE(game.tap("gamePause.PauseBtn"));
  game.tick(4);
  ASSERT_EQ(at("gamrButtons.healthBarFull.gamePause").frame(), 10);
  keepArtifact(game.runtime(), "versus-pause.png");
  const desktop::Surface paused = render(game.runtime());
  const Area menu = areaOf(at("gamrButtons.healthBarFull.gamePause.pauseMenu"));
  const Area left{0, 80, menu.left, 336};
  EXPECT_LT(meanBrightness(*paused, left), meanBrightness(*running, left) * 0.6);
  for (const char* button : {"play2Btn", "selectBtn", "PlayBtn"}) {
    expectDrawnOnItsBox(at(std::string("gamrButtons.healthBarFull.gamePause.") + button), button);
  }
}

// --- the rounds ---

TEST_F(VersusScreenshotTest, TheAnnouncerCallsEachRoundAndTheBannerItsResult) {
  openLadder();
  ASSERT_TRUE(game.tap("VsGame.startFightBtn.selectBtn"));
  game.tick(30);
  keepArtifact(game.runtime(), "versus-round-intro.png");
  const ClipRef announcer = at("playRound");
  expectDrawnOnItsBox(announcer, "the round 1 intro", 0.3);
  game.tick(45);
  // The round under way: the announcer rests and shows nothing.
  const desktop::Surface fighting = render(game.runtime());
  announcer.setVisible(false);
  EXPECT_EQ(changed(*fighting, *render(game.runtime()), {0, 0, 800, 480}), 0);
  announcer.setVisible(true);
  // The banner: nothing while idle, the result once a round is decided.
  const ClipRef banner = at("YouWinLose");
  ASSERT_TRUE(banner.visible());
  const desktop::Surface idle = render(game.runtime());
  banner.setVisible(false);
  EXPECT_EQ(changed(*idle, *render(game.runtime()), {0, 0, 800, 480}), 0);
  banner.setVisible(true);
  quietOpponent();
  std::vector<desktop::Surface> results;
  for (const int section : {6, 11}) {
    banner.gotoAndPlay(section);
    game.tick(4);
    ASSERT_TRUE(banner.visible());
    results.push_back(render(game.runtime()));
  }
  keepArtifact(game.runtime(), "versus-round-lost.png");
  EXPECT_GT(changed(*results[0], *results[1], areaOf(banner)), 0.1) << "won and lost look alike";
}

// The banners and the announcer's calls stand centred on the screen.
TEST_F(VersusScreenshotTest, TheBannersStandCentred) {
  startFight();
  quietOpponent();
  struct Case {
    const char* clip;
    int frame;
    const char* name;
  };
  for (const Case& c :
       {Case{"YouWinLose", 6, "the won banner"}, Case{"YouWinLose", 11, "the lost banner"},
        Case{"playRound", 30, "the round 1 call"}, Case{"playRound", 70, "the call to fight"},
        Case{"playRound", 200, "the final round's call"}}) {
    const ClipRef clip = at(c.clip);
    clip.gotoAndPlay(c.frame);
    game.tick(4);
    clip.stop();
    for (const char* other : {"YouWinLose", "playRound"}) {
      if (std::string(other) != c.clip) at(other).setVisible(false);
    }
    ASSERT_TRUE(clip.visible()) << c.name;
    const desktop::Surface shown = render(game.runtime());
    clip.setVisible(false);
    const desktop::Surface hidden = render(game.runtime());
    clip.setVisible(true);
    for (const char* other : {"YouWinLose", "playRound"}) at(other).setVisible(true);
    int left = 800, right = -1;
    for (int y = 80; y < 336; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (pixel(*shown, x, y) == pixel(*hidden, x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    ASSERT_GE(right, left) << c.name << " shows nothing";
    EXPECT_NEAR((left + right + 1) / 2.0, 400, 1) << c.name << " stands off the middle";
  }
}

// Both sides of a mirror match, and the tutorial's, are one fighter: their bars tell the
// player's fighter from the opponent.
TEST(VersusBarsTest, TheBarsTellThePlayerFromTheOpponent) {
  struct Case {
    const char* rootLabel;
    int fightFrame;  // 0: the fight the label opens on
    const char* name;
  };
  for (const Case& c :
       {Case{"playBrax", 22, "Brax against Brax"}, Case{"playTraining", 0, "the tutorial"}}) {
    versustest::Harness run;
    run.runtime().root().gotoAndPlay(c.rootLabel);
    run.tick(8);
    if (c.fightFrame > 0) run.stage().gotoAndPlay(c.fightFrame);
    run.tick(80);
    keepArtifact(run.runtime(), std::string("versus-bars-") + c.rootLabel + ".png");
    std::multiset<std::string> left, right;
    for (const art::Text& text : textsOf(run.runtime())) {
      if (text.box.y > 60 || text.box.bottom() < 30) continue;
      (text.box.centre().x < 400 ? left : right).insert(text.text);
    }
    EXPECT_FALSE(left.empty()) << c.name;
    EXPECT_NE(left, right) << c.name << ": both bars read alike";
  }
}

TEST_F(VersusScreenshotTest, AKnockOutLeavesTheLoserOnTheFloor) {
  startFight();
  quietOpponent();
  const ClipRef health = at("gamrButtons.healthBarFull.AIHealth");
  health.gotoAndStop(24);
  health.nextFrame();  // the knock-out
  game.tick(12);
  ASSERT_EQ(at("Player1Controller").label(), "roundWinner");
  keepArtifact(game.runtime(), "versus-knock-out.png");
  const ClipRef opponent = at("aiController");
  const int x = static_cast<int>(opponent.rootX());
  const int feet = static_cast<int>(opponent.rootY());
  // Lying down, the figure fills the band just over the floor and leaves its head height clear.
  const desktop::Surface down = render(game.runtime());
  opponent.setVisible(false);
  const desktop::Surface gone = render(game.runtime());
  opponent.setVisible(true);
  EXPECT_GT(changed(*down, *gone, {x - 160, feet - 60, x + 160, feet}), 0.15);
  EXPECT_LT(changed(*down, *gone, {x - 40, feet - 220, x + 40, feet - 120}), 0.05);
}

// --- the ladder screens ---

TEST_F(VersusScreenshotTest, TheLadderScreensDrawTheirButtons) {
  openLadder();
  keepArtifact(game.runtime(), "versus-pre-fight.png");
  expectDrawnOnItsBox(at("startFightBtn"), "the Start button");
  struct Screen {
    int frame;
    const char* artifact;
    std::vector<const char*> buttons;
  };
  for (const Screen& screen : std::vector<Screen>{
           {7, "versus-won.png", {"continueBtn"}},
           {8, "versus-lost.png", {"continueBtn", "menuBtn"}},
           {27, "versus-ending-last.png", {"endingMenuBtn"}},
       }) {
    stage().gotoAndStop(screen.frame);
    game.tick(2);
    keepArtifact(game.runtime(), screen.artifact);
    for (const char* button : screen.buttons) expectDrawnOnItsBox(at(button), button);
  }
}

TEST_F(VersusScreenshotTest, TheEndingTellsItsStoryALineAtATime) {
  openLadder();
  stage().gotoAndStop(25);
  game.tick(2);
  const ClipRef text = at("endingText");
  ASSERT_TRUE(text);
  const desktop::Surface early = render(game.runtime());
  game.tick(130);
  keepArtifact(game.runtime(), "versus-ending.png");
  EXPECT_GT(changed(*early, *render(game.runtime()), areaOf(text)), 0.03);
}

// --- the tutorial ---

TEST_F(VersusScreenshotTest, TheTutorialShowsItsLessonsAndTheChosenOne) {
  game.runtime().root().gotoAndPlay("playTraining");
  game.tick(3 + 76);
  const ClipRef panel = at("aiController.LessonPanel");
  ASSERT_TRUE(panel);
  for (const char* button : {"lessonBtn1", "lessonBtn2", "lessonBtn3"}) {
    expectDrawnOnItsBox(panel.child(button), button);
  }
  // The note stands on the strip, beside the charges.
  const Area notes{556, 344, 792, 404};
  const desktop::Surface before = render(game.runtime());
  ASSERT_TRUE(game.tap("LessonPanel.lessonBtn3.selectBtn3"));
  game.tick(10);
  keepArtifact(game.runtime(), "versus-tutorial.png");
  const desktop::Surface lesson = render(game.runtime());
  EXPECT_GT(changed(*before, *lesson, notes), 0.3) << "the lesson's instructions are not shown";
  EXPECT_GT(changed(*before, *lesson, areaOf(panel.child("lessonBtn3"), 3)), 0.05)
      << "the chosen lesson is not marked";
  // The note covers none of the pixels the player's fighter paints.
  const ClipRef cycle = at("aiController.AIRandomAttack");
  ClipRef note;
  for (std::size_t i = 0; i < cycle.childCount() && !note; ++i) {
    const engine::ClipClass* noteClass = cycle.childAt(i).clipClass();
    if (noteClass != nullptr && noteClass->name.ends_with("Note")) note = cycle.childAt(i);
  }
  ASSERT_TRUE(note) << "the lesson shows no note";
  note.setVisible(false);
  const desktop::Surface withoutNote = render(game.runtime());
  at("Player1Controller").setVisible(false);
  const desktop::Surface withoutEither = render(game.runtime());
  at("Player1Controller").setVisible(true);
  int covered = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 800; ++x) {
      const bool notePixel = !(pixel(*lesson, x, y) == pixel(*withoutNote, x, y));
      const bool playerPixel = !(pixel(*withoutNote, x, y) == pixel(*withoutEither, x, y));
      if (notePixel && playerPixel) ++covered;
    }
  }
  EXPECT_EQ(covered, 0) << "the note covers the player's fighter";
  note.setVisible(true);
}

// Each lesson played as a player plays it, the buttons it teaches tapped in turn (the block and
// counter lesson also left to its attacks, which throw the player back and down): whenever the
// note stands (on the lesson's rest frames, until the first lesson's and the second's first
// blow lands), it covers no pixel of either fighter.
struct LessonPlay {
  std::string lesson;
  std::string button;             // the lesson's, on the lesson panel
  std::vector<std::string> taps;  // "" rests through that turn
};

TEST_F(VersusScreenshotTest, TheLessonNoteStaysClearOfBothFightersInEveryLesson) {
  const std::vector<LessonPlay> plays{
      {"1", "lessonBtn1.selectBtn1", {"", "punchBtn", "kickBtn", "powerHitBtn", "roundHouseBtn"}},
      {"2", "lessonBtn2.selectBtn2", {"", "BTNSpeical1", "punchBtn"}},
      {"3",
       "lessonBtn3.selectBtn3",
       {"", "", "comeOnBtn", "", "jumpBtn", "", "backBlockBtn", "noWayBtn"}},
  };
  constexpr int kTurn = 15;
  constexpr int kTurns = 16;
  constexpr int kLook = 3;  // ticks between two looks
  for (const LessonPlay& play : plays) {
    versustest::Harness tutorial;
    tutorial.root().gotoAndPlay("playTraining");
    tutorial.tick(3 + 76);
    const std::string& lesson = play.lesson;
    const ClipRef stage = tutorial.stage();
    ASSERT_TRUE(tutorial.tap(stage.at("aiController.LessonPanel").at(play.button)));
    tutorial.tick(10);
    int worst = 0;
    int looks = 0;
    for (int tick = 0; tick < kTurn * kTurns; ++tick) {
      const std::string& button =
          play.taps.at(static_cast<std::size_t>(tick / kTurn) % play.taps.size());
      if (tick % kTurn == 0 && !button.empty()) {
        tutorial.tap(stage.at("gamrButtons." + button + ".selectBtn"));
      }
      tutorial.tick();
      // The note stands on the lesson's rest frame, between the partner's attacks.
      const ClipRef note = stage.optionalAt("aiController.AIRandomAttack.lessonNote");
      if (tick % kLook != 0 || !note) continue;
      ++looks;
      const desktop::Surface shown = render(tutorial.runtime());
      note.setVisible(false);
      const desktop::Surface noNote = render(tutorial.runtime());
      for (const char* fighter : {"Player1Controller", "aiController"})
        stage.child(fighter).setVisible(false);
      const desktop::Surface noFighters = render(tutorial.runtime());
      for (const char* fighter : {"Player1Controller", "aiController"})
        stage.child(fighter).setVisible(true);
      note.setVisible(true);
      int covered = 0;
      for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 800; ++x) {
          const bool notePixel = !(pixel(*shown, x, y) == pixel(*noNote, x, y));
          const bool fighterPixel = !(pixel(*noNote, x, y) == pixel(*noFighters, x, y));
          if (notePixel && fighterPixel) ++covered;
        }
      }
      if (covered > worst) {
        worst = covered;
        keepArtifact(tutorial.runtime(), "versus-tutorial-note-" + lesson + ".png");
      }
    }
    EXPECT_GE(looks, kTurn / kLook) << "lesson " << lesson << " shows its note too seldom";
    EXPECT_EQ(worst, 0) << "lesson " << lesson << ": the note covers a fighter";
  }
}

// The tutorial's decision cycle is visible: the attack it draws is called out, with its answer.
TEST_F(VersusScreenshotTest, TheTutorialCallsTheOpponentsNextMove) {
  game.runtime().root().gotoAndPlay("playTraining");
  game.tick(3 + 76);
  const ClipRef cycle = at("aiController.AIRandomAttack");
  ClipRef trigger;
  for (int tick = 0; tick < 60 && !trigger; ++tick) {
    game.tick(1);
    trigger = cycle.at("attackChooser.trigger");
  }
  ASSERT_TRUE(trigger) << "the cycle drew nothing";
  const Area call{652, 252, 798, 304};
  const desktop::Surface called = render(game.runtime());
  keepArtifact(game.runtime(), "versus-tutorial-call.png");
  trigger.setVisible(false);
  const desktop::Surface silent = render(game.runtime());
  trigger.setVisible(true);
  EXPECT_GT(changed(*called, *silent, call), 0.3);
}

// --- clips a fight cannot show yet ---

// A bare tree of stand-in classes named like the game's, for looks whose clips no fight of the
// built fighters reaches yet.
class StandInTree {
 public:
  StandInTree(std::vector<engine::ClipClass> classes, const char* rootClass)
      : game_(testsupport::gameOf(
            [held = std::make_shared<std::vector<engine::ClipClass>>(std::move(classes))](
                engine::Registry& registry) {
              for (engine::ClipClass& clipClass : *held) registry.add(std::move(clipClass));
            },
            rootClass)) {}
  engine::Runtime& runtime() { return game_.runtime(); }
  void tick(int count) { game_.tick(count); }

 private:
  testsupport::RecordedGame game_;
};

// The pausing special hits hold the fight while an insert lands its blows on the victim; no
// built fighter's special pauses yet, so the tree stands in for a player caught by one.
TEST(VersusStandInTest, AnInsertLandsItsBlowsOnTheVictim) {
  using engine::ClassBuilder;
  std::vector<engine::ClipClass> classes;
  classes.push_back(ClassBuilder("StandInFight")
                        .child("BGStage", "BGStageBackground", 1, 1)
                        .child("Player1Controller", "_1DodaraController_585", 1, 1, 240, 320)
                        .child("aiController", "_2DodaraBraxController_384", 1, 1, 560, 320)
                        .build());
  classes.push_back(
      ClassBuilder("_1DodaraController_585").child("HitSpecial", "StandInSequence", 1, 1).build());
  classes.push_back(ClassBuilder("_2DodaraBraxController_384").build());
  classes.push_back(ClassBuilder("BGStageBackground").build());
  classes.push_back(
      ClassBuilder("StandInSequence").child("insert", "DodaraPunchOutMoviecopy_423", 1, 1).build());
  classes.push_back(ClassBuilder("DodaraPunchOutMoviecopy_423").frames(41).build());
  StandInTree tree(std::move(classes), "StandInFight");
  const Area victim{140, 120, 360, 260};
  tree.tick(8);  // the insert's frame 9: its first blow has just landed
  keepArtifact(tree.runtime(), "versus-insert.png");
  const desktop::Surface blow = render(tree.runtime());
  tree.tick(5);  // frame 14: between blows
  const desktop::Surface between = render(tree.runtime());
  EXPECT_GT(changed(*blow, *between, victim), 0.03);
  EXPECT_EQ(changed(*blow, *between, {420, 80, 800, 336}), 0) << "the blow lands on the attacker";
}

// --- every clip a person sees has a look ---

// The classes every stage and its fight scene place where a person sees them, read from the
// game's own classes, so that a renamed or newly added class without a look fails here.
TEST_F(VersusScreenshotTest, EverySeenClassOfEveryStageHasALook) {
  const engine::Registry& registry = game.runtime().registry();
  const art::Looks& looks = art::gameLooks();
  const std::set<std::string> seenOnStage{"BGStage",   "Player1Controller", "aiController",
                                          "playRound", "YouWinLose",        "PL1Missed",
                                          "AIMissed",  "gamrButtons"};
  const std::set<std::string> ladderScreen{"openingScreen", "preFightScreen", "wonScreen",
                                           "lostScreen",    "endingScreen",   "leavingScreen",
                                           "startFightBtn", "continueBtn",    "menuBtn",
                                           "endingText",    "endingMenuBtn",  "stepOnBtn"};
  std::set<std::string> missing;
  const auto need = [&](const std::string& className) {
    if (looks.find(className) == nullptr) missing.insert(className);
  };
  for (const char* stageName : {"_1Vezaza_47", "_2Vector_499", "_3Panther_527", "_4Owl_555",
                                "_5Dodara_583", "_0HowtoPlay_612"}) {
    const engine::ClipClass* stageClass = registry.find(stageName);
    ASSERT_NE(stageClass, nullptr) << stageName;
    for (const engine::Placement& placement : stageClass->placements) {
      if (seenOnStage.count(placement.instance) == 0 && ladderScreen.count(placement.instance) == 0)
        continue;
      need(placement.className);
      if (placement.instance != "gamrButtons") continue;
      // Every button of the panel, the cover and each clip of the display.
      const engine::ClipClass* panel = registry.find(placement.className);
      ASSERT_NE(panel, nullptr);
      for (const engine::Placement& part : panel->placements) {
        need(part.className);
        if (part.instance != "healthBarFull") continue;
        for (const engine::Placement& shown : registry.find(part.className)->placements) {
          need(shown.className);
        }
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << "no look for: " << [&] {
    std::string names;
    for (const std::string& name : missing) names += name + " ";
    return names;
  }();
}

}  // namespace
