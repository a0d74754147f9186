// The brawler as a person sees it: drawn by the software renderer from the real game's clips,
// checked pixel by pixel. Every state the fighter's and the opponents' tables hold is drawn in
// both facings, each twin the mirror image of the other. The pictures of the run stay in the
// build's artifacts folder, the states laid out on sheets for a person to look over.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "art/GameLooks.h"
#include "art/Scene.h"
#include "brawler/fighter/Fighter.h"
#include "brawler/fighter/Layout.h"
#include "brawler/opponents/Layout.h"
#include "brawler/opponents/Opponents.h"
#include "brawler/opponents/Tables.h"
#include "brawler/stage/Layout.h"
#include "desktop/Frame.h"
#include "tests/desktop/BrawlerGame.h"
#include "tests/desktop/PixelChecks.h"

namespace {

using namespace pixelcheck;  // NOLINT(google-build-using-namespace)
using engine::ClipRef;
namespace opp = brawler::opponents;

constexpr int kWidth = desktop::kLogicalWidth;
constexpr int kHeight = desktop::kLogicalHeight;

bool differs(const Rgba& a, const Rgba& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
}

// The pixels a clip adds to the screen: the picture with it against the picture without it.
class Mask {
 public:
  Mask(const SDL_Surface& with, const SDL_Surface& without) : bits_(std::size_t{kWidth} * kHeight) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        bits_[index(x, y)] = differs(pixel(with, x, y), pixel(without, x, y));
      }
    }
  }
  bool at(int x, int y) const {
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight && bits_[index(x, y)];
  }
  int count(const Area& area) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) n += at(x, y) ? 1 : 0;
    }
    return n;
  }
  // The smallest area holding every pixel set within `area`.
  std::optional<Area> extent(const Area& area) const {
    std::optional<Area> out;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (!at(x, y)) continue;
        if (!out) out = Area{x, y, x + 1, y + 1};
        out->left = std::min(out->left, x);
        out->right = std::max(out->right, x + 1);
        out->top = std::min(out->top, y);
        out->bottom = std::max(out->bottom, y + 1);
      }
    }
    return out;
  }

 private:
  static std::size_t index(int x, int y) { return static_cast<std::size_t>(y) * kWidth + x; }
  std::vector<bool> bits_;
};

// How alike two figures are: the overlap of their pixels over their union, each taken in a
// window about its own centre line (`ax`, `bx`), the second mirrored when `mirrored`.
double overlap(const Mask& a, int ax, const Mask& b, int bx, bool mirrored, int top, int bottom) {
  int both = 0, either = 0;
  for (int y = top; y < bottom; ++y) {
    for (int dx = -150; dx < 150; ++dx) {
      const bool inA = a.at(ax + dx, y);
      const bool inB = b.at(mirrored ? bx - dx - 1 : bx + dx, y);
      both += inA && inB ? 1 : 0;
      either += inA || inB ? 1 : 0;
    }
  }
  return either == 0 ? 0 : static_cast<double>(both) / either;
}

// Cuts of pictures laid out on a sheet, half size, for a person to look over.
class Sheet {
 public:
  Sheet(std::string name, int cellWidth, int cellHeight)
      : name_(std::move(name)), cellWidth_(cellWidth), cellHeight_(cellHeight) {
    begin();
  }
  ~Sheet() { flush(); }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  void add(SDL_Surface& picture, int centreX, int top) {
    const int columns = kWidth / (cellWidth_ / 2);
    const int rows = kHeight / (cellHeight_ / 2);
    if (cell_ == columns * rows) {
      flush();
      begin();
    }
    SDL_Rect from{centreX - cellWidth_ / 2, top, cellWidth_, cellHeight_};
    SDL_Rect to{(cell_ % columns) * cellWidth_ / 2, (cell_ / columns) * cellHeight_ / 2,
                cellWidth_ / 2, cellHeight_ / 2};
    SDL_BlitScaled(&picture, &from, sheet_.get(), &to);
    ++cell_;
  }

 private:
  void begin() {
    sheet_ = desktop::Surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(sheet_.get(), nullptr, SDL_MapRGB(sheet_->format, 24, 22, 36));
    cell_ = 0;
  }
  void flush() {
    if (cell_ == 0) return;
    ++page_;
    IMG_SavePNG(sheet_.get(), artifact(name_ + "-" + std::to_string(page_) + ".png").c_str());
    cell_ = 0;
  }

  std::string name_;
  int cellWidth_;
  int cellHeight_;
  desktop::Surface sheet_;
  int cell_ = 0;
  int page_ = 0;
};

bool writes(const engine::Runtime& runtime, const std::string& word) {
  return std::ranges::any_of(textsOf(runtime),
                             [&word](const art::Text& text) { return text.text == word; });
}

desktop::Surface picture(brawlertest::Game& game) {
  return render(game.runtime());
}

// The pixels the clip's subtree adds to the screen as it stands.
Mask maskOf(brawlertest::Game& game, const ClipRef& clip) {
  const desktop::Surface with = picture(game);
  clip.setVisible(false);
  const desktop::Surface without = picture(game);
  clip.setVisible(true);
  return Mask(*with, *without);
}

// Clears the stage of the opponent of the first fight: parked in its pause section at the far
// right, off the street the screen shows, where it neither moves nor hits.
void parkOpponent(brawlertest::Game& game) {
  if (const ClipRef brute = game.opponent(brawler::kOpponentSlot4)) {
    brute.gotoAndPlay("pauseLeft");
    brute.setX(1000);
  }
}

// The fighter sent to a state in the middle of the street, then played to near the fullest point
// of its move (or a few ticks on, for a state without a move clip).
void showFighterState(brawlertest::Game& game, const std::string& label) {
  game.find("gameOn.Player1").setX(400);
  game.fighter().gotoAndPlay(label);
  const ClipRef move = game.fighter().optionalChild("move");
  const int ticks = move ? std::max(2, move.frameCount() * 45 / 100) : 3;
  game.tick(ticks);
}

class BrawlerScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override { game.enter(); }
  void TearDown() override {
    for (const std::string& warning : game.warnings) ADD_FAILURE() << warning;
  }

  desktop::Surface picture() { return ::picture(game); }
  Mask maskOf(const ClipRef& clip) { return ::maskOf(game, clip); }
  void parkOpponent() { ::parkOpponent(game); }

  brawlertest::Game game;
};

// --- the screen on entry ---

TEST_F(BrawlerScreenshotTest, TheScreenOnEntryDrawsEveryControlWhereTheEnginePlacesIt) {
  keepArtifact(game.runtime(), "brawler-entry.png");
  const desktop::Surface all = picture();
  for (const char* control : {"xButton", "BtnCircle", "BtnArrows", "stealthBtn", "jumpButton",
                              "dashBtn", "runLeftbtn", "runRightbtn", "pausedBtn"}) {
    const ClipRef clip = game.panel().child(control);
    ASSERT_TRUE(clip) << control;
    const Mask mask = maskOf(clip);
    const Area box = areaOf(clip);
    const Area near = areaOf(clip, 8);
    const Area ring = areaOf(clip, 30);
    const int inside = mask.count(box);
    const int area = (box.right - box.left) * (box.bottom - box.top);
    EXPECT_GT(inside, area / 2) << control << " is not drawn on its box";
    EXPECT_LT(mask.count(ring) - mask.count(near), area / 50) << control << " is drawn off its box";
  }
  // The life bar and the stamina bar fill their boxes; the heal button is hidden at the start.
  for (const char* bar : {"Player1Health", "Player1Health.staminaBar"}) {
    const ClipRef clip = game.panel().at(bar);
    const engine::Box& b = *clip.clipClass()->box;
    const Area box{static_cast<int>(clip.rootX() + b.x), static_cast<int>(clip.rootY() + b.y),
                   static_cast<int>(clip.rootX() + b.x + b.width),
                   static_cast<int>(clip.rootY() + b.y + b.height)};
    clip.gotoAndStop(1);
    const Mask mask = maskOf(clip);
    EXPECT_GT(mask.count(box), (box.right - box.left) * (box.bottom - box.top) / 2) << bar;
  }
  EXPECT_FALSE(game.panel().at("Player1Health.helathBtn").visible());
  EXPECT_TRUE(writes(game.runtime(), "SCORE"));
  EXPECT_GT(distinctColours(*all), 400u);
}

// The fighter and the opponent stand where the engine places them, as the street's view shows
// the stage: the figure stands on its clip's feet, within a little of its box.
TEST_F(BrawlerScreenshotTest, TheFightersStandWhereTheEnginePlacesThem) {
  game.tick(30);
  struct Figure {
    ClipRef clip;
    ClipRef shown;  // the clip that hides it
    double top;
    double height;
  };
  const ClipRef brute = game.opponent(brawler::kOpponentSlot4);
  ASSERT_TRUE(brute);
  brute.gotoAndPlay("pauseLeft");
  const std::vector<Figure> figures{
      {game.fighter(), game.find("gameOn.Player1"), brawler::fighter::layout::kFighterBody.y,
       brawler::fighter::layout::kFighterBody.height},
      {brute, brute, opp::layout::kFigure.y, opp::layout::kFigure.height}};
  for (const Figure& figure : figures) {
    const Mask mask = maskOf(figure.shown);
    const art::View view = viewOf(figure.clip);
    const art::Point feet =
        view.map(art::Point{figure.clip.rootX(), figure.clip.rootY() + figure.top + figure.height});
    const int x = static_cast<int>(feet.x);
    const int bottom = std::min(static_cast<int>(feet.y) + 60, 480);
    const std::optional<Area> extent = mask.extent({x - 160, 0, x + 160, bottom});
    ASSERT_TRUE(extent) << figure.clip.name() << " is not drawn";
    const int middle = (extent->left + extent->right) / 2;
    EXPECT_NEAR(middle, x, 45 * view.scale) << figure.clip.name();
    EXPECT_NEAR(extent->top, feet.y - figure.height * view.scale, 30 * view.scale)
        << figure.clip.name();
  }
}

// --- every state, both facings ---

// A right label's left twin: "Right" for "Left" ("RightRHBladePunch" has "LefttRHBladePunch").
std::optional<std::string> leftTwin(const engine::ClipClass& fighter, const std::string& right) {
  const std::size_t at = right.find("Right");
  if (at == std::string::npos) return std::nullopt;
  for (const char* left : {"Left", "Leftt"}) {
    std::string twin = right;
    twin.replace(at, 5, left);
    if (fighter.frameOf(twin)) return twin;
  }
  return std::nullopt;
}

// A state as it is drawn: the fighter's or the opponent's pixels, its centre line, and what the
// game says it shows.
struct Drawn {
  Mask mask;
  int centre;
  std::string shows;  // the fighter's label, or the opponent's pose
  bool facesLeft;
  int length;  // the frames of the fighter's move clip; how far the opponent has gone
};

// Each state on a screen of its own, so that nothing of one state (a jump's height, the damage
// of the hits before) carries into the next.
Drawn drawFighterState(const std::string& label, Sheet& sheet) {
  brawlertest::Game game;
  game.enter();
  parkOpponent(game);
  showFighterState(game, label);
  const ClipRef fighter = game.fighter();
  const brawler::fighter::FighterPose pose = brawler::fighter::fighterPoseAt(fighter.frame());
  desktop::Surface shot = picture(game);
  const art::Point feet = drawnAt(fighter, fighter.rootX(), fighter.rootY());
  sheet.add(*shot, static_cast<int>(feet.x), std::max(0, static_cast<int>(feet.y) - 200));
  const ClipRef move = fighter.optionalChild("move");
  return {maskOf(game, game.find("gameOn.Player1")), static_cast<int>(feet.x),
          std::string(fighter.label()), pose.facing == clipkit::Facing::Left,
          move ? move.frameCount() : 0};
}

TEST_F(BrawlerScreenshotTest, EveryStateOfTheFighterIsDrawnFacingItsWay) {
  const engine::ClipClass& fighterClass = *game.fighter().clipClass();
  Sheet sheet("brawler-fighter-states", 320, 240);
  const Drawn stance = drawFighterState("RightStance1", sheet);
  int drawn = 0;
  int compared = 0;
  for (const auto& [right, frame] : fighterClass.labels) {
    const std::optional<std::string> left = leftTwin(fighterClass, right);
    if (!left) continue;
    const Drawn r = drawFighterState(right, sheet);
    const Drawn l = drawFighterState(*left, sheet);
    ++drawn;
    EXPECT_GT(r.mask.count({0, 0, kWidth, kHeight}), 2000) << right << " is not drawn";
    // A state the fighter has already left (a dormant stealth state goes on by itself) is no
    // twin of the other side's, nor is one whose clip runs longer on one side.
    if (r.shows != right || l.shows != *left || r.length != l.length) continue;
    ++compared;
    EXPECT_FALSE(r.facesLeft) << right;
    EXPECT_TRUE(l.facesLeft) << *left;
    EXPECT_GT(overlap(r.mask, r.centre, l.mask, l.centre, true, 0, 300), 0.7)
        << right << " and " << *left << " are not each other's mirror image";
    const brawler::fighter::Pose kind = brawler::fighter::fighterPoseAt(frame).pose;
    if (kind != brawler::fighter::Pose::Stance && kind != brawler::fighter::Pose::Paused) {
      EXPECT_LT(overlap(r.mask, r.centre, stance.mask, stance.centre, false, 0, 300), 0.85)
          << right << " looks like the stance";
    }
  }
  EXPECT_GT(drawn, 35);
  EXPECT_GE(compared, 34) << "too few twins were compared";
}

// An opponent of its fight frame in a section (and, in a stance section, an action from its
// chooser's frame), parked apart from the fighter, which pauses in the far corner.
Drawn drawOpponentState(const char* slot, int fightFrame, const std::string& label,
                        int chooserFrame, Sheet& sheet) {
  brawlertest::Game game;
  game.enter();
  game.stage().gotoAndStop(fightFrame);
  const ClipRef opponent = game.opponent(slot);
  EXPECT_TRUE(opponent) << slot;
  if (!opponent) return {Mask(*picture(game), *picture(game)), 0, "", false, 0};
  game.find("gameOn.Player1").setX(60);
  game.fighter().gotoAndPlay("pauseRight");
  opponent.setX(450);
  opponent.gotoAndPlay(label);
  if (chooserFrame > 0) {
    const std::size_t facing = label == "AIStanceLeft" ? 0 : 1;
    const ClipRef movie = opponent.child(opp::kMovies.at(facing).instance);
    movie.gotoAndStop(opp::kMovieStance);
    movie.child("ActionChooser").gotoAndStop(chooserFrame);
    game.tick(14);
  } else {
    game.tick(label.starts_with("AIStance") ? 1 : 8);
  }
  const std::optional<opp::OpponentPose> pose = opp::poseOf(opponent);
  desktop::Surface shot = picture(game);
  const art::Point head =
      drawnAt(opponent, opponent.rootX(), opponent.rootY() + opp::layout::kFigure.y);
  sheet.add(*shot, static_cast<int>(head.x), std::max(0, static_cast<int>(head.y) - 40));
  return {maskOf(game, opponent), static_cast<int>(head.x),
          pose ? std::to_string(static_cast<int>(pose->pose)) : "",
          pose && pose->facing == clipkit::Facing::Left,
          static_cast<int>(std::abs(opponent.rootX() - 450))};
}

TEST_F(BrawlerScreenshotTest, EveryStateOfEachOpponentIsDrawnFacingItsWay) {
  Sheet sheet("brawler-opponent-states", 320, 240);
  struct Opponent {
    const char* slot;
    int fightFrame;
    int twinsCompared;  // at least this many twins show alike and are compared
  };
  for (const Opponent which :
       {Opponent{brawler::kOpponentSlot4, 7, 8}, Opponent{brawler::kOpponentSlot1, 9, 7}}) {
    int compared = 0;
    std::vector<std::tuple<std::string, std::string, int>> twins;
    twins.reserve(opp::kFacingSections.size() + opp::kChooserFrames.size() + 1);
    for (const opp::SectionRow& section : opp::kFacingSections) {
      twins.emplace_back(section.left, section.right, 0);
    }
    twins.emplace_back(opp::kPauseSections[0].label, opp::kPauseSections[1].label, 0);
    for (int frame = 1; frame <= static_cast<int>(opp::kChooserFrames.size()); frame += 3) {
      twins.emplace_back("AIStanceLeft", "AIStanceRight", frame);
    }
    for (const auto& [left, right, chooser] : twins) {
      const Drawn l = drawOpponentState(which.slot, which.fightFrame, left, chooser, sheet);
      const Drawn r = drawOpponentState(which.slot, which.fightFrame, right, chooser, sheet);
      const std::string what = std::string(which.slot) + " " + left +
                               (chooser > 0 ? " action " + std::to_string(chooser) : "");
      EXPECT_GT(l.mask.count({0, 0, kWidth, kHeight}), 2000) << what << " is not drawn";
      // Twins that the game shows in one pose, having gone as far, are each other's mirror image.
      if (l.shows.empty() || l.shows != r.shows || l.length != r.length) continue;
      ++compared;
      EXPECT_TRUE(l.facesLeft) << what;
      EXPECT_FALSE(r.facesLeft) << what;
      EXPECT_GT(overlap(l.mask, l.centre, r.mask, r.centre, true, 0, 480), 0.7)
          << what << " and its twin are not each other's mirror image";
    }
    EXPECT_GE(compared, which.twinsCompared) << which.slot << ": too few twins were compared";
  }
}

// The left stance's movie turns the opponent round; the turn is drawn on its way.
TEST_F(BrawlerScreenshotTest, AnOpponentTurnsRound) {
  const ClipRef brute = game.opponent(brawler::kOpponentSlot4);
  ASSERT_TRUE(brute);
  game.fighter().gotoAndPlay("pauseRight");
  brute.gotoAndPlay("AIStanceLeft");
  game.tick(1);
  const Mask standing = maskOf(brute);
  const ClipRef movie = brute.child(opp::kMovies[0].instance);
  movie.gotoAndStop(opp::kMovieTurn + 3);
  const Mask turning = maskOf(brute);
  const int x = static_cast<int>(drawnAt(brute, brute.rootX(), brute.rootY()).x);
  EXPECT_LT(overlap(standing, x, turning, x, false, 0, 480), 0.9);
  EXPECT_GT(overlap(standing, x, turning, x, true, 0, 480),
            overlap(standing, x, turning, x, false, 0, 480))
      << "past the middle of its turn the opponent faces the other way";
}

// An opponent's shot flies its tracer from the muzzle, towards the side it faces.
TEST_F(BrawlerScreenshotTest, AnOpponentsShotFliesItsTracer) {
  const ClipRef brute = game.opponent(brawler::kOpponentSlot4);
  ASSERT_TRUE(brute);
  game.find("gameOn.Player1").setX(60);
  game.fighter().gotoAndPlay("pauseRight");
  brute.setX(600);
  brute.gotoAndPlay("AIStanceLeft");
  const ClipRef movie = brute.child(opp::kMovies[0].instance);
  movie.gotoAndStop(opp::kMovieStance);
  // The chooser's last frame holds the step back and shoot.
  movie.child("ActionChooser").gotoAndStop(static_cast<int>(opp::kChooserFrames.size()));
  game.tick(opp::kFireFrame + 1);
  const ClipRef bullet = brute.child("bulletControl");
  ASSERT_GT(bullet.childCount(), 0u) << "no tracer in flight";
  keepArtifact(game.runtime(), "brawler-opponent-shot.png");
  const ClipRef tracer = bullet.childAt(0);
  const Mask mask = maskOf(tracer);
  const Area box = areaOf(tracer);
  EXPECT_GT(mask.count(box), (box.right - box.left) * (box.bottom - box.top) / 4);
  EXPECT_LT(tracer.rootX() + tracer.clipClass()->box->width, brute.rootX())
      << "the tracer flies to the left of a left-facing opponent";
}

// --- moves ---

TEST_F(BrawlerScreenshotTest, AStrikeReachesOutAndNamesItsMove) {
  parkOpponent();
  game.tick(10);
  const Mask stance = maskOf(game.find("gameOn.Player1"));
  ASSERT_TRUE(game.tapPanel("xButton.selectBTN1"));
  game.tick(10);
  keepArtifact(game.runtime(), "brawler-strike.png");
  const Mask jab = maskOf(game.find("gameOn.Player1"));
  const int x = static_cast<int>(game.fighter().rootX());
  const Area ahead{x + 40, 0, x + 200, 300};
  EXPECT_GT(jab.count(ahead), stance.count(ahead) + 200) << "the jab reaches out no further";
  EXPECT_TRUE(writes(game.runtime(), "JAB"));
}

TEST_F(BrawlerScreenshotTest, AShotSendsItsBulletAheadOfTheGun) {
  parkOpponent();
  game.tick(10);
  const double x = game.fighter().rootX();
  const double y = game.fighter().rootY();
  // Ahead of the gun along the line of fire, from the gun's height down to the line's.
  const engine::Box& line = brawler::fighter::layout::kBulletFlight;
  const art::Point from = drawnAt(game.fighter(), x + 120, y + line.y - 40);
  const art::Point to =
      drawnAt(game.fighter(), x + brawler::fighter::layout::kBulletRightX + line.width,
              y + line.y + line.height + 6);
  const Area fire{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x),
                  static_cast<int>(to.y)};
  // The bright pixels that the street under them does not have.
  const desktop::Surface before = picture();
  const auto bright = [&](const SDL_Surface& shot) {
    int n = 0;
    for (int py = fire.top; py < fire.bottom; ++py) {
      for (int px = fire.left; px < fire.right; ++px) {
        const Rgba p = pixel(shot, px, py);
        n += p.r > 230 && p.g > 180 && differs(p, pixel(*before, px, py)) ? 1 : 0;
      }
    }
    return n;
  };
  // The fighter's bullet box plays its flights one after the other all the while: none is drawn
  // but a shot's.
  for (int tick = 0; tick < 25; ++tick) {
    game.tick();
    EXPECT_EQ(bright(*picture()), 0) << "a bullet flies without a shot, tick " << tick;
  }
  ASSERT_TRUE(game.tapPanel("BtnArrows.selectBTN1"));
  int mostBright = 0;
  for (int tick = 0; tick < 18; ++tick) {
    game.tick();
    const desktop::Surface shot = picture();
    if (bright(*shot) > mostBright) {
      mostBright = bright(*shot);
      keepArtifact(game.runtime(), "brawler-shot.png");
    }
  }
  EXPECT_GT(mostBright, 150) << "no bullet is seen in flight";
}

TEST_F(BrawlerScreenshotTest, AnOpponentsKnockOutReadsAsOne) {
  game.tick(40);
  const ClipRef brute = game.opponent(brawler::kOpponentSlot4);
  ASSERT_TRUE(brute);
  brute.setX(520);
  brute.gotoAndPlay("aiKOLeft");
  game.tick(10);
  keepArtifact(game.runtime(), "brawler-knock-out.png");
  EXPECT_TRUE(writes(game.runtime(), "K.O."));
  const art::View view = viewOf(brute);
  const art::Point drawnFeet = view.map(art::Point{
      brute.rootX(), brute.rootY() + opp::layout::kFigure.y + opp::layout::kFigure.height});
  const int x = static_cast<int>(drawnFeet.x);
  const int feet = static_cast<int>(drawnFeet.y);
  const auto px = [&view](double length) { return static_cast<int>(length * view.scale); };
  const Mask mask = maskOf(brute);
  const std::optional<Area> body = mask.extent({x - 160, 0, x + 160, 480});
  ASSERT_TRUE(body);
  // Flat on the street: the figure, the K.O. over it aside, is wider than it stands tall.
  const Area low{x - 160, feet - px(60), x + 160, feet + px(10)};
  const std::optional<Area> lying = mask.extent(low);
  ASSERT_TRUE(lying);
  EXPECT_GT(lying->right - lying->left, px(100));
  EXPECT_LT(mask.count({x - 160, feet - px(140), x + 160, feet - px(70)}), mask.count(low));
}

// The words over the figures stand whole over them: the name of the player's move and the K.O.
// of its knock-out, with the brute close by, standing over them, and its life bar under its
// feet. Every solid pixel of the word as drawn without the brute is drawn the same with it.
TEST_F(BrawlerScreenshotTest, TheMoveNameAndTheKnockOutStandWholeOverTheFigures) {
  struct Case {
    const char* state;
    double bruteX;
    const char* word;
  };
  const Case cases[] = {
      {"RightPunch4", 300, "UPPERCUT"},
      {"FlyKickRight", 290, "FLY KICK"},
      {"RightKO", 260, "K.O."},
  };
  const ClipRef brute = game.opponent(brawler::kOpponentSlot4);
  ASSERT_TRUE(brute);
  brute.gotoAndPlay("pauseLeft");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    brute.setX(c.bruteX);
    game.find("gameOn.Player1").setX(200);
    game.fighter().gotoAndPlay(c.state);
    game.tick(std::max(2, game.fighter().child("move").frameCount() * 45 / 100));
    // The word itself is written last, over its shadow.
    const std::vector<art::Text> texts = textsOf(game.runtime());
    const auto word = std::find_if(texts.rbegin(), texts.rend(),
                                   [&c](const art::Text& text) { return text.text == c.word; });
    ASSERT_NE(word, texts.rend()) << "the word is not written";
    const desktop::Surface covered = picture();
    brute.setVisible(false);
    const desktop::Surface alone = picture();
    brute.setVisible(true);
    const Rgba ink{word->color.r, word->color.g, word->color.b, 255};
    int solid = 0, hidden = 0;
    for (int y = std::max(0, static_cast<int>(word->box.y));
         y < std::min(kHeight, static_cast<int>(word->box.bottom())); ++y) {
      for (int x = std::max(0, static_cast<int>(word->box.x));
           x < std::min(kWidth, static_cast<int>(word->box.right())); ++x) {
        if (!(pixel(*alone, x, y) == ink)) continue;
        ++solid;
        if (!(pixel(*covered, x, y) == ink)) ++hidden;
      }
    }
    EXPECT_GT(solid, 40) << "the word is hardly drawn";
    EXPECT_EQ(hidden, 0) << "the brute covers " << hidden << " of its " << solid << " pixels";
  }
  keepArtifact(game.runtime(), "brawler-words-over.png");
}

// --- high in the air ---

// A move that carries the fighter up off the street, launched as a player does: `delay` ticks
// after its first button (a GUN that many ticks into a jump).
struct Leap {
  const char* name;
  const char* artifact;
  bool (*launch)(brawlertest::Game& game, int delay);
  int latestDelay;    // the delays tried, from 1 to this
  double risesAbove;  // its highest point lifts the fighter more than this
};

bool jumpAttack(brawlertest::Game& game, int delay) {
  if (!game.tapPanel("jumpButton.selectBTN")) return false;
  game.tick(delay);
  return game.tapPanel("BtnArrows.selectBTN02");
}

// KICK while running; the run's button stays held.
bool flyKick(brawlertest::Game& game, int delay) {
  if (!game.press(game.panel().at("runRightbtn.RunRight"))) return false;
  game.tick(delay);
  return game.tap(game.panel().at("BtnCircle.selectFKick1"), 2);
}

// The jump attack at the top of a jump lifts by both arcs, more than the 80 px of its own.
constexpr std::array<Leap, 2> kLeaps{{
    {"the jump attack", "jump-attack", jumpAttack, 12, 80},
    {"the fly kick", "fly-kick", flyKick, 6, 0},
}};

// The fighter standing at `x`, its opponent parked out of the way.
void standAt(brawlertest::Game& game, double x) {
  game.enter();
  parkOpponent(game);
  game.tick(10);
  game.find("gameOn.Player1").setX(x);
}

// The highest point of a leap, found by stepping the game: the delay that climbs highest, the
// ticks from the launch to the top and the height risen there.
struct Top {
  int delay = 0;
  int ticks = 0;
  double rise = 0;
};

Top topOf(const Leap& leap, double x) {
  Top top;
  for (int delay = 1; delay <= leap.latestDelay; ++delay) {
    brawlertest::Game game;
    standAt(game, x);
    const ClipRef player = game.find("gameOn.Player1");
    const double ground = player.y();
    if (!leap.launch(game, delay)) continue;
    for (int tick = 1; tick <= 40; ++tick) {
      game.tick();
      if (ground - player.y() > top.rise) top = {delay, tick, ground - player.y()};
    }
  }
  return top;
}

// The parts of the display the fighter passes under: the life and stamina bars, the pause
// button and the stage's score, each inside its rounded corners.
std::vector<std::pair<std::string, Area>> displayOf(brawlertest::Game& game) {
  constexpr int kCorner = 4;
  const auto inside = [](double x, double y, double width, double height) {
    return Area{static_cast<int>(x) + kCorner, static_cast<int>(y) + kCorner,
                static_cast<int>(x + width) - kCorner, static_cast<int>(y + height) - kCorner};
  };
  const auto boxArea = [&inside](const ClipRef& clip) {
    const engine::Box& b = *clip.clipClass()->box;
    return inside(clip.rootX() + b.x, clip.rootY() + b.y, b.width, b.height);
  };
  const brawler::stage::layout::Spot& score = brawler::stage::layout::kScoreText;
  return {{"the life bar", boxArea(game.panel().child("Player1Health"))},
          {"the stamina bar", boxArea(game.panel().at("Player1Health.staminaBar"))},
          {"the pause button", boxArea(game.panel().at("pausedBtn.PauseBtn"))},
          {"the score", inside(score.x, score.y, score.width, score.height)}};
}

// At the highest point of each leap, under each part of the display, the whole figure is on the
// screen and the display is drawn over it, untouched.
TEST(BrawlerLeapTest, AtTheTopOfALeapTheFighterStaysOnScreenUnderTheDisplay) {
  for (const Leap& leap : kLeaps) {
    for (const double x : {130.0, 420.0, 740.0}) {
      const std::string at = std::to_string(static_cast<int>(x));
      const std::string what = std::string(leap.name) + " at x " + at;
      const Top top = topOf(leap, x);
      ASSERT_GT(top.rise, leap.risesAbove) << what << " does not climb";
      brawlertest::Game game;
      standAt(game, x);
      ASSERT_TRUE(leap.launch(game, top.delay)) << what;
      game.tick(top.ticks);
      keepArtifact(game.runtime(), "brawler-top-" + std::string(leap.artifact) + "-" + at + ".png");
      const ClipRef player = game.find("gameOn.Player1");
      // The figure alone, the panel out of the way: nothing of it reaches the top of the screen.
      game.panel().setVisible(false);
      const Mask figure = maskOf(game, player);
      game.panel().setVisible(true);
      EXPECT_EQ(figure.count({0, 0, kWidth, 2}), 0) << what << ": the figure leaves the screen";
      EXPECT_GT(figure.count({0, 0, kWidth, kHeight}), 2000) << what << ": no figure is drawn";
      const desktop::Surface shown = picture(game);
      player.setVisible(false);
      const desktop::Surface hidden = picture(game);
      player.setVisible(true);
      for (const auto& [part, area] : displayOf(game)) {
        EXPECT_EQ(changed(*shown, *hidden, area), 0) << what << ": the figure covers " << part;
      }
    }
  }
}

// --- the panel ---

TEST_F(BrawlerScreenshotTest, ButtonsInAChainStateAreLitApartFromTheirRest) {
  parkOpponent();
  game.tick(10);
  const desktop::Surface rest = picture();
  ASSERT_TRUE(game.tapPanel("xButton.selectBTN1"));
  game.tick(2);
  const desktop::Surface chain = picture();
  keepArtifact(game.runtime(), "brawler-chain.png");
  for (const char* button : {"xButton", "BtnCircle", "BtnArrows", "runLeftbtn", "runRightbtn"}) {
    EXPECT_GT(changed(*rest, *chain, areaOf(game.panel().child(button))), 0.3)
        << button << " looks the same in its chain state";
  }
  for (const char* button : {"stealthBtn", "jumpButton", "dashBtn"}) {
    EXPECT_LT(changed(*rest, *chain, areaOf(game.panel().child(button))), 0.02)
        << button << " changed without a change of state";
  }
}

TEST_F(BrawlerScreenshotTest, TheShieldVeilsTheButtonsWhileShown) {
  parkOpponent();
  game.tick(10);
  const desktop::Surface open = picture();
  const ClipRef shield = game.panel().at("hideButtons.hideFrame");
  shield.setVisible(true);
  const desktop::Surface veiled = picture();
  shield.setVisible(false);
  const Area strip = areaOf(game.panel().child("xButton"));
  EXPECT_GT(changed(*open, *veiled, strip), 0.8);
  const auto brightness = [&](const SDL_Surface& shot) {
    long sum = 0;
    for (int y = strip.top; y < strip.bottom; ++y) {
      for (int x = strip.left; x < strip.right; ++x) {
        const Rgba p = pixel(shot, x, y);
        sum += std::max({p.r, p.g, p.b});
      }
    }
    return sum;
  };
  EXPECT_LT(brightness(*veiled), brightness(*open) * 3 / 4);
}

TEST_F(BrawlerScreenshotTest, TheBarsAndTheHealButtonShowTheirStates) {
  const ClipRef life = game.panel().child("Player1Health");
  const ClipRef stamina = life.child("staminaBar");
  const ClipRef heal = life.child("helathBtn");
  const Area lifeBox = areaOf(life);
  const desktop::Surface full = picture();
  life.gotoAndStop(10);
  const desktop::Surface hurt = picture();
  EXPECT_GT(changed(*full, *hurt, lifeBox), 0.1);
  stamina.gotoAndStop(22);  // offers the weak heal
  game.tick(2);
  ASSERT_TRUE(heal.visible());
  const desktop::Surface weak = picture();
  stamina.gotoAndStop(33);  // the strong one
  game.tick(2);
  const desktop::Surface strong = picture();
  keepArtifact(game.runtime(), "brawler-heal.png");
  EXPECT_GT(changed(*weak, *strong, areaOf(heal)), 0.2);
  EXPECT_TRUE(writes(game.runtime(), "HEAL+"));
}

// The heal button's texts and icon stand inside its face in both strengths, clear of its rim.
TEST_F(BrawlerScreenshotTest, TheHealButtonKeepsItsWordsInsideItsFace) {
  const ClipRef stamina = game.panel().at("Player1Health.staminaBar");
  const ClipRef heal = game.panel().at("Player1Health.helathBtn");
  constexpr int kRim = 4;
  for (const int filled : {22, 33}) {  // offers the weak heal, then the strong one
    stamina.gotoAndStop(filled);
    game.tick(2);
    ASSERT_TRUE(heal.visible()) << filled;
    const desktop::Surface shot = picture();
    const Area face = areaOf(heal);
    const Area inside{face.left + kRim, face.top + kRim, face.right - kRim, face.bottom - kRim};
    int words = 0;
    int onTheRim = 0;
    for (int y = face.top; y < face.bottom; ++y) {
      for (int x = face.left; x < face.right; ++x) {
        const Rgba p = pixel(*shot, x, y);
        if (std::min({p.r, p.g, p.b}) <= 150) continue;  // the words and the icon are white
        ++words;
        if (!pixelcheck::inside(inside, x, y)) ++onTheRim;
      }
    }
    EXPECT_GT(words, 40) << filled << ": no words on the face";
    EXPECT_EQ(onTheRim, 0) << filled << ": the words touch the rim";
  }
}

TEST_F(BrawlerScreenshotTest, OpponentsLifeBarsShowTheirStrengthLevel) {
  std::vector<desktop::Surface> bars;
  for (const char* level : {"1", "4", "9"}) {
    game.stage().gotoAndStop(10);
    game.stage().child("aiYposition").setText("healthLevel", level);
    game.stage().gotoAndStop(9);  // AiPlayer1 comes on and reads the level
    game.tick(8);
    const ClipRef bar = game.opponent(brawler::kOpponentSlot1).child("lifeBar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(writes(game.runtime(), std::string("LV ") + level));
    bars.push_back(picture());
    if (bars.size() > 1) {
      EXPECT_GT(changed(*bars[bars.size() - 2], *bars.back(), areaOf(bar)), 0.05) << level;
    }
  }
}

// --- the pause ---

TEST_F(BrawlerScreenshotTest, ThePauseMenuAndEveryComboPage) {
  game.tick(10);
  const ClipRef pause = game.panel().child("pausedBtn");
  const desktop::Surface idle = picture();
  ASSERT_TRUE(game.tapPanel("pausedBtn.PauseBtn"));
  game.tick(4);
  ASSERT_EQ(pause.frame(), 10);
  keepArtifact(game.runtime(), "brawler-pause.png");
  const desktop::Surface menu = picture();
  for (const char* target : {"selectBtn", "play2Btn", "CombosBtn"}) {
    EXPECT_GT(changed(*idle, *menu, areaOf(pause.child(target))), 0.6) << target << " is not drawn";
  }
  EXPECT_TRUE(writes(game.runtime(), "PAUSED"));
  ASSERT_TRUE(game.tap(pause.child("CombosBtn")));
  game.tick(5);
  std::vector<desktop::Surface> pages;
  const Area entries{0, 140, 800, 480};
  for (int tab = 1; tab <= 6; ++tab) {
    ASSERT_TRUE(game.tap(pause.at("comboTabs.btn" + std::to_string(tab)))) << tab;
    game.tick(5);
    keepArtifact(game.runtime(), "brawler-combos-" + std::to_string(tab) + ".png");
    pages.push_back(picture());
    for (std::size_t other = 0; other + 1 < pages.size(); ++other) {
      EXPECT_GT(changed(*pages[other], *pages.back(), entries), 0.02)
          << "combo pages " << other + 1 << " and " << tab << " look alike";
    }
  }
  ASSERT_TRUE(game.tap(pause.at("comboBack.CombosShowBtn")));
  game.tick(1);
  EXPECT_EQ(pause.frame(), 10);
}

// The pause menu stands in the middle of the screen across, as the fight's does, and its first
// button resumes: RESUME first in reading order, then the combo list, and the way out last.
TEST_F(BrawlerScreenshotTest, ThePauseMenuStandsCentredWithResumeFirst) {
  game.tick(10);
  const ClipRef pause = game.panel().child("pausedBtn");
  ASSERT_TRUE(game.tapPanel("pausedBtn.PauseBtn"));
  game.tick(4);
  ASSERT_EQ(pause.frame(), 10);
  // The dialog's heading spans it.
  const std::vector<art::Text> texts = textsOf(game.runtime());
  const auto heading = std::ranges::find(texts, std::string("PAUSED"), &art::Text::text);
  ASSERT_NE(heading, texts.end());
  EXPECT_NEAR(heading->box.centre().x, kWidth / 2.0, 1) << "the dialog is off centre";
  std::vector<std::pair<std::pair<int, int>, std::string>> order;
  int left = kWidth, right = 0;
  for (const char* target : {"play2Btn", "CombosBtn", "selectBtn"}) {
    const Area button = areaOf(pause.child(target));
    left = std::min(left, button.left);
    right = std::max(right, button.right);
    // Its caption: the largest words on it.
    const auto caption = std::ranges::max_element(texts, {}, [&button](const art::Text& text) {
      const art::Point at = text.box.centre();
      return pixelcheck::inside(button, static_cast<int>(at.x), static_cast<int>(at.y)) ? text.size
                                                                                        : 0.0;
    });
    order.emplace_back(std::pair{button.top, button.left}, caption->text);
  }
  EXPECT_NEAR((left + right) / 2.0, kWidth / 2.0, 1) << "the buttons stand off centre";
  std::ranges::sort(order);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].second, "RESUME");
  EXPECT_EQ(order[1].second, "COMBOS");
  EXPECT_EQ(order[2].second, "MAIN MENU");
}

// On every combo page the back button stands clear of all the page shows: its title, its tabs
// and the whole span of its columns of moves.
TEST_F(BrawlerScreenshotTest, TheComboPagesBackButtonCoversNothing) {
  game.tick(10);
  const ClipRef pause = game.panel().child("pausedBtn");
  ASSERT_TRUE(game.tapPanel("pausedBtn.PauseBtn"));
  game.tick(4);
  ASSERT_TRUE(game.tap(pause.child("CombosBtn")));
  game.tick(5);
  const ClipRef back = pause.child("comboBack");
  const Area button = areaOf(back.child("CombosShowBtn"));
  const auto overlaps = [&button](const art::Rect& r) {
    return r.x < button.right && r.right() > button.left && r.y < button.bottom &&
           r.bottom() > button.top;
  };
  for (int tab = 1; tab <= 6; ++tab) {
    ASSERT_TRUE(game.tap(pause.at("comboTabs.btn" + std::to_string(tab)))) << tab;
    game.tick(5);
    back.setVisible(false);
    art::Scene page;
    desktop::composeFrame(game.runtime(), false, page);
    back.setVisible(true);
    // The page's shapes and words, but for its backdrop; and the span of all under the tabs.
    std::optional<art::Rect> content;
    const double tabsBottom = areaOf(pause.child("comboTabs")).bottom;
    for (const art::Command& command : page.commands) {
      const std::optional<art::Rect> r = std::visit(
          [](const auto& shape) -> std::optional<art::Rect> {
            if constexpr (requires { shape.box; }) return shape.box;
            if constexpr (requires { shape.rect; }) return shape.rect;
            if constexpr (requires { shape.radiusX; }) {
              return art::Rect{shape.centre.x - shape.radiusX, shape.centre.y - shape.radiusY,
                               2 * shape.radiusX, 2 * shape.radiusY};
            }
            return std::nullopt;
          },
          command);
      if (!r || r->width >= kWidth) continue;
      EXPECT_FALSE(overlaps(*r)) << "page " << tab << ": the back button covers a part of it";
      if (r->y < tabsBottom) continue;
      const double left = content ? std::min(content->x, r->x) : r->x;
      const double top = content ? std::min(content->y, r->y) : r->y;
      const double right = content ? std::max(content->right(), r->right()) : r->right();
      const double bottom = content ? std::max(content->bottom(), r->bottom()) : r->bottom();
      content = art::Rect{left, top, right - left, bottom - top};
    }
    ASSERT_TRUE(content) << tab;
    EXPECT_FALSE(overlaps(*content))
        << "page " << tab << ": the back button stands among the moves";
  }
}

// Zones stay unseen; --show-zones outlines every one, the walls too.
TEST_F(BrawlerScreenshotTest, ShowZonesOutlinesTheWalls) {
  std::string error;
  const desktop::Surface plain = desktop::renderToSurface(game.runtime(), false, error);
  const desktop::Surface zones = desktop::renderToSurface(game.runtime(), true, error);
  ASSERT_TRUE(plain && zones) << error;
  for (const char* wall : {"LeftWall", "RightWall"}) {
    const Area b = areaOf(game.panel().child(wall));
    const int edge = std::string(wall) == "LeftWall" ? b.right : b.left;
    const Area line{edge - 2, 60, edge + 2, 280};
    EXPECT_GT(changed(*plain, *zones, line), 0.3) << wall;
  }
}

// --show-zones outlines each fighter's box on its figure: the zones are drawn through the
// street's view, as the figures are.
TEST_F(BrawlerScreenshotTest, ShowZonesOutlinesTheFightersZonesOnTheirFigures) {
  game.tick(30);
  const ClipRef brute = game.opponent(brawler::kOpponentSlot4);
  ASSERT_TRUE(brute);
  brute.gotoAndPlay("pauseLeft");
  game.tick(1);
  std::string error;
  const desktop::Surface plain = desktop::renderToSurface(game.runtime(), false, error);
  const desktop::Surface zones = desktop::renderToSurface(game.runtime(), true, error);
  ASSERT_TRUE(plain && zones) << error;
  IMG_SavePNG(zones.get(), artifact("brawler-zones.png").c_str());
  for (const ClipRef& figure : {game.fighter(), brute}) {
    const engine::Box& own = *figure.clipClass()->box;
    const art::Rect drawn = viewOf(figure).map(
        art::Rect{figure.rootX() + own.x, figure.rootY() + own.y, own.width, own.height});
    const Area box{static_cast<int>(drawn.x), static_cast<int>(drawn.y),
                   static_cast<int>(drawn.right()), static_cast<int>(drawn.bottom())};
    // The outline's left and right edges, below the zone's name.
    for (const int edge : {box.left, box.right}) {
      EXPECT_GT(changed(*plain, *zones, {edge - 1, box.top + 12, edge + 2, box.bottom - 2}), 0.3)
          << figure.name() << " has no outline at x " << edge;
    }
    const Mask mask = maskOf(figure);
    // More of the figure inside its outline than in the box's width to either side of it.
    const int width = box.right - box.left;
    for (const int side : {-width, width}) {
      EXPECT_GT(mask.count(box),
                mask.count({box.left + side, box.top, box.right + side, box.bottom}))
          << figure.name() << " stands off its box";
    }
  }
}

}  // namespace
