/*
 * Paints the game's screens outside the fight: main menu, advert strip, character select and the
 * brawler's page. addShellLooks ties each drawing function to a clip class name, and a look then
 * works only from the LookContext it is handed. The clip's current frame decides what a changing
 * picture shows, and the handlers installed on a button decide whether it is drawn as armed. No
 * look stores anything between calls, so the picture follows the clips. Button texts and fighter
 * buttons come from constant tables, which must outlive the looks that refer to them.
 */
#include "art/shell/ShellLooks.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/Fighters.h"
#include "art/TextFit.h"
#include "art/Widgets.h"

namespace art {

namespace {

using engine::ClipRef;

// The floor line shared by the menu and the root backdrop; the menu's fighters are placed 8 below
// it.
constexpr double kFloorY = 382;
// Frames count from 1 and are grouped in fives: frames 1 to 5 are section 0, 6 to 10 section 1.
// The root timeline, the fighter preview and the advert panel all rely on this length, so changing
// it affects all three.
constexpr int kSectionLength = 5;

// --- buttons: one template, one row per button class ---

// The buttons of one screen write their captions at one size, and their details at another.
enum class ButtonGroup { Menu, Select, Brawler };

// Everything that differs between two labelled buttons; the drawing itself is shared by
// labelledButton.
struct ButtonRow {
  std::string_view className;
  ButtonFace face;
  std::string_view handler;  // installed when the button is armed
  ButtonGroup group;
};

// The table is a function-local static because labelledButton keeps references to its rows and
// groupSizes keeps views of their texts. Returning a copy would leave both dangling.
const std::array<ButtonRow, 6>& labelledButtons() {
  static const std::array<ButtonRow, 6> rows{{
      {"UpgradeButton",
       {"UPGRADE", "brawler mode", ButtonTone::Secondary},
       "MenuGameExtras_1",
       ButtonGroup::Menu},
      {"HelpButton",
       {"HOW TO PLAY", "training fight", ButtonTone::Secondary},
       "MenuGameExtras_1",
       ButtonGroup::Menu},
      {"ExitButton", {"EXIT", "", ButtonTone::Danger}, "ExiitGameBtn_1", ButtonGroup::Menu},
      {"ReadyButton", {"READY!", "", ButtonTone::Confirm}, "CharacterSelc_1", ButtonGroup::Select},
      {"BackButton",
       {"\u25C0 BACK", "", ButtonTone::Secondary},
       "GameMainMenu_BTN1",
       ButtonGroup::Select},
      {"PlayBrawlerButton",
       {"PLAY", "into the street", ButtonTone::Primary},
       "Combos_GBTN2",
       ButtonGroup::Brawler},
  }};
  return rows;
}

// The start button's face: where it leads shows under its caption.
const ButtonFace kStartToTutorial{"START", "training first", ButtonTone::Primary};
// Also the face shown when neither start handler is installed, in which case the button is drawn
// unarmed.
const ButtonFace kStartToLadder{"START", "", ButtonTone::Primary};

// The largest caption and detail sizes of each group, which its longest texts may lower.
constexpr double kGroupCaption = 21;
// Upper limits, not fixed sizes: captionSizes receives them along with the texts and the room
// available.
constexpr double kGroupDetail = 11;

// Gathers the captions and details of every button in the group and sizes them together, so one
// long text lowers the size for all. Each button passes its own rectangle, so the sizes agree only
// between buttons of equal width.
CaptionSizes groupSizes(ButtonGroup group, const Rect& rect) {
  std::vector<std::string_view> captions;
  std::vector<std::string_view> details;
  const auto add = [&](const ButtonFace& face) {
    captions.emplace_back(face.caption);
    if (!face.detail.empty()) details.emplace_back(face.detail);
  };
  for (const ButtonRow& row : labelledButtons()) {
    // The back button also stands on the brawler's page.
    if (row.group == group || (group == ButtonGroup::Brawler && row.className == "BackButton")) {
      add(row.face);
    }
  }
  // The start button is not in the table, so its face is added by hand. The tutorial face is
  // enough: the ladder face has the same caption and no detail.
  if (group == ButtonGroup::Menu) add(kStartToTutorial);
  return captionSizes(captions, details, rect.width - 2 * kButtonTextInset, kGroupCaption,
                      kGroupDetail);
}

// The returned look holds the row by reference and runs long after this call, so the row must come
// from the static table and never from a temporary.
Look labelledButton(const ButtonRow& row) {
  return [&row](const LookContext& c) {
    const Rect rect = c.boxOr({0, 0, 200, 50});
    drawButton(c.pen, rect, row.face, armedWith(c.clip, {row.handler}),
               groupSizes(row.group, rect));
  };
}

// The start button tells where it leads: the tutorial on a first visit, the ladder afterwards.
void startButton(const LookContext& c) {
  const Rect rect = c.boxOr({0, 0, 200, 60});
  // The installed handler is the only sign of where the button leads. If both were present the
  // tutorial face would win.
  const bool toTutorial = armedWith(c.clip, {"NewGame_BTN2"});
  const bool toLadder = armedWith(c.clip, {"NewGame_BTN1"});
  drawButton(c.pen, rect, toTutorial ? kStartToTutorial : kStartToLadder, toTutorial || toLadder,
             groupSizes(ButtonGroup::Menu, rect));
  // The gold ring, 4 outside the button on each side, appears only while a press would lead
  // somewhere.
  if (toTutorial || toLadder) {
    c.pen.strokeRoundRect({rect.x - 4, rect.y - 4, rect.width + 8, rect.height + 8}, 20, 2,
                          palette::kGold.withAlpha(120));
  }
}

// Serves both sound classes: soundOn picks the handler to look for, the tone, the icon and the
// caption, so the two buttons cannot drift apart in layout.
void soundButton(const LookContext& c, bool soundOn) {
  const Rect rect = c.boxOr({0, 0, 64, 64});
  const bool armed = armedWith(c.clip, {soundOn ? "MenuGameSound_1" : "MenuGameSound_2"});
  drawButtonBase(c.pen, rect, soundOn ? ButtonTone::Secondary : ButtonTone::Danger, armed);
  // Icon and caption are fractions of the button, so they scale with it. On a 64 by 64 button the
  // icon is about 43.5 by 39.7.
  const Rect icon{rect.x + rect.width * 0.16, rect.y + rect.height * 0.1, rect.width * 0.68,
                  rect.height * 0.62};
  drawSpeakerIcon(c.pen, icon, soundOn, armed ? palette::kText : palette::kMuted);
  c.pen.text({rect.x, rect.bottom() - rect.height * 0.34, rect.width, rect.height * 0.26},
             soundOn ? "SOUND" : "MUTED", rect.height * 0.17,
             armed ? palette::kText : palette::kMuted, Align::Center, Weight::Bold);
}

void socialButton(const LookContext& c) {
  const Rect rect = c.boxOr({0, 0, 64, 64});
  const bool armed = armedWith(c.clip, {"Facebook1"});
  drawButtonBase(c.pen, rect, ButtonTone::Secondary, armed);
  const Color ink = armed ? palette::kText : palette::kMuted;
  c.pen.text({rect.x, rect.y, rect.width, rect.height * 0.75}, "f", rect.height * 0.55, ink,
             Align::Center, Weight::Bold);
  c.pen.text({rect.x, rect.bottom() - rect.height * 0.34, rect.width, rect.height * 0.26}, "FOLLOW",
             rect.height * 0.17, ink, Align::Center, Weight::Bold);
}

// --- main menu ---

void menuBackground(const LookContext& c) {
  drawBackdrop(c.pen, palette::kNightTop, palette::kNightBottom, kFloorY);
  // The two fighters squaring up either side of the menu.
  drawFighter(c.pen, Fighter::Brax, Pose::Stance, {150, kFloorY + 8}, 230, Facing::Right);
  // Placed at 650 against 150, so both fighters stand 250 from the middle of the 800-wide screen
  // and face each other.
  drawFighter(c.pen, Fighter::Dodara, Pose::Stance, {650, kFloorY + 8}, 220, Facing::Left);
}

// Vertical offsets are fixed for a box 100 high, with the banner's points at 50; a box of another
// height moves the banner but does not stretch it. The width may vary.
void title(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, 500, 100});
  const double cx = box.x + box.width / 2;
  // A banner behind the name, pointed at both ends.
  c.pen.fillPolygon({{box.x + 10, box.y + 50},
                     {box.x + 50, box.y + 8},
                     {box.right() - 50, box.y + 8},
                     {box.right() - 10, box.y + 50},
                     {box.right() - 50, box.y + 92},
                     {box.x + 50, box.y + 92}},
                    Color{20, 14, 40});
  c.pen.line({box.x + 50, box.y + 8}, {box.right() - 50, box.y + 8}, 2, palette::kGold);
  c.pen.line({box.x + 50, box.y + 92}, {box.right() - 50, box.y + 92}, 2, palette::kGold);
  drawHeading(c.pen, {box.x, box.y + 6, box.width, 62}, "FIGHTGAME", 56, palette::kGold);
  c.pen.text({box.x, box.y + 64, box.width, 24}, "FIVE ARMOURED FIGHTERS  \u2022  ONE LADDER", 14,
             palette::kText.withAlpha(220), Align::Center, Weight::Bold);
  c.pen.fillCircle({cx - 190, box.y + 50}, 5, palette::kEmber);
  c.pen.fillCircle({cx + 190, box.y + 50}, 5, palette::kEmber);
}

// --- adverts ---

void advertPanel(const LookContext& c) {
  const Rect rect = c.boxOr({160, 395.2, 480, 80});
  drawPanel(c.pen, rect, 8);
  // The text shows only during the first five frames; after that the panel is left empty behind
  // whatever is shown on it.
  if (c.clip.frame() <= kSectionLength) {
    c.pen.text({rect.x, rect.y, rect.width, rect.height}, "Checking the maker's site\u2026", 16,
               palette::kMuted);
  }
}

void advertView(const LookContext& c) {
  const Rect rect = c.boxOr({160, 395.2, 480, 80});
  c.pen.text(rect, "Loading advert\u2026", 16, palette::kMuted);
}

// Paints nothing before frame 6, so the notice stays invisible until its clip is moved on.
void noInternetNotice(const LookContext& c) {
  constexpr int kShownFrom = 6;
  const int frame = c.clip.frame();
  if (frame < kShownFrom) return;
  const Rect rect = c.boxOr({160, 395.2, 480, 80});
  // Fades in over the frames after it is sent to show.
  const auto alpha = static_cast<std::uint8_t>(std::min(255, 120 + (frame - kShownFrom) * 34));
  c.pen.fillRoundRect(rect, 8, Color{60, 20, 30, alpha});
  c.pen.strokeRoundRect(rect, 8, 1.5, Color{255, 120, 120, alpha});
  const Point icon{rect.x + 44, rect.y + rect.height / 2};
  c.pen.fillCircle(icon, 20, Color{255, 120, 120, alpha});
  c.pen.text({icon.x - 20, icon.y - 20, 40, 40}, "!", 28, palette::kInk, Align::Center,
             Weight::Bold);
  c.pen.text({rect.x + 80, rect.y + 12, rect.width - 90, 30}, "No connection", 20,
             palette::kText.withAlpha(alpha), Align::Left, Weight::Bold);
  c.pen.text({rect.x + 80, rect.y + 42, rect.width - 90, 24},
             "The maker's site cannot be reached just now.", 14, palette::kText.withAlpha(alpha),
             Align::Left);
}

// --- character select ---

// The fighter a preview segment shows: segments run in ladder order.
Fighter fighterOfFrame(int frame) {
  // Frames 1 to 5 give the first fighter and 11 to 15 the third. A frame past the last fighter's
  // segment falls back to Brax instead of failing.
  return fighterAt((frame - 1) / kSectionLength).value_or(Fighter::Brax);
}

// A preview segment's entrance plays three frames, rests on the fourth and confirms on the
// fifth; the pose follows.
Pose previewPose(int frame) {
  constexpr std::array<Pose, kSectionLength> kPoses{Pose::Jump, Pose::Strike, Pose::Special,
                                                    Pose::Stance, Pose::Win};
  // Frame 9 gives 8 % 5 = 3, the resting stance. The frame must be at least 1, because 0 would
  // give a negative remainder and the index is not checked.
  return kPoses[static_cast<std::size_t>((frame - 1) % kSectionLength)];
}

// Each value counts lit pips out of the five that statBars draws.
struct FighterStats {
  int power, speed, armour;
};
// Indexed by the Fighter value, so rows must stay in the order of that enum. A fighter added
// without a row would get zeros and show empty bars.
constexpr std::array<FighterStats, kFighterCount> kStats{
    {{5, 2, 5}, {3, 5, 2}, {4, 4, 2}, {3, 3, 4}, {3, 5, 3}}};

// Uses only the area's corner; the spacing is fixed. Three rows 26 apart take 78 in height, and
// the last pip ends 186 from the left, which the preview's card has room for.
void statBars(const Pen& pen, const Rect& area, Fighter fighter) {
  const FighterStats& stats = kStats[static_cast<std::size_t>(fighter)];
  const std::array<std::pair<const char*, int>, 3> rows{
      {{"POWER", stats.power}, {"SPEED", stats.speed}, {"ARMOUR", stats.armour}}};
  const Color tint = fighterPaint(fighter).trim;
  double y = area.y;
  for (const auto& [name, value] : rows) {
    pen.text({area.x, y, 80, 20}, name, 12, palette::kMuted, Align::Left, Weight::Bold);
    for (int i = 0; i < 5; ++i) {
      const Rect pip{area.x + 80 + i * 22.0, y + 4, 18, 12};
      // Pips count from 0, so a value of 3 lights pips 0, 1 and 2 and leaves two faint.
      pen.fillRoundRect(pip, 3, i < value ? tint : Color{255, 255, 255, 30});
    }
    y += 26;
  }
}

// One frame number drives the whole picture: its segment picks the fighter, and its place within
// the segment picks the pose.
void preview(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, 300, 280});
  const int frame = c.clip.frame();
  const Fighter fighter = fighterOfFrame(frame);
  const FighterStyle& style = fighterStyle(fighter);
  const Paint& paint = fighterPaint(fighter);
  const double cx = box.x + box.width / 2;
  // Spotlight and pedestal.
  c.pen.fillPolygon({{cx - 40, box.y - 60},
                     {cx + 40, box.y - 60},
                     {cx + 130, box.bottom() - 20},
                     {cx - 130, box.bottom() - 20}},
                    Color{255, 240, 200, 22});
  c.pen.fillEllipse({cx, box.bottom() - 20}, 130, 22, paint.armour.mix(palette::kInk, 0.6));
  c.pen.strokeEllipse({cx, box.bottom() - 20}, 130, 22, 2, paint.trim.withAlpha(180));
  drawFighter(c.pen, fighter, previewPose(frame), {cx, box.bottom() - 20}, 230, Facing::Right);
  // Name card and stats to the left of the stage.
  const Rect card{box.x - 230, box.y + 40, 210, 170};
  drawPanel(c.pen, card, 10);
  c.pen.fillRect({card.x, card.y + 10, 5, 40}, paint.trim);
  c.pen.text({card.x + 16, card.y + 8, card.width - 20, 34}, std::string(style.name), 28,
             palette::kText, Align::Left, Weight::Bold);
  c.pen.text({card.x + 16, card.y + 42, card.width - 20, 20}, std::string(style.title), 13,
             paint.trim, Align::Left);
  statBars(c.pen, {card.x + 16, card.y + 74, card.width - 30, 80}, fighter);
}

// Both views point at string literals, so looks may keep them for the whole run.
struct FighterButtonRow {
  std::string_view className;
  std::string_view label;  // the preview label the button sends
};

// The label, not the class name, decides which fighter a button shows. The last two rows pair an
// Owl class with a Ruvave label and the reverse, so swapping them to match by name can change the
// portraits.
constexpr std::array<FighterButtonRow, kFighterCount> kFighterButtons{{
    {"FighterButtonBrax", "SelectBrax"},
    {"FighterButtonVector", "SelectVector"},
    {"FighterButtonPanther", "SelectPanther"},
    {"FighterButtonOwl", "SelectRuvave"},
    {"FighterButtonRuvave", "SelectOwl"},
}};

// The five names under the portraits share one size.
double fighterNameSize(const Rect& button) {
  // Measures all the names, not just the one being drawn, so buttons of equal width reach the same
  // size. The unchecked dereference relies on fighterAt having a fighter for each index below
  // kFighterCount.
  std::array<std::string_view, kFighterCount> names{};
  for (int i = 0; i < kFighterCount; ++i) names.at(i) = fighterStyle(*fighterAt(i)).name;
  return fittingSize(names, button.width - 2 * kButtonTextInset, 15, Weight::Bold);
}

// A fighter button shows the fighter whose segment its label heads in the preview.
Look fighterButton(std::string_view label) {
  return [label](const LookContext& c) {
    const Rect rect = c.boxOr({0, 0, 110, 60});
    // Climbs two levels, from the button through its row to the preview clip. Changing that
    // nesting would make the label lookup search the wrong clip.
    const ClipRef previewClip = c.clip.parent().parent();
    const engine::ClipClass* previewClass = previewClip.clipClass();
    const std::optional<int> first =
        previewClass != nullptr ? previewClass->frameOf(label) : std::nullopt;
    // When the label cannot be found, frame 1 stands in and the button shows the first fighter,
    // but it is never marked as chosen.
    const Fighter fighter = fighterOfFrame(first.value_or(1));
    // Compares segments, not exact frames, so the mark holds while the preview plays. With a label
    // at frame 11 and the preview at 13, both sides give 2.
    const bool chosen =
        first && (previewClip.frame() - 1) / kSectionLength == (*first - 1) / kSectionLength;
    // All five buttons test the same list of handlers, so the armed look does not depend on which
    // fighter a button selects.
    const bool armed =
        armedWith(c.clip, {"BtnBrax_1", "BtnVector_2", "BtnPanther_3", "BtnOwl_4", "BtnRuvave_5"});
    // Painted before the button's base, which covers the middle and leaves a gold rim 4 wide.
    if (chosen) {
      c.pen.fillRoundRect({rect.x - 4, rect.y - 4, rect.width + 8, rect.height + 8}, 18,
                          palette::kGold);
    }
    drawButtonBase(c.pen, rect, ButtonTone::Secondary, armed);
    const FighterStyle& style = fighterStyle(fighter);
    const Paint& paint = fighterPaint(fighter);
    // The portrait over the name, both centred.
    const Rect portrait{rect.x + 8, rect.y + 5, rect.width - 16, rect.height * 0.56};
    c.pen.fillRoundRect(portrait, 6, paint.armour.mix(palette::kInk, armed ? 0.55 : 0.8));
    drawFighterBust(c.pen, fighter, portrait.centre(), portrait.height - 2);
    c.pen.text({rect.x, portrait.bottom(), rect.width, rect.bottom() - 3 - portrait.bottom()},
               std::string(style.name), fighterNameSize(rect),
               armed ? palette::kText : palette::kMuted, Align::Center, Weight::Bold);
  };
}

// Drawn in the row's own coordinates with a fixed size, so the panel does not grow if the buttons
// are spread out or more are added.
void fighterRow(const LookContext& c) {
  drawPanel(c.pen, {-12, -10, 614, 80}, 14);
}

void characterSelectScreen(const LookContext& c) {
  drawBackdrop(c.pen, Color{36, 10, 28}, Color{90, 24, 46}, 344);
  drawHeading(c.pen, {150, 12, 500, 44}, "CHOOSE YOUR FIGHTER", 34, palette::kGold);
}

// --- second-mode page ---

void secondModePage(const LookContext& c) {
  drawBackdrop(c.pen, Color{40, 16, 10}, Color{160, 70, 30}, 400);
  // A street of blocks against the evening sky.
  for (int i = 0; i < 9; ++i) {
    // The remainder varies the roofline without random numbers: blocks 0 to 4 are 80, 124, 168,
    // 102 and 146 high, and then the pattern repeats. Subtracting the height from 400 keeps every
    // foot on the floor line.
    const double h = 80 + (i * 37 % 5) * 22;
    c.pen.fillRect({i * 92.0 - 10, 400 - h, 84, h}, Color{30, 14, 20, 200});
    for (int w = 0; w < 3; ++w) {
      c.pen.fillRect({i * 92.0 + 4 + w * 24, 400 - h + 16, 12, 10}, Color{255, 200, 90, 120});
    }
  }
  drawHeading(c.pen, {150, 30, 500, 70}, "BRAWLER", 60, palette::kGold);
  drawPanel(c.pen, {200, 110, 400, 160}, 12);
  constexpr std::array<std::string_view, 5> kLines{
      "Ruvave takes to the street.", "Walk, run, dash and jump; punch, kick and shoot.",
      "Chain presses into combos.", "Every knock-out brings a tougher opponent.",
      "How long can you last?"};
  // One size for all five lines, so the paragraph looks even; a longer line added here may shrink
  // the others too.
  const double size = fittingSize(kLines, 380, 15, Weight::Regular);
  double y = 122;
  for (const std::string_view line : kLines) {
    c.pen.text({210, y, 380, 26}, std::string(line), size, palette::kText);
    y += 28;
  }
  drawFighter(c.pen, Fighter::Dodara, Pose::Strike, {120, 440}, 200, Facing::Right);
  drawFighter(c.pen, Fighter::Dovevov, Pose::Hit, {690, 440}, 200, Facing::Left);
}

// --- screens still to come ---

// Sections whose own screen paints the whole background.
bool sectionHasBackground(int rootFrame) {
  // Root frames 1 to 5 give section 0, 6 to 10 section 1, and 41 to 45 section 8.
  const int section = (rootFrame - 1) / kSectionLength;
  constexpr int kMenu = 0, kSelect = 1, kSecondMode = 8;
  return section == kMenu || section == kSelect || section == kSecondMode;
}

void rootBackdrop(const LookContext& c) {
  // Leaves these sections to their own screens, which paint a full backdrop themselves; in every
  // other section this look supplies the night scene.
  if (sectionHasBackground(c.clip.frame())) return;
  drawBackdrop(c.pen, palette::kNightTop, palette::kNightBottom, kFloorY);
}

}  // namespace

// Connects looks to clips purely by class name, so each string must match the clip's class
// exactly, odd spellings included.
void addShellLooks(Looks& looks) {
  looks.add("ScreenFlow", rootBackdrop);
  looks.add("MainMenuBackground", menuBackground);
  looks.add("TitleGraphic_6", title);
  for (const ButtonRow& row : labelledButtons())
    looks.add(std::string(row.className), labelledButton(row));
  looks.add("StartButton", startButton);
  // Small lambdas fix the sound state, because a look takes only the context.
  looks.add("SoundOnButton", [](const LookContext& c) { soundButton(c, true); });
  looks.add("SoundOffButton", [](const LookContext& c) { soundButton(c, false); });
  looks.add("SocialButton", socialButton);
  looks.add("AllAdvertsEasy_26", advertPanel);
  looks.add("NoInternetNotice", noInternetNotice);
  // Both advert classes share one look, so a change to the loading text shows in each.
  looks.add("_1Advert_Ostra_28", advertView);
  looks.add("_1Advert_Google_29", advertView);
  looks.add("CharacterSelectScreen", characterSelectScreen);
  looks.add("CharacterSelectMovBtn_35", preview);
  looks.add("CharacterSelectBtnsel_37", fighterRow);
  for (const FighterButtonRow& row : kFighterButtons) {
    looks.add(std::string(row.className), fighterButton(row.label));
  }
  looks.add("SecondModePage", secondModePage);
}

}  // namespace art
