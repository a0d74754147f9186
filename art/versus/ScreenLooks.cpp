// The screens of a versus run between the fights (opening, pre-fight, won, lost, ending), their
// buttons, and the round announcer and result banner over the fight.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/Fighters.h"
#include "art/TextFit.h"
#include "art/Widgets.h"
#include "art/versus/FightCast.h"
#include "art/versus/VersusParts.h"
#include "versus/engine/Ladder.h"
#include "versus/engine/Stages.h"

namespace art::fight {

namespace {

using engine::ClipRef;
namespace ladder = versus::ladder;

// Both pairs of feet stand at y 402, 42 below the floor line handed to the arena, and the two
// spots mirror each other about the middle of the 800-wide screen: 180 and 620 are both 220 from x
// 400.
constexpr double kScreenFloorY = 360;
constexpr double kFigureHeight = 250;
constexpr Point kPlayerSpot{180, 402};
constexpr Point kOpponentSpot{620, 402};

// An empty stage reference or a stage without a class gives an empty view, so callers need no
// check of their own. The view does not own its characters; they belong to the class.
std::string_view stageClassOf(const ClipRef& stage) {
  const engine::ClipClass* clipClass = stage ? stage.clipClass() : nullptr;
  return clipClass != nullptr ? std::string_view(clipClass->name) : std::string_view();
}

// The stage's arena, dimmed behind a screen's own art.
void screenBackdrop(const Pen& screen, const ClipRef& stage) {
  drawArena(screen, stageClassOf(stage), kScreenFloorY);
  // The veil has to go on after the arena and before the figures and text, or it would dim those
  // as well. That is why the screens call this function before they draw anything else.
  screen.fillRect({0, 0, 800, 480}, Color{6, 4, 16, 120});
}

// The opponent wears the rival's colours when the player meets its own fighter.
// A fallen opponent lies back from its feet, so it falls nearer the middle to stay in view.
void drawOpponent(const Pen& screen, Fighter opponent, Fighter player, Pose pose) {
  constexpr double kFallenShift = 110;
  // A fallen opponent's feet move from x 620 to 510; the height on the screen stays the same.
  const Point feet =
      pose == Pose::Down ? Point{kOpponentSpot.x - kFallenShift, kOpponentSpot.y} : kOpponentSpot;
  // Both ends of the mix are the same pose, so the figure holds still.
  drawFighter(screen, opponent, PoseMix{pose, pose, 0}, feet, kFigureHeight, Facing::Left,
              opponent == player ? Colourway::Rival : Colourway::Own);
}

// Every name card writes at one size, the largest at which the longest of them fits.
double nameCardSize(double width) {
  // The views built below point into these strings, so the list must be complete before they are
  // made and must outlive the fitting call.
  std::vector<std::string> names;
  names.reserve(kFighterCount);
  // The longer "RIVAL" form is measured for each fighter, whether or not this match is a mirror.
  // The size therefore stays the same from one card to the next. The dereference relies on
  // fighterAt giving a fighter for each index below kFighterCount.
  for (int i = 0; i < kFighterCount; ++i) names.push_back("RIVAL " + upperName(*fighterAt(i)));
  const std::vector<std::string_view> views(names.begin(), names.end());
  return fittingSize(views, width, 18, Weight::Bold);
}

// The fighter's name under its feet; the opponent of a mirror match is called the rival.
void nameCard(const Pen& screen, Point feet, Fighter fighter, bool rival = false) {
  const std::string name = rival ? "RIVAL " + upperName(fighter) : upperName(fighter);
  // The card is centred on the feet and hangs 8 below them: for the player at 180, 402 it covers x
  // 90 to 270 and y 410 to 440.
  const Rect card{feet.x - 90, feet.y + 8, 180, 30};
  screen.fillRoundRect(card, 8, palette::kInk.withAlpha(210));
  screen.fillRect({card.x, card.y + 6, 4, card.height - 12}, fighterPaint(fighter).trim);
  // Measuring against 16 less than the card's width leaves at least 8 free on either side, which
  // keeps the centred name off the coloured stripe at the left edge.
  screen.text(card, name, nameCardSize(card.width - 16), palette::kText, Align::Center,
              Weight::Bold);
}

// The five opponents of the run in a row, the fights already won ticked off.
void ladderRow(const Pen& screen, const ClipRef& stage, int current, int wonUpTo, double y) {
  // Fights count from 1, so passing 0 as current rings nobody in gold and 0 as wonUpTo ticks
  // nobody off. The medallion's layers go down in order: ring, disc, bust, then the veil and tick
  // over a won fight.
  constexpr double kSize = 40;
  constexpr double kPitch = 56;
  // This centres the row on x 400. With five fights the medallions sit at 288, 344, 400, 456 and
  // 512.
  const double left = 400 - kPitch * (kFights - 1) / 2;
  for (int fight = 1; fight <= kFights; ++fight) {
    const Point centre{left + (fight - 1) * kPitch, y};
    const Fighter opponent = opponentOf(stage, fight);
    const bool won = fight <= wonUpTo;
    const bool now = fight == current;
    // The ring's radius is 24 and the disc over it 21, so a rim 3 wide stays visible.
    screen.fillCircle(centre, kSize / 2 + 4, now ? palette::kGold : palette::kPanelEdge);
    // A larger share of ink makes the disc darker, so fights still to come recede behind those won
    // and the current one.
    screen.fillCircle(centre, kSize / 2 + 1,
                      fighterPaint(opponent).armour.mix(palette::kInk, won || now ? 0.55 : 0.8));
    drawFighterBust(screen, opponent, centre, kSize * 0.8, Facing::Left);
    if (won) {
      // The veil covers the bust as well as the disc, so it must follow the bust, and the tick
      // must follow the veil to stay bright.
      screen.fillCircle(centre, kSize / 2 + 1, Color{0, 0, 0, 110});
      constexpr Color kTick{120, 255, 160};
      screen.line({centre.x - 9, centre.y}, {centre.x - 2, centre.y + 8}, 4, kTick);
      screen.line({centre.x - 2, centre.y + 8}, {centre.x + 11, centre.y - 9}, 4, kTick);
    }
  }
}

void heading(const Pen& screen, const std::string& text, double size, Color color) {
  drawHeading(screen, {0, 14, 800, 64}, text, size, color);
}

void subheading(const Pen& screen, const std::string& text) {
  screen.text({0, 78, 800, 26}, text, 17, palette::kText.withAlpha(220), Align::Center,
              Weight::Bold);
}

std::string fightOfFive(int fight) {
  return "FIGHT " + std::to_string(fight) + " OF " + std::to_string(kFights);
}

// --- the ladder screens ---

void openingScreen(const LookContext& c) {
  const ClipRef stage = stageAbove(c.clip);
  const Pen screen = rootPen(c.pen);
  screenBackdrop(screen, stage);
  const Fighter player = playerOf(stage);
  // The tutorial has no ladder to show, so it draws its own pair of fighters and leaves before the
  // ladder art. Its sparring partner is looked up as fight 0.
  if (isTutorial(stage)) {
    heading(screen, "TRAINING", 56, palette::kGold);
    subheading(screen, "Attack, special, block and counter: one lesson at a time.");
    drawFighter(screen, player, Pose::Stance, kPlayerSpot, kFigureHeight, Facing::Right);
    drawOpponent(screen, opponentOf(stage, 0), player, Pose::Taunt);
    return;
  }
  heading(screen, "THE LADDER", 56, palette::kGold);
  subheading(screen, "Five fights stand between " + upperName(player) + " and the title.");
  // Nothing is current or won before the run begins, so the row shows five plain medallions.
  ladderRow(screen, stage, 0, 0, 150);
  drawFighter(screen, player, Pose::Win, {400, 452}, 200, Facing::Right);
}

void preFightScreen(const LookContext& c) {
  const ClipRef stage = stageAbove(c.clip);
  const Pen screen = rootPen(c.pen);
  // The fight number comes from the frame the stage stands on, not from this screen's own clip, so
  // one screen class can serve all the fights.
  const int fight = fightOfFrame(stage.frame());
  const Fighter player = playerOf(stage);
  const Fighter opponent = opponentOf(stage, fight);
  screenBackdrop(screen, stage);
  heading(screen, fightOfFive(fight), 46, palette::kGold);
  // Reaching a fight means the earlier ones are won: before fight 3 the row ticks 1 and 2 and
  // rings 3.
  ladderRow(screen, stage, fight, fight - 1, 128);
  drawFighter(screen, player, Pose::Stance, kPlayerSpot, kFigureHeight, Facing::Right);
  drawOpponent(screen, opponent, player, Pose::Stance);
  drawHeading(screen, {300, 176, 200, 70}, "VS", 64, palette::kEmber);
  nameCard(screen, kPlayerSpot, player);
  // This is the same comparison drawOpponent makes for the colours, so the word "RIVAL" and the
  // rival's colours appear together.
  nameCard(screen, kOpponentSpot, opponent, opponent == player);
}

void wonScreen(const LookContext& c) {
  const ClipRef stage = stageAbove(c.clip);
  const Pen screen = rootPen(c.pen);
  const int fight = fightOfFrame(stage.frame());
  screenBackdrop(screen, stage);
  heading(screen, "VICTORY!", 56, palette::kGold);
  subheading(screen, fight == kFights ? "THE LAST FIGHT IS WON" : fightOfFive(fight) + " WON");
  // The fight just won is ticked too and nothing is ringed: after fight 3 the row shows ticks on
  // 1, 2 and 3.
  ladderRow(screen, stage, 0, fight, 138);
  // The fallen opponent is drawn first, so where the two figures overlap the winner stands in
  // front.
  drawOpponent(screen, opponentOf(stage, fight), playerOf(stage), Pose::Down);
  drawFighter(screen, playerOf(stage), Pose::Win, kPlayerSpot, kFigureHeight, Facing::Right);
}

void lostScreen(const LookContext& c) {
  const ClipRef stage = stageAbove(c.clip);
  const Pen screen = rootPen(c.pen);
  const int fight = fightOfFrame(stage.frame());
  screenBackdrop(screen, stage);
  heading(screen, "DEFEATED", 56, Color{255, 110, 110});
  subheading(screen, fightOfFive(fight) + "  \u2022  TRY AGAIN?");
  // A lost fight stays the current one, so the row matches the one shown before it: losing fight 3
  // leaves ticks on 1 and 2 and the ring on 3.
  ladderRow(screen, stage, fight, fight - 1, 138);
  drawFighter(screen, playerOf(stage), Pose::Lose, kPlayerSpot, kFigureHeight, Facing::Right);
  drawOpponent(screen, opponentOf(stage, fight), playerOf(stage), Pose::Win);
}

// --- the ending ---

constexpr int kFirstEndingPage = 25;

void confetti(const Pen& screen) {
  constexpr std::array<Color, 4> kColours{palette::kGold, palette::kEmber, palette::kJade,
                                          Color{140, 190, 255}};
  // Positions come from the index alone, so the pieces keep their places from one drawing to the
  // next instead of flickering. Piece 5, for example, lands at x 865 mod 800 = 65 and y 485 mod
  // 470 = 15.
  for (int i = 0; i < 70; ++i) {
    const double x = (i * 173) % 800;
    const double y = (i * 97) % 470;
    screen.fillRect({x, y, 5, 9}, kColours.at(static_cast<std::size_t>(i) % kColours.size()));
  }
}

void belt(const Pen& screen, Point centre) {
  // The strap goes down first and the two plates over it, the larger one leaving a darker gold rim
  // around the smaller.
  screen.fillRoundRect({centre.x - 110, centre.y - 16, 220, 32}, 10, Color{120, 30, 40});
  screen.fillEllipse(centre, 48, 38, palette::kGold);
  screen.fillEllipse(centre, 38, 29, Color{255, 226, 120});
  screen.text({centre.x - 40, centre.y - 14, 80, 28}, "CHAMP", 15, Color{120, 70, 10},
              Align::Center, Weight::Bold);
}

void endingScreen(const LookContext& c) {
  const ClipRef stage = stageAbove(c.clip);
  const Pen screen = rootPen(c.pen);
  const Fighter player = playerOf(stage);
  screenBackdrop(screen, stage);
  if (isTutorial(stage)) {
    heading(screen, "TRAINING OVER", 50, palette::kGold);
    subheading(screen, "Back to the main menu\u2026");
    drawFighter(screen, player, Pose::Win, {400, 440}, 220, Facing::Right);
    return;
  }
  confetti(screen);
  // Pages count from 1: stage frame 25 is page 1 and frame 26 is page 2. The stage's last frame is
  // tested before the page number, so it shows the closing screen whatever its page.
  const int page = stage.frame() - kFirstEndingPage + 1;
  const bool last = stage.frame() >= stage.frameCount();
  if (last) {
    heading(screen, "THE END", 64, palette::kGold);
    subheading(screen, upperName(player) + " IS THE CHAMPION OF THE LADDER");
    ladderRow(screen, stage, 0, kFights, 150);
    drawFighter(screen, player, Pose::Win, {150, 452}, 230, Facing::Right);
    belt(screen, {650, 290});
    return;
  }
  // Page 1 gets no heading or belt from this screen, just the backdrop, the confetti and the
  // champion.
  if (page > 1) {
    heading(screen, "THE ROAD GOES ON", 46, palette::kGold);
    subheading(screen, "New rivals are already training for the next ladder.");
    belt(screen, {400, 180});
  }
  drawFighter(screen, player, Pose::Win, {150, 462}, 190, Facing::Right);
}

// The champion's story, a line at a time.
struct EndingRow {
  Fighter fighter;
  std::array<const char*, 4> lines;
};

// A story is picked by position, using the fighter's numeric value as the index, so the rows must
// stand in the order of the Fighter enumerators. A row moved on its own would give a champion
// someone else's story.
constexpr std::array<EndingRow, kFighterCount> kEndings{{
    {Fighter::Brax,
     {"Five fights, five fallen rivals.", "The heavy suit glows red from the forge of battle,",
      "and Brax raises a dented gauntlet to the roaring stands.",
      "Nobody will call the heavy suit slow again."}},
    {Fighter::Zuzizi,
     {"The storm has passed over the ladder.", "Zuzizi's arc-lances crackle one last time",
      "as the champion's belt settles on the blue armour.", "The sky itself seems to applaud."}},
    {Fighter::Dovevov,
     {"Nobody saw the last blow coming.", "Out of the arena's shadows steps Dovevov,",
      "champion of the ladder, for one bright moment,", "and is gone before the cheering ends."}},
    {Fighter::Vod,
     {"The night watch is over.", "Vod has held the line through five fights",
      "and now keeps watch over the champion's belt.", "No rival gets past the sentinel."}},
    {Fighter::Dodara,
     {"The swift blade never missed.", "Ruvave bows low to a silent arena,",
      "and then to the roaring one it becomes.", "The ladder has a new champion."}},
}};

// Line i starts to fade in at frame 12 + 28 * i, so the four lines start at 12, 40, 68 and 96.
// Each takes 10 frames, and the last is fully shown at 106.
constexpr int kFirstLineFrame = 12;
constexpr int kLinePitch = 28;

void endingText(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, 600, 190});
  const Fighter player = playerOf(stageAbove(c.clip));
  drawPanel(c.pen, box, 14);
  drawHeading(c.pen, {box.x, box.y + 8, box.width, 40}, "CHAMPION OF THE LADDER", 28,
              palette::kGold);
  // The checked access throws if the fighter's value lies beyond the table.
  const EndingRow& ending = kEndings.at(static_cast<std::size_t>(player));
  // Every champion's story is told at one size, the largest at which all its lines fit.
  std::vector<std::string_view> lines;
  // The views point at string literals, so they stay valid without the rows being copied.
  for (const EndingRow& row : kEndings)
    lines.insert(lines.end(), row.lines.begin(), row.lines.end());
  const double size = fittingSize(lines, box.width - 40, 17, Weight::Regular);
  const int frame = c.clip.frame();
  for (std::size_t i = 0; i < ending.lines.size(); ++i) {
    const int from = kFirstLineFrame + static_cast<int>(i) * kLinePitch;
    const double shown = ramp(frame, from, from + 10);
    if (shown <= 0) continue;
    // Lines are 30 apart and 28 high, starting 56 down to clear the heading. The fourth ends 174
    // below the panel's top, inside the default height of 190.
    c.pen.text({box.x + 20, box.y + 56 + static_cast<double>(i) * 30, box.width - 40, 28},
               ending.lines.at(i), size,
               palette::kText.withAlpha(static_cast<std::uint8_t>(255 * shown)));
  }
}

// --- ladder buttons ---

// Each ladder button holds `selectBtn` and arms it, on its live frame, with a handler named
// after its own class.
struct LadderButtonRow {
  // The name is held as a view, so the text behind it must outlive the table.
  std::string_view className;
  ButtonFace face;
};

// The table is built on the first call and then lives until the program ends, so references to its
// rows stay good. An empty caption marks a continue button, whose words are chosen when it is
// drawn.
const std::array<LadderButtonRow, 10>& ladderButtons() {
  static const std::array<LadderButtonRow, 10> rows{{
      {ladder::kStartButtonClass, {"FIGHT!", "", ButtonTone::Primary}},
      {ladder::continueButtonClass(1), {"", "", ButtonTone::Confirm}},
      {ladder::continueButtonClass(2), {"", "", ButtonTone::Confirm}},
      {ladder::continueButtonClass(3), {"", "", ButtonTone::Confirm}},
      {ladder::continueButtonClass(4), {"", "", ButtonTone::Confirm}},
      {ladder::continueButtonClass(5), {"", "", ButtonTone::Confirm}},
      {ladder::kToEndingButtonClass, {"ONWARD", "to the ending", ButtonTone::Confirm}},
      {ladder::kLostMenuButtonClass, {"MAIN MENU", "", ButtonTone::Secondary}},
      {ladder::kEndingStepButtonClass, {"NEXT \u25B6", "", ButtonTone::Secondary}},
      {ladder::kEndingMenuButtonClass, {"MAIN MENU", "", ButtonTone::Secondary}},
  }};
  return rows;
}

// One continue class serves the retry of fight k and the next button after fight k - 1; which
// it is shows in the screen under it.
ButtonFace continueFace(const ClipRef& button) {
  // On the lost frame of fight 2 the button reads "RETRY, FIGHT 2 OF 5"; on the screen after
  // winning fight 2 it reads "NEXT FIGHT, FIGHT 3 OF 5". The test for a fight above 0 comes first,
  // so lostFrame is not asked about a fight that does not exist.
  const ClipRef stage = stageAbove(button);
  const int frame = stage.frame();
  const int fight = fightOfFrame(frame);
  const bool onLostScreen = fight > 0 && frame == versus::stages::lostFrame(fight);
  if (onLostScreen) return {"RETRY", fightOfFive(fight), ButtonTone::Primary};
  return {"NEXT FIGHT", fightOfFive(fight + 1), ButtonTone::Confirm};
}

bool isLadderButton(const ClipRef& clip) {
  const engine::ClipClass* clipClass = clip ? clip.clipClass() : nullptr;
  return clipClass != nullptr &&
         std::ranges::any_of(ladderButtons(), [clipClass](const LadderButtonRow& row) {
           return row.className == clipClass->name;
         });
}

// The ladder buttons a screen shows together write their captions at one size and their details
// at another: the largest at which every ladder face fits the smallest of them (the lost screen's
// way back to the menu, in its corner).
CaptionSizes ladderSizes(const ClipRef& button, Rect smallest) {
  // The caller's own button is the starting size, and it alone decides when there is no stage to
  // search.
  const ClipRef stage = stageAbove(button);
  for (std::size_t i = 0; stage && i < stage.childCount(); ++i) {
    const ClipRef other = stage.childAt(i);
    // Hidden buttons are passed over, so a button that is not on the screen cannot shrink the
    // captions of those that are.
    if (!other.visible() || !isLadderButton(other)) continue;
    const ClipRef target = other.child("selectBtn");
    const engine::ClipClass* targetClass = target ? target.clipClass() : nullptr;
    if (targetClass == nullptr || !targetClass->box) continue;
    // Width and height shrink separately, so the result may match no single button: 200 by 50 and
    // 120 by 60 give 120 by 50.
    smallest.width = std::min(smallest.width, targetClass->box->width);
    smallest.height = std::min(smallest.height, targetClass->box->height);
  }
  // The blank continue rows are skipped below, so their two possible faces are listed here by
  // hand. A new wording in continueFace needs an entry here too, or it may not fit.
  std::vector<ButtonFace> faces{{"RETRY", fightOfFive(kFights), ButtonTone::Primary},
                                {"NEXT FIGHT", fightOfFive(kFights), ButtonTone::Confirm}};
  for (const LadderButtonRow& row : ladderButtons()) {
    if (!row.face.caption.empty()) faces.push_back(row.face);
  }
  return captionSizes(faces, smallest);
}

void ladderButton(const LookContext& c, const LadderButtonRow& row) {
  const std::optional<Rect> rect = childBox(c, "selectBtn");
  if (!rect) return;
  const ClipRef button = c.clip.child("selectBtn");
  if (!button.visible()) return;
  const bool armed = armedWith(button, {row.className});
  const ButtonFace face = row.face.caption.empty() ? continueFace(c.clip) : row.face;
  // The ring lies 4 outside the button. It depends on the tone in the table, not on the face
  // chosen for a continue button.
  if (armed && row.face.tone == ButtonTone::Primary) {
    c.pen.strokeRoundRect({rect->x - 4, rect->y - 4, rect->width + 8, rect->height + 8}, 20, 2,
                          palette::kGold.withAlpha(140));
  }
  drawButton(c.pen, *rect, face, armed, ladderSizes(c.clip, *rect));
}

// --- round announcer ---

struct Intro {
  // Both ends belong to the range. The ranges must not overlap, because the announcer stops at the
  // first one that holds the frame.
  int first;
  int last;  // the frame it rests on while the round is fought
  const char* title;
};
constexpr std::array<Intro, 3> kIntros{{
    {1, 76, "ROUND 1"},
    {77, 172, "ROUND 2"},
    {173, 268, "FINAL ROUND"},
}};
// The call to fight takes the last frames of each intro.
constexpr int kFightCallFrames = 22;

void banner(const Pen& pen, const Rect& box, double grow) {
  // As grow goes from 0 to 1 the band widens evenly on both sides while its height stays put. Over
  // a box 300 wide it runs from 260 to 340, ending 20 beyond the box at either side.
  const double inset = 40 * (1 - grow);
  const Rect band{box.x - 20 + inset, box.y + 8, box.width + 40 - 2 * inset, box.height - 16};
  pen.fillPolygon({{band.x, band.centre().y},
                   {band.x + 30, band.y},
                   {band.right() - 30, band.y},
                   {band.right(), band.centre().y},
                   {band.right() - 30, band.bottom()},
                   {band.x + 30, band.bottom()}},
                  Color{14, 10, 30, 215});
  // The gold lines follow just the flat top and bottom edges and leave the pointed ends bare.
  pen.line({band.x + 30, band.y}, {band.right() - 30, band.y}, 2, palette::kGold);
  pen.line({band.x + 30, band.bottom()}, {band.right() - 30, band.bottom()}, 2, palette::kGold);
}

void announcer(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, 300, 90});
  const int frame = c.clip.frame();
  for (const Intro& intro : kIntros) {
    if (frame < intro.first || frame > intro.last) continue;
    if (frame == intro.last) return;  // the round is on
    const int toGo = intro.last - frame;
    const bool fightCall = toGo <= kFightCallFrames;
    // The count restarts when the call to fight begins, so the banner opens a second time. In
    // round 1 the title runs from frame 1 to 53 and the call from 54 to 75; at frame 54 toGo is 22
    // and since is 0.
    const int since = fightCall ? kFightCallFrames - toGo : frame - intro.first;
    const double grow = ease(ramp(since, 0, 6));
    banner(c.pen, box, grow);
    // The text shrinks into place while the banner widens: the title goes from 70 to 50 and the
    // call from 89.6 to 64.
    const double size = (fightCall ? 64 : 50) * (1.4 - 0.4 * grow);
    drawHeading(c.pen, {box.x - 60, box.y + 2, box.width + 120, box.height - 14},
                fightCall ? "FIGHT!" : intro.title, size,
                fightCall ? palette::kEmber.mix(palette::kGold, 0.3) : palette::kGold);
    if (!fightCall) {
      const ClipRef stage = stageAbove(c.clip);
      // The lower bound of 1 keeps the line from reading "FIGHT 0" when the stage's frame gives no
      // fight number.
      const std::string detail =
          isTutorial(stage) ? "TRAINING" : fightOfFive(std::max(1, fightOfFrame(stage.frame())));
      c.pen.text({box.x, box.bottom() - 20, box.width, 16}, detail, 12, palette::kText,
                 Align::Center, Weight::Bold);
    }
    return;
  }
}

// --- result banner ---

constexpr int kWonFrom = 6;
// Frames 6 to 10 announce a win and 11 onwards a loss.
constexpr int kLostFrom = 11;

void resultBanner(const LookContext& c) {
  const int frame = c.clip.frame();
  if (frame < kWonFrom) return;  // idle: the round is not decided
  const Rect box = c.boxOr({0, 0, 300, 70});
  const bool won = frame < kLostFrom;
  // A grow of 1 shows the banner at full width at once, with no opening movement.
  banner(c.pen, box, 1);
  // This heading sits above the box, from 72 to 2 over its top edge, and appears for a win and a
  // loss alike.
  drawHeading(c.pen, {box.x - 60, box.y - 72, box.width + 120, 70}, "K.O.", 64, Color{255, 90, 60});
  drawHeading(c.pen, {box.x - 60, box.y + 4, box.width + 120, box.height - 8},
              won ? "YOU WIN" : "YOU LOSE", 44, won ? palette::kGold : Color{255, 130, 130});
}

}  // namespace

void addScreenLooks(Looks& looks) {
  // The screens' backdrops, placed by the stage on its ladder frames.
  looks.add(ladder::kOpeningScreenClass, openingScreen);
  looks.add(ladder::kPreFightScreenClass, preFightScreen);
  looks.add(ladder::kWonScreenClass, wonScreen);
  looks.add(ladder::kLostScreenClass, lostScreen);
  looks.add(ladder::kEndingScreenClass, endingScreen);
  looks.add(ladder::kEndingTextClass, endingText);
  for (const LadderButtonRow& row : ladderButtons()) {
    // The row is captured by reference, which holds because the table is static; a table local to
    // this function would leave the stored look pointing at dead rows.
    looks.add(std::string(row.className), [&row](const LookContext& c) { ladderButton(c, row); });
  }
  looks.add("Round_RoundMovie_160", announcer);
  looks.add("Round_WinLose_204", resultBanner);
}

}  // namespace art::fight
