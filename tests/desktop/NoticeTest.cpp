// The notices' banners: which are up and for how long, and how a notice fits its banner.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "art/NoticeBanner.h"
#include "art/TextFit.h"
#include "desktop/Frame.h"
#include "desktop/NoticeBoard.h"
#include "desktop/Painter.h"
#include "tests/desktop/PixelChecks.h"
#include "tests/desktop/ShellGame.h"

namespace {

using Notices = std::vector<std::string>;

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
  const platform::Notice aAgain{"A", "what came of a again"};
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
        printed += "fightgame: " + notice.headline + " (" + notice.detail + ")\n";
      }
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
  std::string words = word;
  for (int i = 1; i < count; ++i) words += " " + word;
  return words;
}

TEST(NoticeBannerTest, ANoticeIsWrappedAndCutToFitTheScreen) {
  struct Case {
    const char* name;
    std::string notice;
    std::size_t lines;
    bool cut;  // a line ends in an ellipsis
  };
  const Case cases[] = {
      {"one line", "No sound device found: the game plays without sound", 1, false},
      {"wrapped", repeated("records", 20), 2, false},
      {"a word too long for a line", "kept as /" + std::string(150, 'x') + "/records.sqlite", 2,
       true},
      {"too long for the lines", repeated("notice", 100), art::kNoticeMaxLines, true},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = art::noticeLines(c.notice);
    EXPECT_EQ(lines.size(), c.lines) << c.name;
    const bool cut = std::any_of(lines.begin(), lines.end(),
                                 [](const std::string& line) { return line.ends_with("\u2026"); });
    EXPECT_EQ(cut, c.cut) << c.name;

    art::Scene scene;
    art::drawNoticeBanners(scene, Notices{c.notice});
    for (const art::Text& text : textsOf(scene)) {
      EXPECT_GE(text.box.x, 0) << c.name;
      EXPECT_LE(text.box.right(), 800) << c.name;
      EXPECT_LE(art::textWidth(text.text, text.size, text.weight), text.box.width)
          << c.name << ": " << text.text;
    }
  }
}

// The banners over the main menu, as the window shows them: kept as the run's picture.
TEST(NoticeBannerTest, BannersCoverOnlyTheTopOfTheScreen) {
  ShellGame game;
  game.ticks(12);
  art::Scene scene;
  desktop::composeFrame(game.runtime(), false, scene);
  const std::size_t gameCommands = scene.commands.size();
  art::drawNoticeBanners(scene, Notices{"The saved records could not be read: fresh records were "
                                        "started",
                                        "The browser could not be opened"});
  ASSERT_GT(scene.commands.size(), gameCommands);

  const desktop::Surface plain = pixelcheck::render(game.runtime());
  desktop::Surface banners(
      SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  const desktop::Renderer renderer(SDL_CreateSoftwareRenderer(banners.get()));
  const desktop::TtfSession ttf;
  desktop::Painter painter(renderer.get());
  std::string error;
  ASSERT_TRUE(painter.ready(error)) << error;
  painter.paint(scene);
  SDL_RenderPresent(renderer.get());
  ASSERT_EQ(IMG_SavePNG(banners.get(), pixelcheck::artifact("notice-banners.png").c_str()), 0);

  const pixelcheck::Area top{0, 12, 800, 90};
  const pixelcheck::Area rest{0, 160, 800, 480};
  EXPECT_GT(pixelcheck::changed(*plain, *banners, top), 0.8);
  EXPECT_EQ(pixelcheck::changed(*plain, *banners, rest), 0);
}

}  // namespace
