// The skill target tests against monsters and players placed around the local player at
// (400, 300), facing right unless a case turns it.
#include "skills/combat/skill_target_tests.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "charselect/my_char_select.h"
#include "field/field_state.h"
#include "objects/monster_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "skills/combat/target_rules.h"
#include "skills/combat/target_slot_fill.h"
#include "skills/skills_test_fixture.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_war_maps.h"
#include "stage/stage_state.h"
#include "support/event_features_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/pet_mode_rules_port_fake.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

using Entries = std::array<int16_t, 6>;
// Entry value -1 means no target. Id 0 is a real target (monster slot 0), so a block can't be
// tested for emptiness with zero.
constexpr Entries kUntouched{-1, -1, -1, -1, -1, -1};

// Fixture for the caster's tests. The caster writes its result into its own m_targetKind and
// m_targetIds, so the tests read the outcome from there as well as from the returned bool. Kind 1
// stands for a player, 2 for a monster, and 4 for the approach and mixed results, where monster
// ids carry an added 10000.
class SkillTargetTestsTest : public SkillsTest {
 protected:
  // The hit tests find nothing without a map view, so one is made here, with a world far larger
  // than any position used. Side byte 5 matches neither guardian type tried on the caster, so
  // guardians stay valid targets until a test changes it.
  void SetUp() override {
    SkillsTest::SetUp();
    g_pProject->mapView = std::make_unique<jMapView>();
    g_pProject->mapView->worldRect = {0, 0, 4000, 4000};
    own_->SetDirection(1);
    own_->m_sideByte = 5;
  }

  // Monster slot `slot` (its id) shown, alive and faded in at (x, y).
  static jObject_Monster& Monster(int32_t slot, double x, double y, int32_t type = 1000001) {
    // Reset comes first because the case loops reuse one slot: a dying flag, behaviour state or
    // motion set by one case would otherwise spoil the next. The server id equals the slot, so an
    // expected id can be read straight from the placement. Alpha must be at least 255, since 254
    // still counts as fading in.
    jObject_Monster& m = *g_pProject->GetMonster(slot);
    m.Reset();
    m.inUse = 1;
    m.active = 1;
    m.visible = 1;
    m.serverId = slot;
    m.typeId = type;
    m.alpha = 255.0f;
    m.SetPos(x, y);
    return m;
  }

  // A shown, living match opponent.
  static jObject_Player& Opponent(int32_t slot, int32_t id, double x, double y) {
    // Sets what the player tests ask of the target itself, on top of the fixture's Player. The
    // stage's PlayersHittable flag is left alone, so a test that needs player hits must switch it
    // on.
    jObject_Player& p = Player(slot, id, x, y);
    p.visible = 1;
    p.m_pvpFlag = 1;
    return p;
  }

  // Runs the plain monster test with a vertical window of 50 below to 70 above the caster: from y
  // 300 that is 230 to 350. The helper takes the mode first, while the tested call wants range,
  // then maximum, then window, then mode.
  bool A(int32_t mode, int32_t max = 1, int32_t range = 100) {
    return SkillTargetTests::HitTestMonstersA(*own_, range, max, 50, -70, mode);
  }

  // Returns a copy, so a block taken before another hit test keeps its old contents.
  Entries Block() const { return own_->m_targetIds; }
};

// The box: from 20 past the caster, 100 deep, strictly between y 230 and 350.
struct BoxCase {
  // One placement of monster 3. The inside flag is the expected return value and also decides the
  // expected kind and first id.
  const char* name;
  double x;
  double y;
  int8_t facing;
  bool inside;
};

// Checks each edge of the box from both sides. Facing right, x must lie between 400 + 20 = 420 and
// 420 + 100 = 520 with both ends excluded, so 420.1 and 519.9 hit while 420 and 520 miss. Facing
// left mirrors the box to 280 to 380, which is why 350 hits there. Facing 0 has no box ahead on
// the right.
TEST_F(SkillTargetTestsTest, OnlyAMonsterStrictlyInsideTheBoxInFrontIsTaken) {
  const BoxCase cases[] = {
      {"ahead", 450.0, 300.0, 1, true},
      {"behind", 350.0, 300.0, 1, false},
      {"on the caster", 400.0, 300.0, 1, false},
      {"on the near edge", 420.0, 300.0, 1, false},
      {"just past the near edge", 420.1, 300.0, 1, true},
      {"on the far edge", 520.0, 300.0, 1, false},
      {"just inside the far edge", 519.9, 300.0, 1, true},
      {"out of range", 600.0, 300.0, 1, false},
      {"on the top edge", 450.0, 230.0, 1, false},
      {"just below the top edge", 450.0, 230.1, 1, true},
      {"above", 450.0, 200.0, 1, false},
      {"on the bottom edge", 450.0, 350.0, 1, false},
      {"below", 450.0, 360.0, 1, false},
      {"ahead of a caster facing left", 350.0, 300.0, -1, true},
      {"behind a caster facing left", 450.0, 300.0, -1, false},
      {"ahead of a caster without a facing", 450.0, 300.0, 0, false},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    own_->SetDirection(c.facing);
    // A miss leaves the kind and ids as they were, so both are cleared for each case; otherwise
    // the 3 from an earlier hit would still be there after a miss.
    own_->m_targetKind = 0;
    own_->m_targetIds = kUntouched;
    Monster(3, c.x, c.y);
    EXPECT_EQ(A(kTargetList), c.inside);
    EXPECT_EQ(own_->m_targetKind, c.inside ? 2 : 0);
    EXPECT_EQ(own_->m_targetIds[0], c.inside ? 3 : -1);
  }
}

// Each case changes one property of a monster that would otherwise be hit, so a refusal can come
// from that property alone. Behaviour states 4 and 5 are refused but 3 is not, and alpha 300
// passes because the test is for at least full alpha, not for exactly 255.
TEST_F(SkillTargetTestsTest, DeadHiddenFadingAndSparedMonstersAreNoTargets) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*make)(jObject_Monster&);
    bool target;
  };
  const Case cases[] = {
      {"alive", [](jObject_Monster&) {}, true},
      {"dead", [](jObject_Monster& m) { m.dying = 1; }, false},
      {"behaviour state 4", [](jObject_Monster& m) { m.attackKind = 4; }, false},
      {"behaviour state 5", [](jObject_Monster& m) { m.attackKind = 5; }, false},
      {"behaviour state 3", [](jObject_Monster& m) { m.attackKind = 3; }, true},
      {"hidden", [](jObject_Monster& m) { m.visible = 0; }, false},
      {"free slot", [](jObject_Monster& m) { m.inUse = 0; }, false},
      {"dying", [](jObject_Monster& m) { m.motion = 4; }, false},
      {"fading in", [](jObject_Monster& m) { m.alpha = 254.0f; }, false},
      {"above full alpha", [](jObject_Monster& m) { m.alpha = 300.0f; }, true},
      {"protected", [](jObject_Monster& m) { m.typeId = 1015015; }, false},
      {"protected range", [](jObject_Monster& m) { m.typeId = 1016007; }, false},
      {"the other side's guardian", [](jObject_Monster& m) { m.typeId = 1000022; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    own_->m_targetKind = 0;
    own_->m_targetIds = kUntouched;
    // The change is made after Monster has reset and filled the slot, so cases do not add up. Slot
    // 0 is used on purpose: its id 0 must be told apart from the empty -1.
    c.make(Monster(0, 450.0, 300.0));
    EXPECT_EQ(A(kTargetNearest), c.target);
    EXPECT_EQ(own_->m_targetIds[0], c.target ? 0 : -1);
  }
}

// For the caster's own monster test the side byte decides: side 0 spares guardian type 1000021,
// and side 1 may hit the same monster.
TEST_F(SkillTargetTestsTest, TheGuardiansOfTheCastersSideAreSpared) {
  own_->m_sideByte = 0;
  Monster(0, 450.0, 300.0, 1000021);
  EXPECT_FALSE(A(kTargetList));
  own_->m_sideByte = 1;
  EXPECT_TRUE(A(kTargetList));
}

// The caster's guild 77 is the war's guild A, and a monster of side 2 counts as that guild's own.
// In phase 1 it can still be hit; from phase 2 it is spared.
TEST_F(SkillTargetTestsTest, TheContestSparesTheMonstersOfTheCastersOwnSideFromPhaseTwo) {
  stage_->WarMaps().PlayerGuildId = 77;
  GetStageState().GuildWarGuildA = 77;
  Monster(0, 450.0, 300.0).side = 2;
  GetStageState().GuildWarPhase = 1;
  EXPECT_TRUE(A(kTargetList));
  GetStageState().GuildWarPhase = 2;
  // The phase 1 hit wrote id 0 into the block, so it is cleared here to show that the refused test
  // writes nothing.
  own_->m_targetIds = kUntouched;
  EXPECT_FALSE(A(kTargetList));
  EXPECT_EQ(Block(), kUntouched);
}

// The distances are 100, 50 and 80 for slots 0, 1 and 2. A list of one stops at slot 0, the first
// in the pool although it is the farthest; nearest picks slot 1 and farthest picks slot 0.
TEST_F(SkillTargetTestsTest, ListTakesPoolOrderWhileNearestAndFarthestChooseByDistance) {
  Monster(0, 500.0, 300.0);
  Monster(1, 450.0, 300.0);
  Monster(2, 480.0, 300.0);
  ASSERT_TRUE(A(kTargetList));
  EXPECT_EQ(Block(), (Entries{0, -1, -1, -1, -1, -1}));
  ASSERT_TRUE(A(kTargetNearest));
  EXPECT_EQ(Block()[0], 1);
  ASSERT_TRUE(A(kTargetFarthest));
  EXPECT_EQ(Block()[0], 0);
  EXPECT_EQ(own_->m_targetKind, 2);
}

// Both monsters are 50 across and 20 up or down from the caster, so equally far. A later candidate
// replaces the chosen one just when it is strictly better, so slot 4 wins in both modes.
TEST_F(SkillTargetTestsTest, EqualDistancesKeepTheLowerSlot) {
  Monster(4, 450.0, 280.0);
  Monster(5, 450.0, 320.0);
  ASSERT_TRUE(A(kTargetNearest));
  EXPECT_EQ(Block()[0], 4);
  ASSERT_TRUE(A(kTargetFarthest));
  EXPECT_EQ(Block()[0], 4);
}

// With one monster and a maximum of 3, the id fills one further entry and the third stays -1. With
// eight monsters at x 430 to 500, all inside the box, and a maximum of 8, the six entries of the
// block are the limit.
TEST_F(SkillTargetTestsTest, AShortListRepeatsItsLastIdOnceAndALongOneStopsAtSix) {
  Monster(7, 450.0, 300.0);
  ASSERT_TRUE(A(kTargetList, 3));
  EXPECT_EQ(Block(), (Entries{7, 7, -1, -1, -1, -1}));

  own_->m_targetIds = kUntouched;
  for (int32_t i = 0; i < 8; ++i) Monster(i, 430.0 + i * 10, 300.0);
  ASSERT_TRUE(A(kTargetList, 8));
  EXPECT_EQ(Block(), (Entries{0, 1, 2, 3, 4, 5}));
}

// Each candidate gets an entry, holding the farthest monster found up to then: 50 gives slot 0, 30
// does not beat it and gives 0 again, 70 gives slot 2. The maximum is 1 here, so it does not limit
// the chain.
TEST_F(SkillTargetTestsTest, TheFarthestChainNamesTheFarthestSeenSoFar) {
  Monster(0, 450.0, 300.0);  // 50
  Monster(1, 430.0, 300.0);  // 30
  Monster(2, 470.0, 300.0);  // 70
  ASSERT_TRUE(A(kTargetFarthestChain));
  EXPECT_EQ(Block(), (Entries{0, 0, 2, -1, -1, -1}));
}

// Here entry 0 holds a distance still to cover, not an id. At 150 away the gap is 30, which puts
// the reach at 120; a monster 100 away is inside that, so its gap is 0 and not negative.
TEST_F(SkillTargetTestsTest, TheGapIsHowFarTheCasterMustStillMove) {
  // Kind 9 is a marker: finding it unchanged after a hit shows that the gap mode did not write the
  // kind.
  own_->m_targetKind = 9;
  Monster(0, 500.0, 300.0);
  ASSERT_TRUE(A(kTargetNearestGap, 1, 300));
  EXPECT_EQ(Block()[0], 0) << "100 away is within reach";
  EXPECT_EQ(own_->m_targetKind, 9) << "the kind stays for other skills";
  Monster(0, 550.0, 300.0);
  ASSERT_TRUE(A(kTargetNearestGap, 1, 300));
  EXPECT_EQ(Block()[0], 30);
  // The gap skills also name the target, tagged.
  own_->SetSkillId(13206);
  // With this skill id the same mode also sets kind 4 and puts 10000 + 0 into entry 1, so readers
  // of the block must check the kind before reading that entry as a target.
  ASSERT_TRUE(A(kTargetNearestGap, 1, 300));
  EXPECT_EQ(own_->m_targetKind, 4);
  EXPECT_EQ(Block()[1], 10000);
}

// The four entries are the gap, x, y and the tagged id. Positions lose their fraction on the way
// into the 16-bit entries, so 550.7 becomes 550; the id is 10000 + 12.
TEST_F(SkillTargetTestsTest, TheApproachBlockHoldsGapPositionAndTaggedId) {
  Monster(12, 550.7, 310.0);
  ASSERT_TRUE(A(kTargetNearestApproach, 1, 300));
  EXPECT_EQ(own_->m_targetKind, 4);
  EXPECT_EQ(Block()[0], 30);
  EXPECT_EQ(Block()[1], 550);
  EXPECT_EQ(Block()[2], 310);
  EXPECT_EQ(Block()[3], 10012);
}

// The monster stands where other modes hit it, so the mode alone causes the refusal. The slot fill
// mode is refused here too: it belongs to the TargetSlotFill calls.
TEST_F(SkillTargetTestsTest, NoTargetAndUnknownModesFindNothing) {
  Monster(0, 450.0, 300.0);
  for (int32_t mode : {int32_t{kTargetNoTarget}, int32_t{kTargetSlotFill}, 9, -1}) {
    SCOPED_TRACE(mode);
    EXPECT_FALSE(A(mode));
    EXPECT_EQ(own_->m_targetKind, 0);
    EXPECT_EQ(Block(), kUntouched);
  }
}

// The same monster is hit when the map view exists, so the missing view is the one reason for the
// false.
TEST_F(SkillTargetTestsTest, WithoutAMapViewNothingIsTested) {
  g_pProject->mapView.reset();
  Monster(0, 450.0, 300.0);
  EXPECT_FALSE(A(kTargetList));
}

// Starts from a player that meets all conditions but the stage flag, then breaks one condition at
// a time and restores it before the next, so each refusal has a single cause. Player ids go into
// the block untagged.
TEST_F(SkillTargetTestsTest, PlayersAreTestedOnlyWhileTheStageAllowsPlayerHits) {
  jObject_Player& p = Opponent(0, 321, 450.0, 300.0);
  auto players = [&] {
    return SkillTargetTests::HitTestPlayers(*own_, 100, 1, 50, -70, kTargetList);
  };
  EXPECT_FALSE(players());
  stage_->War().PlayersHittable = 1;
  ASSERT_TRUE(players());
  EXPECT_EQ(own_->m_targetKind, 1);
  EXPECT_EQ(Block()[0], 321);
  // Clears the 321 from the hit above, so the last check can prove that none of the three refused
  // calls wrote to the block.
  own_->m_targetIds = kUntouched;
  p.m_pvpFlag = 0;
  EXPECT_FALSE(players()) << "not a match opponent";
  p.m_pvpFlag = 1;
  p.m_dead = 1;
  EXPECT_FALSE(players()) << "dead";
  p.m_dead = 0;
  p.m_lockState = 5;
  EXPECT_FALSE(players()) << "counting down";
  EXPECT_EQ(Block(), kUntouched);
}

// Monster and player share one spot, so the distances tie and the mode decides: nearest goes to
// the player, farthest to the monster. The block tells them apart by value, with the player as
// plain 55 and the monster of slot 0 as 10000 in a list.
TEST_F(SkillTargetTestsTest, MonstersBChoosesThePlayerOnATieForNearestAndTheMonsterForFarthest) {
  Monster(0, 450.0, 300.0);
  Opponent(0, 55, 450.0, 300.0);
  auto b = [&](int32_t mode) {
    return SkillTargetTests::HitTestMonstersB(*own_, 100, 1, 50, -70, mode);
  };
  // The monster is in the box, yet the call fails: this test finds nothing at all, monsters
  // included, until the stage allows player hits.
  EXPECT_FALSE(b(kTargetNearest)) << "players may not be fought here";
  stage_->War().PlayersHittable = 1;
  ASSERT_TRUE(b(kTargetNearest));
  EXPECT_EQ(own_->m_targetKind, 1);
  EXPECT_EQ(Block()[0], 55);
  ASSERT_TRUE(b(kTargetFarthest));
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(Block()[0], 0);
  ASSERT_TRUE(b(kTargetNearestApproach));
  EXPECT_EQ(Block()[3], 55);
  ASSERT_TRUE(b(kTargetList));
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(Block()[0], 10000) << "a list holds tagged monster ids";
}

// The lone player in the box is passed over in list mode and found in nearest mode, so the refusal
// comes from the mode and not from the player.
TEST_F(SkillTargetTestsTest, MonstersBListsNoPlayers) {
  stage_->War().PlayersHittable = 1;
  Opponent(0, 55, 450.0, 300.0);
  EXPECT_FALSE(SkillTargetTests::HitTestMonstersB(*own_, 100, 1, 50, -70, kTargetList));
  EXPECT_TRUE(SkillTargetTests::HitTestMonstersB(*own_, 100, 1, 50, -70, kTargetNearest));
}

// On this map the two-pool test compares the player's m_groupId with the caster's m_teamA instead
// of asking for the match flag and the stage flag, neither of which is set. Group 3 against team 2
// is a target; group 2 is not.
TEST_F(SkillTargetTestsTest, OnAnArenaMapAnyPlayerOutsideTheCastersGroupIsATarget) {
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 63;
  own_->m_teamA = 2;
  jObject_Player& p = Player(0, 55, 450.0, 300.0);
  p.visible = 1;  // not a match opponent
  p.m_groupId = 3;
  ASSERT_TRUE(SkillTargetTests::HitTestMonstersB(*own_, 100, 1, 50, -70, kTargetNearest));
  EXPECT_EQ(Block()[0], 55);
  own_->m_targetIds = kUntouched;
  p.m_groupId = 2;
  EXPECT_FALSE(SkillTargetTests::HitTestMonstersB(*own_, 100, 1, 50, -70, kTargetNearest));
  EXPECT_FALSE(SkillTargetTests::HitTestPlayers(*own_, 100, 1, 50, -70, kTargetNearest))
      << "the plain player test keeps to opponents and the stage's flag";
}

// On the event battle maps no monster is a target while the league's or the gt_ event's
// enabling byte is set: the plain monster test looks at the event alone, the mixed one at both.
TEST_F(SkillTargetTestsTest, EventMapsSpareMonstersWhileTheirObjectIsEnabled) {
  // Columns a and b are the expected answers of the plain monster test and of the two-pool test.
  // The league row is where they differ, and the last row shows that both enabling bytes mean
  // nothing off the event map.
  struct Case {
    bool map;
    bool league;
    bool event;
    bool a;
    bool b;
  };
  const Case cases[] = {
      {true, false, false, true, true},
      {true, true, false, true, false},
      {true, false, true, false, false},
      {false, true, true, true, true},
  };
  EventMapPortFake events;
  // Without this flag the two-pool test would fail in every row and column b would prove nothing.
  stage_->War().PlayersHittable = 1;
  Monster(0, 450.0, 300.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "map " << c.map << " league " << c.league << " event " << c.event);
    events.gt_event = c.map;
    events.pvp_league = c.league;
    events.gt_enabled = c.event;
    EXPECT_EQ(A(kTargetNearest), c.a);
    EXPECT_EQ(SkillTargetTests::HitTestMonstersB(*own_, 100, 1, 50, -70, kTargetNearest), c.b);
  }
}

// A player of the caster's chaos war team (or of team 255) is spared only while the war runs
// on its map.
TEST_F(SkillTargetTestsTest, TheChaosWarSparesTheCastersTeamWhileItRuns) {
  // There are two wars, each tied to its own kind of map: war_state counts with war_map,
  // server_war_state with server_stage. The row with the server war on a plain war map stays a
  // target, which shows that the pairs are not mixed. Team 255 is stored as -1 in the signed byte.
  struct Case {
    int32_t war_state;
    int32_t server_war_state;
    bool war_map;
    bool server_stage;
    int8_t team;
    bool target;
  };
  const Case cases[] = {
      {0, 0, true, true, 5, true},    {1, 0, true, false, 5, false}, {1, 0, false, false, 5, true},
      {0, 1, false, true, 5, false},  {0, 1, true, false, 5, true},  {1, 0, true, false, 4, true},
      {1, 0, true, false, -1, false},
  };
  EventMapPortFake events;
  PetModeRulesPortFake maps;
  stage_->War().PlayersHittable = 1;
  jObject_Player& p = Opponent(0, 55, 450.0, 300.0);
  for (const Case& c : cases) {
    // The team is widened for the message because a signed byte would print as a character.
    SCOPED_TRACE(testing::Message()
                 << "war " << c.war_state << "/" << c.server_war_state << " maps " << c.war_map
                 << "/" << c.server_stage << " team " << static_cast<int32_t>(c.team));
    events.chaos_war = c.war_state;
    events.chaos_server_war = c.server_war_state;
    maps.chaos_war = c.war_map;
    maps.chaos_server_stage = c.server_stage;
    p.m_sideByte = c.team;
    EXPECT_EQ(SkillTargetTests::HitTestMonstersB(*own_, 100, 1, 50, -70, kTargetNearest), c.target);
  }
}

// Both candidates are in the box and fall out for different reasons: the monster because a guild
// battle takes none, the player because its war id 4 is not the listed 5.
TEST_F(SkillTargetTestsTest, AGuildBattleTakesOnlyListedPlayersOfTheBattle) {
  GuildWarState = 2;
  stage_->War().PlayersHittable = 1;
  Monster(0, 430.0, 300.0);
  jObject_Player& p = Opponent(0, 55, 450.0, 300.0);
  p.m_warId = 4;
  GetStageState().GuildWarListId = 5;
  EXPECT_FALSE(SkillTargetTests::HitTestMonstersB(*own_, 100, 1, 50, -70, kTargetNearest))
      << "no monster in a guild battle, and the player is of another battle";
}

// The player is 200 away and the monster 30, and nearest still names the player. The list of three
// puts the monster first as 10000 + 2, then the player, and repeats the player's id for the
// unfilled third entry.
TEST_F(SkillTargetTestsTest, TheMixedListTagsMonstersAndAPlayerAlwaysWins) {
  stage_->War().PlayersHittable = 1;
  Monster(2, 430.0, 300.0);
  Opponent(0, 55, 600.0, 300.0);
  ASSERT_TRUE(SkillTargetTests::HitTestMixed(*own_, 300, 1, 50, -70, kTargetNearest));
  EXPECT_EQ(own_->m_targetKind, 4);
  EXPECT_EQ(Block()[0], 55);

  own_->m_targetIds = kUntouched;
  ASSERT_TRUE(SkillTargetTests::HitTestMixed(*own_, 300, 3, 50, -70, kTargetList));
  EXPECT_EQ(Block(), (Entries{10002, 55, 55, -1, -1, -1}));
}

// Each fill handles one entry and reads the ones before it, so the slots must be filled in rising
// order. Slot 0 takes monster 0, slot 1 skips it as already named and takes monster 1, and slot 2
// finds nobody new and copies slot 1's 10001.
TEST_F(SkillTargetTestsTest, SlotsFillWithNewTargetsThenNameThePreviousAgain) {
  Monster(0, 470.0, 300.0);
  Monster(1, 490.0, 300.0);
  auto fill = [&](int32_t slot) {
    return TargetSlotFill::FillTargetSlotMonsters(*own_, 100, 3, 100, -100, slot, kTargetSlotFill);
  };
  EXPECT_TRUE(fill(0));
  EXPECT_TRUE(fill(1));
  EXPECT_TRUE(fill(2));
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(Block(), (Entries{10000, 10001, 10001, -1, -1, -1}));
}

TEST_F(SkillTargetTestsTest, SlotsWithoutATargetAreCleared) {
  // Old ids with kind 0 do not count as targets, so nothing is repeated: each fill clears its own
  // entry, and the 3s beyond slot 2 stay.
  own_->m_targetIds = {10004, 3, 3, 3, 3, 3};
  auto fill = [&](int32_t slot) {
    return TargetSlotFill::FillTargetSlotMonsters(*own_, 100, 3, 100, -100, slot, kTargetSlotFill);
  };
  for (int32_t slot = 0; slot < 3; ++slot) EXPECT_FALSE(fill(slot)) << slot;
  EXPECT_EQ(own_->m_targetKind, 0);
  EXPECT_EQ(Block(), (Entries{-1, -1, -1, 3, 3, 3}));
  EXPECT_FALSE(TargetSlotFill::FillTargetSlotPlayers(*own_, 100, 3, 100, -100, 0, kTargetSlotFill))
      << "no battle match runs";
  // The battle match's fight lets the player slot fill run; the stage's own player flag does not.
  Opponent(0, 55, 470.0, 300.0);
  stage_->War().PlayersHittable = 1;
  // The same call succeeds below once the battle match's fight is on, with the player unmoved, so
  // the fight is what was lacking here.
  EXPECT_FALSE(TargetSlotFill::FillTargetSlotPlayers(*own_, 100, 3, 100, -100, 0, kTargetSlotFill));
  {
    EventFeaturesPortFake events;
    events.pvp_fight_on = true;
    EXPECT_TRUE(
        TargetSlotFill::FillTargetSlotPlayers(*own_, 100, 3, 100, -100, 0, kTargetSlotFill));
    EXPECT_EQ(own_->m_targetKind, 1);
    EXPECT_EQ(Block()[0], 55);
  }
  // Takes the player and its flag away again, so that the last part has no candidate and the
  // result can come from the block alone.
  g_pProject->players[0].inUse = 0;
  stage_->War().PlayersHittable = 0;
  own_->m_targetKind = 0;
  own_->m_targetIds = {-1, -1, -1, 3, 3, 3};

  // A block still naming targets names the previous slot's again.
  own_->m_targetKind = 2;
  // With kind 2 the block counts as live. No monster is in reach, so slot 2 copies 10005 from slot
  // 1, replaces its old 3 and reports success, where kind 0 above led to a cleared entry.
  own_->m_targetIds = {10004, 10005, 3, 3, 3, 3};
  EXPECT_TRUE(fill(2));
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(Block()[2], 10005);
}

// In the faction zone the mixed slot fill spares the players of the caster's faction; theme
// 15 needs no channel 5 here.
TEST_F(SkillTargetTestsTest, TheMixedSlotFillSparesTheCastersFactionInTheZone) {
  // The caster's faction is 1 and its side byte 5, two different values on purpose. A player of
  // faction 1 is spared and one of faction 5 is hit, so this fill compares the faction and not the
  // side. The stage's player flag is not set and is not needed.
  own_->m_nFaction = 1;
  own_->m_sideByte = 5;
  GetStageState().CurrentTheme = 15;
  GetStageState().CurrentStage = 22;
  jObject_Player& p = Opponent(0, 55, 470.0, 300.0);
  p.m_campMark = 0;
  struct Case {
    int32_t faction;
    bool target;
  };
  for (const Case& c : {Case{1, false}, Case{5, true}}) {
    SCOPED_TRACE(c.faction);
    p.m_factionSide = c.faction;
    own_->m_targetKind = 0;
    own_->m_targetIds = kUntouched;
    EXPECT_EQ(
        TargetSlotFill::FillTargetSlotMixed(*own_, 100, 2, 150, -150, 0, kTargetSlotFillOrClear),
        c.target);
  }
}

// Slot 1 has no new monster, since slot 0 already names the only one. Unlike the plain slot fill,
// this mode does not repeat the previous id: it writes -1, sets the kind to 0 and returns false,
// while slot 0 keeps its 10000.
TEST_F(SkillTargetTestsTest, SlotFillOrClearClearsTheSlotAndTheKind) {
  Monster(0, 470.0, 300.0);
  auto fill = [&](int32_t slot) {
    return TargetSlotFill::FillTargetSlotMixed(*own_, 100, 2, 150, -150, slot,
                                               kTargetSlotFillOrClear);
  };
  ASSERT_TRUE(fill(0));
  EXPECT_FALSE(fill(1));
  EXPECT_EQ(own_->m_targetKind, 0);
  EXPECT_EQ(Block()[0], 10000);
  EXPECT_EQ(Block()[1], -1);
}

TEST_F(SkillTargetTestsTest, SlotFillsStartSixtyAheadAndWidenThePlayersWindow) {
  // This monster is 50 ahead: past the 20 where the plain box starts, but short of the 60 where a
  // slot fill starts. So the fill misses it and the plain test takes it.
  Monster(0, 450.0, 300.0);
  EXPECT_FALSE(
      TargetSlotFill::FillTargetSlotMonsters(*own_, 100, 1, 100, -100, 0, kTargetSlotFill));
  EXPECT_TRUE(A(kTargetList));

  // 15 below the window: the player is taken, the monster is not.
  Monster(0, 470.0, 365.0);
  Opponent(0, 55, 470.0, 365.0);
  ASSERT_TRUE(TargetSlotFill::FillTargetSlotMixed(*own_, 100, 1, 50, -70, 0, kTargetSlotFill));
  // A slot fill that takes a player sets kind 1, while the mixed hit test above sets kind 4 for
  // the same sort of target.
  EXPECT_EQ(own_->m_targetKind, 1);
  EXPECT_EQ(Block()[0], 55);
}

// The spirit is both the origin of the box and the owner of the result. The test also needs the
// stage's local player: without one it finds nothing, though monster 6 is still in the box.
TEST_F(SkillTargetTestsTest, TheSpiritFillsItsOwnBlock) {
  jObject_Seance spirit;
  spirit.inUse = 1;
  spirit.SetPos(400.0, 300.0);
  spirit.direction = 1;
  Monster(6, 450.0, 300.0);
  ASSERT_TRUE(SkillTargetTests::HitTestMonstersForSummon(spirit, 100, 1, 50, -70, kTargetList));
  EXPECT_EQ(spirit.targetKind, 2);
  EXPECT_EQ(spirit.targetIds[0], 6);
  EXPECT_EQ(Block(), kUntouched) << "the player's block is the player's";

  stage_->LocalPlayer = nullptr;
  spirit.targetIds.fill(-1);
  EXPECT_FALSE(SkillTargetTests::HitTestMonstersForSummon(spirit, 100, 1, 50, -70, kTargetList));
  // Restored at once, because the two-pool test below is expected to find its target again.
  stage_->LocalPlayer = own_;

  stage_->War().PlayersHittable = 1;
  Opponent(0, 55, 460.0, 300.0);
  // The player at 60 is farther than the monster at 50, so farthest gives the player here without
  // any tie.
  ASSERT_TRUE(
      SkillTargetTests::HitTestMonstersBForSummon(spirit, 100, 1, 50, -70, kTargetFarthest));
  EXPECT_EQ(spirit.targetKind, 1);
  EXPECT_EQ(spirit.targetIds[0], 55);
}

// The spirit's two-pool test spares the guardians by its owner's faction, and in the faction
// zone the players of the owner's faction and of its side.
TEST_F(SkillTargetTestsTest, TheSpiritsTwoPoolTestComparesItsOwnersFactionAndSide) {
  // The spirit takes its sides from the owner: faction 1 spares guardian types 1000022 and 1000024
  // and leaves 1000021 as a target. The caster's own monster test goes by the side byte instead.
  jObject_Seance spirit;
  spirit.inUse = 1;
  spirit.SetPos(400.0, 300.0);
  spirit.direction = 1;
  own_->m_nFaction = 1;
  own_->m_sideByte = 5;
  stage_->War().PlayersHittable = 1;
  auto b = [&] {
    return SkillTargetTests::HitTestMonstersBForSummon(spirit, 100, 1, 50, -70, kTargetNearest);
  };
  struct GuardianCase {
    int32_t type;
    bool target;
  };
  for (const GuardianCase& c :
       {GuardianCase{1000022, false}, GuardianCase{1000024, false}, GuardianCase{1000021, true}}) {
    SCOPED_TRACE(c.type);
    Monster(0, 450.0, 300.0, c.type);
    EXPECT_EQ(b(), c.target);
  }
  // Frees the monster's slot, so the faction zone cases below have the player as their one
  // candidate.
  g_pProject->GetMonster(0)->inUse = 0;

  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 25;
  // This theme and stage are tested with channel 5 selected, unlike theme 15 in the mixed slot
  // fill test.
  GetMyCharSelect().SetChannelIndex(5);
  jObject_Player& p = Opponent(0, 55, 450.0, 300.0);
  p.m_campMark = 0;
  struct ZoneCase {
    int32_t faction;
    bool target;
  };
  // Faction 1 matches the owner's faction and 5 matches its side byte; both are spared here, while
  // the mixed slot fill spares just the faction. Faction 2 matches neither and is hit.
  for (const ZoneCase& c : {ZoneCase{1, false}, ZoneCase{5, false}, ZoneCase{2, true}}) {
    SCOPED_TRACE(c.faction);
    p.m_factionSide = c.faction;
    EXPECT_EQ(b(), c.target);
  }
  // The channel is put back so that it does not carry over into later tests.
  GetMyCharSelect().SetChannelIndex(-1);
}

// These members also hand back the target's position through x and y. The two monsters differ in
// both coordinates, so the pair shows which one was reported.
TEST_F(SkillTargetTestsTest, ThePositionMembersReportTheChosenTargetsPlace) {
  Monster(0, 450.0, 310.0);
  Monster(1, 500.0, 290.0);
  float x = -1.0f, y = -1.0f;
  ASSERT_TRUE(SkillTargetTests::HitTestMonstersAt(*own_, 150, 1, 50, -70, x, y, kTargetFarthest));
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(Block()[0], 1);
  EXPECT_FLOAT_EQ(x, 500.0f);
  EXPECT_FLOAT_EQ(y, 290.0f);

  // A list ends on the candidate that found it full, whose place is the last written.
  ASSERT_TRUE(SkillTargetTests::HitTestMonstersAt(*own_, 150, 1, 50, -70, x, y, kTargetList));
  EXPECT_EQ(Block()[0], 0);
  EXPECT_FLOAT_EQ(x, 500.0f);

  // The gap and the place only: the kind stays as it was.
  own_->m_targetKind = 0;
  own_->m_targetIds = kUntouched;
  ASSERT_TRUE(SkillTargetTests::HitTestMonstersAt(*own_, 150, 1, 50, -70, x, y, kTargetNearestGap));
  EXPECT_EQ(own_->m_targetKind, 0);
  // The 0 is the gap, not monster 0: the nearest monster is about 50 away and already within
  // reach. The position pair is what identifies it.
  EXPECT_EQ(Block(), (Entries{0, -1, -1, -1, -1, -1}));
  EXPECT_FLOAT_EQ(x, 450.0f);
  EXPECT_FLOAT_EQ(y, 310.0f);
  EXPECT_FALSE(
      SkillTargetTests::HitTestMonstersAt(*own_, 150, 1, 50, -70, x, y, kTargetNearestApproach))
      << "not a mode of these members";
}

TEST_F(SkillTargetTestsTest, MonstersBAtWithNothingInTheBoxKeepsThePositionPair) {
  stage_->War().PlayersHittable = 1;
  Monster(0, 700.0, 300.0);
  // Start values that no object here has as its position, so any write to the pair would show.
  float x = 12.5f, y = 7.5f;
  EXPECT_FALSE(SkillTargetTests::HitTestMonstersBAt(*own_, 100, 1, 50, -70, x, y, kTargetNearest));
  EXPECT_FLOAT_EQ(x, 12.5f);
  EXPECT_FLOAT_EQ(y, 7.5f);
  EXPECT_EQ(Block(), kUntouched);

  // The player on a tie of the truncated distances; its place is the one reported.
  Monster(1, 450.0, 303.0);
  // The player is 3 above the caster and the monster 3 below, so they are equally far. The
  // reported y then tells them apart: 297 is the player's, 303 would be the monster's.
  Opponent(0, 55, 450.0, 297.0);
  ASSERT_TRUE(SkillTargetTests::HitTestMonstersBAt(*own_, 100, 1, 50, -70, x, y, kTargetNearest));
  EXPECT_EQ(own_->m_targetKind, 1);
  EXPECT_EQ(Block()[0], 55);
  EXPECT_FLOAT_EQ(y, 297.0f);

  stage_->War().PlayersHittable = 0;
  float px = 0.0f, py = 0.0f;
  EXPECT_FALSE(SkillTargetTests::HitTestPlayersAt(*own_, 100, 1, 50, -70, px, py, kTargetNearest));
  stage_->War().PlayersHittable = 1;
  ASSERT_TRUE(SkillTargetTests::HitTestPlayersAt(*own_, 100, 1, 50, -70, px, py, kTargetNearest));
  EXPECT_FLOAT_EQ(px, 450.0f);
  EXPECT_FLOAT_EQ(py, 297.0f);
}

// Fixture for a pet as the attacker. The attacker and the opponents' owner are members and not
// pool slots, so neither can turn up as a candidate, and the match fight stays off until a test
// sets it on events_.
class PetTargetTest : public SkillTargetTestsTest {
 protected:
  void SetUp() override {
    SkillTargetTestsTest::SetUp();
    pet_.inUse = 1;
    pet_.SetPos(400.0, 300.0);
    pet_.direction = 1;
    owner_.inUse = 1;
    owner_.serverId = 70;
    // A pet is judged through its owner: clearing this flag takes the owner's pets out of reach.
    owner_.m_pvpFlag = 1;
  }

  // A pet of the first pool that may act and be fought, owned by a match opponent.
  jObject_PET& Pet(int32_t slot, int32_t id, double x) {
    jObject_PET& p = *g_pProject->GetPet(slot);
    p.inUse = 1;
    p.visible = 1;
    p.active = 1;
    // Mode 3 lets the pet act; in mode 2 it is no candidate.
    p.mode = 3;
    p.serverId = id;
    p.owner = &owner_;
    p.SetPos(x, 300.0);
    return p;
  }

  jObject_PET pet_;
  jObject_Player owner_;
  EventFeaturesPortFake events_;
};

// Pet 0 is in the box and nearest of the three, yet it is never chosen, because the search starts
// at slot 1. Two pets for a maximum of 3 leave the third entry at -1, unlike the caster's monster
// list, which repeats its last id.
TEST_F(PetTargetTest, APetFightsOtherPetsFromSlotOneOnlyWhileAMatchRuns) {
  Pet(0, 900, 440.0);
  Pet(1, 901, 450.0);
  Pet(2, 902, 460.0);
  EXPECT_FALSE(SkillTargetTests::HitTestPetsForPet(pet_, 100, 3, 50, -50, kTargetList));
  events_.pvp_fight_on = true;  // the battle match's fight started
  ASSERT_TRUE(SkillTargetTests::HitTestPetsForPet(pet_, 100, 3, 50, -50, kTargetList));
  EXPECT_EQ(pet_.targetKind, 2);
  // Slot 0 is never a candidate, and a short list repeats nothing.
  EXPECT_EQ(pet_.targetIds, (Entries{901, 902, -1, -1, -1, -1}));

  pet_.targetIds = kUntouched;
  // Pet 1 drops out by its mode, and pet 2 by its owner's flag on the next line, so nothing is
  // left. Restoring just the flag brings back pet 2 alone, which gives 902.
  g_pProject->GetPet(1)->mode = 2;  // may not act
  owner_.m_pvpFlag = 0;             // and no one else may be fought
  EXPECT_FALSE(SkillTargetTests::HitTestPetsForPet(pet_, 100, 3, 50, -50, kTargetNearest));
  owner_.m_pvpFlag = 1;
  ASSERT_TRUE(SkillTargetTests::HitTestPetsForPet(pet_, 100, 3, 50, -50, kTargetNearest));
  EXPECT_EQ(pet_.targetIds[0], 902);
}

// Player hits need the match fight in addition to the stage flag. Results go into the pet's own
// block, and monster ids are untagged there.
TEST_F(PetTargetTest, APetFightsPlayersOnlyInAMatchAndMonstersAnywhere) {
  stage_->War().PlayersHittable = 1;
  Opponent(0, 55, 450.0, 300.0);
  EXPECT_FALSE(SkillTargetTests::HitTestPlayersForPet(pet_, 100, 1, 50, -50, kTargetNearest))
      << "player hits alone do not let a pet fight";
  events_.pvp_fight_on = true;  // the battle match's fight started
  ASSERT_TRUE(SkillTargetTests::HitTestPlayersForPet(pet_, 100, 1, 50, -50, kTargetNearest));
  EXPECT_EQ(pet_.targetKind, 1);
  EXPECT_EQ(pet_.targetIds[0], 55);
  EXPECT_EQ(Block(), kUntouched) << "the player's block is the player's";

  Monster(4, 490.0, 300.0);
  // Nearer than monster 4, at 70 against 90, so choosing 4 shows that a protected type is skipped
  // before distances are compared.
  Monster(5, 470.0, 300.0, 1016005);  // protected
  pet_.targetKind = 0;
  pet_.targetIds = kUntouched;
  ASSERT_TRUE(SkillTargetTests::HitTestMonstersForPet(pet_, 100, 1, 50, -100, kTargetNearest));
  EXPECT_EQ(pet_.targetKind, 2);
  EXPECT_EQ(pet_.targetIds[0], 4);

  // The gap alone, with no kind.
  pet_.targetKind = 0;
  // Entry 0 still held id 4 from the search above. It turns into 0, the gap to a monster 90 away
  // and within reach, while the kind stays at 0, so this 0 must not be read as a target id.
  ASSERT_TRUE(SkillTargetTests::HitTestMonstersForPet(pet_, 300, 1, 50, -100, kTargetNearestGap));
  EXPECT_EQ(pet_.targetKind, 0);
  EXPECT_EQ(pet_.targetIds[0], 0);
}

}  // namespace
}  // namespace vaelmoor::test
