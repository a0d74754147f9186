#pragma once
// One template for every tap button of the panel: a clip whose frames 1 to 4 are its opening and
// whose state frames rest, each with a touch target of its own that the state arms. A button's
// state table is a list of rows laid out as
//     frame | label | target | what a tap (or a press and a release) on the target does
// so the rows read like the game's button tables.
#include <span>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "shell/Layout.h"

namespace brawler::stage {

// A holder value written by a tap.
struct Word {
  const char* field = nullptr;
  const char* text = nullptr;
};
// A state label sent to the fighter (it goes there and plays): the right- or left-facing twin.
struct Move {
  const char* right = nullptr;
  const char* left = nullptr;
};

// Acts whatever the facing, or only while the fighter faces right ("0") or left ("1").
enum class Gate { Always, ByFacing };
// Whether the word is written before or after the move is sent.
enum class Order { WordFirst, MoveFirst };
// What the button does to itself after the tap.
enum class Then { Stay, StepOn, StepBack };

using Custom = void (*)(engine::ClipRef button);

// A tap state acts on a tap; a hold state acts on the press and again on the release.
enum class Input { Tap, Hold };

struct Action {
  Input input = Input::Tap;
  Gate gate = Gate::Always;
  Word word;
  Move move;
  Order order = Order::WordFirst;
  Then then = Then::Stay;
  Custom custom = nullptr;   // a tap action of its own, in place of the word and the move
  Custom release = nullptr;  // hold states: what a release over the target does
};

constexpr Action writes(Word word) {
  Action action;
  action.word = word;
  return action;
}
constexpr Action byFacing(Word word) {
  Action action = writes(word);
  action.gate = Gate::ByFacing;
  return action;
}
constexpr Action byFacing(Move move, Then then = Then::Stay) {
  Action action;
  action.gate = Gate::ByFacing;
  action.move = move;
  action.then = then;
  return action;
}
constexpr Action byFacing(Word word, Move move) {
  Action action = byFacing(move);
  action.word = word;
  return action;
}
constexpr Action byFacing(Move move, Word word) {
  Action action = byFacing(word, move);
  action.order = Order::MoveFirst;
  return action;
}
constexpr Action tapDoes(Custom custom) {
  Action action;
  action.custom = custom;
  return action;
}
// A hold state: the press performs `press`, a release over the target runs `release`.
constexpr Action held(Action press, Custom release) {
  press.input = Input::Hold;
  press.release = release;
  return press;
}
constexpr Action nothing() {
  return {};
}

struct StateRow {
  int frame;
  const char* label;   // nullptr: the state is sent by its number
  const char* target;  // nullptr: the state is inert
  Action action;
};

struct ButtonDefinition {
  const char* instance;      // the button's instance in its parent
  const char* className;     // the button's class
  const char* targetClass;   // the class of every state's target, a button clip of the spot's size
  shell::layout::Spot spot;  // where the button stands in its parent
  std::span<const StateRow> states;
};

// The button class: frame 1 plays, each state frame rests and arms its own target.
engine::ClipClass buttonClass(const ButtonDefinition& definition);
// Registers the button's class and its touch targets' class.
void registerButton(engine::Registry& registry, const ButtonDefinition& definition);

}  // namespace brawler::stage
