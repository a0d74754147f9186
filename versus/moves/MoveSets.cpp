/*
 * Resolves a fighter plus a controller label, or a drawn answer, to the class name of the clip to
 * place, and gathers the registration of all the move families in one call. A label lookup tries
 * the table families in turn: ordinary moves by exact label, then specials, then round ends as the
 * fallback. Each family search goes through one helper that takes the first row passing both a
 * block test and a fighter test. A null result means no clip and is passed straight up to the
 * caller. No state is kept, so lookups may come in any order.
 */
#include "versus/moves/MoveSets.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "versus/Versus.h"
#include "versus/moves/OpponentAnswers.h"
#include "versus/moves/OpponentAttacks.h"
#include "versus/moves/PlayerActions.h"
#include "versus/moves/PlayerReactions.h"
#include "versus/moves/RoundEnds.h"
#include "versus/moves/SpecialHits.h"
#include "versus/moves/SpecialMoves.h"

namespace versus {

void registerMoveSets(engine::Registry& registry) {
  moves::registerPlayerActions(registry);
  moves::registerPlayerReactions(registry);
  moves::registerOpponentAttacks(registry);
  moves::registerOpponentAnswers(registry);
  moves::registerSpecialMoves(registry);
  moves::registerSpecialHits(registry);
  moves::registerRoundEnds(registry);
}

}  // namespace versus

namespace versus::moves {

namespace {

// The row of the block that serves `fighter`; none where the fighter has no member there.
template <typename Row, typename Matches, typename Serves>
const Row* pick(std::span<const Row> rows, Matches matches, Serves serves, Fighter fighter) {
  // The first match wins, so a second row for the same block and fighter would never be reached.
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& candidate) {
    return matches(candidate) && serves(candidate, fighter);
  });
  // Points into the caller's table rather than at a copy, so it stays valid as long as that table
  // does.
  return row != rows.end() ? &*row : nullptr;
}

template <typename Row, typename Matches, typename Serves>
const char* pickClass(std::span<const Row> rows, Matches matches, Serves serves, Fighter fighter) {
  const Row* row = pick(rows, matches, serves, fighter);
  return row != nullptr ? row->className : nullptr;
}

// For tables whose rows can be shared: Zuzizi's back block, for example, resolves to the row that
// also serves Dodara and Vod.
constexpr auto kInSet = [](const auto& row, Fighter fighter) {
  return row.serves.contains(fighter);
};
constexpr auto kOwnFighter = [](const auto& row, Fighter fighter) {
  return row.fighter == fighter;
};

// The slot in a label such as "SPAttack3", or 0 when the label is not `prefix` and one digit.
int slotIn(std::string_view label, std::string_view prefix) {
  // The exact length check rejects "SPAttack12" and guarantees that the last character lies beyond
  // the prefix.
  if (!label.starts_with(prefix) || label.size() != prefix.size() + 1) return 0;
  const char digit = label.back();
  // For "SPAttack3" this is '3' - '0' = 3; a final 0, 6 or letter gives 0, which callers read as
  // no match.
  return digit >= '1' && digit <= '5' ? digit - '0' : 0;
}

const char* specialHitClass(Side victim, int slot, Fighter fighter) {
  return pickClass(
      std::span<const SpecialHitRow>(kSpecialHits),
      [victim, slot](const SpecialHitRow& row) { return row.victim == victim && row.slot == slot; },
      kInSet, fighter);
}

const char* specialMoveClass(Side side, Fighter fighter) {
  return pickClass(
      std::span<const SpecialMoveRow>(kSpecialMoves),
      [side](const SpecialMoveRow& row) { return row.side == side; }, kOwnFighter, fighter);
}

const char* roundEndClass(Side side, std::string_view label, Fighter fighter) {
  return pickClass(
      std::span<const RoundEndRow>(kRoundEnds),
      [side, label](const RoundEndRow& row) { return row.side == side && label == row.block; },
      kInSet, fighter);
}

}  // namespace

const char* playerBlockClass(Fighter fighter, std::string_view label) {
  for (const PlayerActionKindInfo& kind : kPlayerActionKinds) {
    // A matching label settles the lookup: if no row serves the fighter, the result is nullptr and
    // later tables aren't tried.
    if (label != kind.label) continue;
    return pickClass(
        std::span<const PlayerActionRow>(kPlayerActions),
        [&kind](const PlayerActionRow& row) { return row.kind == kind.kind; }, kInSet, fighter);
  }
  for (const PlayerReactionKindInfo& kind : kPlayerReactionKinds) {
    if (label != kind.label) continue;
    // A row can serve through either of two kind-and-fighters pairs, so both halves are tested
    // together in the second predicate. Testing the kind separately could pair one kind with the
    // other's fighters.
    return pickClass(
        std::span<const PlayerReactionRow>(kPlayerReactions),
        [](const PlayerReactionRow& /*row*/) { return true; },
        [&kind](const PlayerReactionRow& row, Fighter f) {
          return (row.kind == kind.kind && row.serves.contains(f)) ||
                 (row.alsoServes.kind == kind.kind && row.alsoServes.fighters.contains(f));
        },
        fighter);
  }
  if (const int slot = slotIn(label, "SPAttack"); slot != 0) {
    // The move lookup ignores the slot, so without this comparison every numbered label would
    // return the fighter's own special.
    return slot == specialSlot(fighter) ? specialMoveClass(Side::Player, fighter) : nullptr;
  }
  if (const int slot = slotIn(label, "PlayerSPHit"); slot != 0) {
    return specialHitClass(Side::Player, slot, fighter);
  }
  return roundEndClass(Side::Player, label, fighter);
}

const char* opponentBlockClass(Fighter opponent, std::string_view label) {
  for (const OpponentAttackKindInfo& kind : kOpponentAttackKinds) {
    if (label != kind.label) continue;
    return pickClass(
        std::span<const OpponentAttackRow>(kOpponentAttacks),
        [&kind](const OpponentAttackRow& row) { return row.kind == kind.kind; }, kOwnFighter,
        opponent);
  }
  if (label == "AISpecialAttack") return specialMoveClass(Side::Opponent, opponent);
  if (const int slot = slotIn(label, "SPBraxAttack"); slot != 0) {
    return specialHitClass(Side::Opponent, slot, opponent);
  }
  return roundEndClass(Side::Opponent, label, opponent);
}

const char* opponentAnswerClass(Fighter opponent, OpponentAnswer answer) {
  // Defences are searched first and without regard to the opponent, since one set serves all.
  for (const OpponentDefenceRow& row : kOpponentDefences) {
    if (row.defence == answer) return row.className;
  }
  const OpponentReactionSetRow* set = pick(
      std::span<const OpponentReactionSetRow>(kOpponentReactionSets),
      [](const OpponentReactionSetRow& /*row*/) { return true; }, kInSet, opponent);
  if (set == nullptr) return nullptr;
  for (std::size_t column = 0; column < kOpponentReactionKinds.size(); ++column) {
    // The column found here indexes the set's cells, so both arrays must keep the same order:
    // HitSwipe is column 5, which for Vod gives "_2DodaraHitSwipe_409".
    if (kOpponentReactionKinds.at(column).reaction == answer)
      return set->cells.at(column).className;
  }
  return nullptr;
}

}  // namespace versus::moves
