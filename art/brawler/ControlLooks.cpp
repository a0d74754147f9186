// The brawler's control panel: the strip its buttons stand on, each button in each of its
// states (its face tells what a tap does now: the move it starts, or lit, the combo step it
// chains), the input shield that veils them, the marks over them, the player's life and stamina
// bars and the heal button in both strengths.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "art/TextFit.h"
#include "art/brawler/BrawlerParts.h"
#include "brawler/Names.h"
#include "brawler/fighter/MoveClips.h"
#include "brawler/fighter/MoveTables.h"
#include "brawler/stage/ButtonTables.h"
#include "brawler/stage/Stage.h"
#include "clipkit/StateBlock.h"

namespace art::brawl {

namespace {

using engine::ClipRef;

namespace stage = ::brawler::stage;
namespace fighter = ::brawler::fighter;

// --- what each state of a button does ---

enum class Role {
  Start,  // a tap starts a move
  Chain,  // a tap chains the next step of the combo under way: lit
  Hold,   // press and hold
  Idle,   // a tap writes a word that nothing reads now
  Inert,  // no target: a tap does nothing
};

// The states span looks into the stage's own table and copies nothing, so it costs nothing to hand
// rows around. An empty span is also the mark isDirection() tests for, so a row for an ordinary
// button must come with its states.
struct ButtonRow {
  const char* className;
  std::string_view name;
  Icon icon;
  std::span<const stage::StateRow> states;  // the button's state table; empty: a direction button
};

// The rows live in a static because addControlLooks() hands references to them to the looks it
// registers, and those looks run long after it has returned. Returning the array by value would
// leave them dangling.
const std::array<ButtonRow, 8>& buttonRows() {
  static const std::array<ButtonRow, 8> rows{{
      {stage::kPunchButtonDefinition.className, "PUNCH", Icon::Fist,
       stage::kPunchButtonDefinition.states},
      {stage::kKickButtonDefinition.className, "KICK", Icon::Boot,
       stage::kKickButtonDefinition.states},
      {stage::kGunButtonDefinition.className, "GUN", Icon::Gun, stage::kGunButtonDefinition.states},
      {stage::kCounterButtonDefinition.className, "COUNTER", Icon::Shield,
       stage::kCounterButtonDefinition.states},
      {stage::kJumpButtonDefinition.className, "JUMP", Icon::Jump,
       stage::kJumpButtonDefinition.states},
      {stage::kDashButtonDefinition.className, "DASH", Icon::Dash,
       stage::kDashButtonDefinition.states},
      {stage::kDirectionTwins.button.left, "LEFT", Icon::ArrowLeft, {}},
      {stage::kDirectionTwins.button.right, "RIGHT", Icon::ArrowRight, {}},
  }};
  return rows;
}

bool isDirection(const ButtonRow& row) {
  return row.states.empty();
}

// Gives nullptr when the frame matches no row, which readingOf() turns into an inert, greyed face.
// Direction rows have no states and would get nullptr on each frame, so they are dealt with before
// this is called.
const stage::StateRow* stateOn(const ButtonRow& row, int frame) {
  for (const stage::StateRow& state : row.states) {
    if (state.frame == frame) return &state;
  }
  return nullptr;
}

// Compares by text, not by pointer, since the same word may be spelled in two tables. A null
// `field` is a test that reads nothing and matches nothing; `written.field` must not be null,
// which both faceOf() and faceSizes() check before they pass a word on.
bool reads(const char* field, const char* word, const stage::Word& written) {
  return field != nullptr && std::string_view(field) == written.field &&
         std::string_view(word) == written.text;
}

// The move (its right twin's label) that the move clip `moveClass` chains when it finds the
// written word: by its combo window (a strike) or its chains and burst (a shot); none when it
// does not read the word.
const char* chainedBy(std::string_view moveClass, const stage::Word& written) {
  // Strikes are tried before shots, and the first row with this class under either twin settles
  // the answer: the search ends there even when the row has no window or reads another word.
  for (const fighter::StrikeRow& strike : fighter::kStrikes) {
    if (moveClass != strike.classRight && moveClass != strike.classLeft) continue;
    const fighter::ComboWindowRow* window = fighter::comboWindowOf(strike);
    if (window == nullptr) return nullptr;
    // The tests are tried in table order, so when two of them read the same word the earlier one
    // names the next move.
    for (const fighter::ComboTest& test : window->tests) {
      if (reads(test.field, test.word, written)) return test.nextRight;
    }
    return nullptr;
  }
  for (const fighter::ShotRow& shot : fighter::kShots) {
    // A shot may lack one of its twins, so each name is checked for null before the compare; a
    // string view made from a null pointer is undefined behaviour.
    const bool isThis = (shot.classRight != nullptr && moveClass == shot.classRight) ||
                        (shot.classLeft != nullptr && moveClass == shot.classLeft);
    if (!isThis) continue;
    for (const fighter::ShotChain& chain : shot.chains) {
      if (reads(chain.field, chain.word, written)) return chain.nextRight;
    }
    // The burst comes after the ordinary chains, so a chain that reads the same word wins over it.
    // A burst test of 0 counts as no burst at all.
    if (shot.burst.test != 0 && reads(::brawler::kGunShot, fighter::kBurstWord, written)) {
      return fighter::kBurstLabelRight;
    }
    return nullptr;
  }
  return nullptr;
}

// Every move a written word can chain, whichever move reads it.
std::vector<const char*> everyChainOf(const stage::Word& written) {
  // One class for each row is enough, because chainedBy() accepts either twin and answers with the
  // right twin's label. The same move may be listed more than once; the list only feeds the size
  // fitting, where repeats change nothing.
  std::vector<const char*> moves;
  for (const fighter::StrikeRow& strike : fighter::kStrikes) {
    if (const char* next = chainedBy(strike.classRight, written)) moves.push_back(next);
  }
  for (const fighter::ShotRow& shot : fighter::kShots) {
    // Falls back to the left twin for a shot without a right one. A row needs at least one of the
    // two, as the name becomes a string view in chainedBy().
    const char* shotClass = shot.classRight != nullptr ? shot.classRight : shot.classLeft;
    if (const char* next = chainedBy(shotClass, written)) moves.push_back(next);
  }
  return moves;
}

// What a button's state does now: its role and the move a tap starts, holds or chains.
struct Face {
  // The defaults are the answer for a state without a target. `move` is set for Start, Hold and
  // Chain and null for Idle and Inert, and readingOf() relies on that when it looks up the name.
  Role role = Role::Inert;
  const char* move = nullptr;
};

// The checks go from the strongest to the weakest: no target is inert, whatever the action says; a
// move is started or held, and a word beside it is not looked at; a word alone depends on what the
// fighter is doing at this moment.
Face faceOf(const stage::StateRow& state, const ClipRef& fighterClip) {
  if (state.target == nullptr) return {};
  const stage::Action& action = state.action;
  if (action.move.right != nullptr) {
    return {action.input == stage::Input::Hold ? Role::Hold : Role::Start, action.move.right};
  }
  if (action.word.field == nullptr) return {Role::Idle};
  // The word is matched against the move clip the fighter shows right now, so the same button
  // state can be lit during one punch and idle during the next. With no fighter or no move clip
  // there is nobody to read the word and the face is idle.
  const ClipRef move = fighterClip ? fighterClip.optionalChild(fighter::kMoveInstance) : ClipRef();
  const char* next = move ? chainedBy(move.clipClass()->name, action.word) : nullptr;
  return next != nullptr ? Face{Role::Chain, next} : Face{Role::Idle};
}

// The touch target the current state shows, if any: the button's only boxed child.
ClipRef targetOf(const ClipRef& button) {
  // Takes the first child whose class takes button input. Children without a class are passed
  // over, and an empty clip comes back when the state shows no target.
  const std::size_t count = button.childCount();
  for (std::size_t i = 0; i < count; ++i) {
    const ClipRef child = button.childAt(i);
    const engine::ClipClass* childClass = child.clipClass();
    if (childClass != nullptr && childClass->input == engine::InputKind::Button) return child;
  }
  return {};
}

bool armed(const ClipRef& target) {
  // An empty target counts as unarmed. Either handler is enough, so press-and-hold buttons and
  // tapped ones are judged alike.
  return target && armedWith(target, {"stateTap", "statePress"});
}

// What the face says now: its caption and detail, and whether it is lit.
struct Reading {
  std::string caption;
  std::string detail;
  Role role = Role::Inert;
};

std::string lower(std::string_view text) {
  std::string out(text);
  // The character goes through unsigned char because tolower is undefined for negative values,
  // which a plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return out;
}

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return out;
}

std::string shortNameOf(const char* move) {
  // The label must be a right twin's, which is what the state tables and chainedBy() give here.
  return std::string(moveNamed(move).shortName);
}

// The texts a button's face shows besides its moves' names.
namespace say {
// A new text here must also go into the lists of faceSizes(), or the shared size is worked out
// without it and the text may not fit its button.
constexpr const char* kTurn = "TURN";
constexpr const char* kHoldToRun = "hold: run";
constexpr const char* kSide = "SIDE";
constexpr const char* kNextStep = "next step";
constexpr const char* kFire = "FIRE";
constexpr const char* kTurnAndFire = "turn & fire";
constexpr const char* kSteer = "STEER";
constexpr const char* kInTheAir = "in the air";
constexpr const char* kRun = "RUN";
constexpr const char* kHold = "HOLD";
constexpr const char* kCombo = "combo";
}  // namespace say

// A direction button: normal (a tap turns, a hold runs), combo side (the next combo step's side)
// and the dormant stealth step.
Reading directionFace(const ButtonRow& row, int frame) {
  // The role only picks the colours here: Start gives the plain blue face and Chain the lit gold
  // one. For the normal state directionReading() may still replace the whole reading.
  if (frame == stage::kDirectionNormalState) return {say::kTurn, say::kHoldToRun, Role::Start};
  if (frame == stage::kDirectionComboState) return {say::kSide, say::kNextStep, Role::Chain};
  if (frame == stage::kDirectionStealthState) {
    return {std::string(row.name), lower(shortNameOf(stage::kDirectionTwins.stealthStep.right)),
            Role::Start};
  }
  return {std::string(row.name), "", Role::Inert};
}

Reading readingOf(const ButtonRow& row, const ClipRef& button) {
  if (isDirection(row)) return directionFace(row, button.frame());
  const stage::StateRow* state = stateOn(row, button.frame());
  // A frame without a state row gives an empty Face, so the button keeps its name, shows no detail
  // and is greyed.
  const Face face = state != nullptr ? faceOf(*state, brawlerFighter(button)) : Face{};
  Reading reading{std::string(row.name), "", face.role};
  switch (face.role) {
    case Role::Start:
      reading.detail = lower(shortNameOf(face.move));
      // Drops a detail that would only repeat the caption. Both sides are lowered first, so a
      // caption "JUMP" and a move named "Jump" count as the same.
      if (reading.detail == lower(reading.caption)) reading.detail.clear();
      break;
    case Role::Chain:
      // Once lit, the button gives up its own name for that of the next step, so a player reads
      // which move the tap will add to the combo.
      reading.caption = shortNameOf(face.move);
      reading.detail = say::kCombo;
      break;
    case Role::Hold:
      reading.caption = say::kHold;
      reading.detail = lower(shortNameOf(face.move));
      break;
    case Role::Idle:
    case Role::Inert:
      break;
  }
  return reading;
}

// Every caption and detail a button can show, so that all share one size.
const CaptionSizes& faceSizes() {
  // Worked out on the first call and kept, since it walks all the tables and fits each text, far
  // too much for each button in each frame. It can be kept because the tables and texts do not
  // change while the game runs.
  static const CaptionSizes sizes = [] {
    std::vector<std::string> captions{say::kTurn, say::kSide,  say::kRun,
                                      say::kFire, say::kSteer, say::kHold};
    std::vector<std::string> details{say::kHoldToRun, say::kNextStep, say::kTurnAndFire,
                                     say::kInTheAir};
    // Each move goes in both ways, because the same name can be a caption on a lit button and a
    // small lower-case detail on one that starts or holds it.
    const auto addMove = [&](const char* move) {
      captions.push_back(shortNameOf(move));
      details.push_back(lower(shortNameOf(move)));
    };
    addMove(stage::kDirectionTwins.stealthStep.right);
    for (const ButtonRow& row : buttonRows()) {
      captions.emplace_back(row.name);
      for (const stage::StateRow& state : row.states) {
        if (state.action.move.right != nullptr) addMove(state.action.move.right);
        if (state.action.word.field == nullptr) continue;
        for (const char* next : everyChainOf(state.action.word)) addMove(next);
      }
    }
    details.emplace_back(say::kCombo);
    // The views are taken only after the last text is in. Adding to the vectors can move their
    // strings, and a view taken earlier would then point at freed memory.
    std::vector<std::string_view> captionViews(captions.begin(), captions.end());
    std::vector<std::string_view> detailViews(details.begin(), details.end());
    // The gun button's width, less the inset on both sides, stands for the whole row; 12 and 10
    // are the ceilings for caption and detail when the texts would allow more.
    const double width = ::brawler::stage::layout::kGunButton.width - 2 * kButtonTextInset;
    return captionSizes(captionViews, detailViews, width, 12, 10);
  }();
  return sizes;
}

constexpr Color kChainGold = palette::kGold;

void buttonFace(const Pen& pen, const Rect& rect, Icon icon, const Reading& reading, bool live,
                double taps) {
  const bool lit = reading.role == Role::Chain;
  // An unarmed target greys the fill and the writing whatever the role, so a button that would
  // chain does not look ready while taps are not accepted.
  const bool dim = !live || reading.role == Role::Idle || reading.role == Role::Inert;
  const double radius = 18;
  if (lit) {
    // Drawn before the face so that only a 4 pixel glow shows round it. The radius grows by the
    // same 4, which keeps the glow equally wide at the corners.
    pen.fillRoundRect({rect.x - 4, rect.y - 4, rect.width + 8, rect.height + 8}, radius + 4,
                      kChainGold.withAlpha(110));
  }
  const Color base = dim ? palette::kIdleFill : (lit ? Color{92, 70, 20} : Color{34, 58, 96});
  pen.fillRoundRect(rect, radius, base.withAlpha(230));
  pen.fillRoundRect({rect.x + 3, rect.y + 3, rect.width - 6, rect.height * 0.42}, radius - 3,
                    Color{255, 255, 255, static_cast<std::uint8_t>(dim ? 16 : 34)});
  pen.strokeRoundRect(rect, radius, lit ? 3 : 2,
                      lit ? kChainGold : (dim ? palette::kIdleEdge : palette::kPanelEdge));
  const Color ink = dim ? palette::kMuted : (lit ? kChainGold : palette::kText);
  // Icon and texts share the height without touching: on a button 100 pixels tall the icon takes
  // 16 to 52, the caption 58 to 78 and the detail 78 to 94.
  drawIcon(pen, icon, {rect.x + rect.width / 2, rect.y + rect.height * 0.34}, rect.height * 0.36,
           ink);
  const CaptionSizes& sizes = faceSizes();
  pen.text({rect.x, rect.y + rect.height * 0.58, rect.width, rect.height * 0.2}, reading.caption,
           sizes.caption, ink, Align::Center, Weight::Bold);
  if (!reading.detail.empty()) {
    pen.text({rect.x, rect.y + rect.height * 0.78, rect.width, rect.height * 0.16}, reading.detail,
             sizes.detail, ink.withAlpha(210));
  }
  // The direction buttons count the quick taps that lead to a dash.
  for (int i = 0; taps > 0 && i < 3; ++i) {
    // Three pips down the right side, 9 pixels apart, the first `taps` of them gold: one tap gives
    // one gold and two pale. With no taps the loop does not start and the corner stays bare.
    const Point pip{rect.right() - 12, rect.y + 12 + i * 9.0};
    pen.fillCircle(pip, 3, i < taps ? kChainGold : Color{255, 255, 255, 50});
  }
}

engine::Text held(const ClipRef& from, std::string_view name) {
  // Without the holder the answer is an empty text, so the faces still draw where the game's
  // shared values are not present.
  const ClipRef holder = from.root().optionalChild("PlayerInfoHolder");
  return holder ? holder.text(name) : engine::Text();
}

// A direction button also tells what a press does in a shot, in the air and in its run.
void directionReading(const ClipRef& button, Facing side, Reading& reading) {
  // Only the normal state is refined; the combo side and the stealth step keep what
  // directionFace() gave them. Of the cases below the first that holds wins: a shot, then the air,
  // then the run.
  if (reading.role != Role::Start || button.frame() != stage::kDirectionNormalState) return;
  const engine::Text shot = held(button, ::brawler::kGunShot);
  const ClipRef fighter = brawlerFighter(button);
  const MoveLook* move = fighterMove(fighter);
  if (std::ranges::any_of(stage::kFiringWords,
                          [&shot](const char* word) { return shot.is(word); })) {
    reading = {say::kFire, say::kTurnAndFire, Role::Chain};
  } else if (held(button, ::brawler::kJumpOnOff).equals(1)) {
    reading = {say::kSteer, say::kInTheAir, Role::Start};
  } else if (move != nullptr && move->kind == ::brawler::fighter::Pose::Run &&
             (::brawler::fighter::fighterPoseAt(fighter.frame()).facing == clipkit::Facing::Left) ==
                 (side == Facing::Left)) {
    // Lit on one side only. With the fighter running left, the left button compares true with true
    // and shows RUN, while the right one compares true with false and keeps TURN. Both facings are
    // reduced to "is it left" because they are of different types.
    reading = {say::kRun, "", Role::Chain};
  }
}

void buttonLook(const LookContext& c, const ButtonRow& row) {
  const ClipRef target = targetOf(c.clip);
  Rect rect = c.boxOr({0, 0, 80, 80});
  if (const std::optional<Rect> box = boxOf(c, target)) {
    // The face is drawn exactly where the touch target lies, so what a player sees is what can be
    // pressed. A state without a target falls back to the layout's size at the clip's own origin.
    rect = *box;
  } else if (isDirection(row)) {
    rect = {0, 0, ::brawler::stage::layout::kRunLeftButton.width,
            ::brawler::stage::layout::kRunLeftButton.height};
  } else {
    rect = {0, 0, ::brawler::stage::layout::kGunButton.width,
            ::brawler::stage::layout::kGunButton.height};
  }
  Reading reading = readingOf(row, c.clip);
  double taps = 0;
  if (isDirection(row)) {
    // Must follow readingOf(), whose reading it amends. The row stores no facing, so the side is
    // told from its arrow.
    directionReading(c.clip, row.icon == Icon::ArrowLeft ? Facing::Left : Facing::Right, reading);
    if (const ClipRef counter = c.clip.optionalChild(stage::kTapCounter)) {
      // The counter's resting frame means no taps, one frame on means one, and anything later is
      // held at 2. A frame before the resting one gives 0 instead of a negative count.
      taps = std::clamp(counter.frame() - clipkit::kIdleFrame, 0, 2);
    }
  }
  const bool live = armed(target);
  buttonFace(c.pen, rect, row.icon, reading, live, taps);
  // In the top left corner, beside the icon.
  drawKeyMark(c.pen, c.clip, {rect.x + 8, rect.y + 7}, live);
}

// --- the panel, the shield and the marks ---

constexpr double kStripTop = ::brawler::stage::layout::kShield.y;

void panelLook(const LookContext& c) {
  // Drawn in root coordinates, so the strip spans the full 800 pixels and reaches down to 480
  // wherever the panel clip itself is placed.
  const Pen screen = rootPen(c.pen);
  screen.gradient({0, kStripTop, 800, 480 - kStripTop}, Color{10, 10, 22, 120},
                  Color{6, 6, 14, 225});
  screen.fillRect({0, kStripTop, 800, 2}, palette::kGold.withAlpha(110));
}

void shieldLook(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, 800, 188});
  c.pen.fillRect(box, Color{6, 6, 18, 150});
  // Each stripe rises one pixel for each pixel across, so the first starts a full box height to
  // the left; starting at the box's edge would leave the top left corner bare. For a box 188 high
  // at x 0 that is -188, and the stripe meets the top at 0.
  for (double x = box.x - box.height; x < box.right(); x += 22) {
    c.pen.line({x, box.bottom()}, {x + box.height, box.y}, 2, Color{255, 255, 255, 18});
  }
}

void markLook(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, 24, 24});
  const Point centre = box.centre();
  c.pen.fillCircle(centre, box.width / 2, Color{168, 40, 56, 230});
  // The arms of the cross reach 0.22 of the width each way, 5.28 pixels in a box of 24, which
  // keeps their ends well inside the disc of radius 12.
  const double r = box.width * 0.22;
  c.pen.line({centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}, 3, palette::kText);
  c.pen.line({centre.x - r, centre.y + r}, {centre.x + r, centre.y - r}, 3, palette::kText);
}

// --- the player's bars ---

void lifeBarLook(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, 240, 20});
  // The clip's frames count damage, not life: frame 1 is a full bar and the knock-out frame an
  // empty one. The same value sets the width and the colour, so they cannot disagree.
  const double life = 1 - ramp(c.clip.frame(), 1, stage::kLifeBarKnockOut);
  const Pen& pen = c.pen;
  drawBarFrame(pen, box);
  drawBarFill(pen, {box.x, box.y, box.width * life, box.height},
              palette::kLifeLow.mix(palette::kLifeFull, life));
  // Written after the fill so that the name stays readable at any width of the bar, down to the
  // empty trough.
  pen.text({box.x + 6, box.y, box.width - 12, box.height}, upper(figureBuild(Build::Ruvave).name),
           12, palette::kText.withAlpha(230), Align::Left, Weight::Bold);
}

void staminaBarLook(const LookContext& c) {
  const Rect box = c.boxOr({0, 0, 180, 10});
  // Runs the other way from the life bar: frame 1 is empty and the last step is full.
  const double stamina = ramp(c.clip.frame(), 1, stage::kStaminaBarFull);
  const Pen& pen = c.pen;
  pen.fillRoundRect({box.x - 2, box.y - 2, box.width + 4, box.height + 4}, 4,
                    palette::kInk.withAlpha(220));
  pen.fillRect(box, Color{20, 34, 48});
  // On an empty bar the gradient is skipped rather than asked to fill a box of no width.
  if (stamina > 0) {
    pen.gradient({box.x, box.y, box.width * stamina, box.height}, Color{140, 240, 255},
                 Color{40, 140, 200});
  }
}

void healLook(const LookContext& c) {
  const ClipRef target = targetOf(c.clip);
  const Rect rect = boxOf(c, target).value_or(c.boxOr({0, 0, 56, 44}));
  // The first state is the weak heal, the second the strong one.
  const bool strong = c.clip.frame() == stage::kHealStates.back().frame;
  const bool live = armed(target);
  const Color tone = strong ? palette::kGold : palette::kJade;
  const Pen& pen = c.pen;
  // The glow needs both strength and an armed target, so a strong heal that cannot be used yet
  // does not call for a press.
  if (strong && live) {
    pen.fillRoundRect({rect.x - 4, rect.y - 4, rect.width + 8, rect.height + 8}, 14,
                      tone.withAlpha(110));
  }
  pen.fillRoundRect(rect, 10,
                    (live ? tone.mix(palette::kInk, 0.45) : palette::kIdleFill).withAlpha(235));
  pen.strokeRoundRect(rect, 10, 2, live ? tone : palette::kIdleEdge);
  const Color ink = live ? palette::kText : palette::kMuted;
  // The icon, the caption and the detail stacked down the face inside its rim.
  constexpr double kRim = 4;
  const Rect face{rect.x + kRim, rect.y + kRim, rect.width - 2 * kRim, rect.height - 2 * kRim};
  // The stack is measured inside the rim. On a button 44 high the face is 36: the icon takes about
  // 2 to 13, the caption 14 to 25 and the detail 25 to 35.
  drawIcon(pen, Icon::Heal, {face.centre().x, face.y + face.height * 0.2}, face.height * 0.3, ink);
  // Weak, then strong.
  constexpr std::array<std::string_view, 2> kCaptions{"HEAL", "HEAL+"};
  constexpr std::array<std::string_view, 2> kDetails{"weak", "strong"};
  // Both strengths are fitted together though one is shown, so the texts do not change size when
  // the heal grows stronger. The inset counts from the button's outer sides, hence `rect` and not
  // `face`.
  const CaptionSizes sizes =
      captionSizes(kCaptions, kDetails, rect.width - 2 * kButtonTextInset, 12, 9);
  const std::size_t which = strong ? 1 : 0;
  pen.text({face.x, face.y + face.height * 0.38, face.width, face.height * 0.32},
           std::string(kCaptions.at(which)), sizes.caption, ink, Align::Center, Weight::Bold);
  pen.text({face.x, face.y + face.height * 0.7, face.width, face.height * 0.28},
           std::string(kDetails.at(which)), sizes.detail, ink.withAlpha(210));
  // In the top left corner, beside the icon and clear of the rim.
  drawKeyMark(pen, c.clip, {face.x + 2, face.y + 1}, live);
}

}  // namespace

// --- icons ---

void drawIcon(const Pen& pen, Icon icon, Point c, double size, Color color) {
  // Half the size, so that each shape below is written in fractions from -1 to 1 about the centre
  // and scales as a whole.
  const double s = size / 2;
  switch (icon) {
    case Icon::Fist:
      pen.fillRoundRect({c.x - s * 0.7, c.y - s * 0.55, s * 1.4, s * 1.1}, s * 0.3, color);
      pen.fillRoundRect({c.x - s * 0.95, c.y - s * 0.1, s * 0.5, s * 0.7}, s * 0.2, color);
      // Three finger lines at -0.35, 0 and 0.35 of the half size. Translucent black darkens any
      // icon colour, and the width is kept to at least a pixel so that the lines survive on small
      // icons.
      for (int i = 1; i < 4; ++i) {
        const double x = c.x - s * 0.7 + i * s * 0.35;
        pen.line({x, c.y - s * 0.55}, {x, c.y - s * 0.1}, std::max(1.0, s * 0.08),
                 Color{0, 0, 0, 110});
      }
      return;
    case Icon::Boot:
      // The shaft and the foot overlap between 0.1 and 0.2 below the centre, so no seam shows
      // between them.
      pen.fillPolygon({{c.x - s * 0.6, c.y - s * 0.9},
                       {c.x + s * 0.05, c.y - s * 0.9},
                       {c.x + s * 0.15, c.y + s * 0.2},
                       {c.x - s * 0.6, c.y + s * 0.2}},
                      color);
      pen.fillPolygon({{c.x - s * 0.6, c.y + s * 0.1},
                       {c.x + s * 0.5, c.y + s * 0.1},
                       {c.x + s * 0.95, c.y + s * 0.45},
                       {c.x + s * 0.95, c.y + s * 0.75},
                       {c.x - s * 0.6, c.y + s * 0.75}},
                      color);
      return;
    case Icon::Gun:
      pen.fillRect({c.x - s * 0.9, c.y - s * 0.5, s * 1.8, s * 0.45}, color);
      pen.fillPolygon({{c.x - s * 0.8, c.y - s * 0.1},
                       {c.x - s * 0.25, c.y - s * 0.1},
                       {c.x - s * 0.35, c.y + s * 0.85},
                       {c.x - s * 0.9, c.y + s * 0.85}},
                      color);
      pen.strokeEllipse({c.x - s * 0.05, c.y + s * 0.12}, s * 0.22, s * 0.2, std::max(1.0, s * 0.1),
                        color);
      return;
    case Icon::Shield:
      pen.fillPolygon({{c.x - s * 0.8, c.y - s * 0.8},
                       {c.x + s * 0.8, c.y - s * 0.8},
                       {c.x + s * 0.7, c.y + s * 0.2},
                       {c.x, c.y + s * 0.95},
                       {c.x - s * 0.7, c.y + s * 0.2}},
                      color);
      pen.fillPolygon({{c.x - s * 0.12, c.y - s * 0.55},
                       {c.x + s * 0.12, c.y - s * 0.55},
                       {c.x + s * 0.12, c.y + s * 0.55},
                       {c.x - s * 0.12, c.y + s * 0.55}},
                      Color{0, 0, 0, 90});
      return;
    case Icon::Dash:
      // Two equal chevrons, moved by `dx`: the first spans -0.7 to 0.15 of the half size across
      // and the second 0 to 0.85, its notch taking the first one's tip.
      for (const double dx : {-0.45, 0.25}) {
        pen.fillPolygon({{c.x + s * (dx - 0.25), c.y - s * 0.8},
                         {c.x + s * (dx + 0.05), c.y - s * 0.8},
                         {c.x + s * (dx + 0.6), c.y},
                         {c.x + s * (dx + 0.05), c.y + s * 0.8},
                         {c.x + s * (dx - 0.25), c.y + s * 0.8},
                         {c.x + s * (dx + 0.3), c.y}},
                        color);
      }
      return;
    case Icon::Jump:
      pen.fillPolygon(
          {{c.x, c.y - s * 0.95}, {c.x + s * 0.8, c.y - s * 0.05}, {c.x - s * 0.8, c.y - s * 0.05}},
          color);
      pen.fillRect({c.x - s * 0.25, c.y - s * 0.1, s * 0.5, s * 0.95}, color);
      return;
    case Icon::ArrowLeft:
      pen.fillPolygon(
          {{c.x - s * 0.95, c.y}, {c.x + s * 0.6, c.y - s * 0.85}, {c.x + s * 0.6, c.y + s * 0.85}},
          color);
      return;
    case Icon::ArrowRight:
      // The left arrow mirrored, with its two back corners swapped as well, so that the outline
      // still runs round in the same direction.
      pen.fillPolygon(
          {{c.x + s * 0.95, c.y}, {c.x - s * 0.6, c.y + s * 0.85}, {c.x - s * 0.6, c.y - s * 0.85}},
          color);
      return;
    case Icon::Heal:
      pen.fillRect({c.x - s * 0.25, c.y - s * 0.85, s * 0.5, s * 1.7}, color);
      pen.fillRect({c.x - s * 0.85, c.y - s * 0.25, s * 1.7, s * 0.5}, color);
      return;
    case Icon::Pause:
      // Bars from -0.6 to -0.2 and from 0.2 to 0.6, which leaves a gap as wide as each bar.
      pen.fillRect({c.x - s * 0.6, c.y - s * 0.75, s * 0.4, s * 1.5}, color);
      pen.fillRect({c.x + s * 0.2, c.y - s * 0.75, s * 0.4, s * 1.5}, color);
      return;
  }
}

void addControlLooks(Looks& looks) {
  looks.add(stage::kPanelClass, panelLook);
  for (const ButtonRow& row : buttonRows()) {
    // Captures the row by reference, which holds only because buttonRows() keeps its array for the
    // whole run. The eight buttons share buttonLook() and differ by their row alone.
    looks.add(row.className, [&row](const LookContext& c) { buttonLook(c, row); });
  }
  looks.add(stage::kShieldClass, shieldLook);
  looks.add(stage::kMarkClass, markLook);
  looks.add(stage::kLifeBarClass, lifeBarLook);
  looks.add(stage::kStaminaBarClass, staminaBarLook);
  looks.add(stage::kHealButtonDefinition.className, healLook);
}

}  // namespace art::brawl
