// The words on every fixed screen as a person reads them: each text of the scene is measured in
// the game's own fonts at the size the painter draws it, and must fit its box whole (the painter
// narrows a text that does not) and stay inside the button it stands on; the buttons of a row
// write their captions at one size.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "art/ButtonKeys.h"
#include "art/GameLooks.h"
#include "art/Scene.h"
#include "art/TextFit.h"
#include "desktop/Frame.h"
#include "desktop/Painter.h"
#include "tests/desktop/BrawlerGame.h"
#include "tests/desktop/PixelChecks.h"
#include "tests/versus/VersusHarness.h"

namespace {

using engine::ClipRef;

// Measures texts with SDL_ttf in the fonts and at the whole pixel sizes the painter uses.
class FontRuler {
 public:
  FontRuler() {
    EXPECT_EQ(TTF_Init(), 0);
    std::string error;
    EXPECT_TRUE(fonts_.open(desktop::regularFontPath(), desktop::boldFontPath(), error)) << error;
  }
  ~FontRuler() {
    fonts_ = desktop::Fonts();
    TTF_Quit();
  }
  FontRuler(const FontRuler&) = delete;
  FontRuler& operator=(const FontRuler&) = delete;

  // Width and height in logical pixels of the 800 by 480 screen.
  std::pair<int, int> measure(const art::Text& text) {
    TTF_Font* font = fonts_.get(pixelSize(text.size), text.weight);
    int width = 0, height = 0;
    EXPECT_NE(font, nullptr);
    if (font != nullptr) TTF_SizeUTF8(font, text.text.c_str(), &width, &height);
    return {width, height};
  }
  static int pixelSize(double size) { return std::max(4, static_cast<int>(std::lround(size))); }

  // Where the text's glyphs leave ink on the screen, as the painter places it.
  art::Rect ink(const art::Text& text) {
    TTF_Font* font = fonts_.get(pixelSize(text.size), text.weight);
    EXPECT_NE(font, nullptr);
    if (font == nullptr) return {};
    const auto [width, height] = measure(text);
    int highest = 0, lowest = 0;
    for (const char32_t code : codePoints(text.text)) {
      int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
      if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
      highest = std::max(highest, maxY);
      lowest = std::min(lowest, minY);
    }
    double x = text.box.x;
    if (text.align == art::Align::Center) x += (text.box.width - width) / 2;
    if (text.align == art::Align::Right) x += text.box.width - width;
    const double baseline = text.box.y + (text.box.height - height) / 2 + TTF_FontAscent(font);
    return {x, baseline - highest, static_cast<double>(width),
            static_cast<double>(highest - lowest)};
  }

 private:
  static std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> codes;
    for (std::size_t at = 0; at < text.size();) {
      const auto lead = static_cast<unsigned char>(text[at++]);
      const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
      char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
      for (int i = 0; i < extra && at < text.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
      }
      codes.push_back(code);
    }
    return codes;
  }

  desktop::Fonts fonts_;
};

struct Button {
  ClipRef clip;
  art::Rect box;
};

// Every button whose parent is shown, with its box on the screen. A special charge's button is
// hidden while its socket is empty, and the socket still writes its caption over it.
void collectButtons(const ClipRef& clip, std::vector<Button>& buttons) {
  for (std::size_t i = 0; i < clip.childCount(); ++i) {
    const ClipRef child = clip.childAt(i);
    if (!child.exists()) continue;
    const engine::ClipClass* childClass = child.clipClass();
    if (childClass != nullptr && childClass->input == engine::InputKind::Button &&
        childClass->box) {
      const engine::Box& b = *childClass->box;
      buttons.push_back({child, {child.rootX() + b.x, child.rootY() + b.y, b.width, b.height}});
    }
    if (child.visible()) collectButtons(child, buttons);
  }
}

// The mark of the key that stands for the button of the touch target `target`.
bool isKeyMark(const art::Text& text, const ClipRef& target) {
  const art::ButtonKey* key = art::keyOfButton(art::buttonKeys(), target.parent());
  return key != nullptr && text.text == art::keyMark(key->key);
}

bool overlap(const art::Rect& a, const art::Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool inside(const art::Rect& r, double x, double y) {
  return x >= r.x && x < r.right() && y >= r.y && y < r.bottom();
}

// The buttons of one row, by path: their captions share one size, their details another.
using Row = std::vector<std::string>;

const Row kCommandRow{"gamrButtons.backBlockBtn.selectBtn", "gamrButtons.lowBlockBtn.selectBtn",
                      "gamrButtons.jumpBtn.selectBtn",      "gamrButtons.comeOnBtn.selectBtn",
                      "gamrButtons.noWayBtn.selectBtn",     "gamrButtons.punchBtn.selectBtn",
                      "gamrButtons.kickBtn.selectBtn",      "gamrButtons.powerHitBtn.selectBtn",
                      "gamrButtons.roundHouseBtn.selectBtn"};
const Row kSpecialRow{"gamrButtons.BTNSpeical1.selectBtn", "gamrButtons.BTNSpeical2.selectBtn",
                      "gamrButtons.BTNSpeical3.selectBtn"};
const Row kMenuColumn{"titleGraphic.startArcade.Chapter1", "upgradeBtn.selectBtn",
                      "helpBtn.selectBtn", "quitBtn.selectBtn"};
const Row kFighterRow{"fighterButtons.BtnBrax", "fighterButtons.BtnVector",
                      "fighterButtons.BtnPanther", "fighterButtons.BtnOwl",
                      "fighterButtons.BtnRuvave"};
const Row kLessonColumn{"LessonPanel.lessonBtn1.selectBtn1", "LessonPanel.lessonBtn2.selectBtn2",
                        "LessonPanel.lessonBtn3.selectBtn3"};
const Row kPauseMenu{"gamePause.play2Btn", "gamePause.selectBtn"};
const Row kLostScreen{"continueBtn.selectBtn", "menuBtn.selectBtn"};
const Row kBrawlerButtons{
    "ButtonControl.xButton.selectBTN1",   "ButtonControl.BtnCircle.selectBTN1",
    "ButtonControl.BtnArrows.selectBTN1", "ButtonControl.stealthBtn.selectBTN",
    "ButtonControl.dashBtn.DashBTN",      "ButtonControl.jumpButton.selectBTN",
    "ButtonControl.runLeftbtn.RunLeft",   "ButtonControl.runRightbtn.RunRight"};
const Row kBrawlerMenu{"ButtonControl.pausedBtn.selectBtn", "ButtonControl.pausedBtn.play2Btn",
                       "ButtonControl.pausedBtn.CombosBtn"};
const Row kComboTabs{"comboTabs.btn1", "comboTabs.btn2", "comboTabs.btn3",
                     "comboTabs.btn4", "comboTabs.btn5", "comboTabs.btn6"};

class TextScreenshotTest : public ::testing::Test {
 protected:
  versustest::Harness game;
  FontRuler ruler;

  // Brings the brawler's buttons, from rest, into each state that changes their faces (the
  // chains of the three strikes, the two heal offers) and checks each with `check(screen)`.
  static void walkBrawlerButtons(brawlertest::Game& brawl,
                                 const std::function<void(const std::string&)>& check) {
    for (const char* start :
         {"xButton.selectBTN1", "BtnCircle.selectBTN1", "BtnArrows.selectBTN1"}) {
      brawl.fighter().gotoAndPlay("RightStance1");
      brawl.tick(6);
      ASSERT_TRUE(brawl.tapPanel(start)) << start;
      brawl.tick(4);
      check(std::string("brawler chain after ") + start);
    }
    const engine::ClipRef stamina = brawl.panel().at("Player1Health.staminaBar");
    for (const int offer : {22, 33}) {
      stamina.gotoAndStop(offer);
      brawl.tick(2);
      check("brawler heal offer " + std::to_string(offer));
    }
  }

  void expectTextsFit(const std::string& screen, const std::vector<Row>& rows = {}) {
    expectTextsFit(game, screen, rows);
  }
  // Every text of the screen as it stands fits whole and inside its button; each row given
  // writes its captions at one size and its details at another.
  void expectTextsFit(testsupport::RecordedGame& game, const std::string& screen,
                      const std::vector<Row>& rows = {}) {
    std::vector<Button> buttons;
    collectButtons(game.runtime().root(), buttons);
    std::vector<std::vector<ClipRef>> rowClips(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (const std::string& path : rows[r]) {
        const ClipRef clip = game.find(path);
        EXPECT_TRUE(clip) << screen << ": no " << path;
        rowClips[r].push_back(clip);
      }
    }
    std::vector<std::set<int>> captionSizes(rows.size()), detailSizes(rows.size());
    int texts = 0;
    for (const art::Text& text : pixelcheck::textsOf(game.runtime())) {
      if (text.text.empty() || text.color.a == 0) continue;
      ++texts;
      const auto [width, height] = ruler.measure(text);
      const std::string what = screen + ": \"" + text.text + "\"";
      EXPECT_LE(width, text.box.width + 0.5)
          << what << " is " << width << " wide in a box of " << text.box.width;
      double x = text.box.x;
      if (text.align == art::Align::Center) x += (text.box.width - width) / 2;
      if (text.align == art::Align::Right) x += text.box.width - width;
      const double middle = text.box.y + text.box.height / 2;
      EXPECT_GE(x, 0) << what << " runs off the screen";
      EXPECT_LE(x + width, 800) << what << " runs off the screen";
      // The button it stands on: the smallest one under its middle.
      const Button* on = nullptr;
      for (const Button& button : buttons) {
        if (!inside(button.box, x + width / 2.0, middle)) continue;
        if (on == nullptr || button.box.width * button.box.height < on->box.width * on->box.height)
          on = &button;
      }
      if (on == nullptr) continue;
      constexpr double kRim = 3;
      EXPECT_GE(x, on->box.x + kRim) << what << " runs out of its button on the left";
      EXPECT_LE(x + width, on->box.right() - kRim)
          << what << " runs out of its button on the right";
      EXPECT_LE(height, on->box.height) << what << " is taller than its button";
      // The key's mark is neither caption nor detail: it keeps its own size.
      if (isKeyMark(text, on->clip)) continue;
      for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const ClipRef& clip : rowClips[r]) {
          if (!(clip == on->clip)) continue;
          const int size = FontRuler::pixelSize(text.size);
          (text.weight == art::Weight::Bold ? captionSizes : detailSizes)[r].insert(size);
        }
      }
    }
    EXPECT_GT(texts, 0) << screen << " writes nothing";
    for (std::size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(captionSizes[r].size(), 1u)
          << screen << ": the captions of the row of " << rows[r].front() << " differ in size";
      EXPECT_LE(detailSizes[r].size(), 1u)
          << screen << ": the details of the row of " << rows[r].front() << " differ in size";
    }
  }
};

// Every button a key stands for shows the key's mark on its face, and the mark covers none of the
// screen's words.
TEST_F(TextScreenshotTest, EveryKeyMarksItsButtonClearOfTheWords) {
  const auto expectMarks = [this](testsupport::RecordedGame& game, const std::string& screen) {
    const std::vector<art::Text> texts = pixelcheck::textsOf(game.runtime());
    int marks = 0;
    for (const art::ButtonKey& key : art::buttonKeys()) {
      const ClipRef button = game.find(key.path);
      if (!button || !button.shown()) continue;
      ++marks;
      const std::string what =
          screen + ": " + std::string(key.key) + " on " + std::string(key.path);
      const engine::Bounds face = button.bounds();
      const auto mark = std::ranges::find_if(texts, [&](const art::Text& text) {
        return text.text == art::keyMark(key.key) && text.box.x >= face.left &&
               text.box.right() <= face.right && text.box.y >= face.top &&
               text.box.bottom() <= face.bottom;
      });
      if (mark == texts.end()) {
        ADD_FAILURE() << what << ": no mark on the face";
        continue;
      }
      for (const art::Text& text : texts) {
        if (&text == &*mark || text.text.empty() || text.color.a == 0) continue;
        EXPECT_FALSE(overlap(mark->box, ruler.ink(text)))
            << what << " covers \"" << text.text << "\"";
      }
    }
    EXPECT_GT(marks, 0) << screen << " shows no keyed button";
  };
  for (const char* run : {"playBrax", "playVector", "playPanther", "playOwl", "playRuvave"}) {
    versustest::Harness fight;
    fight.runtime().root().gotoAndPlay(run);
    fight.tick(8);
    ASSERT_TRUE(fight.tap("VsGame.startFightBtn.selectBtn"));
    fight.tick(75);
    expectMarks(fight, std::string(run) + " fight");
    for (const char* charge : {"BTNSpeical2", "BTNSpeical3"}) {
      fight.stage().at(std::string("gamrButtons.") + charge).play();
    }
    fight.tick(6);
    expectMarks(fight, std::string(run) + " fight, three charges");
  }
  game.runtime().root().gotoAndPlay("playTraining");
  game.tick(79);
  expectMarks(game, "tutorial fight");
  brawlertest::Game brawl;
  brawl.enter();
  brawl.tick(20);
  expectMarks(brawl, "brawler");
  walkBrawlerButtons(brawl, [&](const std::string& screen) { expectMarks(brawl, screen); });
}

TEST_F(TextScreenshotTest, TheShellScreensFitTheirWords) {
  game.tick(12);
  expectTextsFit("main menu", {kMenuColumn});
  game.runtime().root().gotoAndPlay("gameArcade");
  game.tick(8);
  for (const char* button : {"BtnBrax", "BtnVector", "BtnPanther", "BtnOwl", "BtnRuvave"}) {
    ASSERT_TRUE(game.tap(std::string("fighterButtons.") + button));
    game.tick(4);
    expectTextsFit(std::string("character select, ") + button, {kFighterRow});
  }
  game.runtime().root().gotoAndStop("QVK2");
  game.tick(6);
  expectTextsFit("second-mode page");
}

// Every stage's fight, with its fighter's special named beside its charges, and its screens.
TEST_F(TextScreenshotTest, EveryVersusScreenFitsItsWords) {
  for (const char* run : {"playBrax", "playVector", "playPanther", "playOwl", "playRuvave"}) {
    versustest::Harness fight;
    const std::string name(run);
    fight.runtime().root().gotoAndPlay(run);
    fight.tick(8);
    expectTextsFit(fight, name + " pre-fight");
    ASSERT_TRUE(fight.tap("VsGame.startFightBtn.selectBtn"));
    fight.tick(30);
    expectTextsFit(fight, name + " round intro");
    fight.tick(45);
    expectTextsFit(fight, name + " fight", {kCommandRow, kSpecialRow});
    // All three charges lit.
    for (const char* charge : {"BTNSpeical2", "BTNSpeical3"}) {
      fight.stage().at(std::string("gamrButtons.") + charge).play();
    }
    fight.tick(6);
    expectTextsFit(fight, name + " fight, three charges", {kCommandRow, kSpecialRow});
    ASSERT_TRUE(fight.tap("gamePause.PauseBtn"));
    fight.tick(4);
    expectTextsFit(fight, name + " pause", {kPauseMenu});
    for (const int frame : {7, 8, 21, 27}) {  // won, lost, the mirror match's pre-fight, the end
      fight.stage().gotoAndStop(frame);
      fight.tick(2);
      expectTextsFit(fight, name + " ladder frame " + std::to_string(frame),
                     frame == 8 ? std::vector<Row>{kLostScreen} : std::vector<Row>{});
    }
    fight.stage().gotoAndStop(25);
    fight.tick(130);
    expectTextsFit(fight, name + " ending");
  }
}

TEST_F(TextScreenshotTest, TheTutorialFitsItsWords) {
  game.runtime().root().gotoAndPlay("playTraining");
  game.tick(2);
  expectTextsFit("tutorial opening");
  game.tick(77);
  expectTextsFit("tutorial fight", {kCommandRow, kSpecialRow, kLessonColumn});
  for (const char* lesson :
       {"lessonBtn1.selectBtn1", "lessonBtn2.selectBtn2", "lessonBtn3.selectBtn3"}) {
    ASSERT_TRUE(game.tap(std::string("LessonPanel.") + lesson));
    game.tick(10);
    expectTextsFit(std::string("tutorial ") + lesson, {kCommandRow, kLessonColumn});
  }
}

// The brawler's screen, its buttons in their chain states, the heal offers, a knock-out, the
// pause menu and every combo page.
TEST_F(TextScreenshotTest, TheBrawlerFitsItsWords) {
  brawlertest::Game brawl;
  brawl.enter();
  brawl.tick(20);
  expectTextsFit(brawl, "brawler", {kBrawlerButtons});
  walkBrawlerButtons(brawl, [&](const std::string& screen) { expectTextsFit(brawl, screen); });
  const engine::ClipRef brute = brawl.opponent(brawler::kOpponentSlot4);
  ASSERT_TRUE(brute);
  brute.gotoAndPlay("aiKOLeft");
  brawl.tick(8);
  expectTextsFit(brawl, "brawler knock-out");
  ASSERT_TRUE(brawl.tapPanel("pausedBtn.PauseBtn"));
  brawl.tick(4);
  expectTextsFit(brawl, "brawler pause", {kBrawlerMenu});
  ASSERT_TRUE(brawl.tapPanel("pausedBtn.CombosBtn"));
  brawl.tick(5);
  for (int tab = 1; tab <= 6; ++tab) {
    ASSERT_TRUE(brawl.tapPanel("pausedBtn.comboTabs.btn" + std::to_string(tab)));
    brawl.tick(5);
    expectTextsFit(brawl, "combo page " + std::to_string(tab), {kComboTabs});
  }
}

// The art's own measure of a text is never narrower than the text as drawn, so that a text it
// fits does fit.
TEST_F(TextScreenshotTest, TheArtMeasuresTextsNoNarrowerThanTheyAreDrawn) {
  for (const char* sample : {"SHADOW POUNCE", "LOW BLOCK", "COME ON!", "R.HOUSE", "Dovevov",
                             "\u25C0 BACK", "3 \u2022 BLOCK & COUNTER", "Waiting\u2026",
                             "Hold BLOCK against high, mid and power attacks,"}) {
    for (const art::Weight weight : {art::Weight::Regular, art::Weight::Bold}) {
      for (int size = 8; size <= 64; ++size) {
        const art::Text text{{}, sample, static_cast<double>(size), {}, art::Align::Left, weight};
        EXPECT_GE(art::textWidth(sample, size, weight), ruler.measure(text).first)
            << sample << " at " << size;
      }
    }
  }
}

}  // namespace
