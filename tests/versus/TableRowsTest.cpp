// The versus tables against rows written out a second time, by hand: every number of the move
// tables, and a few rows each of the controllers', the stages' and the zones' tables. The move-set
// tests take their expectations from the rows they test; these catch a changed number. Below them,
// the invariants every row of the move tables keeps, checked when the tests compile.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ClipClass.h"
#include "versus/engine/Controller.h"
#include "versus/engine/Controllers.h"
#include "versus/engine/Stages.h"
#include "versus/moves/OpponentAnswers.h"
#include "versus/moves/OpponentAttacks.h"
#include "versus/moves/PlayerActions.h"
#include "versus/moves/PlayerReactions.h"
#include "versus/moves/RoundEnds.h"
#include "versus/moves/SpecialHits.h"
#include "versus/moves/SpecialMoves.h"

namespace {

using versus::Fighter;
using namespace versus::moves;  // the tables under test
using Numbers = std::vector<int>;

// These short names keep the written-out tables in columns. The same five are also listed in
// expectServesExactly, in servesAnyone and in the "all" vectors of two tests, so a new fighter has
// to be added in each of those places, or the checks pass over it.
constexpr Fighter kBrax = Fighter::Brax;
constexpr Fighter kZuzizi = Fighter::Zuzizi;
constexpr Fighter kDovevov = Fighter::Dovevov;
constexpr Fighter kVod = Fighter::Vod;
constexpr Fighter kDodara = Fighter::Dodara;

// Looks a row up by its class name and hands back a pointer into the table itself, or null when no
// row matches. Callers must test for null before reading the row. The first match wins, so the
// lookup counts on class names being unique within a table.
template <typename Table>
const typename Table::value_type* rowOf(const Table& table, std::string_view className) {
  // The name being looked for is a string_view, so this comparison goes by characters and not by
  // the address of the text.
  const auto found = std::find_if(table.begin(), table.end(), [className](const auto& row) {
    return className == row.className;
  });
  // find_if gives an iterator; taking the address of what it points at makes a plain pointer,
  // which lets the one helper serve tables of different row types and express a miss as null.
  return found == table.end() ? nullptr : &*found;
}

// Every row of `table` is one of the written-out rows.
template <typename Table, typename Cases>
void expectEveryRowWrittenOut(const Table& table, const Cases& cases) {
  // This is the reverse of the loop over the cases in each test. That loop fails when a
  // written-out row is missing from the table; this one fails when the table has gained a row
  // nobody wrote out. Run together, they hold both sides to the same class names.
  for (const auto& row : table) {
    // The search is linear for each row, which costs little here, as the longest written-out list
    // has 28 entries.
    const bool written = std::any_of(cases.begin(), cases.end(), [&row](const auto& c) {
      // The written-out name is a plain char pointer, so it is wrapped in a string_view to be
      // compared by content. Two bare pointers could differ even when they hold the same text.
      return std::string_view(c.className) == row.className;
    });
    // An EXPECT and not an ASSERT, so one run names all the rows that still have to be written
    // out.
    EXPECT_TRUE(written) << row.className;
  }
}

// Turns a cue that may be null into a std::string, since building one straight from a null pointer
// is undefined. It also makes EXPECT_EQ compare and print the characters instead of the addresses.
// A null cue and an empty one count as equal after this.
std::string text(const char* cue) {
  return cue == nullptr ? "" : cue;
}

// A row's "serves" column is exactly the written-out fighters: each of them, and no one else.
void expectServesExactly(FighterSet serves, const std::vector<Fighter>& expected,
                         std::string_view name) {
  // Walks the whole roster and not just the expected list, so a fighter the row serves by mistake
  // fails just as a missing one does. For {kVod}, contains must be true for kVod and false for the
  // other four.
  for (Fighter fighter : {kBrax, kZuzizi, kDovevov, kVod, kDodara}) {
    const bool listed = std::find(expected.begin(), expected.end(), fighter) != expected.end();
    // The cast gives the failure message a number to print for the fighter.
    EXPECT_EQ(serves.contains(fighter), listed)
        << name << ", fighter " << static_cast<int>(fighter);
  }
}

// --- the player's actions ---

struct ActionCase {
  const char* className;
  std::vector<Fighter> serves;
  // Frame numbers on which the clip does each thing, with 0 standing for "does not happen". A
  // strike fills C, S, U and E, a kick D as well, and a held block just H and E.
  int cover, dodge, strike, uncover, hold, end;
  const char* voice;
  // The extra cue is compared by its frame; 0 means the action has none. In the table below the
  // one row that has it is _1Dodara3Uppercut_594, on frame 11, one frame after its strike on 10.
  int extraCueFrame;
};

// Finds each case's row by class name, then compares the numbers, the voice and the fighters in
// turn. When an action's timing is changed on purpose, both the table and the row here must
// change, as nothing here is worked out from the table.
TEST(TableRows, PlayerActions) {
  // clang-format off
  const std::vector<ActionCase> cases{
      // class                          serves         C   D   S   U   H   E   voice at S  extra
      {"_1Dodara1PowerPunch_597",       {kDodara},     2,  0, 16, 28,  0, 31, "sfxGrunt3",   0},
      {"_1Owl1PowerPunch_569",          {kVod},        2,  0, 14, 29,  0, 32, "sfxGrunt1",   0},
      {"_1Panther1PowerPunch_541",      {kDovevov},    2,  0, 14, 23,  0, 26, "sfxWomanHit", 0},
      {"_1Vector1PowerPunch_513",       {kZuzizi},     2,  0, 15, 29,  0, 32, "sfxGrunt2",   0},
      {"_1Brax1PowerPunch_144",         {kBrax},       2,  0, 15, 29,  0, 32, "sfxGrunt1",   0},
      {"_1Dodara3Uppercut_594",         {kDodara},     2,  0, 10, 19,  0, 22, nullptr,      11},
      {"_1Owl3Uppercut_566",            {kVod},        2,  0,  9, 16,  0, 19, nullptr,       0},
      {"_1Panther3Uppercut_538",        {kDovevov},    2,  0, 10, 17,  0, 21, nullptr,       0},
      {"_1Vector3Uppercut_510",         {kZuzizi},     2,  0, 11, 16,  0, 21, nullptr,       0},
      {"_1Brax3Uppercut_141",           {kBrax},       2,  0, 10, 21,  0, 26, nullptr,       0},
      {"_1DodaraKickRoundHouse_595",    {kDodara},     8, 11, 15, 25,  0, 30, nullptr,       0},
      {"_1OwlKickRoundHouse_567",       {kVod},        6,  6,  9, 21,  0, 25, nullptr,       0},
      {"_1PantherKickRoundHouse_539",   {kDovevov},    7,  9, 12, 23,  0, 26, nullptr,       0},
      {"_1VectorKickRoundHouse_511",    {kZuzizi},     3,  3,  8, 16,  0, 21, nullptr,       0},
      {"_1BraxKickRoundHouse_142",      {kBrax},       2,  5,  8, 21,  0, 26, nullptr,       0},
      {"_1DodarakickSwipe_596",         {kDodara},     2,  7,  9, 21,  0, 26, nullptr,       0},
      {"_1OwlkickSwipe_568",            {kVod},        2,  6,  8, 21,  0, 25, nullptr,       0},
      {"_1PantherkickSwipe_540",        {kDovevov},    2,  7, 10, 21,  0, 26, nullptr,       0},
      {"_1VectorkickSwipe_512",         {kZuzizi},     2,  6,  8, 21,  0, 26, nullptr,       0},
      {"_1BraxkickSwipe_143",           {kBrax},       2,  7, 12, 21,  0, 26, nullptr,       0},
      {"_1DodaraBlockBack_592",         {kDodara, kVod, kZuzizi},
                                                       0,  0,  0,  0, 12, 22, nullptr,       0},
      {"_1PantherBlockBack_536",        {kDovevov},    0,  0,  0,  0, 11, 22, nullptr,       0},
      {"_1BraxBlockBack_139",           {kBrax},       0,  0,  0,  0, 12, 22, nullptr,       0},
      {"_1DodaraBlockLow_593",          {kDodara, kDovevov, kZuzizi, kBrax},
                                                       0,  0,  0,  0, 10, 20, nullptr,       0},
      {"_1OwlBlockLow_565",             {kVod},        0,  0,  0,  0, 11, 20, nullptr,       0},
      {"_1DodaraBlockJump_591",         {kBrax, kZuzizi, kDovevov, kVod, kDodara},
                                                       2,  0,  0, 25,  0, 25, nullptr,       0},
      {"_1DodaraCounterAttack_589",     {kBrax, kZuzizi, kDovevov, kVod, kDodara},
                                                       2,  0,  0, 16,  0, 16, nullptr,       0},
      {"_1DodaraCounterMiss_590",       {kBrax, kZuzizi, kDovevov, kVod, kDodara},
                                                       2,  0,  0, 26,  0, 35, nullptr,       0},
  };
  // clang-format on
  for (const ActionCase& c : cases) {
    // The lookup is by name, so the order of the rows in kPlayerActions does not matter to this
    // test.
    const PlayerActionRow* row = rowOf(kPlayerActions, c.className);
    // ASSERT leaves the test at once when the row is missing, because the lines after it read
    // through the pointer. The cases after that one are then not run.
    ASSERT_NE(row, nullptr) << c.className;
    // Putting the numbers into one vector makes a failure print the whole row beside the expected
    // one. The outer parentheses are needed: without them the preprocessor would take the commas
    // inside the braces as separators of macro arguments.
    EXPECT_EQ((Numbers{row->cover, row->dodge, row->strike, row->uncover, row->hold, row->end,
                       row->extraCue.frame}),
              (Numbers{c.cover, c.dodge, c.strike, c.uncover, c.hold, c.end, c.extraCueFrame}))
        << c.className;
    // Both sides go through text(), so the rows without a voice compare as two empty strings
    // instead of two null pointers.
    EXPECT_EQ(text(row->strikeVoice), text(c.voice)) << c.className;
    expectServesExactly(row->serves, c.serves, c.className);
  }
  // Runs after the cases, so that a row added to the table without numbers here is reported too.
  expectEveryRowWrittenOut(kPlayerActions, cases);
}

// --- the player's hit reactions ---

struct ReactionKindCase {
  // The numbers a kind gives to all its rows. A layout of 0 means the kind has no layout frame, as
  // with High, Mid, StancePower and StanceFaceKick.
  PlayerReactionKind kind;
  const char* label;
  const char* impactCue;
  int meter, pain, layout, end;
};

struct ReactionCase {
  const char* className;
  // The frames and steps below belong to one clip, while the meter, layout and end frames come
  // from its kind and are checked once in the kinds table.
  PlayerReactionKind kind;
  std::vector<Fighter> serves;
  const char* painCue;
  // The frames on which the pain cue is expected once the kind's default has been filled in, not
  // the raw slots of the row.
  Numbers painFrames;
  // Health steps taken early or late in the clip. In the rows below one of the two is 0 and the
  // other is 1 or 2.
  int earlySteps, lateSteps;
};

// Checks in two layers: first the timing shared by each kind, then what each clip adds to it. The
// second layer leans on the first, because a row may leave its pain frame to the kind.
TEST(TableRows, PlayerReactions) {
  using enum PlayerReactionKind;
  // clang-format off
  const std::vector<ReactionKindCase> kinds{
      // kind          label              impact          C  P   L   E
      {High,           "P1AttackHigh",    "sfxPowerHit",  4, 5,  0, 19},
      {Mid,            "P1AttackMid",     "sfxFacePunch", 2, 3,  0, 13},
      {Low,            "P1AttackLow",     "sfxSwipe",     3, 4, 30, 33},
      {HardHit,        "P1AttackHardHit", "sfxPower2",    3, 4, 30, 33},
      {StancePower,    "P1AttackPower",   "sfxPower2",    3, 4,  0, 15},
      {StanceFaceKick, "SPHitAttackAI1",  "sfxPowerHit",  4, 5,  0, 19},
  };
  // High and StanceFaceKick carry the same four numbers in the kinds table, 4, 5, 0 and 19, and so
  // do Low and HardHit with 3, 4, 30 and 33. Such a match is what the compile-time check further
  // down demands before one row may serve a second kind.
  const std::vector<ReactionCase> cases{
      // class                         kind            serves           pain cue       pain frames early late
      {"_1DodaraP1AttackHigh_601",     High,           {kDodara},       "sfxPainHitM", {5},    0, 1},
      {"_1DodaraP1AttackMid_599",      Mid,            {kDodara},       "sfxPainHitM", {4, 5}, 0, 1},
      {"_1DodaraP1AttackLow_598",      Low,            {kDodara},       "sfxPainHitM", {4},    0, 1},
      {"_1DodaraP1AttackHardHit_600",  HardHit,        {kDodara},       "sfxPainHitM", {4},    0, 1},
      {"_1DodaraStancePower_602",      StancePower,    {kDodara},       "sfxPainHitM", {4},    0, 1},
      {"_1DodaraStanceFaceKick_603",   StanceFaceKick, {kBrax, kZuzizi, kDovevov, kVod, kDodara},
                                                                "sfxPainHitM", {5},    2, 0},
      {"_1OwlP1AttackHigh_573",        High,           {kVod, kZuzizi}, "sfxPainHitM", {5},    0, 2},
      {"_1OwlP1AttackMid_571",         Mid,            {kVod, kZuzizi}, "sfxPainHitM", {3},    0, 2},
      {"_1OwlP1AttackLow_570",         Low,            {kVod, kZuzizi}, "sfxPainHitM", {4},    0, 2},
      {"_1OwlP1AttackHardHit_572",     HardHit,        {kVod, kZuzizi}, "sfxPainHitM", {4},    0, 2},
      {"_1OwlStancePower_574",         StancePower,    {kVod, kZuzizi}, "sfxPainHitM", {4},    0, 2},
      {"_1PantherP1AttackHigh_545",    High,           {kDovevov},      "sfxPainHitW", {5},    0, 2},
      {"_1PantherP1AttackMid_543",     Mid,            {kDovevov},      "sfxPainHitW", {3},    0, 2},
      {"_1PantherP1AttackLow_542",     Low,            {kDovevov},      "sfxPainHitW", {4},    0, 2},
      {"_1PantherP1AttackHardHit_544", HardHit,        {kDovevov},      "sfxPainHitW", {4},    0, 2},
      {"_1PantherStancePower_546",     StancePower,    {kDovevov},      "sfxPainHitW", {4},    0, 2},
      {"_1BraxP1AttackMid_146",        Mid,            {kBrax},         "sfxPainHitM", {3},    2, 0},
      {"_1BraxP1AttackLow_145",        Low,            {kBrax},         "sfxPainHitM", {4},    2, 0},
      {"_1BraxP1AttackHardHit_147",    HardHit,        {kBrax},         "sfxPainHitM", {4},    2, 0},
      {"_1BraxStancePower_149",        StancePower,    {kBrax},         "sfxPainHitM", {4},    2, 0},
  };
  // clang-format on
  for (const ReactionKindCase& k : kinds) {
    // The label and the impact cue go through text() as well, so a null in the table shows up as a
    // failed comparison and not as a crash.
    const PlayerReactionKindInfo& info = playerReactionKind(k.kind);
    EXPECT_EQ(text(info.label), k.label);
    EXPECT_EQ(text(info.impactCue), k.impactCue) << k.label;
    EXPECT_EQ((Numbers{info.meter, info.pain, info.layout, info.end}),
              (Numbers{k.meter, k.pain, k.layout, k.end}))
        << k.label;
  }
  for (const ReactionCase& c : cases) {
    const PlayerReactionRow* row = rowOf(kPlayerReactions, c.className);
    ASSERT_NE(row, nullptr) << c.className;
    // The kind is checked before the pain frames because it picks the default frame used just
    // below; with a wrong kind the pain comparison may fail as well.
    EXPECT_EQ(row->kind, c.kind) << c.className;
    Numbers pain;
    // A first slot of 0 means the row takes its kind's pain frame. Mid's is 3, so a Mid row
    // expected at {3} may leave its slots at 0, while _1DodaraP1AttackMid_599, expected at {4, 5},
    // has to spell both frames out or the 3 would appear in the list.
    if (row->painFrames[0] == 0) pain.push_back(playerReactionKind(row->kind).pain);
    // The slots hold a fixed number of frames, and a 0 is an unused one. The frames that remain
    // keep their order, so {5, 4} in the table would not match {4, 5} here.
    for (int frame : row->painFrames) {
      if (frame != 0) pain.push_back(frame);
    }
    EXPECT_EQ(pain, c.painFrames) << c.className;
    EXPECT_EQ(text(row->painCue), c.painCue) << c.className;
    // Early and late steps are compared as a pair, so moving a step from one to the other fails
    // even though their sum stays the same.
    EXPECT_EQ((Numbers{row->earlySteps, row->lateSteps}), (Numbers{c.earlySteps, c.lateSteps}))
        << c.className;
    expectServesExactly(row->serves, c.serves, c.className);
  }
  // Covers the clips and not the kinds: a row added to kPlayerReactions has to be written out
  // above.
  expectEveryRowWrittenOut(kPlayerReactions, cases);
}

// --- the opponent's attacks ---

struct AttackCase {
  const char* className;
  // Each attack row belongs to one kind and one fighter, so both are compared directly and there
  // is no list of served fighters as in the player's tables.
  OpponentAttackKind kind;
  Fighter fighter;
  // The dodge frame is 0 for Jab and PowerHit; the two kicks have one that comes before the
  // strike.
  int dodge, strike, reset, end;
  const char* voice;
  int extraCueFrame;
};

// Four kinds for each of five fighters make the twenty rows. The lookup is by class name, and the
// kind and fighter are then compared as well, so a clip filed under the wrong one of either is
// caught.
TEST(TableRows, OpponentAttacks) {
  using enum OpponentAttackKind;
  // clang-format off
  const std::vector<AttackCase> cases{
      // class                            kind        fighter   D   S   R   E   voice at S   extra
      {"_2DodaraStanceRoundHouse_399",    RoundHouse, kDodara, 11, 15, 27, 30, nullptr,       0},
      {"_2OwlStanceRoundHouse_327",       RoundHouse, kVod,     6,  9, 22, 25, nullptr,       0},
      {"_2PantherStanceRoundHouse_255",   RoundHouse, kDovevov, 7, 10, 23, 26, nullptr,       0},
      {"_2VectorStanceRoundHouse_105",    RoundHouse, kZuzizi,  4,  8, 18, 21, nullptr,       0},
      {"_2BraxStanceRoundHouse_468",      RoundHouse, kBrax,    5,  8, 23, 26, nullptr,       0},
      {"_2DodaraStanceJab_397",           Jab,        kDodara,  0, 10, 20, 22, nullptr,      11},
      {"_2OwlStanceJab_325",              Jab,        kVod,     0,  9, 19, 21, nullptr,       0},
      {"_2PantherStanceJab_253",          Jab,        kDovevov, 0, 10, 19, 21, nullptr,       0},
      {"_2VectorStanceJab_103",           Jab,        kZuzizi,  0, 11, 19, 21, nullptr,       0},
      {"_2BraxStanceJab_466",             Jab,        kBrax,    0, 10, 24, 26, nullptr,       0},
      {"_2DodaraStanceKickSwip_398",      KickSwip,   kDodara,  7,  9, 23, 26, nullptr,       0},
      {"_2OwlStanceKickSwip_326",         KickSwip,   kVod,     6,  8, 23, 26, nullptr,       0},
      {"_2PantherStanceKickSwip_254",     KickSwip,   kDovevov, 7, 10, 23, 26, nullptr,       0},
      {"_2VectorStanceKickSwip_104",      KickSwip,   kZuzizi,  6,  8, 23, 26, nullptr,       0},
      {"_2BraxStanceKickSwip_467",        KickSwip,   kBrax,    7, 12, 23, 26, nullptr,       0},
      {"_2DodaraPowerHit_400",            PowerHit,   kDodara,  0, 15, 30, 31, "sfxGrunt3",   0},
      {"_2OwlPowerHit_328",               PowerHit,   kVod,     0, 14, 29, 32, "sfxGrunt1",   0},
      {"_2PantherPowerHit_256",           PowerHit,   kDovevov, 0, 14, 23, 26, "sfxWomanHit", 0},
      {"_2VectorPowerHit_106",            PowerHit,   kZuzizi,  0, 15, 27, 32, "sfxGrunt2",   0},
      {"_2BraxPowerHit_469",              PowerHit,   kBrax,    0, 15, 27, 32, "sfxGrunt1",   0},
  };
  // clang-format on
  for (const AttackCase& c : cases) {
    const OpponentAttackRow* row = rowOf(kOpponentAttacks, c.className);
    ASSERT_NE(row, nullptr) << c.className;
    EXPECT_EQ(row->kind, c.kind) << c.className;
    EXPECT_EQ(row->fighter, c.fighter) << c.className;
    // The order of the fields must be the same on both sides, as the vectors compare position by
    // position.
    EXPECT_EQ((Numbers{row->dodge, row->strike, row->reset, row->end, row->extraCue.frame}),
              (Numbers{c.dodge, c.strike, c.reset, c.end, c.extraCueFrame}))
        << c.className;
    // A voice is expected on the PowerHit rows alone; for the others both sides become the empty
    // string.
    EXPECT_EQ(text(row->strikeVoice), text(c.voice)) << c.className;
  }
  expectEveryRowWrittenOut(kOpponentAttacks, cases);
}

// --- the opponent's reactions and defences ---

TEST(TableRows, OpponentReactionsAndDefences) {
  using enum OpponentAnswer;
  // Holds what all the fighters' clips of one reaction share: the impact cue and the end frame.
  struct KindCase {
    OpponentAnswer reaction;
    const char* impactCue;
    int end;
  };
  // The order here matters. Entry i describes cell i of each reaction set below, so HitRoundH1
  // must stay fourth for its end of 19 to belong to the fourth cell of a set.
  const std::vector<KindCase> kinds{
      {HitBody, "sfxFacePunch", 14},   {HitJab, "sfxFacePunch", 19}, {HitPower, "sfxPower2", 15},
      {HitRoundH1, "sfxPowerHit", 19}, {HitRoundH2, "sfxKick", 33},  {HitSwipe, "sfxSwipe", 33},
  };
  // The size is asserted before the loop because both lists are read by the same index; a shorter
  // table would make at() throw, and a longer one would leave its last kinds unread.
  ASSERT_EQ(kOpponentReactionKinds.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Comparing the reaction itself pins the order of the table, which the cells rely on, and not
    // just the cue and the end frame.
    EXPECT_EQ(kOpponentReactionKinds.at(i).reaction, kinds.at(i).reaction) << i;
    EXPECT_EQ(text(kOpponentReactionKinds.at(i).impactCue), kinds.at(i).impactCue) << i;
    EXPECT_EQ(kOpponentReactionKinds.at(i).end, kinds.at(i).end) << i;
  }

  struct CellCase {
    const char* className;
    // Unlike the player's rows, a cell has no default to fall back on, so the pain frames here are
    // just its filled slots.
    Numbers painFrames;
    int earlySteps, lateSteps;
  };
  struct SetCase {
    const char* set;
    std::vector<Fighter> serves;
    const char* painCue;
    // The cells carry no kind of their own; their place in the list says which reaction they are.
    std::vector<CellCase> cells;  // HitBody, HitJab, HitPower, HitRoundH1, HitRoundH2, HitSwipe
  };
  // clang-format off
  const std::vector<SetCase> sets{
      {"Dodara", {kDodara, kVod, kZuzizi}, "sfxPainHitM", {
          {"_2DodaraHitBody_414", {4}, 0, 1},    {"_2DodaraHitJab_412", {4}, 0, 1},
          {"_2DodaraHitPower_416", {4}, 0, 1},   {"_2DodaraHitRoundH1_402", {4}, 0, 1},
          {"_2DodaraHitRoundH2_403", {4}, 0, 1}, {"_2DodaraHitSwipe_409", {4}, 0, 1}}},
      {"Dovevov", {kDovevov}, "sfxPainHitW", {
          {"_2PantherHitBody_270", {4}, 0, 1},       {"_2PantherHitJab_268", {4}, 0, 1},
          {"_2PantherHitPower_272", {4}, 0, 1},      {"_2PantherHitRoundH1_258", {6, 7}, 0, 1},
          {"_2PantherHitRoundH2_259", {4, 5}, 0, 1}, {"_2PantherHitSwipe_265", {4}, 0, 1}}},
      {"Brax", {kBrax}, "sfxPainHitM", {
          {"_2BraxHitBody_483", {4}, 1, 0},    {"_2BraxHitJab_481", {4}, 1, 0},
          {"_2BraxHitPower_485", {4}, 2, 0},   {"_2BraxHitRoundH1_471", {4}, 1, 0},
          {"_2BraxHitRoundH2_472", {4}, 1, 0}, {"_2BraxHitSwipe_478", {4}, 1, 0}}},
  };
  // clang-format on
  ASSERT_EQ(kOpponentReactionSets.size(), sets.size());
  // Sets are paired by position, so the table must keep the order Dodara, Dovevov, Brax. The set
  // name is compared first, so a swapped pair shows up as a wrong name.
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const OpponentReactionSetRow& row = kOpponentReactionSets.at(s);
    const SetCase& c = sets.at(s);
    EXPECT_EQ(text(row.set), c.set);
    EXPECT_EQ(text(row.painCue), c.painCue) << c.set;
    expectServesExactly(row.serves, c.serves, c.set);
    // Goes through the six written-out cells. A set holding fewer would make at() throw, which the
    // test reports as a failure.
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      const ReactionCell& cell = row.cells.at(i);
      Numbers pain;
      // Drops the unused slots. _2PantherHitRoundH1_258 leaves {6, 7}, while a cell with nothing
      // but zeros would leave an empty list and fail against each of the rows above.
      for (int frame : cell.painFrames) {
        if (frame != 0) pain.push_back(frame);
      }
      EXPECT_EQ(text(cell.className), c.cells.at(i).className);
      EXPECT_EQ(pain, c.cells.at(i).painFrames) << cell.className;
      EXPECT_EQ((Numbers{cell.earlySteps, cell.lateSteps}),
                (Numbers{c.cells.at(i).earlySteps, c.cells.at(i).lateSteps}))
          << cell.className;
    }
  }

  struct DefenceCase {
    const char* className;
    // The names of the zones that block, in the order of kOpponentBlockZones, since the list is
    // built by walking that table from its start.
    std::vector<std::string> liveBlocks;
    bool counter;
    bool dodgeCue;
    int end;
  };
  // Three of the four defences block with at least one zone. _2DodaraHitzjump_410 blocks with none
  // and has the dodge cue instead.
  const std::vector<DefenceCase> defences{
      {"_2DodaraHitzCounter_405",
       {"BlockrounhHousehit", "BlockSwipehit", "BlockPunchhit", "BlockBodyhit"},
       true,
       false,
       16},
      {"_2DodaraHitzback_404",
       {"BlockrounhHousehit", "BlockPunchhit", "BlockBodyhit"},
       false,
       false,
       20},
      {"_2DodaraHitzjump_410", {}, false, true, 25},
      {"_2DodaraHitzlow_407", {"BlockSwipehit"}, false, false, 20},
  };
  for (const DefenceCase& c : defences) {
    const OpponentDefenceRow* row = rowOf(kOpponentDefences, c.className);
    ASSERT_NE(row, nullptr) << c.className;
    std::vector<std::string> live;
    // The row stores one flag per zone, and the zone's name sits at the same index in
    // kOpponentBlockZones. Turning flags into names lets a failure say which zone is wrong. For
    // _2DodaraHitzlow_407 the one set flag must fall on the index of BlockSwipehit. Reordering
    // either table without the other changes the names that come out.
    for (std::size_t i = 0; i < row->blockZones.size(); ++i) {
      if (row->blockZones.at(i)) live.emplace_back(versus::zones::kOpponentBlockZones.at(i));
    }
    EXPECT_EQ(live, c.liveBlocks) << c.className;
    EXPECT_EQ(row->counter, c.counter) << c.className;
    EXPECT_EQ(row->dodgeCue, c.dodgeCue) << c.className;
    EXPECT_EQ(row->end, c.end) << c.className;
  }
  expectEveryRowWrittenOut(kOpponentDefences, defences);
}

// --- the special moves ---

struct SpecialCase {
  const char* className;
  int slot;
  Side side;
  int cover, firstStrike, lastStrike;
  // Sound cues as frame and name, in the order of the row's slots, with the unused slots left out.
  std::vector<std::pair<int, std::string>> cues;
  // Steps on the same frame count in their order too: _3RuvaveSpecial1_604 has Rest,
  // StepOpponentController and End all on 39, and swapping two of them would fail.
  std::vector<std::pair<int, SpecialStep>> hitPath;
  int tail, end;
  // This is a range because the exact frame is left open. It opens one frame after the last step
  // of the hit path, or after the last strike when there is no path, and closes on the tail.
  // _1VezazaSpecial1_151 has its last step on 44 and its tail on 55, which gives 45 to 55;
  // _1VezazaSpecial2_486 has no path and strikes last on 12, which gives 13 to 55.
  int missedFrom, missedTo;  // where "missedSP" may stand
};

// Each slot from 1 to 5 has two rows, one for each side. The opponent's rows have a cover of 0, as
// cover belongs to the player's form.
TEST(TableRows, SpecialMoves) {
  using enum SpecialStep;
  constexpr Side kPlayer = Side::Player;
  constexpr Side kOpponent = Side::Opponent;
  // clang-format off
  const std::vector<SpecialCase> cases{
      {"_1VezazaSpecial1_151",  1, kPlayer,   10, 13, 13, {},
       {{42, HideCover}, {44, End}}, 55, 57, 45, 55},
      {"_2VectorSpecial1_520",  2, kPlayer,   10, 13, 13, {{10, "sfxSuperPunch1"}},
       {{40, Rest}}, 51, 53, 41, 51},
      {"_3RuvaveSpecial1_604",  3, kPlayer,   10, 12, 12,
       {{13, "sfxPowerShot"}, {21, "sfxPowerShot"}, {27, "sfxPowerShot"}},
       {{39, Rest}, {39, StepOpponentController}, {39, End}}, 50, 52, 40, 50},
      {"_4PantherSpecial1_548", 4, kPlayer,    9, 12, 12, {},
       {{44, PantherMov}, {45, Rest}}, 52, 54, 46, 52},
      {"_5OwlSpecial1_576",     5, kPlayer,   10, 13, 13, {{13, "sfxSuperPunch1"}},
       {{30, Rest}}, 41, 43, 31, 41},
      {"_1VezazaSpecial2_486",  1, kOpponent,  0, 12, 12, {},
       {}, 55, 57, 13, 55},
      {"_2VectorSpecial2_123",  2, kOpponent,  0,  9, 13, {{14, "sfxSuperPunch1"}},
       {{40, Rest}}, 51, 53, 41, 51},
      {"_3RuvaveSpecial2_417",  3, kOpponent,  0, 10, 10,
       {{10, "sfxSuperPunch1"}, {13, "sfxPowerShot"}, {21, "sfxPowerShot"}, {27, "sfxPowerShot"}},
       {{39, End}}, 50, 52, 40, 50},
      {"_4PantherSpecial2_273", 4, kOpponent,  0,  9,  9, {},
       {{44, PantherMov}, {45, Rest}}, 52, 54, 46, 52},
      {"_5OwlSpecial2_345",     5, kOpponent,  0,  9,  9, {{11, "sfxSuperPunch1"}},
       {{30, Rest}}, 41, 43, 31, 41},
  };
  // clang-format on
  for (const SpecialCase& c : cases) {
    const SpecialMoveRow* row = rowOf(kSpecialMoves, c.className);
    ASSERT_NE(row, nullptr) << c.className;
    EXPECT_EQ(
        (Numbers{row->slot, row->cover, row->firstStrike, row->lastStrike, row->tail, row->end}),
        (Numbers{c.slot, c.cover, c.firstStrike, c.lastStrike, c.tail, c.end}))
        << c.className;
    EXPECT_EQ(row->side, c.side) << c.className;
    std::vector<std::pair<int, std::string>> cues;
    // A frame of 0 marks an unused slot, so it is skipped and its text is not read.
    for (const TimedCue& cue : row->cues) {
      if (cue.frame != 0) cues.emplace_back(cue.frame, cue.cue);
    }
    EXPECT_EQ(cues, c.cues) << c.className;
    std::vector<std::pair<int, SpecialStep>> path;
    for (const SpecialTimedStep& step : row->hitPath) {
      if (step.frame != 0) path.emplace_back(step.frame, step.step);
    }
    // Frame and step are compared together, so a right step on a wrong frame fails.
    EXPECT_EQ(path, c.hitPath) << c.className;
    // Two bounds instead of one equality, so the label may move within its range without a change
    // here.
    EXPECT_GE(row->missedSp, c.missedFrom) << c.className;
    EXPECT_LE(row->missedSp, c.missedTo) << c.className;
  }
  expectEveryRowWrittenOut(kSpecialMoves, cases);
}

// --- the special-hit sequences and their inserts ---

struct SpecialHitCase {
  const char* className;
  int slot;
  // The side that takes the hit, not the side that makes the special move.
  Side victim;
  std::vector<Fighter> serves;
  const char* cue;
  // The pause is 0 and the effect null for a sequence that runs straight through; in this table
  // the two go together.
  int pause;
  const char* effect;
  bool pantherMov;
  int damage, end;
};

TEST(TableRows, SpecialHitsAndInserts) {
  constexpr Side kPlayer = Side::Player;
  constexpr Side kOpponent = Side::Opponent;
  // For each slot and victim the rows share out the five fighters with no gap and no overlap. Slot
  // 2 on the opponent, for instance, has one row for all but kDovevov and one for kDovevov alone.
  // Widening one of these lists therefore means narrowing its partner.
  const std::vector<Fighter> all{kBrax, kZuzizi, kDovevov, kVod, kDodara};
  const std::vector<Fighter> allButBrax{kZuzizi, kDovevov, kVod, kDodara};
  const std::vector<Fighter> allButDovevov{kBrax, kZuzizi, kVod, kDodara};
  const std::vector<Fighter> allButDodara{kBrax, kZuzizi, kDovevov, kVod};
  // clang-format off
  const std::vector<SpecialHitCase> cases{
      {"_1VezazaSPhit1_152",       1, kPlayer,   {kBrax},       "sfxSuperPunch1",  0, nullptr,    false, 52, 53},
      {"DodaraSPhit1_605",         1, kPlayer,   allButBrax,    "sfxSuperPunch1",  0, nullptr,    false, 52, 53},
      {"_1VezazaHitSPVector2_153", 2, kPlayer,   {kBrax},       "sfxSuperPunch2", 30, "special1", false, 61, 62},
      {"DodaraHitSPVector2_606",   2, kPlayer,   allButBrax,    "sfxSuperPunch2", 30, "special1", false, 61, 62},
      {"_1OwlHitSPRuvave2_579",    3, kPlayer,   all,           "sfxSuperPunch2",  0, nullptr,    false, 49, 50},
      {"DodaraHitSPPanther2_608",  4, kPlayer,   all,           "sfxSuperPunch2", 43, "special2", true,  75, 76},
      {"_1OwlHitSPOwl2_581",       5, kPlayer,   all,           "sfxSuperPunch2", 20, "special3", false, 52, 53},
      {"_1OwlHitSPPOut_346",       1, kOpponent, all,           nullptr,           0, nullptr,    false, 52, 53},
      {"_1OwlHitSPVector_347",     2, kOpponent, allButDovevov, "sfxSuperPunch2", 30, "special1", false, 61, 62},
      {"_1PantherHitSPVector_275", 2, kOpponent, {kDovevov},    "sfxSuperPunch2", 30, "special1", false, 62, 63},
      {"_1OwlHitSPRuvave_349",     3, kOpponent, all,           nullptr,           0, nullptr,    false, 49, 50},
      {"_1OwlHitSPPanther_350",    4, kOpponent, allButDodara,  "sfxSuperPunch2", 43, "special2", true,  75, 76},
      {"DodaraHitSPPanther_422",   4, kOpponent, {kDodara},     "sfxSuperPunch2", 43, "special4", true,  75, 76},
      {"_1OwlHitSPOwl_352",        5, kOpponent, all,           "sfxSuperPunch2", 20, "special3", false, 52, 53},
  };
  // clang-format on
  for (const SpecialHitCase& c : cases) {
    const SpecialHitRow* row = rowOf(kSpecialHits, c.className);
    ASSERT_NE(row, nullptr) << c.className;
    // The slot is compared with the timing because several rows share the same timing: 0, 52 and
    // 53 fit slot 1 on either side.
    EXPECT_EQ((Numbers{row->slot, row->pause, row->damage, row->end}),
              (Numbers{c.slot, c.pause, c.damage, c.end}))
        << c.className;
    EXPECT_EQ(row->victim, c.victim) << c.className;
    // The cue is null in two of the opponent's rows, and the effect in those without a pause, so
    // both columns need text().
    EXPECT_EQ(text(row->cue), text(c.cue)) << c.className;
    EXPECT_EQ(text(row->effect), text(c.effect)) << c.className;
    EXPECT_EQ(row->pantherMov, c.pantherMov) << c.className;
    expectServesExactly(row->serves, c.serves, c.className);
  }
  expectEveryRowWrittenOut(kSpecialHits, cases);

  struct InsertCase {
    const char* className;
    // The last frame of the insert; its cues have to fall before it.
    int last;
    std::vector<std::pair<int, std::string>> cues;
  };
  const std::vector<InsertCase> inserts{
      {"_1OwlPunchOutMovie_348", 31, {{15, "sfxSuperPunch2"}}},
      {"DodaraPunchOutMoviecopy_423",
       41,
       {{8, "sfxSlap"}, {16, "sfxSlap"}, {23, "sfxSlap"}, {35, "sfxSlap"}}},
      {"_1DodaraSpecialAttack2p2_425", 28, {{21, "sfxSuperPunch1"}, {22, "sfxSuperPunch2"}}},
  };
  // The inserts are a table of their own, so they get their own lookup, their own filter for
  // unused cue slots and their own check for rows that were not written out.
  for (const InsertCase& c : inserts) {
    const SpecialHitInsertRow* row = rowOf(kSpecialHitInserts, c.className);
    ASSERT_NE(row, nullptr) << c.className;
    EXPECT_EQ(row->last, c.last) << c.className;
    std::vector<std::pair<int, std::string>> cues;
    for (const TimedCue& cue : row->cues) {
      if (cue.frame != 0) cues.emplace_back(cue.frame, cue.cue);
    }
    EXPECT_EQ(cues, c.cues) << c.className;
  }
  expectEveryRowWrittenOut(kSpecialHitInserts, inserts);
}

// --- the round ends ---

TEST(TableRows, RoundEnds) {
  struct Case {
    const char* className;
    Side side;
    const char* block;
    std::vector<Fighter> serves;
    // The player's rows fill the banner and next-round frames and leave rest at 0; the opponent's
    // rows do the reverse. A 0 therefore also shows which form a row has.
    int banner;
    int voiceFrame;
    const char* voice;
    int nextRound;
    int rest;
  };
  const std::vector<Fighter> all{kBrax, kZuzizi, kDovevov, kVod, kDodara};
  // clang-format off
  const std::vector<Case> cases{
      {"DodaraWins_587",         Side::Player,   "roundWinner", all,                              6,  0, nullptr,        75,  0},
      {"DodaraLoses_588",        Side::Player,   "roundLoser",  {kBrax, kZuzizi, kVod, kDodara}, 11,  2, "sfxRobotLose", 75,  0},
      {"_1PantherLoses_532",     Side::Player,   "roundLoser",  {kDovevov},                      11,  2, "sfxWomanLose", 75,  0},
      {"_2DodaraRoundLose_395",  Side::Opponent, "roundLoser",  {kBrax, kZuzizi, kDodara},        0,  3, "sfxRobotLose",  0, 28},
      {"_2OwlRoundLose_323",     Side::Opponent, "roundLoser",  {kVod},                           0,  4, "sfxRobotLose",  0, 28},
      {"_2PantherRoundLose_251", Side::Opponent, "roundLoser",  {kDovevov},                       0,  3, "sfxWomanLose",  0, 28},
  };
  // clang-format on
  for (const Case& c : cases) {
    const RoundEndRow* row = rowOf(kRoundEnds, c.className);
    ASSERT_NE(row, nullptr) << c.className;
    EXPECT_EQ(row->side, c.side) << c.className;
    EXPECT_EQ(text(row->block), c.block) << c.className;
    EXPECT_EQ((Numbers{row->banner, row->voice.frame, row->nextRound, row->rest}),
              (Numbers{c.banner, c.voiceFrame, c.nextRound, c.rest}))
        << c.className;
    // DodaraWins_587 has no voice: its frame is 0 and its cue is null, which compares equal as an
    // empty string.
    EXPECT_EQ(text(row->voice.cue), text(c.voice)) << c.className;
    expectServesExactly(row->serves, c.serves, c.className);
  }
  expectEveryRowWrittenOut(kRoundEnds, cases);
}

// --- the controllers, the stages and the zones ---

std::set<int> scriptFrames(const engine::ClipClass& clip) {
  std::set<int> frames;
  for (const auto& [frame, script] : clip.scripts) frames.insert(frame);
  return frames;
}

// Both ends count when the steps of five land on them: 51 to 76 gives 51, 56, 61, 66, 71 and 76.
// If first is greater than last, the set is empty.
std::set<int> everyFifthFrame(int first, int last) {
  std::set<int> frames;
  for (int frame = first; frame <= last; frame += 5) frames.insert(frame);
  return frames;
}

// Checks the layout by ranges, so blocks may trade places within a range, but checks the scripted
// frames exactly. Both are built from the same row, once as a layout and once as the finished
// clip.
TEST(TableRows, OpponentControllerBlocksAndScripts) {
  for (const auto& row : versus::controller::opponentControllers()) {
    const clipkit::StateLayout layout = versus::controller::opponentControllerLayout(row);
    EXPECT_EQ(layout.frameCount(), 110) << row.className;
    struct Block {
      const char* label;
      int from, to;  // the frames its block must lie within
    };
    // Not all blocks are listed. A range of 20 frames, such as 31 to 50, has room for four blocks
    // of five, and two labels stand for it here.
    for (const Block& b : std::vector<Block>{{"Stance1", 6, 15},
                                             {"gamePause", 6, 15},
                                             {"roundLoser", 16, 25},
                                             {"roundWinner", 16, 25},
                                             {"MissCounterAtk", 26, 30},
                                             {"HightAttack", 31, 50},
                                             {"PowerAttack", 31, 50},
                                             {"HitKicksRoundH", 51, 80},
                                             {"HitKicksBkSweep", 51, 80},
                                             {"AISpecialAttack", 81, 85},
                                             {"SPBraxAttack1", 86, 110},
                                             {"SPBraxAttack5", 86, 110}}) {
      // frameOf gives an optional that is empty for an unknown label, so it is asserted before it
      // is read.
      const auto first = layout.frameOf(b.label);
      ASSERT_TRUE(first.has_value()) << b.label;
      EXPECT_GE(*first, b.from) << b.label;
      // A block is five frames long, so its last frame is the first plus 4. SPBraxAttack5 can
      // start on 106 at the latest, as 106 + 4 = 110.
      EXPECT_LE(*first + 4, b.to) << b.label;
      // Blocks start on 1, 6, 11 and so on, which leaves no remainder once 1 is taken off: 51 - 1
      // = 50 divides by 5. This catches a block that lies in its range but is shifted by a frame.
      EXPECT_EQ((*first - 1) % 5, 0) << b.label;
    }
    // The frames that follow no single pattern, mostly the first or last frame of a block; the two
    // loops below add the regular ones.
    std::set<int> scripted{1, 5, 6, 10, 11, 15, 20, 25, 26, 30, 35, 40, 45, 50, 81, 85, 95};
    // The six blocks from 51 to 80 have a script on their first and last frames: 51 and 55, then
    // 56 and 60, up to 76 and 80.
    for (int frame : everyFifthFrame(51, 76)) scripted.insert({frame, frame + 4});
    // The five blocks from 86 to 110 have one more script on the frame before the last: 86, 89 and
    // 90, up to 106, 109 and 110. Frame 95 comes up here as well as in the list above, and the set
    // keeps it once.
    for (int frame : everyFifthFrame(86, 106)) scripted.insert({frame, frame + 3, frame + 4});
    // The sets must be equal, so a script on an unexpected frame fails just as a missing one does.
    EXPECT_EQ(scriptFrames(versus::controller::makeOpponentController(row)), scripted)
        << row.className;
  }
}

TEST(TableRows, PlayerControllerBlocksAndScripts) {
  // The 24 labels all player controllers share. Their order in this list is free, because the test
  // checks which frames are filled and not which label fills each.
  const std::vector<std::string> labels{
      "Stance1",        "gamePause",      "Punchs",       "PowerHit",     "KichroundH",
      "kickSwipe",      "Jump",           "LowBlock",     "BackBlock",    "CounterAtk",
      "MissCounterAtk", "P1AttackHigh",   "P1AttackMid",  "P1AttackLow",  "P1AttackHardHit",
      "P1AttackPower",  "PlayerSPHit1",   "PlayerSPHit2", "PlayerSPHit3", "PlayerSPHit4",
      "PlayerSPHit5",   "SPHitAttackAI1", "roundWinner",  "roundLoser"};
  for (const auto& row : versus::controller::playerControllers()) {
    const clipkit::StateLayout layout = versus::controller::playerControllerLayout(row);
    EXPECT_EQ(layout.frameCount(), 130) << row.className;
    std::vector<std::string> expected = labels;
    // The 25th label depends on the fighter: it ends in the number of that fighter's special slot,
    // so a controller with another fighter's label fails the lookup below.
    expected.push_back("SPAttack" + std::to_string(versus::specialSlot(row.fighter)));
    std::set<int> firsts;
    for (const std::string& label : expected) {
      const auto first = layout.frameOf(label);
      ASSERT_TRUE(first.has_value()) << row.className << " " << label;
      EXPECT_EQ((*first - 1) % 5, 0) << label;
      firsts.insert(*first);
    }
    // There are 25 labels and 25 block starts from 6 to 126. For the two sets to be equal each
    // label needs a start of its own: if two labels shared one, a start would be left over and the
    // sets would differ.
    EXPECT_EQ(firsts, everyFifthFrame(6, 126)) << row.className;
    // The first three blocks have scripts on their first and last frames; from frame 20 on, just
    // the last frame of each block has one, up to 130.
    std::set<int> scripted{1, 5, 6, 10, 11, 15};
    for (int frame = 20; frame <= 130; frame += 5) scripted.insert(frame);
    EXPECT_EQ(scriptFrames(versus::controller::makePlayerController(row)), scripted)
        << row.className;
  }
}

TEST(TableRows, Stages) {
  using versus::stages::kStages;
  struct Case {
    const char* className;
    Fighter fighter;
    const char* panelLabel;
    // The clip's length is 26 frames for four of the stages and 27 for _5Dodara_583.
    int frames;
  };
  for (const Case& c : std::vector<Case>{{"_1Vezaza_47", kBrax, "SPAttack1Vezaza", 26},
                                         {"_2Vector_499", kZuzizi, "SPAttack2Vector", 26},
                                         {"_3Panther_527", kDovevov, "SPAttack4Panther", 26},
                                         {"_4Owl_555", kVod, "SPAttack5Owl", 26},
                                         {"_5Dodara_583", kDodara, "SPAttack3Ruvave", 27}}) {
    // Read through rowOf like the move tables, but there is no check for further rows here: the
    // list names the stages that have to exist.
    const auto* row = rowOf(kStages, c.className);
    ASSERT_NE(row, nullptr) << c.className;
    EXPECT_EQ(row->fighter, c.fighter) << c.className;
    EXPECT_EQ(text(row->panelLabel), c.panelLabel) << c.className;
    EXPECT_EQ(row->frameCount, c.frames) << c.className;
  }
  // Fight 1 on frames 5 to 8, fight 5 on 21 to 24: pre-fight, fight, won, lost; the ending on 25.
  using namespace versus::stages;
  // Checking the first and the last fight pins both the start and the stride. With four frames per
  // fight, fight 5 starts on 5 + 4 * 4 = 21.
  EXPECT_EQ((Numbers{preFightFrame(1), fightFrame(1), wonFrame(1), lostFrame(1)}),
            (Numbers{5, 6, 7, 8}));
  EXPECT_EQ((Numbers{preFightFrame(5), fightFrame(5), wonFrame(5), lostFrame(5)}),
            (Numbers{21, 22, 23, 24}));
  // The ending begins on the frame right after fight 5 is lost, 24 + 1, so a change in the number
  // of fights or in the stride has to move it too.
  EXPECT_EQ(kFirstEndingPage, 25);
}

// A sample of the zones, compared by x alone. Zones with the same neutral place appear in pairs,
// such as HighHitAttack and P1Specialhit3, both at -220.
TEST(TableRows, ZonesStandAtTheirNeutralPlaces) {
  struct Case {
    const char* zone;
    double x;
  };
  for (const Case& c : std::vector<Case>{{"HighHitAttack", -220},
                                         {"P1Specialhit3", -220},
                                         {"CounterHitAttack", -260},
                                         {"RHinteraction", -175},
                                         {"Special5interaction", -175},
                                         {"BlockLowHitAttack", -295},
                                         {"BlockSpecialHitAttack", -295},
                                         {"rounhHousehit", 165},
                                         {"Special4hit", 165},
                                         {"AIHinteraction", 213},
                                         {"AISpecialinteraction3", 213},
                                         {"BlockBodyhit", 320},
                                         {"CounterAIHitAttack", 650}}) {
    // These rows are found by their instance name and not by a class name, so rowOf does not fit.
    // A miss is the end iterator here, which is asserted against before x is read.
    const auto* zone =
        std::find_if(versus::scene::kSceneZones.begin(), versus::scene::kSceneZones.end(),
                     [&c](const auto& z) { return std::string_view(z.instance) == c.zone; });
    ASSERT_NE(zone, versus::scene::kSceneZones.end()) << c.zone;
    // Exact equality is sound for these doubles, because the whole numbers in the list are
    // represented without rounding.
    EXPECT_EQ(zone->x, c.x) << c.zone;
  }
}

// --- invariants of every row, checked when the tests compile ---

template <typename Table, typename Keeps>
constexpr bool everyRow(const Table& table, Keeps keeps) {
  // Works at compile time, so a row that breaks a rule stops the build before a test can run. The
  // failed assertion does not say which row it was. An empty table passes, as all_of holds for no
  // rows.
  return std::all_of(table.begin(), table.end(), keeps);
}

// Frames count from 1, and the end frame itself belongs to the run.
constexpr bool inRun(int frame, int end) {
  return frame >= 1 && frame <= end;
}
// For optional events, where 0 means there is none. An event that must happen is checked with
// inRun, which turns 0 down.
constexpr bool noneOrInRun(int frame, int end) {
  return frame == 0 || inRun(frame, end);
}

// Names the two kinds that must have a dodge frame; the check below also demands that no other
// strike has one.
constexpr bool isKick(PlayerActionKind kind) {
  return kind == PlayerActionKind::KickRoundHouse || kind == PlayerActionKind::KickSwipe;
}

// A strike covers, (a kick) dodges, strikes, uncovers and ends in that order; a held block never
// covers and holds before its release frame, which stands before its end; the others cover on
// their set-up frame and uncover by their end.
static_assert(everyRow(kPlayerActions, [](const PlayerActionRow& r) {
  // Holds for all three shapes of action, so it is settled before the branches.
  if (!noneOrInRun(r.extraCue.frame, r.end)) return false;
  // The strike and hold frames pick the shape: a strike frame means a strike, a hold frame without
  // one a held block, and neither means a jump or a counter.
  if (r.strike != 0) {
    // Cover and dodge may share a frame, as in _1OwlKickRoundHouse_567 with 6 and 6, but the dodge
    // must come before the strike. _1DodaraKickRoundHouse_595 reads 8, 11, 15, 25, 30. A voice is
    // demanded of the power punch and refused to the others, and an extra cue must follow the
    // strike, like 11 after 10 in Dodara's uppercut.
    return r.hold == 0 && r.cover >= 1 && r.cover < r.strike && r.strike < r.uncover &&
           r.uncover < r.end && (isKick(r.kind) == (r.dodge != 0)) &&
           (r.dodge == 0 || (r.cover <= r.dodge && r.dodge < r.strike)) &&
           ((r.kind == PlayerActionKind::PowerPunch) == (r.strikeVoice != nullptr)) &&
           (r.extraCue.frame == 0 || r.extraCue.frame > r.strike);
  }
  if (r.hold != 0) {
    // The release is the frame after the hold. _1DodaraBlockLow_593 holds on 10, releases on 11
    // and ends on 20, so it passes; a hold of 19 would fail, as the release would fall on the end.
    return r.cover == 0 && r.dodge == 0 && r.uncover == 0 && r.hold > kActionSetUpFrame &&
           r.hold + 1 < r.end;
  }
  // Uncover may fall on the end itself here, as in _1DodaraBlockJump_591 with 25 and 25, whereas a
  // strike must uncover earlier. A counter must also outlast its reopening frame, or the clip
  // would be over before it got there.
  return r.cover == kActionSetUpFrame && r.cover < r.uncover && r.uncover <= r.end &&
         (r.kind != PlayerActionKind::CounterAttack || r.end > kCounterReopenFrame);
}));

// A reaction kind: impact on 2, meter and cover, pain, layout, end in that order.
static_assert(everyRow(kPlayerReactionKinds, [](const PlayerReactionKindInfo& k) {
  // The layout frame is optional. Low runs 3, 4, 30, 33 and has one; Mid runs 2, 3, 13 and passes
  // through the 0.
  return k.meter >= 2 && k.meter < k.pain && k.pain < k.end &&
         (k.layout == 0 || (k.pain < k.layout && k.layout < k.end));
}));

// Tells whether a set holds one of the five fighters, by asking contains for each. It decides
// below whether a row's second kind is in use.
constexpr bool servesAnyone(FighterSet fighters) {
  for (Fighter fighter : {kBrax, kZuzizi, kDovevov, kVod, kDodara}) {
    if (fighters.contains(fighter)) return true;
  }
  return false;
}

// Returns a reference into the table, so nothing is copied. The loop is usable at compile time,
// which the assertion below needs.
constexpr const PlayerReactionKindInfo& kindInfo(PlayerReactionKind kind) {
  for (const PlayerReactionKindInfo& info : kPlayerReactionKinds) {
    if (info.kind == kind) return info;
  }
  // Reached when the kind has no entry in the table. The function must return something on this
  // path, and the first entry is what the caller then gets.
  return kPlayerReactionKinds.front();
}

// A member takes one or two steps, early or late, never both; its pain frames fall within it; a
// kind it also serves frames as its own.
static_assert(everyRow(kPlayerReactions, [](const PlayerReactionRow& r) {
  const PlayerReactionKindInfo& own = kindInfo(r.kind);
  // Looked up even when no fighter uses the second kind; its numbers are then ignored, because
  // servesAnyone is tested first in the condition below.
  const PlayerReactionKindInfo& also = kindInfo(r.alsoServes.kind);
  const int steps = r.earlySteps + r.lateSteps;
  // A pain frame of 0 is allowed, as it is an unused slot or the kind's default. The second kind
  // must agree on meter, pain, layout and end because the row has one clip with one timeline for
  // both.
  return (steps == 1 || steps == 2) && (r.earlySteps == 0 || r.lateSteps == 0) &&
         std::all_of(r.painFrames.begin(), r.painFrames.end(),
                     [&own](int frame) { return frame == 0 || (frame > 2 && frame < own.end); }) &&
         (!servesAnyone(r.alsoServes.fighters) ||
          (also.meter == own.meter && also.pain == own.pain && also.layout == own.layout &&
           also.end == own.end));
}));

// Reads the dodge flag from the kind's entry, so the rule on the rows follows the kinds table. A
// kind with no entry counts as having no cue.
constexpr bool hasDodgeCue(OpponentAttackKind kind) {
  for (const OpponentAttackKindInfo& info : kOpponentAttackKinds) {
    if (info.kind == kind) return info.dodgeCue;
  }
  return false;
}

// An attack cues (a kick), strikes, resets and ends in that order; only the power hit has a voice.
static_assert(everyRow(kOpponentAttacks, [](const OpponentAttackRow& r) {
  // A dodge frame has to be there exactly when the kind cues one. _2BraxStanceKickSwip_467 runs 7,
  // 12, 23, 26. The extra cue may fall as late as the end: Dodara's jab strikes on 10 and cues on
  // 11, with its end on 22.
  return (hasDodgeCue(r.kind) == (r.dodge != 0)) && (r.dodge == 0 || r.dodge < r.strike) &&
         r.strike >= 1 && r.strike < r.reset && r.reset < r.end &&
         ((r.kind == OpponentAttackKind::PowerHit) == (r.strikeVoice != nullptr)) &&
         (r.extraCue.frame == 0 || (r.extraCue.frame > r.strike && r.extraCue.frame <= r.end));
}));

// A reaction's pain frames fall after its impact and before its end; it takes one or two
// health steps, on frame 2 or on its end, never both.
static_assert(everyRow(kOpponentReactionSets, [](const OpponentReactionSetRow& set) {
  // Cell i takes its end frame from reaction kind i, the same pairing by position as in the test
  // above. A set with more cells than there are kinds would not compile, since at() may not throw
  // in a constant expression.
  for (std::size_t i = 0; i < set.cells.size(); ++i) {
    const ReactionCell& cell = set.cells.at(i);
    const int end = kOpponentReactionKinds.at(i).end;
    const int steps = cell.earlySteps + cell.lateSteps;
    if (steps < 1 || steps > 2 || (cell.earlySteps != 0 && cell.lateSteps != 0)) return false;
    for (int frame : cell.painFrames) {
      // The upper limit comes from the kind: _2PantherHitRoundH1_258 has 6 and 7 against an end of
      // 19. Here 0 is just an unused slot.
      if (frame != 0 && (frame <= 2 || frame >= end)) return false;
    }
  }
  return true;
}));

// A defence blocks, counters or dodges, and the counter reopens before its end.
static_assert(everyRow(kOpponentDefences, [](const OpponentDefenceRow& r) {
  const bool blocks =
      std::any_of(r.blockZones.begin(), r.blockZones.end(), [](bool b) { return b; });
  // Blocking and the dodge cue exclude each other, and one of them must be there. Countering is no
  // third choice in this test: a row that counters still needs one of the two, as
  // _2DodaraHitzCounter_405 does with its four blocking zones.
  return r.end > 2 && (blocks != r.dodgeCue) && (!r.counter || r.end > kCounterDefenceReopenFrame);
}));

// A special covers (player form) before it strikes, takes its probe back before the hit path,
// whose steps come before "missedSP", which stands by the tail; the end is two frames after it.
static_assert(everyRow(kSpecialMoves, [](const SpecialMoveRow& r) {
  const bool player = r.side == Side::Player;
  // The opponent's form must leave cover at 0; the player's must cover at least a frame before the
  // first strike, like 9 before 12 in _4PantherSpecial1_548.
  const bool cover = player ? (r.cover >= 1 && r.cover < r.firstStrike) : r.cover == 0;
  const bool path = std::all_of(r.hitPath.begin(), r.hitPath.end(), [&r](const auto& step) {
    // The lower limit counts from the last strike, not the first, which matters for
    // _2VectorSpecial2_123 with strikes from 9 to 13. An empty slot passes.
    return step.frame == 0 ||
           (step.frame > r.lastStrike + kSpecialProbeBackAfter && step.frame < r.missedSp);
  });
  const bool cues = std::all_of(r.cues.begin(), r.cues.end(), [&r](const TimedCue& cue) {
    return noneOrInRun(cue.frame, r.end);
  });
  // First and last strike may be the same frame. _2VectorSpecial1_520 strikes on 13, takes its
  // step on 40, may place the label from 41 to its tail on 51, and ends on 53.
  return r.slot >= 1 && r.slot <= 5 && cover && r.firstStrike <= r.lastStrike && path && cues &&
         r.missedSp > r.lastStrike && r.missedSp <= r.tail && r.end == r.tail + 2;
}));

// A pausing sequence pauses after its frame 2 with an effect and an insert, releases on the next
// frame and takes its damage later; the others do not pause. The end follows the damage frame.
static_assert(everyRow(kSpecialHits, [](const SpecialHitRow& r) {
  const bool pausing = r.shape == SpecialHitShape::Pausing;
  // Pause, effect and insert come as a set: a pausing row needs all three and any other row none
  // of them. _1OwlHitSPVector_347 pauses on 30, releases on 31 and takes its damage on 61.
  const bool pause = pausing ? (r.pause > 2 && r.pause + 1 < r.damage && r.effect != nullptr &&
                                r.insert != nullptr)
                             : (r.pause == 0 && r.effect == nullptr && r.insert == nullptr);
  // The end is fixed to the damage frame, 61 and 62 for instance, so the two must be changed
  // together. pantherMov is tied to a pausing row of slot 4, and coverOffBeforeDamage to the
  // PlayerSpecial1 shape.
  return r.slot >= 1 && r.slot <= 5 && pause && r.damage > 2 && r.end == r.damage + 1 &&
         (!r.pantherMov || (pausing && r.slot == 4)) &&
         (!r.coverOffBeforeDamage || r.shape == SpecialHitShape::PlayerSpecial1);
}));

static_assert(everyRow(kSpecialHitInserts, [](const SpecialHitInsertRow& r) {
  // The limit is strict: a cue on the last frame itself fails. _1DodaraSpecialAttack2p2_425 has
  // its later cue on 22 with its last frame on 28.
  return std::all_of(r.cues.begin(), r.cues.end(),
                     [&r](const TimedCue& cue) { return cue.frame == 0 || cue.frame < r.last; });
}));

// The player's clip raises its banner, voices it and starts the next intro within its frames; the
// opponent's voices its loss and then rests for good.
static_assert(everyRow(kRoundEnds, [](const RoundEndRow& r) {
  // The side decides which fields may be filled. The player's voice is optional, as DodaraWins_587
  // has none, but its next-round frame must come after the banner frame and within the clip.
  if (r.side == Side::Player) {
    return (r.banner == 6 || r.banner == 11) && noneOrInRun(r.voice.frame, r.nextRound) &&
           r.nextRound > kBannerFrame && r.nextRound <= r.frames && r.rest == 0;
  }
  // A voice is required here, since inRun refuses 0. _2OwlRoundLose_323 voices on 4 and rests on
  // 28, and the rest frame must exist in the clip.
  return r.banner == 0 && r.nextRound == 0 && inRun(r.voice.frame, r.rest) && r.rest <= r.frames;
}));

}  // namespace
