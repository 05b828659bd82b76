// The nearest-target tests over a loaded map: the strict box, the first six in slot order
// sorted nearest first, the mixed list's monster ids and the list left alone without a hit.
#include <gtest/gtest.h>

#include <array>

#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_war.h"
#include "stage/nearest_target_hit_tests.h"
#include "stage_test_fixture.h"
#include "support/event_map_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Places monsters and players in the project's slots around a caster at (500, 600), runs the
// monster, player and mixed searches, and checks what they leave on the caster. A search answers 1
// on a hit and 0 otherwise, and its list goes into m_targetKind and m_targetIds. A miss leaves
// both fields as they were, so the return value is what tells a new list from an old one. SetUp
// loads the map before anything else, because the monster search finds nothing while the project
// isn't marked as loaded.
class NearestTargetsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadMap(1, 1, 64, 48);
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 20;
    caster_.SetPos(500, 600);
    caster_.SetDirection(1);
    stage_->LocalPlayer = &caster_;
  }
  void TearDown() override {
    // The stage holds a plain pointer to a fixture member, so it is cleared before the base
    // teardown and before that member is destroyed.
    stage_->LocalPlayer = nullptr;
    StageTest::TearDown();
  }
  // Fills the slot in place and returns it, so a test can spoil a single field of an otherwise
  // hittable monster. Fields not set here keep their values when a slot is filled a second time.
  // The slot number matters because the searches go through the slots in ascending order.
  static jObject_Monster& Monster(int32_t slot, int32_t id, double x, double y,
                                  int32_t kind = 1000001) {
    jObject_Monster& m = *g_pProject->GetMonster(slot);
    m.inUse = 1;
    m.active = 1;
    m.visible = 1;
    m.serverId = id;
    m.typeId = kind;
    m.SetPos(x, y);
    return m;
  }
  static jObject_Player& Player(int32_t slot, int32_t id, double x, double y) {
    jObject_Player& p = *g_pProject->GetPlayer(slot);
    p.inUse = 1;
    p.active = 1;
    p.visible = 1;
    p.serverId = id;
    // Makes the player hostile by default; with 0 here the player searches would pass it over.
    p.m_pvpFlag = 1;
    p.SetPos(x, y);
    return p;
  }
  std::array<int16_t, 6> Targets() const {
    std::array<int16_t, 6> out{};
    for (size_t i = 0; i < 6; ++i) out[i] = caster_.m_targetIds[i];
    return out;
  }

  jObject_MyPlayer caster_;
  // With these values and the fixed 20 unit gap in front of the caster, x must lie strictly
  // between 520 and 720 and y strictly between 550 and 650 when facing 1.
  static constexpr int32_t kRange = 200, kLow = 50, kHigh = -50;
};

// Facing 1 looks towards larger x and 255, which is -1 in a byte, towards smaller x. The far edge
// is the range plus the gap, 200 + 20 = 220, so 219 is inside and 220 is not. The 0 and 2 rows pin
// that other facing values aren't taken as left or right by their sign or parity.
TEST_F(NearestTargetsTest, TheBoxIsStrictOnEverySideAndFollowsTheFacing) {
  struct Case {
    uint8_t facing;
    double dx, dy;
    bool inside;
  } cases[] = {{1, 20, 0, false},     {1, 21, 0, true},     {1, 219, 0, true},
               {1, 220, 0, false},    {1, 100, 50, false},  {1, 100, -50, false},
               {1, 100, 49, true},    {255, -20, 0, false}, {255, -21, 0, true},
               {255, -220, 0, false}, {255, 100, 0, false}, {0, 100, 0, false},
               {2, -100, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(InNearestTargetBox(c.facing, 500, 600, 500 + c.dx, 600 + c.dy, kRange, kLow, kHigh),
              c.inside)
        << int(c.facing) << " " << c.dx << " " << c.dy;
}

TEST_F(NearestTargetsTest, AMonsterExactlyTwentyAheadIsOutside) {
  Monster(0, 3, 520, 600);
  EXPECT_EQ(HitTestNearestMonsters(&caster_, kRange, 0, kLow, kHigh), 0);
  // Refills the same slot, so the only change is one unit of distance: 21 ahead instead of 20.
  Monster(0, 3, 521, 600);
  EXPECT_EQ(HitTestNearestMonsters(&caster_, kRange, 0, kLow, kHigh), 1);
  EXPECT_EQ(caster_.m_targetKind, 2);
  EXPECT_EQ(caster_.m_targetIds[0], 3);
}

TEST_F(NearestTargetsTest, OfSevenMonstersTheFirstSixInSlotOrderAreKeptNearestFirst) {
  // Slot order 0..6 at falling distances; the seventh is the nearest and is never looked at.
  const double xs[7] = {700, 650, 600, 680, 560, 640, 530};
  for (int32_t i = 0; i < 7; ++i) Monster(i, 100 + i, xs[i], 600);
  ASSERT_EQ(HitTestNearestMonsters(&caster_, kRange, 0, kLow, kHigh), 1);
  // The six kept distances are 200, 150, 100, 180, 60 and 140 for ids 100 to 105, which sorts to
  // 104, 102, 105, 101, 103, 100. Id 106 is only 30 away, so it would come first if the search
  // sorted before cutting the list to six.
  EXPECT_EQ(Targets(), (std::array<int16_t, 6>{104, 102, 105, 101, 103, 100}));
}

TEST_F(NearestTargetsTest, FilteredMonstersAreNotTargets) {
  // All five stand 100 ahead, well inside the box, and each differs from a hittable monster in one
  // property. Losing any one of these filters would turn the result into 1.
  Monster(0, 1, 600, 600).dying = 1;       // dead
  Monster(1, 2, 600, 600).motion = 4;      // an excluded action state
  Monster(2, 3, 600, 600).alpha = 254.0f;  // fading
  Monster(3, 4, 600, 600, 1015015);        // never taken by the monster search
  Monster(4, 5, 600, 600).visible = 0;
  EXPECT_EQ(HitTestNearestMonsters(&caster_, kRange, 0, kLow, kHigh), 0);
  // The camp-bound kinds of the own camp (side byte 0).
  caster_.m_sideByte = 0;
  Monster(5, 6, 600, 600, 1000021);
  EXPECT_EQ(HitTestNearestMonsters(&caster_, kRange, 0, kLow, kHigh), 0);
  // The first five monsters are still filtered, so the hit can only come from slot 5, whose kind
  // is now no longer of the caster's own side.
  caster_.m_sideByte = 1;
  EXPECT_EQ(HitTestNearestMonsters(&caster_, kRange, 0, kLow, kHigh), 1);
}

// While the league match or the gt event runs, no monster on a gt battle map is a target.
TEST_F(NearestTargetsTest, TheRunningGtBattlesSpareTheMonstersOfTheirMaps) {
  // The fake is never handed to the search; it answers the event questions for as long as it lives
  // in this scope.
  EventMapPortFake events;
  Monster(0, 1, 600, 600);
  struct Case {
    const char* what;
    bool league, gt, gt_map;
    int32_t found;
  };
  // Sparing needs both a running battle and a gt map. Either battle is enough on its own, but two
  // running battles do nothing off the map, and the map does nothing without a battle.
  const Case cases[] = {{"the league on its map", true, false, true, 0},
                        {"the gt event on its map", false, true, true, 0},
                        {"both off their map", true, true, false, 1},
                        {"neither running", false, false, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.pvp_league = c.league;
    events.gt_enabled = c.gt;
    events.gt_event = c.gt_map;
    EXPECT_EQ(HitTestNearestMonsters(&caster_, kRange, 0, kLow, kHigh), c.found);
  }
}

TEST_F(NearestTargetsTest, WithoutAHitTheEarlierTargetListStays) {
  // Seeds a player list that none of the three searches below could produce from the ids in this
  // test, so any write to it shows.
  caster_.m_targetKind = 1;
  caster_.m_targetIds = {9, 8, 7, -1, -1, -1};
  Monster(0, 1, 400, 600);  // behind
  // Lets the player search run, so that its miss comes from the box: the player stands 200 behind
  // the caster.
  stage_->War().PlayersHittable = 1;
  Player(0, 5, 300, 600);
  EXPECT_EQ(HitTestNearestMonsters(&caster_, kRange, 0, kLow, kHigh), 0);
  EXPECT_EQ(HitTestNearestPlayers(*stage_, &caster_, kRange, 0, kLow, kHigh), 0);
  EXPECT_EQ(HitTestNearestTargets(*stage_, &caster_, kRange, 0, kLow, kHigh), 0);
  EXPECT_EQ(caster_.m_targetKind, 1);
  EXPECT_EQ(Targets(), (std::array<int16_t, 6>{9, 8, 7, -1, -1, -1}));
}

TEST_F(NearestTargetsTest, TheMixedListWritesMonstersPlusTenThousandAndAddsPlayersToSix) {
  stage_->War().PlayersHittable = 1;
  // The distances are 100 for this monster, 141 to 144 for the next four, and 60 and 50 for the
  // players. Monsters are collected first and take five places, leaving one for player 33. Player
  // 34 is nearer but comes too late, and the sort by distance happens only after the list is full.
  Monster(0, 7, 600, 600);
  for (int32_t i = 1; i < 5; ++i) Monster(i, 20 + i, 640 + i, 600);
  Player(0, 33, 560, 600);
  Player(1, 34, 550, 600);
  ASSERT_EQ(HitTestNearestTargets(*stage_, &caster_, kRange, 0, kLow, kHigh), 1);
  EXPECT_EQ(caster_.m_targetKind, 4);
  // Five monsters and only the first player in slot order fit the six.
  EXPECT_EQ(Targets(), (std::array<int16_t, 6>{33, 10007, 10021, 10022, 10023, 10024}));
}

TEST_F(NearestTargetsTest, PlayersAreTargetsOnlyWhileHittableAndHostile) {
  Player(0, 40, 600, 600);
  // This player and the next stand nearer than player 40, so they would be listed ahead of it if
  // their filter failed.
  Player(1, 41, 590, 600).m_pvpFlag = 0;
  Player(2, 42, 580, 600).m_lockState = 1;  // busy
  EXPECT_EQ(HitTestNearestPlayers(*stage_, &caster_, kRange, 0, kLow, kHigh), 0);
  EXPECT_EQ(HitTestNearestTargets(*stage_, &caster_, kRange, 0, kLow, kHigh), 0)
      << "nothing at all is searched while players may not be hit";
  stage_->War().PlayersHittable = 1;
  ASSERT_EQ(HitTestNearestPlayers(*stage_, &caster_, kRange, 0, kLow, kHigh), 1);
  EXPECT_EQ(caster_.m_targetKind, 1);
  EXPECT_EQ(Targets(), (std::array<int16_t, 6>{40, -1, -1, -1, -1, -1}));
}

// On the chaos wars' maps a player of the caster's own side (or of none) is spared only while the
// war runs there.
TEST_F(NearestTargetsTest, TheChaosWarsSpareTheCastersSideOnlyWhileTheyRun) {
  EventMapPortFake events;
  stage_->War().PlayersHittable = 1;
  caster_.m_sideByte = 1;
  Player(0, 50, 600, 600).m_sideByte = 1;
  // Each war counts only on its own map: 10-42 looks at the chaos war and 301-2 at the server war.
  // On 1-20 both run and the player of the same side is still hit.
  struct Case {
    int32_t theme, stage, war, serverWar;
    bool hit;
  } cases[] = {{10, 42, 0, 0, true},
               {10, 42, 1, 0, false},
               {301, 2, 0, 0, true},
               {301, 2, 0, 1, false},
               {1, 20, 1, 1, true}};
  for (const Case& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    events.chaos_war = c.war;
    events.chaos_server_war = c.serverWar;
    events.event_round = true;  // the map lets players fight
    EXPECT_EQ(HitTestNearestTargets(*stage_, &caster_, kRange, 0, kLow, kHigh), c.hit ? 1 : 0)
        << c.theme << "-" << c.stage << " " << c.war << c.serverWar;
  }
}

TEST_F(NearestTargetsTest, NothingIsFoundWithoutALoadedMapOrCaster) {
  // A monster that would be hit, so both zeros below come from the missing caster and the unloaded
  // map rather than from an empty field.
  Monster(0, 1, 600, 600);
  EXPECT_EQ(HitTestNearestMonsters(nullptr, kRange, 0, kLow, kHigh), 0);
  g_pProject->loaded = 0;
  EXPECT_EQ(HitTestNearestMonsters(&caster_, kRange, 0, kLow, kHigh), 0);
}

}  // namespace
}  // namespace vaelmoor::test
