// The screens as a person sees them: drawn by the software renderer, checked pixel by pixel.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "art/GameLooks.h"
#include "art/Looks.h"
#include "desktop/Frame.h"
#include "tests/desktop/PixelChecks.h"
#include "tests/desktop/ShellGame.h"

namespace {

using namespace pixelcheck;  // NOLINT(google-build-using-namespace)

// Each button is drawn on its own box: hiding it changes most of the box and nothing a little
// way outside it.
void expectDrawnOnItsBox(ShellGame& game, const std::string& path) {
  // A failed ASSERT here leaves only this helper, so a caller looping over paths still goes on to
  // its next button.
  const engine::ClipRef button = game.find(path);
  ASSERT_TRUE(button) << path;
  const desktop::Surface shown = render(game.runtime());
  button.setVisible(false);
  const desktop::Surface hidden = render(game.runtime());
  // The button is shown again before the next one is checked, because every path of a test is
  // tried on the same game.
  button.setVisible(true);
  const Area box = areaOf(button);
  // The band compared lies between 12 and 30 pixels outside the box, so a glow or shadow up to 12
  // pixels wide is allowed. For a 100 by 40 button away from the screen's edges, the ring is 160
  // by 100 and loses the inner 124 by 64, which leaves 8064 pixels, of which at most 161 may
  // differ.
  const Area near = areaOf(button, 12);
  const Area ring = areaOf(button, 30);
  EXPECT_GT(changed(*shown, *hidden, box), 0.6) << path << " is not drawn on its box";
  EXPECT_LT(changed(*shown, *hidden, ring, &near), 0.02) << path << " is drawn off its box";
}

class ScreenshotTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so clips hidden or moved by one test do not
  // carry over to the next.
  ShellGame game;
};

TEST_F(ScreenshotTest, MainMenuDrawsEveryButtonWhereTheEnginePlacesIt) {
  game.ticks(12);  // the menu at rest, its start button armed
  keepArtifact(game.runtime(), "main-menu.png");
  for (const char* path :
       {"titleGraphic.startArcade.Chapter1", "upgradeBtn.selectBtn", "helpBtn.selectBtn",
        "quitBtn.selectBtn", "soundBtn.select1Btn", "faceBookBtn.select1Btn"}) {
    expectDrawnOnItsBox(game, path);
  }
}

TEST_F(ScreenshotTest, CharacterSelectDrawsEveryButtonWhereTheEnginePlacesIt) {
  game.ticks(6);
  game.openCharacterSelect();
  keepArtifact(game.runtime(), "character-select.png");
  for (const char* path :
       {"readyBtn.myReady", "backBtn.myBack", "fighterButtons.BtnBrax", "fighterButtons.BtnVector",
        "fighterButtons.BtnPanther", "fighterButtons.BtnOwl", "fighterButtons.BtnRuvave"}) {
    expectDrawnOnItsBox(game, path);
  }
}

TEST_F(ScreenshotTest, SecondModePageDrawsItsPlayButton) {
  game.ticks(6);
  // The root is sent straight to the label instead of through the menu, and the ticks after it let
  // the page settle before the picture is taken.
  game.runtime().root().gotoAndStop("QVK2");
  game.ticks(6);
  keepArtifact(game.runtime(), "second-mode.png");
  expectDrawnOnItsBox(game, "SecondModePage.playBtn.CombosShowBtn");
}

TEST_F(ScreenshotTest, AButtonShowsWhetherItIsArmed) {
  game.ticks(5);  // the menu has just come to rest; its start button still plays in
  const engine::ClipRef start = game.find("titleGraphic.startArcade.Chapter1");
  // Both handler checks guard the comparison: if the button were already armed here, or still
  // unarmed ten ticks later, the two pictures would not show the two states.
  ASSERT_FALSE(start.hasHandler(engine::PointerEvent::Tap, "NewGame_BTN2"));
  const desktop::Surface unarmed = render(game.runtime());
  game.ticks(10);
  ASSERT_TRUE(start.hasHandler(engine::PointerEvent::Tap, "NewGame_BTN2"));
  const desktop::Surface armed = render(game.runtime());
  EXPECT_GT(changed(*unarmed, *armed, areaOf(start)), 0.5);
}

TEST_F(ScreenshotTest, ThePreviewShowsEachFighterInTurn) {
  game.ticks(6);
  game.openCharacterSelect();
  // The rectangle is taken once, before any tap, so that all five pictures are compared over the
  // same pixels.
  const Area preview = areaOf(game.find("characterSeletion"));
  std::vector<desktop::Surface> previews;
  for (const char* button : {"BtnBrax", "BtnVector", "BtnPanther", "BtnOwl", "BtnRuvave"}) {
    game.tap(std::string("fighterButtons.") + button);
    game.ticks(4);
    previews.push_back(render(game.runtime()));
  }
  for (std::size_t a = 0; a < previews.size(); ++a) {
    // Starting at a + 1 compares each pair once and no picture with itself: five previews give ten
    // comparisons.
    for (std::size_t b = a + 1; b < previews.size(); ++b) {
      EXPECT_GT(changed(*previews[a], *previews[b], preview), 0.05)
          << "previews " << a << " and " << b << " look alike";
    }
  }
}

TEST_F(ScreenshotTest, TheAdvertPanelShowsTheNoticeOrTheAttachedWebView) {
  game.ticks(12);
  const Area panel = areaOf(game.find("myAds"));
  // This is the reference picture, taken before any answer about the connection has been
  // delivered.
  const desktop::Surface checking = render(game.runtime());
  struct Case {
    const char* name;
    bool reachable;
  };
  for (const Case& c : {Case{"no connection", false}, Case{"advert page", true}}) {
    // Each case gets its own game, run for the same 12 ticks as the reference, so the first answer
    // cannot affect the second.
    ShellGame other;
    other.ticks(12);
    other.web().injectReachability(c.reachable);
    other.web().deliverPending();
    other.ticks(10);
    const desktop::Surface shown = render(other.runtime());
    EXPECT_GT(changed(*checking, *shown, panel), 0.3) << c.name;
    // The quit button serves as a control: it must stay almost unchanged, which shows that the
    // panel changed and not the whole screen.
    EXPECT_LT(changed(*checking, *shown, areaOf(other.find("quitBtn"), 0)), 0.01) << c.name;
  }
}

TEST_F(ScreenshotTest, ShowZonesOutlinesEveryBox) {
  game.ticks(12);
  const desktop::Surface plain = render(game.runtime());
  const desktop::Surface zones = render(game.runtime(), true);
  // The outline runs along the box's edge; the advert panel's box is outlined too, though it
  // takes no touch.
  for (const char* path : {"titleGraphic.startArcade.Chapter1", "quitBtn.selectBtn", "myAds"}) {
    const Area box = areaOf(game.find(path));
    // The strip is two rows tall and straddles the top edge. For a box from x 100 to 300 with its
    // top at 50, it covers x 99 to 300 on rows 49 and 50, 404 pixels, and more than 202 must
    // differ. An outline that changed just one of the rows would reach exactly half and fail.
    const Area edge{box.left - 1, box.top - 1, box.right + 1, box.top + 1};
    EXPECT_GT(changed(*plain, *zones, edge), 0.5) << path;
  }
}

TEST(DrawTreeTest, AHiddenClipHidesItsWholeSubtree) {
  ShellGame game;
  game.ticks(12);
  const std::size_t all = art::drawTree(game.runtime(), art::gameLooks(), false).commands.size();
  game.find("titleGraphic").setVisible(false);
  const std::size_t withoutTitle =
      art::drawTree(game.runtime(), art::gameLooks(), false).commands.size();
  // The title is shown again before its child is hidden, so that each count measures the loss of
  // one subtree against the full tree.
  game.find("titleGraphic").setVisible(true);
  game.find("titleGraphic.startArcade").setVisible(false);
  const std::size_t withoutStart =
      art::drawTree(game.runtime(), art::gameLooks(), false).commands.size();
  // The title's own look and its start button both go with the title.
  EXPECT_LT(withoutTitle, withoutStart);
  EXPECT_LT(withoutStart, all);
}

}  // namespace
