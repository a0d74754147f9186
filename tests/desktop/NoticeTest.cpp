// The notices' banners: which are up and for how long, and how a notice fits its banner.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "art/NoticeBanner.h"
#include "art/TextFit.h"
#include "desktop/Frame.h"
#include "desktop/NoticeBoard.h"
#include "desktop/Painter.h"
#include "engine/ClipClass.h"
#include "tests/desktop/BrawlerGame.h"
#include "tests/desktop/PixelChecks.h"

namespace {

using Notices = std::vector<std::string>;

// Checks notices at three levels: the board that decides which headlines are up, the wrapping of
// one notice into a band, and whole screens painted with banners over them. The board cases step
// through posts and drawn frames without painting anything. The later tests build an art::Scene,
// let drawNoticeBanners append to it, and then inspect either its text commands or its pixels. For
// the pixel check, one scene is painted before and after the banners are added, so a difference
// between the two pictures comes from the banners.
TEST(NoticeBoardTest, BannersStackQueueAndGoAfterTheirFrames) {
  // Each step posts its notices, then reads the banners up, then a frame is drawn.
  struct Step {
    std::vector<platform::Notice> posted;
    Notices up;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const platform::Notice a{"A", "what came of a"};
  const platform::Notice b{"B", "what came of b"};
  const platform::Notice c{"C", "what came of c"};
  const platform::Notice d{"D", "what came of d"};
  // Same headline as a with another detail: the banner must not double, yet the terminal line must
  // carry the new detail.
  const platform::Notice aAgain{"A", "what came of a again"};
  // The board below is given 3 frames, so a banner is read in three steps and gone by the fourth.
  // In the second case A is up in steps 0 to 2 and B, posted in step 1, in steps 1 to 3. With four
  // posted at once, D gets no banner until step 3 and then stays through step 5. A repeat in step
  // 1 restarts the count, which keeps A up through step 3.
  const Case cases[] = {
      {"one goes after its frames", {{{a}, {"A"}}, {{}, {"A"}}, {{}, {"A"}}, {{}, {}}}},
      {"a later one keeps its own time",
       {{{a}, {"A"}}, {{b}, {"A", "B"}}, {{}, {"A", "B"}}, {{}, {"B"}}, {{}, {}}}},
      {"a fourth waits for a place and then has its full time",
       {{{a, b, c, d}, {"A", "B", "C"}},
        {{}, {"A", "B", "C"}},
        {{}, {"A", "B", "C"}},
        {{}, {"D"}},
        {{}, {"D"}},
        {{}, {"D"}},
        {{}, {}}}},
      {"a repeat stands once, up its full time again",
       {{{a}, {"A"}}, {{a}, {"A"}}, {{}, {"A"}}, {{}, {"A"}}, {{}, {}}}},
      {"a headline stands once whatever its detail",
       {{{a}, {"A"}}, {{aAgain}, {"A"}}, {{}, {"A"}}, {{}, {"A"}}, {{}, {}}}},
  };
  for (const Case& c : cases) {
    std::ostringstream terminal;
    desktop::NoticeBoard board(terminal, 3);
    std::string printed;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      for (const platform::Notice& notice : c.steps[i].posted) {
        board.post(notice);
        // The line is expected for each post, so repeats and notices still waiting for a place are
        // printed too, in posting order.
        printed += "fightgame: " + notice.headline + " (" + notice.detail + ")\n";
      }
      // Read before frameDrawn, so step i sees the board after i drawn frames, with its own posts
      // already made.
      EXPECT_EQ(board.up(), c.steps[i].up) << c.name << ", step " << i;
      board.frameDrawn();
    }
    EXPECT_EQ(terminal.str(), printed) << c.name << ": every notice has its line";
  }
}

std::vector<art::Text> textsOf(const art::Scene& scene) {
  std::vector<art::Text> texts;
  for (const art::Command& command : scene.commands) {
    if (const auto* text = std::get_if<art::Text>(&command)) texts.push_back(*text);
  }
  return texts;
}

// `count` words of `word`, one space between them.
std::string repeated(const std::string& word, int count) {
  // The first word is laid down before the loop, so a count below 1 still gives one word.
  std::string words = word;
  for (int i = 1; i < count; ++i) words += " " + word;
  return words;
}

TEST(NoticeBannerTest, ANoticeIsWrappedAndCutToFitItsBand) {
  struct Case {
    const char* name;
    std::string notice;
    double width;  // of the band
    std::size_t lines;
    bool cut;  // a line ends in an ellipsis
  };
  // The long path has no space to break at, so it must be cut: two lines are expected, one ending
  // in an ellipsis. The hundred words instead run out of lines, at kNoticeMaxLines.
  const Case cases[] = {
      {"one line", "No sound device found: the game plays without sound", 776, 1, false},
      {"wrapped in a narrow band", "No sound device found: the game plays without sound",
       art::kNarrowestNotice, 3, false},
      {"wrapped", repeated("records", 20), 776, 2, false},
      {"a word too long for a line", "kept as /" + std::string(150, 'x') + "/records.sqlite", 776,
       2, true},
      {"too long for the lines", repeated("notice", 100), 776, art::kNoticeMaxLines, true},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = art::noticeLines(c.notice, c.width);
    EXPECT_EQ(lines.size(), c.lines) << c.name;
    const bool cut = std::any_of(lines.begin(), lines.end(),
                                 [](const std::string& line) { return line.ends_with("\u2026"); });
    EXPECT_EQ(cut, c.cut) << c.name;

    // A control on either side of the screen's middle leaves a band of that width between them.
    const double side = (800 - c.width) / 2 - 12;
    const std::vector<art::Rect> controls{{0, 0, side, 480}, {800 - side, 0, side, 480}};
    art::Scene scene;
    art::drawNoticeBanners(scene, Notices{c.notice}, controls);
    const std::vector<art::Text> texts = textsOf(scene);
    // Fatal, because the checks below would say little about a scene with the wrong number of
    // texts.
    ASSERT_EQ(texts.size(), c.lines + 1) << c.name << ": the mark and the lines";
    for (const art::Text& text : texts) {
      EXPECT_GE(text.box.x, side) << c.name;
      EXPECT_LE(text.box.right(), 800 - side) << c.name;
      // Uses the art's own measure, which TextScreenshotTest holds to be no narrower than the
      // drawn text for its samples.
      EXPECT_LE(art::textWidth(text.text, text.size, text.weight), text.box.width)
          << c.name << ": " << text.text;
    }
  }
}

// The headlines of the game's notices; the three longest are up at once.
const Notices kHeadlines{"The saved records could not be read: fresh records were started",
                         "No sound device found: the game plays without sound",
                         "The browser could not be opened"};

desktop::Surface paint(const art::Scene& scene) {
  desktop::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  // The renderer draws straight into the surface's pixels. Locals are destroyed in reverse order,
  // so the painter goes before the font session and the renderer, and the surface outlives them
  // all as the result.
  const desktop::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  const desktop::TtfSession ttf;
  desktop::Painter painter(renderer.get());
  std::string error;
  // A non-fatal check, since ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(painter.ready(error)) << error;
  painter.paint(scene);
  // SDL may batch drawing commands; presenting flushes them into the surface before its pixels are
  // read.
  SDL_RenderPresent(renderer.get());
  return surface;
}

// Where the player may touch now: the runtime's shown buttons and the web views on the screen.
std::vector<pixelcheck::Area> buttonsOf(brawlertest::Game& game) {
  std::vector<pixelcheck::Area> buttons;
  for (const engine::ClipRef& clip : game.runtime().inputTargets()) {
    // Cover targets are listed among the input targets too, but do not count as buttons here.
    if (clip.clipClass()->input != engine::InputKind::Cover) {
      buttons.push_back(pixelcheck::areaOf(clip));
    }
  }
  for (const platform::WebView* view : game.web().webViews()) {
    const platform::Rect& r = view->rect();
    if (view->attached()) {
      // The casts drop fractions, and the right and bottom edges are exclusive when pixels are
      // compared.
      buttons.push_back({static_cast<int>(r.x), static_cast<int>(r.y),
                         static_cast<int>(r.x + r.width), static_cast<int>(r.y + r.height)});
    }
  }
  return buttons;
}

// The banners stand over the screen where they cover none of its buttons, on every screen; kept
// as the run's pictures.
TEST(NoticeBannerTest, BannersStandOverNoButton) {
  struct Case {
    const char* name;
    std::function<void(brawlertest::Game&)> open;
  };
  const Case cases[] = {
      {"main-menu",
       [](brawlertest::Game& game) {
         game.tick(12);
         game.web().injectReachability(true);
         game.tick(8);
       }},
      {"brawler-page",
       [](brawlertest::Game& game) {
         game.tick(12);
         game.tap("upgradeBtn.selectBtn");
         game.tick(4);
       }},
      {"fight",
       [](brawlertest::Game& game) {
         game.root().gotoAndPlay("playRuvave");
         game.tick(8);
         game.tap("VsGame.startFightBtn.selectBtn");
         // TextScreenshotTest reads the round intro 30 ticks after this same tap and the fight at
         // 75.
         game.tick(75);
       }},
      {"brawler", [](brawlertest::Game& game) { game.enter(); }},
  };
  for (const Case& c : cases) {
    brawlertest::Game game;
    c.open(game);
    const std::vector<pixelcheck::Area> buttons = buttonsOf(game);
    // With an empty list the loop over the buttons would pass without checking anything.
    ASSERT_GE(buttons.size(), 2U) << c.name;
    art::Scene scene;
    desktop::composeFrame(game.runtime(), false, scene);
    // Must be painted before the next call, which appends the banners to this same scene.
    const desktop::Surface plain = paint(scene);
    // Placement works from controlAreas, while the check uses the list from buttonsOf, which also
    // holds the attached web views.
    art::drawNoticeBanners(scene, kHeadlines, desktop::controlAreas(game.runtime()));
    const desktop::Surface banners = paint(scene);
    // Saved ahead of the comparisons, so the picture is there to look at when one of them fails.
    ASSERT_EQ(
        IMG_SavePNG(banners.get(),
                    pixelcheck::artifact(std::string("notice-banners-") + c.name + ".png").c_str()),
        0);

    // More than a tenth of the 384,000 pixels must change; otherwise banners that drew nothing
    // would pass the check below.
    EXPECT_GT(pixelcheck::changed(*plain, *banners, {0, 0, 800, 480}), 0.1) << c.name;
    for (const pixelcheck::Area& button : buttons) {
      // Exactly 0 means not one pixel differs. An area wholly off the screen also gives 0, as no
      // pixel of it is compared.
      EXPECT_EQ(pixelcheck::changed(*plain, *banners, button), 0)
          << c.name << ": the button at " << button.left << "," << button.top << " is covered";
    }
  }
}

}  // namespace
