/*
 * Turns a button's state table into a clip class and registers it together with the class of its
 * touch targets. Entering a state frame from 5 up stops the clip and arms that row's target, and a
 * touch there runs the row's action on the button. The handlers keep references into the table, so
 * its rows must outlive the clips.
 */
#include "brawler/stage/ButtonStates.h"

#include <algorithm>

#include "brawler/stage/Common.h"
#include "shell/Controls.h"

namespace brawler::stage {

using engine::ClassBuilder;
using engine::PointerEvent;

namespace {

constexpr int kFirstState = 5;

void writeWord(const Word& word, ClipRef button) {
  if (word.field != nullptr) holder(button).setText(word.field, word.text);
}

void sendMove(const Move& move, Facing side, ClipRef button) {
  if (move.right != nullptr) fighter(button).gotoAndPlay(pick(side, move.right, move.left));
}

// Performs a state's tap action (or a hold state's press action), as the target's handler does.
void perform(const Action& action, ClipRef button) {
  if (action.custom != nullptr) {
    action.custom(button);
    return;
  }
  // Without a facing, an ungated action still writes its word and steps; only the move is dropped.
  const std::optional<Facing> side = heldFacing(button);
  if (action.gate == Gate::ByFacing && !side) return;
  if (side && action.order == Order::MoveFirst) sendMove(action.move, *side, button);
  writeWord(action.word, button);
  if (side && action.order == Order::WordFirst) sendMove(action.move, *side, button);
  // Stepping enters the neighbouring state, which arms its own target: the counter button goes
  // from 6 to 7, and StepBack returns it to 6.
  if (action.then == Then::StepOn) button.nextFrame();
  if (action.then == Then::StepBack) button.prevFrame();
}

void arm(ClipRef button, const StateRow& row) {
  if (row.target == nullptr) return;
  const Action* action = &row.action;
  const engine::Handler act = [action](ClipRef self) { perform(*action, self); };
  if (action->input == Input::Tap) {
    armTarget(button, row.target, PointerEvent::Tap, act);
    return;
  }
  // Only the press goes through perform; the release handler runs directly, so the gate does not
  // hold it back.
  armTarget(button, row.target, PointerEvent::Press, act);
  armTarget(button, row.target, PointerEvent::Release, action->release);
}

}  // namespace

engine::ClipClass buttonClass(const ButtonDefinition& definition) {
  ClassBuilder button(definition.className);
  // The highest row sets the length, whatever the row order: heal rows 5 and 6 give six frames.
  int lastFrame = 1;
  for (const StateRow& row : definition.states) lastFrame = std::max(lastFrame, row.frame);
  button.frames(lastFrame).script(1, clipkit::playOn);
  for (const StateRow& row : definition.states) {
    if (row.label != nullptr) button.label(row.label, row.frame);
    if (row.target != nullptr)
      button.child(row.target, definition.targetClass, row.frame, row.frame);
    // The opening's frames carry no script: a state there (the gun's inert frame 4) is rested
    // by its sender, and the opening plays through it.
    if (row.frame < kFirstState) continue;
    button.script(row.frame, [&row](ClipRef self) {
      self.stop();
      arm(self, row);
    });
  }
  return button.build();
}

void registerButton(engine::Registry& registry, const ButtonDefinition& definition) {
  registry.add(shell::buttonClass(definition.targetClass, definition.spot));
  registry.add(buttonClass(definition));
}

}  // namespace brawler::stage
