// The fight controllers, the decision cycle, the tutorial's lessons and the interaction clips.
//
// Two kinds of world: a small one whose root holds the state holder and one stand-in stage
// (recorder controllers around the real zones, or the real controllers, zones and move sets
// without the stage flow), and the whole game for the cases that depend on the real scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "clipkit/Chooser.h"
#include "clipkit/Zones.h"
#include "engine/Runtime.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"
#include "tests/versus/VersusHarness.h"
#include "versus/Versus.h"
#include "versus/engine/Controller.h"
#include "versus/engine/Controllers.h"
#include "versus/engine/DecisionCycle.h"
#include "versus/engine/Interaction.h"
#include "versus/engine/Stages.h"
#include "versus/engine/Zones.h"

namespace {

using engine::ClassBuilder;
using engine::ClipRef;
using engine::Registry;
using versus::Fighter;
namespace zones = versus::zones;

using Trace = std::vector<std::string>;

// --- worlds ---------------------------------------------------------------------------------

// A game on recording services; `registerAll` fills the registry before the root starts.
class World : public testsupport::RecordedGame {
 public:
  // The lambda touches `trace` only when it is run, which happens inside the base constructor's
  // body, after that member has been built; reading it while the argument is being made would be
  // too early. Scripts registered here keep a reference to this object's trace, so a World must
  // stay at one address. The factories below return it as a prvalue, which C++17 constructs in
  // place, and the base class forbids copying.
  World(const std::function<void(Registry&, Trace&)>& registerAll, const char* rootClass)
      : RecordedGame(testsupport::gameOf(
            [this, registerAll](Registry& registry) { registerAll(registry, trace); }, rootClass)) {
  }

  const Registry& registry() const { return runtime().registry(); }
  // Looked up afresh on each call, so a test gets the stage that is shown now, also in the whole
  // game, where the root moves between sections.
  ClipRef stage() { return root().child("VsGame"); }
  ClipRef at(std::string_view path) { return stage().at(path); }
  // The values serve the coming draws in the order given, whoever makes them. A test must
  // therefore list the draws of the attack chooser and of the hit reactions in the order in which
  // the fight reaches them.
  void queueRandom(std::initializer_list<double> values) {
    for (const double r : values) random().queue(r);
  }
  // Empties the trace as it returns it, so two successive checks compare separate stretches of
  // time and an expected empty trace means that nothing was sent since the last call.
  Trace take() { return takeTrace(); }
};

constexpr const char* kSmallRoot = "V2TestRoot";
constexpr const char* kTestStage = "V2TestStage";

// The root of a small world: the holder (for the sound cues) and the stage as `VsGame`.
void registerSmallRoot(Registry& registry) {
  // The shell's classes come first because the holder placed below is one of them; without it a
  // sound cue would have no clip to go to and a blocked hit would leave no "sound" line in the
  // trace.
  shell::registerClasses(registry, shell::builtInSettings());
  registry.add(ClassBuilder(kSmallRoot)
                   .child(shell::kHolderPath, "Player1Infoholder_1", 1, 1)
                   .child("VsGame", kTestStage, 1, 1)
                   .build());
}

// The class behind an instance name depends on both fighters, which is why the same probe can send
// different labels in two worlds. All zones are placed at one y, so contact between them is
// decided by x alone, and tests steer a fight by calling setX.
void addSceneZones(ClassBuilder& stage, Fighter player, Fighter opponent) {
  for (const versus::scene::SceneZone& zone : versus::scene::kSceneZones) {
    stage.child(zone.instance,
                std::string(versus::scene::zoneClass(zone.instance, player, opponent)), 1, 1,
                zone.x, versus::scene::kZoneY);
  }
}

// A clip whose labels each note "<who> <label>" in the trace and go back to frame 1, so that
// the same label sent again is noted again.
ClassBuilder recorder(const char* className, const char* who,
                      const std::vector<const char*>& labels, Trace& trace) {
  ClassBuilder builder(className);
  // One rest frame plus one frame for each label: twelve labels make thirteen frames, with label i
  // on frame i + 2. Children that must outlast the jumps between labels are placed over the whole
  // range 1 to 13.
  builder.frames(static_cast<int>(labels.size()) + 1).script(1, [](ClipRef self) { self.stop(); });
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int frame = static_cast<int>(i) + 2;
    // The text is copied into the script, since the script runs long after this loop has ended.
    // The trace is held by reference instead and has to outlive the registered class.
    const std::string note = std::string(who) + " " + labels[i];
    builder.label(labels[i], frame).script(frame, [&trace, note](ClipRef self) {
      trace.push_back(note);
      self.gotoAndStop(1);
    });
  }
  return builder;
}

// Recorder controllers around the real zones: every send of an interaction clip shows in the
// trace ("AI HitPunchJab", "halt", "P1Special missedSP"; sounds as "sound NAME VOLUME").
void registerRecorderStage(Registry& registry, Trace& trace, Fighter player, Fighter opponent) {
  // The recorders carry the labels that the zones send, under the instance names the zones look
  // for. A label missing from a list would be a send to nowhere and not a line in the trace, so a
  // new send of a zone needs its label here too.
  registerSmallRoot(registry);
  versus::registerControllersAndZones(registry);
  registry.add(recorder("V2RecP1", "P1",
                        {"P1AttackHigh", "P1AttackMid", "P1AttackLow", "P1AttackHardHit",
                         "P1AttackPower", "PlayerSPHit1", "PlayerSPHit2", "PlayerSPHit3",
                         "PlayerSPHit4", "PlayerSPHit5", "SPHitAttackAI1", "MissCounterAtk"},
                        trace)
                   .child("SpecialMove", "V2RecSpecialP1", 1, 13)
                   .build());
  registry.add(recorder("V2RecSpecialP1", "P1Special", {"missedSP"}, trace).build());
  // Child of this recorder are the two clips that a hit or a miss addresses besides the controller
  // itself: the decision cycle, which notes halts, and the special move, which notes a miss.
  registry.add(recorder("V2RecAI", "AI",
                        {"HitKicksRoundH", "HitKicksSwipe", "HitPunchJab", "HitPunchBody",
                         "HitKicksBkSweep", "HitPower", "SPBraxAttack1", "SPBraxAttack2",
                         "SPBraxAttack3", "SPBraxAttack4", "SPBraxAttack5", "MissCounterAtk"},
                        trace)
                   .child("AIRandomAttack", "V2RecCycle", 1, 13)
                   .child("SpecialMove", "V2RecSpecialAI", 1, 13)
                   .build());
  registry.add(recorder("V2RecSpecialAI", "AISpecial", {"missedSP"}, trace).build());
  // Every send to frame 1 with a rest shows as "halt"; the recorder then waits on frame 3.
  registry.add(ClassBuilder("V2RecCycle")
                   .frames(3)
                   .script(1,
                           [&trace](ClipRef self) {
                             // Leaving frame 1 again is what lets the next send enter it anew and
                             // run this script once more. The clip also runs it when it is first
                             // shown, so a new world holds one "halt" that no zone caused;
                             // settle() drops it.
                             trace.push_back("halt");
                             self.gotoAndStop(3);
                           })
                   .script(3, [](ClipRef self) { self.stop(); })
                   .build());
  ClassBuilder stage(kTestStage);
  stage.child("Player1Controller", "V2RecP1", 1, 1).child("aiController", "V2RecAI", 1, 1);
  addSceneZones(stage, player, opponent);
  registry.add(stage.build());
}

// The real controllers, zones and move sets on a stage without the stage flow: the test starts
// each round itself, as the round intro does. The panel stand-in shows only `BTNSpeical1`; the
// cover and the HUD holder stand on a frame it never shows, so the sends to them are dropped.
void registerFightStage(Registry& registry, const char* opponentController) {
  // Both fighters' zones are those of a Dodara against a Dodara, whichever opponent controller is
  // passed in, so the tutorial's controller is tested on the same zones as the versus one.
  registerSmallRoot(registry);
  versus::registerControllersAndZones(registry);
  versus::registerMoveSets(registry);
  registry.add(ClassBuilder("V2Panel")
                   .frames(2)
                   .script(1, [](ClipRef self) { self.stop(); })
                   .child("BTNSpeical1", "V2SpecialButton", 1, 2)
                   .child("hideButtons", "V2Unshown", 2, 2)
                   .child("healthBarFull", "V2Unshown", 2, 2)
                   .build());
  // An empty class is enough for the two clips on the panel's second frame, but it has to be
  // registered, since a placement refers to its class by name.
  registry.add(ClassBuilder("V2Unshown").build());
  // Rests on frame 1 until something plays it. The lesson tests read playing() on this clip to
  // learn whether a lesson button has started it.
  registry.add(ClassBuilder("V2SpecialButton")
                   .frames(2)
                   .script(1, [](ClipRef self) { self.stop(); })
                   .build());
  ClassBuilder stage(kTestStage);
  stage
      .child("Player1Controller", versus::controllers::kDodaraPlayerControllerClass, 1, 1, 240, 320)
      .child("aiController", opponentController, 1, 1, 560, 320);
  addSceneZones(stage, Fighter::Dodara, Fighter::Dodara);
  stage.child("gamrButtons", "V2Panel", 1, 1);
  registry.add(stage.build());
}

// The fighters are captured by value, because the function stored in the world may run after these
// parameters are gone. The defaults give the Dodara mirror pairing, which most cases need.
World recorderWorld(Fighter player = Fighter::Dodara, Fighter opponent = Fighter::Dodara) {
  return World(
      [player, opponent](Registry& r, Trace& t) { registerRecorderStage(r, t, player, opponent); },
      kSmallRoot);
}

// Runs the small world's settling: every interaction clip comes to rest on frame 5.
void settle(World& world) {
  // Must run before a test starts zones: the clips first have to reach their rest frame, and the
  // trace still holds the "halt" of the first frame, which would otherwise appear at the head of
  // the first expected trace.
  world.tick(5);
  world.take();
}

// --- the rule of contact --------------------------------------------------------------------

// Every x that a zone takes in a fight.
std::vector<double> positionsOf(std::string_view instance) {
  // The order of the tests below matters, because the names overlap. These seven are listed by
  // name since no suffix separates them: "P1Specialhit1" ends in a digit, and "HighHitAttack"
  // shares its ending with the block and counter zones.
  const std::set<std::string_view> playerHurt{"HighHitAttack",  "MidHitAttack",  "LowHitAttack",
                                              "PowerHitAttack", "P1Specialhit1", "P1Specialhit2",
                                              "P1Specialhit3"};
  if (playerHurt.contains(instance)) return {-220, -260};
  // Takes the opponent's hurt zones, such as "Punchhit". "BlockPunchhit" has the same ending but
  // is held back by the second condition and falls through to the last line.
  if (instance.ends_with("hit") && !instance.starts_with("Block")) return {165, 330};
  if (instance == "CounterHitAttack") return {-260, -220};
  if (instance == "CounterAIHitAttack") return {650, 165};
  // Has to stand before the next test: "AIHinteraction" also ends in "interaction" and would
  // otherwise be given the x values of the player's probes.
  if (instance.starts_with("AI")) return {213, -220, 330};
  if (instance.ends_with("interaction")) return {-175, 165, -260};
  if (instance.starts_with("Block") && instance.ends_with("Attack")) return {-295, -220, -260};
  return {320, 165};  // the opponent's block zones
}

// Walks the tables of the interaction members and tries each zone pair at each combination of the
// x values the two can take. With a probe at 213, -220 or 330 and a hurt zone at -220 or -260, the
// six combinations must give one contact, at -220 and -220. A new x value in a layout also belongs
// in positionsOf(), or this test does not see it.
TEST(RuleOfContact, EveryTestedPairTouchesExactlyWhenItsTwoZonesShareAnX) {
  World world = recorderWorld();
  int pairs = 0;
  for (const versus::interaction::Member& member : versus::interaction::members()) {
    for (const char* target : member.targets) {
      // The target lists have a fixed size, and a null entry marks the end of the shorter ones.
      if (target == nullptr) break;
      const ClipRef subject = world.stage().child(member.serves);
      const ClipRef other = world.stage().child(target);
      ASSERT_TRUE(subject && other) << member.serves << " / " << target;
      ++pairs;
      for (const double a : positionsOf(member.serves)) {
        for (const double b : positionsOf(target)) {
          subject.setX(a);
          other.setX(b);
          // Comparing doubles with == is exact here, because both come from the same literals and
          // no arithmetic is done on them.
          EXPECT_EQ(subject.overlaps(other), a == b)
              << member.className << ": " << member.serves << " at " << a << ", " << target
              << " at " << b;
        }
        // The margin the rule asks for, on both sides of any line.
        other.setX(a + 40);
        // The subject still stands at `a`, so this asks that 40 units to either side is already
        // out of reach. The hurt line at -220 and the closed place at -260 are just that far
        // apart; wider zones would make a closed zone count as hit.
        EXPECT_FALSE(subject.overlaps(other)) << member.serves << " / " << target;
        other.setX(a - 40);
        EXPECT_FALSE(subject.overlaps(other)) << member.serves << " / " << target;
      }
    }
  }
  // Guards against passing for nothing: with an empty member table the loops above would check no
  // pair at all.
  EXPECT_GT(pairs, 40);
}

// Reads where the stage placed its zones, applies both neutral layouts and expects that nothing
// moved. Placement table and layouts hold the same positions in two places, and this test fails
// when one is changed without the other.
TEST(RuleOfContact, TheStageBuildsEveryZoneAtItsNeutralPlace) {
  World world = recorderWorld();
  const ClipRef stage = world.stage();
  const std::map<std::string, double> before = [&] {
    std::map<std::string, double> xs;
    for (const auto& zone : versus::scene::kSceneZones)
      xs[zone.instance] = stage.child(zone.instance).x();
    return xs;
  }();
  zones::applyPlayerNeutralLayout(stage);
  zones::applyOpponentNeutralLayout(stage);
  for (const auto& [instance, x] : before) {
    EXPECT_EQ(stage.child(instance).x(), x) << instance;
  }
  EXPECT_EQ(stage.child("CounterAIHitAttack").x(), zones::kOpponentCounterParked);
}

// Each layout is applied on top of what the last one left, so the order of the steps is part of
// the test. Two zones are first put where no neutral layout has them; whether they move then shows
// which layout owns them.
TEST(Layouts, PartialLayoutsLeaveWhatTheyDoNotOwn) {
  World world = recorderWorld();
  const ClipRef stage = world.stage();
  stage.child("BlockPunchhit").setX(165);
  stage.child("AISpecialinteraction1").setX(-220);
  zones::applyOpponentClosing(stage);
  EXPECT_EQ(stage.child("Special5hit").x(), zones::kOpponentClosed);
  EXPECT_EQ(stage.child("AIPinteraction").x(), zones::kOpponentClosed);
  // Closing moves the ordinary probe but leaves the special one, so a special that is already
  // reaching for the player is not taken off its line.
  EXPECT_EQ(stage.child("AISpecialinteraction1").x(), -220);
  zones::applyOpponentLayoutWithoutBlocks(stage);
  EXPECT_EQ(stage.child("Punchhit").x(), zones::kOpponentHurtLine);
  EXPECT_EQ(stage.child("AISpecialinteraction1").x(), zones::kOpponentProbeReady);
  // The block zone is still where the test put it, although the hurt zones and probes have been
  // reset. The full neutral layout in the next step is the one that parks it.
  EXPECT_EQ(stage.child("BlockPunchhit").x(), 165);
  zones::applyOpponentNeutralLayout(stage);
  EXPECT_EQ(stage.child("BlockPunchhit").x(), zones::kOpponentBlockParked);
}

// --- interaction clips ----------------------------------------------------------------------

struct SendCase {
  // Becomes the last part of the test's name in googletest, so it has to be unique in the table
  // and made of letters, digits and underscores.
  const char* name;
  Fighter player;
  Fighter opponent;
  // Only the zones that differ from the neutral layout are listed; the others stay where the stage
  // placed them, which may already be on the line of contact.
  std::vector<std::pair<const char*, double>> positions;
  std::vector<const char*> started;  // started together, between two ticks
  Trace expected;                    // the trace of the tick after the start
};

class InteractionSends : public testing::TestWithParam<SendCase> {};

// Positions are set before the zones are started, and the overlap is looked at on the following
// tick. The twenty ticks after that let the clips run out and return to rest, where a second test
// on a later frame would show up as another line.
TEST_P(InteractionSends, OneTestFrameMakesTheMembersSends) {
  const SendCase& c = GetParam();
  World world = recorderWorld(c.player, c.opponent);
  settle(world);
  for (const auto& [zone, x] : c.positions) world.stage().child(zone).setX(x);
  for (const char* zone : c.started) clipkit::startZone(world.stage().child(zone));
  world.tick();
  EXPECT_EQ(world.take(), c.expected);
  world.tick(20);
  EXPECT_EQ(world.take(), Trace{}) << "a one-frame member tests once";
}

// At neutral the opponent's hurt zones stand on 165, so moving the player's probe there is a hit:
// "Punchinteraction" at 165 meets "Punchhit" and sends the halt and then the reaction label. With
// "Punchhit" moved to 330 the same start sends nothing, because ordinary attacks do not report a
// miss. A special does: with "Special3hit" at 330 the attacker's own special clip gets "missedSP".
// The player's side works the same way around -220, but a hit there sends no halt. A block adds
// its sound only when its own zone was started and touched.
const std::vector<SendCase> kSendCases{
    {"UppercutLandsHaltThenLabel",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"Punchinteraction", 165}},
     {"Punchinteraction"},
     {"halt", "AI HitPunchJab"}},
    {"UppercutOnClosedZone",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"Punchinteraction", 165}, {"Punchhit", 330}},
     {"Punchinteraction"},
     {}},
    {"UppercutAtReadyX", Fighter::Dodara, Fighter::Dodara, {}, {"Punchinteraction"}, {}},
    {"PowerPunchDodaraStage",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"Powerinteraction", 165}},
     {"Powerinteraction"},
     {"halt", "AI HitKicksBkSweep"}},
    {"PowerPunchBraxStage",
     Fighter::Brax,
     Fighter::Dodara,
     {{"Powerinteraction", 165}},
     {"Powerinteraction"},
     {"halt", "AI HitPower"}},
    {"PlayerSpecialLands",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"Special3interaction", 165}},
     {"Special3interaction"},
     {"halt", "AI SPBraxAttack3"}},
    {"PlayerSpecialMisses",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"Special3interaction", 165}, {"Special3hit", 330}},
     {"Special3interaction"},
     {"P1Special missedSP"}},
    {"HighRoundhouseLands",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"AIHinteraction", -220}},
     {"AIHinteraction"},
     {"P1 P1AttackHigh"}},
    {"PowerHitAgainstDodara",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"AIPinteraction", -220}},
     {"AIPinteraction"},
     {"P1 P1AttackHardHit"}},
    {"PowerHitAgainstDovevov",
     Fighter::Dodara,
     Fighter::Dovevov,
     {{"AIPinteraction", -220}},
     {"AIPinteraction"},
     {"P1 P1AttackPower"}},
    {"OpponentSpecialLands",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"AISpecialinteraction1", -220}},
     {"AISpecialinteraction1"},
     {"P1 PlayerSPHit3"}},
    {"OpponentSpecialMissesBackBlock",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"AISpecialinteraction1", -220}, {"P1Specialhit1", -260}, {"BlockSpecialHitAttack", -220}},
     {"BlockSpecialHitAttack", "AISpecialinteraction1"},
     {"sound SFXBlock 0.6", "AISpecial missedSP"}},
    {"BackBlockStopsTheJab",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"AIMinteraction", -220},
      {"MidHitAttack", -260},
      {"BlockMidHitAttack", -220},
      {"BlockHighHitAttack", -220}},
     {"BlockHighHitAttack", "BlockMidHitAttack", "AIMinteraction"},
     {"sound SFXBlock 0.6"}},
    {"ProbeAndBlockZoneBothAct",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"AIMinteraction", -220}, {"BlockMidHitAttack", -220}},
     {"BlockMidHitAttack", "AIMinteraction"},
     {"sound SFXBlock 0.6", "P1 P1AttackMid"}},
    {"DefenceBlocksThePowerPunch",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"Powerinteraction", 165}, {"BlockBodyhit", 165}},
     {"BlockBodyhit"},
     {"sound SFXBlock 0.6"}},
    {"ParkedBlockZoneTouchesNothing",
     Fighter::Dodara,
     Fighter::Dodara,
     {{"Punchinteraction", 165}},
     {"BlockPunchhit"},
     {}},
};

// The generator prints the case's name in place of an index, so a failing row can be found and run
// by itself.
INSTANTIATE_TEST_SUITE_P(Members, InteractionSends, testing::ValuesIn(kSendCases),
                         [](const testing::TestParamInfo<SendCase>& info) {
                           return info.param.name;
                         });

// One block contact is made on each side, at -220 for the player and at 165 for the opponent. Only
// the block zones are started; the attacking probes merely stand on the line, which shows that the
// contact found by the block zone is what sets the marker going.
TEST(InteractionClips, BlockContactStartsTheSidesMissMarker) {
  World world = recorderWorld();
  settle(world);
  const ClipRef stage = world.stage();
  EXPECT_EQ(stage.child("PL1Missed").frame(), 5) << "a marker rests until a block starts it";
  stage.child("AIMinteraction").setX(-220);
  stage.child("BlockMidHitAttack").setX(-220);
  clipkit::startZone(stage.child("BlockMidHitAttack"));
  stage.child("BlockSwipehit").setX(165);
  stage.child("Swipeinteraction").setX(165);
  clipkit::startZone(stage.child("BlockSwipehit"));
  world.tick();
  for (const char* marker : {"PL1Missed", "AIMissed"}) {
    // Rest is frame 5, so frame 6 in a playing clip means that the marker was started in this same
    // tick and has not yet advanced by itself.
    EXPECT_EQ(stage.child(marker).frame(), 6) << marker;
    EXPECT_TRUE(stage.child(marker).playing()) << marker;
  }
  world.tick(30);
  EXPECT_EQ(stage.child("PL1Missed").frame(), 5) << "and comes back to rest after its feedback";
}

// Starting a zone opens its window but decides nothing yet. The probe stands on the line at the
// start and is moved away before the tick, and the attack must miss. Code that places and starts
// zones within one tick may therefore do so in either order.
TEST(InteractionClips, TheTestUsesThePositionsOfItsOwnTick) {
  World world = recorderWorld();
  settle(world);
  const ClipRef probe = world.stage().child("Punchinteraction");
  probe.setX(165);
  clipkit::startZone(probe);
  probe.setX(zones::kPlayerProbeReady);  // moved off the line before the test
  world.tick();
  EXPECT_EQ(world.take(), Trace{});
}

// A start is honoured at any point of the clip, not just at rest, so a quick second attack is not
// lost while the first one's window is still running out.
TEST(InteractionClips, AStartDuringTheRunOutOpensANewWindow) {
  World world = recorderWorld();
  settle(world);
  const ClipRef probe = world.stage().child("AIHinteraction");
  probe.setX(-220);
  clipkit::startZone(probe);
  // The first tick brings the clip to frame 7, where it tests, and the second to frame 8, which
  // has no test. Hence two ticks and a single line.
  world.tick(2);
  EXPECT_EQ(world.take(), (Trace{"P1 P1AttackHigh"}));
  ASSERT_EQ(probe.frame(), 8) << "running out";
  clipkit::startZone(probe);
  world.tick();
  EXPECT_EQ(world.take(), (Trace{"P1 P1AttackHigh"}));
  world.tick(20);
  // The second window runs out like the first, and the clip ends on the same rest frame rather
  // than looping.
  EXPECT_EQ(probe.frame(), 5);
  EXPECT_FALSE(probe.playing());
}

TEST(InteractionClips, AFourFrameWindowDecidesEachFrameAnew) {
  // In the fight against Zuzizi the first special probe tests on frames 7 to 10.
  World world = recorderWorld(Fighter::Dodara, Fighter::Zuzizi);
  settle(world);
  const ClipRef probe = world.stage().child("AISpecialinteraction1");
  probe.setX(-220);
  clipkit::startZone(probe);
  // First of the four test frames, frame 7: the probe and the player's hurt zone both stand on
  // -220, so the special lands.
  world.tick();
  EXPECT_EQ(world.take(), (Trace{"P1 PlayerSPHit2"}));
  // Closing the hurt zone between two ticks turns frame 8 into a miss. The window does not
  // remember the hit from the frame before.
  world.stage().child("P1Specialhit1").setX(-260);
  world.tick();
  EXPECT_EQ(world.take(), (Trace{"AISpecial missedSP"}));
  world.stage().child("P1Specialhit1").setX(-220);
  // These three ticks show frames 9, 10 and 11. The first two still test and land, and the third
  // lies outside the window, so there are two lines and not three.
  world.tick(3);
  EXPECT_EQ(world.take(), (Trace{"P1 PlayerSPHit2", "P1 PlayerSPHit2"}));
}

// --- counter zones --------------------------------------------------------------------------

struct CounterCase {
  const char* name;
  const char* zone;
  // Used for the counter zone and for the probes alike, so they are sure to share an x: -220 in
  // front of the player, 165 in front of the opponent.
  double liveX;
  std::vector<const char*> probesOnTheLine;
  // The same lines are expected on each frame: a catch does not close the window, so a probe that
  // stays on the line is caught again one frame later.
  Trace perFrame;  // the trace of each of the eight window frames
};

class CounterZones : public testing::TestWithParam<CounterCase> {};

// The probes are placed but not started; the counter zone does the testing. The first tick after
// the start shows zone frame 7 and the eighth shows frame 14, each checked by itself, and twenty
// more ticks must stay silent.
TEST_P(CounterZones, CatchOnEveryFrameOfTheWindowAndNeverAfter) {
  const CounterCase& c = GetParam();
  World world = recorderWorld();
  settle(world);
  for (const char* probe : c.probesOnTheLine) world.stage().child(probe).setX(c.liveX);
  world.stage().child(c.zone).setX(c.liveX);
  clipkit::startZone(world.stage().child(c.zone));
  for (int frame = 7; frame <= 14; ++frame) {
    world.tick();
    EXPECT_EQ(world.take(), c.perFrame) << "zone frame " << frame;
  }
  world.tick(20);
  EXPECT_EQ(world.take(), Trace{});
}

// A counter sends its halt and label once for each probe that it touches, so two probes on the
// line give four lines per frame. The special probes stand on the same x in two of the cases and
// give none: a special cannot be countered.
INSTANTIATE_TEST_SUITE_P(
    Windows, CounterZones,
    testing::Values(CounterCase{"PlayerCatchesTheJab",
                                "CounterHitAttack",
                                -220,
                                {"AIMinteraction"},
                                {"halt", "AI MissCounterAtk"}},
                    CounterCase{"TwoProbesOnOneFrameGiveTwoCatches",
                                "CounterHitAttack",
                                -220,
                                {"AIHinteraction", "AILinteraction"},
                                {"halt", "AI MissCounterAtk", "halt", "AI MissCounterAtk"}},
                    CounterCase{"PlayerZoneIgnoresSpecials",
                                "CounterHitAttack",
                                -220,
                                {"AISpecialinteraction1", "AISpecialinteraction2"},
                                {}},
                    CounterCase{"OpponentCatchesTheUppercut",
                                "CounterAIHitAttack",
                                165,
                                {"Punchinteraction"},
                                {"halt", "P1 MissCounterAtk"}},
                    CounterCase{"OpponentZoneTestsTheBodyProbe",
                                "CounterAIHitAttack",
                                165,
                                {"Bodyinteraction"},
                                {"halt", "P1 MissCounterAtk"}},
                    CounterCase{"OpponentZoneIgnoresSpecials",
                                "CounterAIHitAttack",
                                165,
                                {"Special1interaction", "Special3interaction"},
                                {}}),
    [](const testing::TestParamInfo<CounterCase>& info) { return info.param.name; });

// Both zones are started with a probe on the attack line, but they stand off it, 40 units away for
// the player and far outside for the opponent. Ten ticks cover the whole eight-frame window, so
// silence here comes from the position and not from a test that had no time to run.
TEST(CounterZonesParked, AParkedZoneCatchesNothing) {
  World world = recorderWorld();
  settle(world);
  world.stage().child("AIMinteraction").setX(-220);
  world.stage().child("Powerinteraction").setX(165);
  clipkit::startZone(world.stage().child("CounterHitAttack"));    // parked at -260
  clipkit::startZone(world.stage().child("CounterAIHitAttack"));  // parked at 650
  world.tick(10);
  EXPECT_EQ(world.take(), Trace{});
}

// --- the choosers ---------------------------------------------------------------------------

// A stage whose frames 2 and 3 each show one chooser, as the cycle's rest frame does.
World chooserWorld() {
  // Both choosers carry the same instance name on separate frames, so one lookup serves both and
  // the stage's frame selects which is meant. Frame 1 shows neither, and passing through it
  // removes the current chooser, so the next visit builds one that draws again.
  return World(
      [](Registry& registry, Trace& /*trace*/) {
        registerSmallRoot(registry);
        versus::registerControllersAndZones(registry);
        registry.add(ClassBuilder(kTestStage)
                         .frames(3)
                         .script(1, [](ClipRef self) { self.stop(); })
                         .child("chooser", "_2DodaraAIRandomHitControl2SP_392", 2, 2)
                         .child("chooser", "_2DodaraRandomJab", 3, 3)
                         .build());
      },
      kSmallRoot);
}

struct DrawCase {
  // The random value, from 0 up to but not including 1.
  double r;
  int attackFrame;  // of 15
  int hitFrame;     // of 10
};

TEST(Choosers, TheDrawTakesTheWholePartOfRTimesTheFrameCount) {
  const std::vector<DrawCase> cases{
      {0, 1, 1}, {0.09, 1, 1}, {0.1, 1, 1}, {0.95, 14, 9}, {0.999, 14, 9}};
  World world = chooserWorld();
  for (const DrawCase& c : cases) {
    for (const auto& [stageFrame, expected] : {std::pair{2, c.attackFrame}, {3, c.hitFrame}}) {
      world.stage().gotoAndStop(1);
      // Queued before the stage shows the chooser, because the draw is made as the chooser
      // appears. The frame is then checked without a tick in between.
      world.queueRandom({c.r});
      world.stage().gotoAndStop(stageFrame);
      const ClipRef chooser = world.stage().child("chooser");
      EXPECT_EQ(chooser.frame(), expected) << "r " << c.r << " on stage frame " << stageFrame;
      EXPECT_FALSE(chooser.playing());
    }
  }
}

// Both 0 and 1 end up on frame 1, which doubles its share, and since r stays below 1 the product
// never reaches the frame count. With 3000 draws over 10 frames a share is 300, so frame 1 gets
// 600 and frame 10 none; over 15 frames the numbers are 200 and 400.
TEST(Choosers, FrameOneHasTwiceTheWeightAndTheLastIsNeverDrawn) {
  // Divisible by 10 and by 15, so that the shares are whole numbers and can be compared exactly.
  constexpr int kDraws = 3000;
  for (const int frames : {10, 15}) {
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) {
      // Evenly spaced midpoints replace random numbers, which makes the counts repeatable and
      // keeps the values away from the borders between two frames, where rounding could tip them
      // over.
      ++counts[clipkit::drawnFrame((i + 0.5) / kDraws, frames)];
    }
    const int share = kDraws / frames;
    EXPECT_EQ(counts[1], 2 * share) << frames;
    for (int frame = 2; frame < frames; ++frame) EXPECT_EQ(counts[frame], share) << frame;
    // Asks with count() because operator[] would insert the missing key.
    EXPECT_EQ(counts.count(frames), 0U) << "the last of " << frames;
  }
}

// Forces each frame that can be drawn and compares the clip it shows with the chooser's table.
// Frames count from 1 and the table from 0, hence the index frame - 1. The loop stops at 14 since
// a draw cannot yield frame 15.
TEST(Choosers, EachDrawnFrameShowsItsMixEntry) {
  World world = chooserWorld();
  const versus::cycle::Chooser* attack =
      versus::cycle::findChooser("_2DodaraAIRandomHitControl2SP_392");
  ASSERT_NE(attack, nullptr);
  for (int frame = 1; frame <= 14; ++frame) {
    world.stage().gotoAndStop(1);
    // Aims at the middle of a frame's range: for frame 4 the value is 4.5 / 15, which the draw
    // multiplies back to 4.5 and cuts to 4.
    world.queueRandom({(frame + 0.5) / 15});
    world.stage().gotoAndStop(2);
    const ClipRef chooser = world.stage().child("chooser");
    ASSERT_EQ(chooser.frame(), frame);
    const ClipRef shown = chooser.child(versus::controllers::kTriggerInstance);
    ASSERT_TRUE(shown) << frame;
    EXPECT_EQ(shown.clipClass()->name, attack->frames[static_cast<std::size_t>(frame - 1)]);
  }
}

// --- the decision cycle in a fight ----------------------------------------------------------

World fightWorld(
    const char* opponentController = versus::controllers::kDodaraOpponentControllerClass) {
  // The opponent's controller is the one thing that varies; the versus tests take the default and
  // the tutorial tests pass their own.
  return World(
      [opponentController](Registry& registry, Trace& /*trace*/) {
        registerFightStage(registry, opponentController);
      },
      kSmallRoot);
}

// These values are tied to the chooser's table of fifteen frames: a change to the order of its
// entries makes the same numbers draw other attacks.
constexpr double kDrawMid = 0;          // the attack chooser's frame 1
constexpr double kDrawHigh = 4.5 / 15;  // frame 4
// 12.5 cut to 12, the frame whose entry attacks not at all but lets the opponent wait in the
// stance.
constexpr double kDrawWait = 12.5 / 15;
constexpr double kDrawReaction = 0;  // a hit chooser's frame 1

class Fight : public testing::Test {
 protected:
  // The world is a member with an initializer, so it is already built and started when this body
  // runs its first tick.
  Fight() { world.tick(); }
  // Every label sent exists and every placed class is registered.
  void TearDown() override { EXPECT_EQ(world.warnings, Trace{}); }

  // The helpers look the clips up on each call instead of keeping them, so a test does not go on
  // reading a clip that a jump has replaced.
  ClipRef ai() { return world.stage().child("aiController"); }
  ClipRef player() { return world.stage().child("Player1Controller"); }
  ClipRef cycle() { return ai().child("AIRandomAttack"); }

  // What the round intro does at its end.
  void startRound() {
    // The player's stance is sent first, then the cycle starts to count, then the opponent takes
    // its stance. Tick counts in the tests below are measured from here.
    player().gotoAndPlay("Stance1");
    cycle().gotoAndPlay(1);
    ai().gotoAndPlay("Stance1");
  }
  bool onAttackLabel() {
    // These are the first frames of the attack blocks. Comparing frames rather than labels catches
    // the moment of entry, as label() keeps its value through the rest of the block.
    const int frame = ai().frame();
    return frame == 31 || frame == 36 || frame == 41 || frame == 46;
  }
  // Ticks until the opponent's controller enters an attack block.
  int ticksToAttack(int limit = 200) {
    // Ticks before it looks, so a controller already standing on an attack's first frame is not
    // counted and the result is at least 1. -1 means that no attack came within the limit, which
    // some tests expect.
    for (int ticks = 1; ticks <= limit; ++ticks) {
      world.tick();
      if (onAttackLabel()) return ticks;
    }
    return -1;
  }
  // Ticks until the opponent's controller shows the frame.
  int ticksUntilAiFrame(int frame, int limit = 200) {
    // Also ticks first: if the frame is showing at the call, this waits for the next time it
    // shows. Callers assert a result above 0 to catch the -1 of a frame that was not reached.
    for (int ticks = 1; ticks <= limit; ++ticks) {
      world.tick();
      if (ai().frame() == frame) return ticks;
    }
    return -1;
  }

  World world = fightWorld();
};

// Until the round begins the cycle stays parked far from its drawing frame, so the opponent cannot
// attack during the intro however long that takes.
TEST_F(Fight, BeforeTheRoundTheCycleWaitsInItsPreRoundSection) {
  world.tick(10);
  EXPECT_EQ(cycle().frame(), 28);
  EXPECT_FALSE(cycle().playing());
  EXPECT_EQ(ai().frame(), 5);
  startRound();
  EXPECT_FALSE(cycle().visible()) << "its frame 1 hides it";
}

// The cycle needs nine ticks from frame 1 to frame 10, where it draws, and the drawn trigger
// reaches the controller two ticks later: 9 + 2 = 11. The value is queued before the start so that
// it is there for the draw.
TEST_F(Fight, RoundStartLeadsToTheFirstAttackInElevenTicks) {
  world.queueRandom({kDrawMid});
  startRound();
  EXPECT_EQ(ticksToAttack(), 11);
  EXPECT_EQ(ai().label(), "MidAttack");
}

// After an attack of its own the opponent needs 7 ticks from its stance to the next attack,
// against 11 from the round's start. Two draws are queued, one for each attack.
TEST_F(Fight, StanceAfterTheOpponentsOwnAttackLeadsToTheNextInSevenTicks) {
  world.queueRandom({kDrawHigh, kDrawMid});
  startRound();
  ASSERT_EQ(ticksToAttack(), 11);
  ASSERT_EQ(ai().label(), "HightAttack");
  // The roundhouse misses a player who holds the back block; it still ends with "Stance1".
  player().gotoAndPlay("BackBlock");
  // Frame 6 is where the block of "Stance1" begins, so the count in the next step starts at the
  // moment when the roundhouse hands back to the stance.
  ASSERT_GT(ticksUntilAiFrame(6), 0);
  EXPECT_EQ(ticksToAttack(), 7);
  EXPECT_EQ(ai().label(), "MidAttack");
}

// The three values go to the first attack, the choice of reaction and the next attack. The
// uppercut lands on tick 10, one tick before the drawn attack would have fired, and the halt
// throws that attack away: the cycle stands on frame 1 and its chooser is gone. It counts again
// only when the reaction sends the stance, and then takes 15 ticks.
TEST_F(Fight, ALandedHitHaltsTheCycleUntilTheReactionsStance) {
  world.queueRandom({kDrawMid, kDrawReaction, kDrawMid});
  startRound();
  player().gotoAndPlay("Punchs");  // the uppercut strikes on its frame 10 and tests on 11
  world.tick(10);
  ASSERT_EQ(ai().label(), "HitPunchJab") << "the hit landed before the drawn attack fired";
  EXPECT_EQ(cycle().frame(), 1);
  EXPECT_FALSE(cycle().playing());
  EXPECT_FALSE(cycle().child(versus::controllers::kAttackChooserInstance));
  ASSERT_GT(ticksUntilAiFrame(6), 0) << "the reaction's Stance1";
  EXPECT_EQ(ticksToAttack(), 15);
}

// The first attack begins on tick 11 and its jab strikes on tick 20. The counter is sent after 14
// ticks and its zone tests on ticks 16 to 23, so the strike falls inside the window; a counter
// sent much earlier or later would let the jab through.
TEST_F(Fight, APlayersCounterLeadsToTheNextAttackInEighteenTicks) {
  world.queueRandom({kDrawMid, kDrawMid});
  startRound();
  world.tick(14);
  player().gotoAndPlay("CounterAtk");  // the counter zone tests on ticks 16 to 23
  ASSERT_GT(ticksUntilAiFrame(26), 0) << "the jab, striking on tick 20, is caught";
  // The caught probe is back at its ready place. A trigger does not fire while its probe stands
  // elsewhere, so without this the opponent would stop attacking after being countered.
  EXPECT_EQ(world.stage().child("AIMinteraction").x(), zones::kOpponentProbeReady);
  EXPECT_EQ(ticksToAttack(), 18);
  EXPECT_EQ(ai().child(versus::controllers::kMoveInstance).clipClass()->name,
            "_2DodaraStanceJab_397");
}

// The wait is an entry of the attack chooser like any other: it uses up a draw, puts the opponent
// at rest in its stance and leads to a new draw.
TEST_F(Fight, TheWaitOptionHoldsTheStanceAndDrawsAgainFiftySixTicksLater) {
  world.queueRandom({kDrawWait, kDrawMid});
  startRound();
  world.tick(9);
  ASSERT_EQ(cycle().frame(), 10);
  // A handle rather than a reference, because the test later asks whether this very clip still
  // exists; a lookup by name would find its successor.
  const engine::ClipHandle firstChooser(cycle().child(versus::controllers::kAttackChooserInstance));
  world.tick(2);
  EXPECT_EQ(ai().frame(), 6) << "the wait sends Stance1 with a rest";
  EXPECT_FALSE(ai().playing());
  // Two of the 56 ticks since the draw have already passed in the step above, so 54 remain.
  EXPECT_EQ(ticksToAttack(), 56 - 2) << "56 ticks after the draw";
  EXPECT_FALSE(firstChooser.get()) << "the guard built a new chooser for the new draw";
}

// A trigger first checks that the probe of its attack stands at the ready place. Here it has been
// moved away, so the trigger stops on its frame 3, and for 60 ticks, well beyond the usual 11, no
// attack comes. The cycle does not draw a replacement by itself.
TEST_F(Fight, ATriggerWhoseProbeIsNotReadyLeavesTheOpponentIdle) {
  world.queueRandom({kDrawMid});
  startRound();
  world.tick();
  world.stage().child("AIMinteraction").setX(zones::kOpponentClosed);
  EXPECT_EQ(ticksToAttack(60), -1);
  const ClipRef trigger = cycle()
                              .child(versus::controllers::kAttackChooserInstance)
                              .child(versus::controllers::kTriggerInstance);
  EXPECT_EQ(trigger.frame(), 3);
  EXPECT_FALSE(trigger.playing());
}

// The cycle gives its own meaning to a send to frame 1. A single one restarts the count, even when
// it asks for a stop; a second one that finds the clip on frame 1 halts it. A landed hit uses this
// to cancel an attack and must therefore send twice.
TEST_F(Fight, CycleSendsToFrameOneRestartOrHalt) {
  startRound();
  world.tick(4);
  cycle().gotoAndStop(1);  // a lone send while counting restarts
  EXPECT_TRUE(cycle().playing());
  world.tick(9);
  EXPECT_EQ(cycle().frame(), 10);
  cycle().gotoAndStop(1);  // from the rest frame: restart
  cycle().gotoAndStop(1);  // on frame 1 already: halt
  EXPECT_EQ(cycle().frame(), 1);
  EXPECT_FALSE(cycle().playing());
  // Thirty ticks would have been enough for several counts up to the draw; a halted cycle stays
  // where it is until something plays it.
  world.tick(30);
  EXPECT_EQ(cycle().frame(), 1);
  EXPECT_EQ(ai().frame(), 10) << "no trigger fired";
  cycle().play();  // a play while halted runs on to the draw
  world.tick(9);
  EXPECT_EQ(cycle().frame(), 10);
}

// Once a knock-out is announced, the cycle keeps sending the controller back to the round-end
// block, first after 4 ticks and then every 5. Other labels that reach the controller in between
// are overruled in this way.
TEST_F(Fight, KnockOutRelaysReenterTheRoundEndBlockEveryFiveTicks) {
  startRound();
  world.tick(3);
  cycle().gotoAndPlay("AILoss");
  EXPECT_EQ(ticksUntilAiFrame(16), 4);
  const engine::ClipHandle clip(ai().child(versus::controllers::kMoveInstance));
  ASSERT_TRUE(clip.get());
  std::vector<int> entries;
  for (int tick = 1; tick <= 15; ++tick) {
    // Notes only the ticks on which the block's first frame shows. A controller that stuck on that
    // frame would fill the list with each tick instead of 5, 10 and 15.
    world.tick();
    if (ai().frame() == 16) entries.push_back(tick);
  }
  EXPECT_EQ(entries, (std::vector<int>{5, 10, 15}));
  // The handle still points to the clip that the first entry built: entering the block again does
  // not rebuild its clip, which would make the animation start over each time.
  EXPECT_TRUE(clip.get()) << "the round-end clip plays on undisturbed";
  cycle().gotoAndPlay("AIWin");
  EXPECT_EQ(ticksUntilAiFrame(21), 4);
}

// The special has its own section in the cycle and draws nothing. On entering the block at frame
// 81 the controller closes its hurt zone and its ordinary probe, so neither side can land an
// ordinary hit there, and on the block's last frame, 85, it sets the cycle going again.
TEST_F(Fight, TheSpecialPathFiresElevenTicksAfterTheMeter) {
  startRound();
  world.tick(3);
  cycle().gotoAndPlay("AISpecials");
  EXPECT_EQ(ticksUntilAiFrame(81), 11);
  EXPECT_EQ(world.stage().child("rounhHousehit").x(), zones::kOpponentClosed);
  EXPECT_EQ(world.stage().child("AIHinteraction").x(), zones::kOpponentClosed);
  world.tick(4);
  EXPECT_EQ(ai().frame(), 85);
  EXPECT_TRUE(cycle().playing()) << "the special's last block frame restarts the cycle";
}

// The back block closes the player's hurt zone and holds a block clip. Sending another label has
// to undo both, or the player would stay out of reach after the block.
TEST_F(Fight, APlayerLabelReplacesTheBlockAndLayoutBlocksRestoreTheZones) {
  startRound();
  world.tick(5);
  player().gotoAndPlay("BackBlock");
  world.tick(2);
  EXPECT_EQ(world.stage().child("HighHitAttack").x(), zones::kPlayerClosed);
  ASSERT_TRUE(player().child(versus::controllers::kHeldBlockInstance));
  player().gotoAndPlay("gamePause");
  // Checked without a tick in between: the held clip is removed and the zones are put back as part
  // of the jump itself, so zones that test later in the same tick already see the new layout.
  EXPECT_FALSE(player().child(versus::controllers::kHeldBlockInstance));
  EXPECT_EQ(world.stage().child("HighHitAttack").x(), zones::kPlayerHurtLine);
  EXPECT_EQ(world.stage().child("BlockHighHitAttack").x(), zones::kPlayerBlockParked);
  world.tick(4);
  EXPECT_EQ(player().frame(), 15);
  EXPECT_FALSE(player().playing());
}

// --- the tutorial ---------------------------------------------------------------------------

class Tutorial : public testing::Test {
 protected:
  // One tick, as for the versus fights, so that both kinds of test start from the same moment.
  Tutorial() { world.tick(); }
  void TearDown() override { EXPECT_EQ(world.warnings, Trace{}); }

  ClipRef ai() { return world.stage().child("aiController"); }
  ClipRef cycle() { return ai().child("AIRandomAttack"); }
  ClipRef panel() { return ai().child(versus::controllers::kLessonPanelInstance); }
  // Each lesson's button sits inside a clip of its own, and both names carry the lesson's number:
  // "lessonBtn2.selectBtn2" for lesson 2.
  ClipRef lessonButton(int lesson) {
    return panel().at("lessonBtn" + std::to_string(lesson) + ".selectBtn" + std::to_string(lesson));
  }
  void startRound() {
    world.stage().child("Player1Controller").gotoAndPlay("Stance1");
    cycle().gotoAndPlay(1);
    ai().gotoAndPlay("Stance1");
  }

  World world = fightWorld(versus::controllers::kTutorialOpponentControllerClass);
};

// The tutorial's cycle stays visible because the lesson notes are shown on it, whereas the versus
// one hides itself. Its timing is the same: the first attack comes after 11 ticks.
TEST_F(Tutorial, TheCycleIsSeenAndFightsAsTheVersusOneUntilALesson) {
  world.queueRandom({kDrawMid});
  startRound();
  world.tick(11);
  EXPECT_TRUE(cycle().visible());
  EXPECT_EQ(ai().label(), "MidAttack");
}

struct LessonCase {
  int lesson;
  const char* label;
  // Where the lesson's section of the cycle comes to a stop, nine ticks after the button is
  // tapped.
  int restFrame;
  const char* panelLabel;
  // True for the lesson on specials alone, whose button also sets the player's special button
  // playing.
  bool armsSpecialButton;
};

class Lessons : public Tutorial, public testing::WithParamInterface<LessonCase> {};

// The tap goes through the real pointer routing, and its effects are checked before any tick: the
// cycle has jumped, the panel shows the pressed look, and the special button plays or not.
TEST_P(Lessons, AButtonSendsTheCycleToItsLessonAndShowsItPressed) {
  const LessonCase& c = GetParam();
  startRound();
  world.tick(3);
  ASSERT_TRUE(lessonButton(c.lesson).shown());
  world.tap(lessonButton(c.lesson));
  EXPECT_EQ(cycle().label(), c.label);
  EXPECT_EQ(panel().label(), c.panelLabel);
  EXPECT_EQ(world.at("gamrButtons.BTNSpeical1").playing(), c.armsSpecialButton);
  world.tick(9);
  EXPECT_EQ(cycle().frame(), c.restFrame);
  EXPECT_FALSE(cycle().playing());
  EXPECT_EQ(panel().label(), c.panelLabel) << "the pressed look stays";
  world.tap(lessonButton(c.lesson));  // pressed again: the section runs again
  // One tick short of the rest. Were the second tap ignored, the cycle would still stand on its
  // rest frame here and not be playing.
  world.tick(8);
  EXPECT_EQ(cycle().label(), c.label);
  EXPECT_TRUE(cycle().playing());
  world.tick();
  EXPECT_EQ(cycle().frame(), c.restFrame);
  EXPECT_EQ(panel().label(), c.panelLabel);
  EXPECT_FALSE(panel().playing());
}

INSTANTIATE_TEST_SUITE_P(
    ThreeLessons, Lessons,
    testing::Values(LessonCase{1, "AITrainingAttack", 56, "btnPressed1", false},
                    LessonCase{2, "AITrainingSpecial", 67, "btnPressed2", true},
                    LessonCase{3, "AITrainingBlockConut", 78, "btnPressed3", false}),
    [](const testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.label); });

// A lesson chosen during an attack lets that attack finish and then holds the opponent back.
// Frames 6 to 15 are the stance and pause blocks, so once 25 ticks have gone by, which leaves time
// for the jab to end, a frame above 15 would mean another attack or a reaction.
TEST_F(Tutorial, TheAttackLessonHoldsTheOpponentThroughEachStance) {
  world.queueRandom({kDrawMid});
  startRound();
  world.tick(11);
  ASSERT_EQ(ai().label(), "MidAttack");
  world.tap(lessonButton(1));  // mid-attack: the jab plays on to its end
  EXPECT_EQ(ai().label(), "MidAttack");
  for (int tick = 0; tick < 100; ++tick) {
    world.tick();
    EXPECT_GE(ai().frame(), 6);
    EXPECT_FALSE(tick > 25 && ai().frame() > 15) << "no further attack, tick " << tick;
  }
  // The returning stance would restart the cycle in a versus fight; in this lesson the cycle stays
  // on its rest frame, with the note still shown.
  EXPECT_EQ(cycle().frame(), 56);
  EXPECT_TRUE(cycle().child("lessonNote"));
}

TEST_F(Tutorial, TheBlockLessonAttacksAndALandedHitEndsTheLesson) {
  // In the order they are used: the round's first draw waits, which keeps the opponent free for
  // the tap; then come the lesson's own chooser, the reaction to the uppercut and the ordinary
  // draw after it. The lesson's chooser has a different mix: its frame 1 is the high attack, while
  // frame 1 of the ordinary one is the mid attack.
  world.queueRandom({kDrawWait, 0, kDrawReaction, kDrawMid});
  startRound();
  world.tick(11);
  world.tap(lessonButton(3));
  world.tick(11);
  EXPECT_EQ(ai().label(), "HightAttack") << "the lesson's chooser drew frame 1";
  // The player's uppercut lands on the attacking opponent and halts the cycle.
  world.stage().child("Player1Controller").gotoAndPlay("Punchs");
  world.tick(10);
  ASSERT_EQ(ai().label(), "HitPunchJab");
  EXPECT_EQ(cycle().frame(), 1);
  // Runs to the ordinary drawing frame, with a limit of 60 ticks so that a cycle that stays halted
  // fails the check below and does not hang the test.
  for (int tick = 0; tick < 60 && cycle().frame() != 10; ++tick) world.tick();
  EXPECT_EQ(cycle().frame(), 10) << "after the reaction the ordinary draw";
}

// --- the whole game -------------------------------------------------------------------------

// The whole game, with stand-ins registered first for the classes a case replaces.
World gameWorld(const std::function<void(Registry&, Trace&)>& standIns = {}) {
  // The function is copied into the world's own, as it is called after this parameter has gone. An
  // empty one means that no class is replaced.
  return World(
      [standIns](Registry& registry, Trace& trace) {
        if (standIns) standIns(registry, trace);
        versus::registerClasses(registry);
        shell::registerClasses(registry, shell::builtInSettings());
      },
      shell::kRootClass);
}

// Shows the Dodara stage's last fight, the one against a Dodara opponent, and ticks to the end
// of the round 1 intro.
template <typename Game>
void enterMirrorFight(Game& world) {
  // A template, because it serves both World and the versus harness, which share the calls used
  // here but not a type. The root is taken to its section first, since the stage exists only
  // there.
  world.tick();
  world.runtime().root().gotoAndStop("playRuvave");
  world.tick(6);
  world.stage().gotoAndStop(versus::stages::fightFrame(versus::stages::kFights));
  const ClipRef ai = world.stage().child("aiController");
  // Frame 10 is where the opponent's stance comes to rest, and it gets there once the intro has
  // sent it "Stance1". The limit of 120 ticks bounds the wait.
  for (int tick = 0; tick < 120 && ai.frame() != 10; ++tick) world.tick();
  // An ASSERT in a helper leaves the helper and not the test that called it, so after a failure
  // here the caller's remaining steps still run and may report failures that merely follow from
  // this one.
  ASSERT_EQ(ai.frame(), 10) << "the round intro handed the fight over";
}

template <typename Game>
void haltTheCycle(Game& world) {
  // The first send restarts a running cycle and the second, finding it on frame 1, halts it. The
  // scripted moves that follow are then not disturbed by an attack the opponent draws.
  const ClipRef cycle = world.stage().at("aiController.AIRandomAttack");
  cycle.gotoAndStop(1);
  cycle.gotoAndStop(1);
}

TEST(WholeGame, EveryClassTheControllersAndZonesPlaceIsRegistered) {
  versustest::Harness game;
  std::vector<std::string> mine;
  for (const std::string& problem : game.runtime().registry().validate()) {
    // Validation covers the whole game's registry, so problems are picked by the name parts that
    // these classes carry. Any other problem is left out of this check.
    const bool ours = problem.find("Controller") != std::string::npos ||
                      problem.find("Random") != std::string::npos ||
                      problem.find("Training") != std::string::npos ||
                      problem.find("Interaction") != std::string::npos;
    if (ours) mine.push_back(problem);
  }
  EXPECT_EQ(mine, Trace{});
}

// The controllers' tables name labels only; the move sets give each block its clip. A label
// the move sets do not serve would leave its block empty, so every block that acts a state
// shows a clip, every hit chooser shows an answer on each frame, and everything placed from a
// controller down through its cycle and choosers is registered. The special-hit blocks fill in
// as their sequences are built, and the opponent's won round is only its pose.
bool mayShowOnlyTheStance(std::string_view label, bool opponentSide) {
  // The exception for "roundWinner" holds on the opponent's side only; a player controller without
  // a clip in that block is still reported.
  return label == "Stance1" || label == "gamePause" || label.starts_with("PlayerSPHit") ||
         label.starts_with("SPBraxAttack") || (opponentSide && label == "roundWinner");
}

TEST(WholeGame, EveryBlockAndChooserFrameShowsARegisteredClip) {
  versustest::Harness game;
  const Registry& registry = game.runtime().registry();
  std::vector<std::pair<std::string, bool>> controllers;  // class, opponent side
  for (const auto& row : versus::controller::playerControllers()) {
    controllers.emplace_back(row.className, false);
  }
  for (const auto& row : versus::controller::opponentControllers()) {
    controllers.emplace_back(row.className, true);
  }
  controllers.emplace_back(versus::controllers::kTutorialOpponentControllerClass, true);

  for (const auto& [name, opponentSide] : controllers) {
    const engine::ClipClass* controller = registry.find(name);
    ASSERT_NE(controller, nullptr) << name;
    // A block passes if some clip is placed from exactly the label's frame on. A clip that begins
    // a frame later would not count, as the block's first frame would be without its move.
    for (const auto& [label, first] : controller->labels) {
      const bool shown = std::any_of(
          controller->placements.begin(), controller->placements.end(),
          [first = first](const engine::Placement& p) { return p.firstFrame == first; });
      EXPECT_TRUE(shown || mayShowOnlyTheStance(label, opponentSide)) << name << " " << label;
    }
    // A walk through the tree of placements with a stack of its own. Classes seen before are not
    // remembered, so one placed twice is checked twice, and the walk ends because no class places
    // itself, directly or through others.
    std::vector<const engine::ClipClass*> todo{controller};
    while (!todo.empty()) {
      const engine::ClipClass* clip = todo.back();
      todo.pop_back();
      for (const engine::Placement& placement : clip->placements) {
        const engine::ClipClass* child = registry.find(placement.className);
        // Stops the test before a null class can get onto the stack, where the next round would
        // read its placements.
        ASSERT_NE(child, nullptr) << clip->name << " places " << placement.className;
        todo.push_back(child);
        // The string_view makes this a comparison of the text and not of two pointers.
        if (placement.instance != std::string_view(versus::controllers::kHitChooserInstance)) {
          continue;
        }
        // Includes the last frame, although the draw does not reach it, so a chooser's table must
        // be filled to its end.
        for (int frame = 1; frame <= child->frameCount; ++frame) {
          EXPECT_TRUE(
              std::any_of(child->placements.begin(), child->placements.end(),
                          [frame](const engine::Placement& p) { return p.firstFrame == frame; }))
              << child->name << " frame " << frame;
        }
      }
    }
  }
}

// Order within a tick, case 1: the move clips run before the zones, so a member started again
// in the tick in which it reaches its test frame skips that test. A special that starts its
// probe on five frames running (as the Zuzizi opponent's does) gets one test, after the last.
TEST(WholeGame, AProbeStartedOnFiveTicksRunningTestsOnceAfterTheLast) {
  auto misses = std::make_shared<int>(0);
  World world = gameWorld([misses](Registry& registry, Trace& /*trace*/) {
    // Stands in for the opponent's special: starts its probe on frames 9 to 13, and counts the
    // tests that miss.
    ClassBuilder special("_3RuvaveSpecial2_417");
    // Far behind the frames that start the probe, so a miss that sends the special here also takes
    // it out of that stretch, and it stops instead of running into further starts.
    special.frames(30).label("missedSP", 20).script(20, [misses](ClipRef self) {
      ++*misses;
      self.stop();
    });
    for (int frame = 9; frame <= 13; ++frame) {
      special.script(frame, [](ClipRef self) {
        // Two levels up: from the special to its controller, and from there to the stage that
        // holds the zones.
        const ClipRef stage = self.up(2);
        clipkit::startZone(stage.child("BlockSpecialHitAttack"));
        clipkit::startZone(stage.child("AISpecialinteraction1"));
        // Puts the probe on the player's line. The test closes the player's hurt zone, so the
        // probe finds nothing there and reports the miss that is being counted.
        stage.child("AISpecialinteraction1").setX(zones::kPlayerHurtLine);
      });
    }
    registry.add(special.build());
  });
  enterMirrorFight(world);
  haltTheCycle(world);
  world.stage().child("P1Specialhit1").setX(zones::kPlayerClosed);
  world.stage().child("aiController").gotoAndPlay("AISpecialAttack");
  std::vector<int> testedOnSpecialFrame;
  // On frames 9 to 13 the probe is sent back to its start before it can test. Frame 14 is the
  // first without a start, so the probe moves on to its test frame in that tick, giving one miss
  // on 14. The loop goes on to 17 to show that no second one follows.
  for (int frame = 2; frame <= 17; ++frame) {  // the special shows `frame` after this tick
    const int before = *misses;
    world.tick();
    // Compares the count before and after the tick, which ties a miss to the frame on which it
    // happened.
    if (*misses > before) testedOnSpecialFrame.push_back(frame);
  }
  EXPECT_EQ(testedOnSpecialFrame, (std::vector<int>{14}));
}

// Order within a tick, case 2: a roundhouse probe that tests on the tick of a low sweep's cue
// frame finds the roundhouse hurt zone already closed; on the tick of its reset frame, already
// open again.
struct SweepCase {
  const char* name;
  int kickAfterSweep;  // ticks from the sweep's label to the kick's (negative: kick first)
  bool lands;
};

class SweepOrder : public testing::TestWithParam<SweepCase> {};

// Starts a kick and a sweep at a chosen distance and stops on the tick on which the kick's probe
// tests. Whether the opponent then shows the kick's reaction tells if its hurt zone was open at
// that moment.
TEST_P(SweepOrder, TheSweepsScriptRunsBeforeTheProbesTest) {
  const SweepCase& c = GetParam();
  versustest::Harness world;
  enterMirrorFight(world);
  haltTheCycle(world);
  const ClipRef stage = world.stage();
  const ClipRef ai = stage.child("aiController");
  const ClipRef player = stage.child("Player1Controller");
  // The kick's probe tests 15 ticks after its label; the sweep's D is 6 and R 22 after its own.
  const int kickTick = c.kickAfterSweep < 0 ? 0 : c.kickAfterSweep;
  // The negative offset is split into two start ticks that are not below 0: for -9 the kick starts
  // on tick 0 and the sweep on tick 9, for 7 the sweep on 0 and the kick on 7.
  const int sweepTick = c.kickAfterSweep < 0 ? -c.kickAfterSweep : 0;
  for (int tick = 0; tick <= 15 + kickTick; ++tick) {
    if (tick == sweepTick) ai.gotoAndPlay("LowAttack");
    if (tick == kickTick) {
      player.gotoAndPlay("KichroundH");
      stage.child("LowHitAttack").setX(zones::kPlayerClosed);  // the sweep must not cut the kick
    }
    // Leaves before ticking once more, so exactly 15 ticks have run since the kick's label. One
    // more would let the sweep or the reaction move on and blur which frame decided the result.
    if (tick == 15 + kickTick) break;
    world.tick();
  }
  ASSERT_EQ(player.label(), "KichroundH");
  // The move shows its frame 1 when the label is sent, so 15 ticks later it stands on 16. This
  // confirms the timing the cases rely on before the result is judged.
  ASSERT_EQ(player.child(versus::controllers::kMoveInstance).frame(), 16)
      << "the probe's test tick";
  EXPECT_EQ(ai.label() == std::string_view("HitKicksRoundH"), c.lands) << ai.label();
  EXPECT_EQ(world.warnings, Trace{});
}

// With -9 the sweep's cue falls on tick 9 + 6 = 15, the tick of the kick's test, and the zone is
// already closed. With 7 the test falls on tick 7 + 15 = 22, the tick of the sweep's reset, and
// the zone is open again. With 0 the test on tick 15 lies between cue 6 and reset 22. If the zones
// ran before the moves, the first two results would be reversed.
INSTANTIATE_TEST_SUITE_P(CueAndReset, SweepOrder,
                         testing::Values(SweepCase{"TestOnTheCueFrameMisses", -9, false},
                                         SweepCase{"TestOnTheResetFrameLands", 7, true},
                                         SweepCase{"TestBetweenMisses", 0, false}),
                         [](const testing::TestParamInfo<SweepCase>& info) {
                           return info.param.name;
                         });

}  // namespace
