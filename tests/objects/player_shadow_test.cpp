/*
 * Drives a jObject_PlayerShadow, a companion that follows its owner, fights and reports its state
 * to other clients, against fake map, pool, stage and message ports. PlayerShadowTest builds a
 * flat map with the local player as owner; the derived fixtures add a monster or a message sink. A
 * test runs either the whole UpdateAI or a single step such as Think, Fight or BroadcastState.
 * RefreshOwnerInfo stores the owner's place and the reach result in the shadow, so tests that call
 * a movement step directly run it first. The owner, the shadow and MyCharacterId share the id 77.
 */
#include "objects/player_shadow_object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "field/field_state.h"
#include "message_body.h"
#include "net/wire_bytes.h"
#include "object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "player_skill_file.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/player_report_sink_fake.h"
#include "support/shadow_own_state_port_fake.h"
#include "support/shadow_stage_port_fake.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;
using test::MotionSpec;

constexpr double kFloorY = 300.0;

// Builds 32 motions, so the action numbers 0 to 31 used below are valid. Each has two frames,
// which makes frame 1 the last one.
std::unique_ptr<jMotionSet> PlayerMotions() {
  std::vector<MotionSpec> specs;
  for (int i = 0; i < 32; ++i) specs.push_back({u"m", {Frame(3), Frame(3)}});
  return MakeMotionSet(specs);
}

class PlayerShadowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    // A fixed seed makes the random choices of the fight tests the same on each run.
    CrtSrand(3);
    MyCharacterId = 77;
    motions_ = PlayerMotions();
    // One floor on both layers across the map at y 300, standable cells along it.
    for (int32_t layer : {1, 2}) {
      // Both layers get the same floor, so a test that wants an obstacle whatever layer is looked
      // at has to change both.
      map_.AddFloor(layer, 0, 2048, static_cast<int32_t>(kFloorY));
      for (int32_t x = 0; x < 2048; x += 32)
        map_.SetCell(layer, x, static_cast<int32_t>(kFloorY), 1);
    }
    pools_.scene = false;  // the action step of the player part stays still
    pools_.has_my_player = true;
    owner().serverId = 77;
    owner().inUse = 1;
    owner().active = 1;
    owner().layer = 1;
    owner().SetPos(1000.0, kFloorY);
    shadow_.motionSet = motions_.get();
    shadow_.inUse = 1;
    shadow_.active = 1;
    shadow_.layer = 1;
    shadow_.serverId = 77;
  }
  // MyCharacterId is a global that outlives the fixture, so it goes back to -1 for the tests that
  // follow.
  void TearDown() override { MyCharacterId = -1; }
  jObject_MyPlayer& owner() { return pools_.my_player; }
  // The shadow `d` pixels to the owner's left, owned by the local player.
  void PlaceLeftOfOwner(double d) {
    // SetUp leaves pOwner alone, so a test gets its owner here or sets one itself. The offset
    // ignores the way the owner faces: d = 40 with the owner at 1000 puts the shadow at 960.
    shadow_.pOwner = &owner();
    shadow_.SetPos(owner().x - d, kFloorY);
  }
  void Update() { shadow_.UpdateAI(Rect{0, 0, 800, 600}); }

  // The shadow holds a plain pointer into this set. Members are destroyed in reverse order, so
  // declaring motions_ before shadow_ keeps the set alive for as long as the shadow.
  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pools_;
  test::ShadowOwnStatePortFake own_;
  test::ShadowStagePortFake stage_;
  jObject_PlayerShadow shadow_;
};

TEST_F(PlayerShadowTest, ResetFreesTheSlotAndKeepsTheOwner) {
  // Each field below gets a value other than its reset value, so a field that Reset forgets shows
  // up. The owner pointer is the one that must survive.
  shadow_.pOwner = &owner();
  shadow_.nAttackDelay = 4;
  shadow_.nWarpCountdown = 3;
  shadow_.byWarpState = 2;
  shadow_.nFadeState = 1;
  shadow_.dLastX = 5.0;
  shadow_.SetTargetMonster(9);
  shadow_.m_isShadow = 1;
  shadow_.Reset();
  EXPECT_EQ(shadow_.inUse, 0);
  EXPECT_EQ(shadow_.pOwner, &owner());
  EXPECT_EQ(shadow_.nAttackDelay, 0);
  EXPECT_EQ(shadow_.nWarpCountdown, 0);
  EXPECT_EQ(shadow_.byWarpState, 0);
  EXPECT_EQ(shadow_.nFadeState, 0);
  EXPECT_DOUBLE_EQ(shadow_.dLastX, 0.0);
  EXPECT_EQ(shadow_.GetTargetMonster(), -1);
  EXPECT_EQ(shadow_.GetTargetPlayer(), -1);
  EXPECT_EQ(shadow_.m_isShadow, 0);
}

// A shadow has at most one target: setting a monster puts the player id back to -1, and the other
// way round.
TEST_F(PlayerShadowTest, TheTargetSettersClearEachOther) {
  shadow_.SetTargetMonster(4);
  shadow_.SetTargetPlayerId(8);
  EXPECT_EQ(shadow_.GetTargetMonster(), -1);
  EXPECT_EQ(shadow_.GetTargetPlayer(), 8);
  shadow_.SetTargetMonster(5);
  EXPECT_EQ(shadow_.GetTargetPlayer(), -1);
}

TEST_F(PlayerShadowTest, AttachingPlacesTheShadowUpTo50PixelsInFrontOfItsOwner) {
  struct Case {
    int8_t facing;
    double x;
  };
  // The owner stands at 1000, so facing 1 gives 1000 + 50 and facing -1 gives 1000 - 50.
  for (const Case& c : {Case{1, 1050.0}, Case{-1, 950.0}}) {
    owner().SetDirection(c.facing);
    shadow_.AttachToOwner(&owner());
    EXPECT_EQ(shadow_.m_isShadow, 1);
    EXPECT_DOUBLE_EQ(shadow_.x, c.x);
    EXPECT_DOUBLE_EQ(shadow_.y, kFloorY - 1.0) << "one pixel above the owner's floor";
  }
  // A gap in front: the shadow lands on the owner's own spot.
  owner().SetDirection(1);
  // The missing ground at 1010 lies between the owner at 1000 and the wanted spot at 1050. The
  // shadow may not be placed across it, so it falls back to 1000.
  map_.SetCell(1, 1010, static_cast<int32_t>(kFloorY), 0);
  map_.SetCell(1, 1010, static_cast<int32_t>(kFloorY) + 1, 0);
  shadow_.AttachToOwner(&owner());
  EXPECT_DOUBLE_EQ(shadow_.x, 1000.0);
}

TEST_F(PlayerShadowTest, TheMapEdgesHoldTheShadowIn) {
  owner().SetPos(60.0, kFloorY);
  // The shadow is kept 25 pixels inside the left and right edges: 10 becomes 25, and 2040 becomes
  // 2023 on this map of 2048.
  PlaceLeftOfOwner(50.0);  // x 10
  Update();
  EXPECT_DOUBLE_EQ(shadow_.x, 25.0);

  shadow_.SetPos(60.0, 40.0);
  // A positive speed points down, as the negative speed of a hop shows. The upper limit moves the
  // shadow to y 100 and also clears this speed.
  shadow_.SetSpeed(6.0f);
  Update();
  EXPECT_DOUBLE_EQ(shadow_.y, 100.0);
  EXPECT_FLOAT_EQ(shadow_.speed, 0.0f);

  shadow_.SetPos(2040.0, kFloorY);
  // The owner moves along so that the shadow stays 40 pixels away. That is too near to start
  // following, so the edge is what changes x.
  owner().SetPos(2000.0, kFloorY);
  Update();
  EXPECT_DOUBLE_EQ(shadow_.x, 2048.0 - 25.0);
}

TEST_F(PlayerShadowTest, ANewShadowFadesInTo150AndIsThenDrawnOpaque) {
  owner().SetPos(100.0, kFloorY);
  PlaceLeftOfOwner(40.0);
  shadow_.m_alpha = 0.0f;
  shadow_.nFadeState = 1;
  // Each update adds 5.625: 26 of them give 146.25, and the 27th would give 151.875, which is cut
  // to 150 and ends the fade.
  for (int i = 0; i < 26; ++i) Update();
  EXPECT_EQ(shadow_.nFadeState, 1);
  EXPECT_FLOAT_EQ(shadow_.m_alpha, 146.25f);
  Update();
  EXPECT_EQ(shadow_.nFadeState, 0);
  EXPECT_FLOAT_EQ(shadow_.m_alpha, 150.0f);
  // The top byte of the colour is the alpha, and 0x96 is 150. The jump to 255 comes one update
  // later, once the fade state is 0.
  EXPECT_EQ(static_cast<uint32_t>(shadow_.color), 0x96FFFFFFu);
  Update();
  EXPECT_FLOAT_EQ(shadow_.m_alpha, 255.0f);
  EXPECT_EQ(static_cast<uint32_t>(shadow_.color), 0xFFFFFFFFu);
}

TEST_F(PlayerShadowTest, AFadingShadowIsFreedAfter46UpdatesButWaitsForItsDeathMotion) {
  owner().SetPos(100.0, kFloorY);
  PlaceLeftOfOwner(40.0);
  shadow_.nFadeState = 2;
  shadow_.m_alpha = 255.0f;
  // With m_dead set, the fade waits for the current motion to end, so the first update must leave
  // the alpha alone.
  shadow_.m_dead = 1;
  shadow_.SetAction(20);
  Update();
  EXPECT_FLOAT_EQ(shadow_.m_alpha, 255.0f) << "the death motion is still running";
  // Puts the motion at its end by hand: last frame, no delay left, no loops left. From here each
  // update takes 5.625, so 45 of them leave 255 - 253.125 = 1.875 and the 46th uses up the rest.
  shadow_.SetFrame(1);
  shadow_.SetDelay(0);
  shadow_.SetLoop(0);
  for (int i = 0; i < 45; ++i) Update();
  EXPECT_EQ(shadow_.inUse, 1);
  EXPECT_NEAR(shadow_.m_alpha, 1.875f, 1e-4);
  Update();
  EXPECT_EQ(shadow_.inUse, 0);
  // Freeing the shadow also tells the stage, once, with the shadow's id.
  ASSERT_EQ(stage_.released.size(), 1u);
  EXPECT_EQ(stage_.released[0], 77);
}

// The false return tells the caller that the shadow is gone; its slot is already free by then.
TEST_F(PlayerShadowTest, WithoutAnOwnerTheUpdateFreesTheShadow) {
  shadow_.pOwner = nullptr;
  EXPECT_FALSE(shadow_.UpdateAI(Rect{0, 0, 800, 600}));
  EXPECT_EQ(shadow_.inUse, 0);
}

TEST_F(PlayerShadowTest, TheDistanceToTheOwnerDecidesBetweenFightingAndFollowing) {
  struct Case {
    bool target;
    double distance;
    bool follows;
  };
  // With a target the shadow may stray much further: 450 pixels is still fine and 501 is not.
  // Without one the limit lies between 99 and 101.
  for (const Case& c : {Case{true, 450.0, false}, Case{true, 501.0, true}, Case{false, 99.0, false},
                        Case{false, 101.0, true}}) {
    // The flag starts at the opposite of the expected value, so Think has to write it in every
    // case. The other fields are put back because the case before may have changed them.
    shadow_.bFollowing = c.follows ? 0 : 1;
    shadow_.moveSpeed = 0.0f;
    shadow_.nTargetMonsterId = c.target ? 5 : -1;
    shadow_.nTargetPlayerId = -1;
    shadow_.byWarpState = 0;
    PlaceLeftOfOwner(c.distance);
    shadow_.SetAction(0);
    EXPECT_TRUE(shadow_.Think());
    EXPECT_EQ(shadow_.bFollowing, c.follows ? 1 : 0)
        << (c.target ? "target, " : "no target, ") << c.distance;
  }
}

TEST_F(PlayerShadowTest, AnActionMotionNeverTurnsIntoFollowing) {
  for (const int32_t motion : {10, 13, 19, 25, 31}) {
    // At 350 pixels a shadow without a target would follow, as the test above shows, so here the
    // motion alone holds it back.
    PlaceLeftOfOwner(350.0);
    shadow_.SetAction(motion);
    shadow_.Think();
    EXPECT_EQ(shadow_.bFollowing, 0) << motion;
  }
}

TEST_F(PlayerShadowTest, OtherCharactersShadowsOnlyKeepTheirLastPosition) {
  // This owner is not the local player. The 500 pixels between them would otherwise be enough to
  // start following, yet neither flag may change.
  jObject_Player other;
  other.SetPos(1500.0, kFloorY);
  shadow_.pOwner = &other;
  shadow_.SetPos(1000.0, kFloorY);
  shadow_.fStopX = 1000.0f;
  shadow_.moveSpeed = 3.0f;
  EXPECT_TRUE(shadow_.Think());
  EXPECT_EQ(shadow_.byWarpState, 0);
  EXPECT_EQ(shadow_.bFollowing, 0);
  EXPECT_FLOAT_EQ(shadow_.fStopX, -1.0f) << "the hop still ends at its stop";
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 0.0f);
  EXPECT_DOUBLE_EQ(shadow_.dLastX, 1000.0);
}

TEST_F(PlayerShadowTest, WarpRequestsComeOnceAndDropTheTargets) {
  shadow_.SetTargetPlayerId(4);
  shadow_.RequestWarp();
  EXPECT_EQ(shadow_.byWarpState, 1);
  EXPECT_EQ(shadow_.GetTargetPlayer(), -1);
  // State 2 means a warp is already under way. A further request then changes nothing, and the
  // monster target set just before survives.
  shadow_.byWarpState = 2;
  shadow_.SetTargetMonster(3);
  shadow_.RequestWarp();
  EXPECT_EQ(shadow_.byWarpState, 2);
  EXPECT_EQ(shadow_.GetTargetMonster(), 3);
}

TEST_F(PlayerShadowTest, TwentyStillStepsFarFromAnUnreachableOwnerRequestAWarp) {
  // The owner stands on a floor of its own, 150 pixels higher, beyond a gap.
  owner().SetPos(1000.0, 150.0);
  shadow_.pOwner = &owner();
  shadow_.SetPos(700.0, kFloorY);
  // The stuck count compares with the last position, so it is set in advance to make the first
  // Think count as still. Otherwise 19 steps would not give a count of 19.
  shadow_.dLastX = 700.0;  // as a step before this one left it
  shadow_.dLastY = kFloorY;
  for (int i = 0; i < 19; ++i) {
    // Think may set the shadow moving, so speed and place are put back before each step to keep it
    // still.
    shadow_.moveSpeed = 0.0f;
    shadow_.SetPos(700.0, kFloorY);
    shadow_.Think();
    ASSERT_EQ(shadow_.byWarpState, 0) << "step " << i;
  }
  EXPECT_EQ(shadow_.nStuckCount, 19);
  shadow_.moveSpeed = 0.0f;
  shadow_.SetPos(700.0, kFloorY);
  // The twentieth still step asks for the warp instead of counting on, which is why the count
  // stays at 19.
  shadow_.Think();
  EXPECT_EQ(shadow_.byWarpState, 1);
  EXPECT_EQ(shadow_.nStuckCount, 19);
}

TEST_F(PlayerShadowTest, LandingWhereTheJumpStartedRequestsAWarp) {
  PlaceLeftOfOwner(200.0);
  // The shadow stands at 800 and the jump start is 800.4. A difference this small counts as the
  // same place, meaning the jump got it nowhere.
  shadow_.dJumpStartX = shadow_.x + 0.4;
  shadow_.dJumpStartY = shadow_.y;
  shadow_.bLanded = 1;
  shadow_.fStopX = 900.0f;
  shadow_.Think();
  EXPECT_EQ(shadow_.byWarpState, 1);
  // The start point is cleared, so the same failed jump is not judged again.
  EXPECT_DOUBLE_EQ(shadow_.dJumpStartX, 0.0);
}

TEST_F(PlayerShadowTest, WalkingStopsInsideTheBandAndNeverPassesTheOwner) {
  // The walking speed is 6.5 plus 0.5 for each level of skill 1, so level 3 gives 6.5 + 1.5 = 8.
  own_.skills[1] = {1, 3, 1};  // level 3: 8.0
  PlaceLeftOfOwner(34.0);
  shadow_.RefreshOwnerInfo();
  shadow_.moveSpeed = 4.0f;
  // At 34 pixels the shadow is near enough: the call returns false and stops it. At 36 it walks
  // on.
  EXPECT_FALSE(shadow_.WalkTowardOwner(75.0f));
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 0.0f);

  PlaceLeftOfOwner(36.0);
  shadow_.RefreshOwnerInfo();
  ASSERT_EQ(shadow_.nOwnerReach, 1);
  ASSERT_EQ(shadow_.bPathToOwner, 1);
  EXPECT_TRUE(shadow_.WalkTowardOwner(75.0f));
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 8.0f);

  // Only the stored dX changes, not x, which is enough to make the distance 5. The speed of 8
  // would carry the shadow past its owner, so it is cut to 5.
  shadow_.dX = shadow_.dOwnerX - 5.0;
  EXPECT_TRUE(shadow_.SetChaseSpeed(true));
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 5.0f) << "never more than the distance";

  // Under one step of distance the shadow is set exactly onto the owner's x and the walk ends,
  // rather than creeping on at half a pixel.
  shadow_.dX = shadow_.dOwnerX - 0.5;
  EXPECT_FALSE(shadow_.SetChaseSpeed(true));
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 0.0f);
  EXPECT_DOUBLE_EQ(shadow_.x, shadow_.dOwnerX);
}

TEST_F(PlayerShadowTest, TheChaseSpeedComesFromSkill1OrTheGroundSpeed) {
  PlaceLeftOfOwner(200.0);
  shadow_.RefreshOwnerInfo();
  // The last value is the on switch. While it is 0, level 5 still gives 6.5 + 2.5 = 9 when the
  // shadow is airborne or the argument is false; just the grounded call with true falls back to
  // 6.5.
  own_.skills[1] = {1, 5, 0};  // switched off
  shadow_.SetChaseSpeed(true);
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 6.5f);
  shadow_.m_airborne = 1;
  shadow_.SetChaseSpeed(true);
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 9.0f) << "airborne: the level formula";
  shadow_.m_airborne = 0;
  shadow_.SetChaseSpeed(false);
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 9.0f);
  // Without the skill there is no level to add, so both ways of calling end at the ground speed of
  // 6.5.
  own_.skills.clear();  // no skill 1 at all
  shadow_.SetChaseSpeed(false);
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 6.5f);
  shadow_.m_airborne = 1;
  shadow_.SetChaseSpeed(true);
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 6.5f);
}

TEST_F(PlayerShadowTest, AHopEndsItsHorizontalMotionAtItsStopX) {
  shadow_.SetPos(500.0, kFloorY);
  shadow_.RefreshOwnerInfo();
  // A hop stores its target x in fStopX and leaves the ground with a negative, upward speed. A
  // second hop is refused until the shadow has landed, so the stored 520 is not replaced by 600.
  EXPECT_TRUE(shadow_.Hop(520.0f));
  EXPECT_EQ(shadow_.m_airborne, 1);
  EXPECT_EQ(shadow_.m_airState, 1);
  EXPECT_FLOAT_EQ(shadow_.speed, 1.4f - 8.0f);
  EXPECT_FALSE(shadow_.Hop(600.0f)) << "not while airborne";
  shadow_.moveSpeed = 4.0f;
  shadow_.SetDirection(1);
  // At 500, facing right, the stop at 520 is not reached yet, so nothing changes. At 523 it has
  // been passed: x goes back to 520 and fStopX to -1, which means no stop is set.
  shadow_.ApplyStopX();
  EXPECT_FLOAT_EQ(shadow_.fStopX, 520.0f);
  shadow_.SetPos(523.0, kFloorY);
  shadow_.ApplyStopX();
  EXPECT_DOUBLE_EQ(shadow_.x, 520.0);
  EXPECT_FLOAT_EQ(shadow_.fStopX, -1.0f);
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 0.0f);
}

TEST_F(PlayerShadowTest, AWallBesideMakesTheReachTestBlocked) {
  PlaceLeftOfOwner(300.0);
  shadow_.RefreshOwnerInfo();
  EXPECT_EQ(shadow_.nOwnerReach, 1);
  // The blocking cell stands one cell to the right, at 700 + 32 = 732, between the shadow and its
  // owner at 1000. It is set on both layers, so neither leaves a way through.
  for (int32_t layer : {1, 2})
    map_.SetCell(layer, static_cast<int32_t>(shadow_.x) + 32, static_cast<int32_t>(kFloorY), 4);
  shadow_.RefreshOwnerInfo();
  EXPECT_EQ(shadow_.nOwnerReach, -1);
  EXPECT_EQ(shadow_.bPathToOwner, 0);
}

class PlayerShadowFightTest : public PlayerShadowTest {
 protected:
  void SetUp() override {
    PlayerShadowTest::SetUp();
    PlaceLeftOfOwner(40.0);
    shadow_.RefreshOwnerInfo();
    // The monster sits in slot 3 but has the id 10005. Targets are named by id, so a lookup by
    // slot would not find it.
    jObject_Monster& m = Monster();
    m.inUse = 1;
    m.serverId = 10005;
    m.SetDirection(1);
  }
  jObject_Monster& Monster() { return (*pools_.monsters)[3]; }
};

TEST_F(PlayerShadowFightTest, TargetsOutOfReachOrGoneAreDropped) {
  shadow_.SetDirection(1);
  Monster().SetPos(shadow_.x + 250.0, kFloorY);
  shadow_.SetTargetMonster(10005);
  own_.skills[1] = {1, 1, 1};
  shadow_.Fight();
  // Level 1 of skill 1 gives 6.5 + 0.5 = 7, the same speed as when walking to the owner.
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 7.0f) << "250 pixels: chased";
  EXPECT_EQ(shadow_.GetTargetMonster(), 10005);

  Monster().SetPos(shadow_.x + 350.0, kFloorY);
  shadow_.Fight();
  EXPECT_EQ(shadow_.GetTargetMonster(), -1) << "350 pixels: given up";
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 0.0f);

  Monster().SetPos(shadow_.x + 50.0, kFloorY);
  // Any alpha under 255 counts as fading, so the target is dropped although it is just 50 pixels
  // away.
  Monster().alpha = 254.0f;  // fading
  shadow_.SetTargetMonster(10005);
  shadow_.moveSpeed = 3.0f;
  shadow_.Fight();
  EXPECT_EQ(shadow_.GetTargetMonster(), -1);
  EXPECT_FLOAT_EQ(shadow_.moveSpeed, 0.0f);

  shadow_.SetTargetPlayerId(999);  // nobody carries it
  shadow_.Fight();
  EXPECT_EQ(shadow_.GetTargetPlayer(), -1);
}

TEST_F(PlayerShadowFightTest, AShadowWithoutASuitableWeaponClosesInButNeverAttacks) {
  test::LoadSkill(31001, 1, 1000, 5);
  // The skill lists are filled with a loaded skill, so a lack of skills is not what stops the
  // attack. The next test uses the same skill with another weapon and does attack.
  own_.tab1.fill(31001);
  own_.tab3.fill(31001);
  shadow_.Layer(jObject_Player::kWeaponLayer).value = 8010001;
  Monster().SetPos(shadow_.x + 60.0, kFloorY);
  shadow_.SetTargetMonster(10005);
  for (int i = 0; i < 20; ++i) shadow_.Fight();
  EXPECT_TRUE(stage_.performed.empty());
  EXPECT_EQ(shadow_.nAttackDelay, 0);
  EXPECT_EQ(shadow_.GetDirection(), 1) << "it turns to its target";
}

// UseSkill runs the skill code on the local player: it moves that player to the shadow's spot,
// swaps in the shadow's values, lets the stage perform, copies the pending action to the shadow
// and then restores what it borrowed. A field left out of the restore would make the local player
// act out the shadow's attack.
TEST_F(PlayerShadowFightTest, AnAttackLendsTheLocalPlayerAndPutsEverythingBack) {
  test::LoadSkill(31001, 1, 1000, 5);
  own_.tab1.fill(31001);
  own_.tab3.fill(31001);
  own_.timers[{1, 0}] = 33;
  own_.values.attack = {1, 2, 3, 4};
  own_.values.weaponItemId = 8030002;
  own_.shadow_values.attack = {10, 20, 30, 40};
  shadow_.Layer(jObject_Player::kWeaponLayer).value = 8030005;
  jObject_MyPlayer& local = owner();
  local.SetPos(1000.0, kFloorY);
  local.SetDirection(-1);
  local.m_actionStep = 6;
  local.m_nUseSkillId = 777;
  local.m_targetIds[0] = 12;
  local.m_skillUseSerial = 41;
  shadow_.SetPos(400.0, kFloorY);
  shadow_.SetDirection(1);
  std::array<int32_t, 4> lentValues{};
  double lentX = 0.0;
  // Stands in for the skill code. It notes what the local player looks like during the loan and
  // leaves a pending attack on it, as a real skill would.
  stage_.perform = [&](int32_t, int32_t) {
    lentX = local.x;
    lentValues = own_.values.attack;
    local.m_actionStep = 9;  // the skill code's attack
    local.m_nUseSkillId = 31001;
    local.m_targetKind = 2;
    local.m_targetIds[0] = 10005;
    local.SetSkillId(31001);
    return true;
  };
  int attacks = 0;
  // A single attempt may choose nothing, so the test tries up to 40 times and stops at the first
  // attack. More attacks would blur what is compared below.
  for (int i = 0; i < 40 && attacks == 0; ++i)
    if (shadow_.UseSkill()) ++attacks;
  ASSERT_EQ(attacks, 1);
  EXPECT_DOUBLE_EQ(lentX, 400.0) << "the skill ran from the shadow's spot";
  EXPECT_EQ(lentValues, (std::array<int32_t, 4>{10, 20, 30, 40}));
  // The shadow took the pending action.
  EXPECT_EQ(shadow_.m_actionStep, 9);
  EXPECT_EQ(shadow_.m_skillId, 31001);
  EXPECT_EQ(shadow_.m_attackSkillId, 31001);
  EXPECT_EQ(shadow_.m_targetKind, 2);
  EXPECT_EQ(shadow_.m_targetIds[0], 10005);
  // The local player stands and faces as before, with its own pending action and counter.
  EXPECT_DOUBLE_EQ(local.x, 1000.0);
  EXPECT_EQ(local.GetDirection(), -1);
  EXPECT_EQ(local.m_actionStep, 6);
  EXPECT_EQ(local.m_nUseSkillId, 777);
  EXPECT_EQ(local.m_targetIds[0], 12);
  EXPECT_EQ(local.m_skillUseSerial, 41) << "the shadow's attacks are not counted";
  EXPECT_EQ(local.m_skipSkillRecord, 0);
  EXPECT_EQ(own_.values.attack, (std::array<int32_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(own_.values.weaponItemId, 8030002);
  for (const auto& [key, ticks] : own_.timers) {
    if (key == std::pair{1, 0}) {
      EXPECT_EQ(ticks, 33);
    }
  }
}

TEST_F(PlayerShadowFightTest, AttemptsWithoutASkillPerformNothingAndRestoreToo) {
  shadow_.Layer(jObject_Player::kWeaponLayer).value = 8040001;  // kind 6, no skill of it
  jObject_MyPlayer& local = owner();
  local.SetPos(1000.0, kFloorY);
  // Failed attempts borrow the local player as well, so the restore has to happen on this way out
  // too.
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(shadow_.UseSkill());
  EXPECT_TRUE(stage_.performed.empty());
  EXPECT_GT(own_.damage_rolls, 0) << "the attempts that choose no list roll a value";
  EXPECT_DOUBLE_EQ(local.x, 1000.0);
}

TEST(PlayerShadowDelayTest, TheAttackDelayFollowsTheAttackKind) {
  jObject_PlayerShadow s;
  // Kinds 2 to 5 follow 8 times the kind plus 4, so kind 3 gives 28. Kind 0 is outside that rule
  // and waits longest, 80.
  for (const auto& [kind, ticks] :
       {std::pair{2, 20}, std::pair{3, 28}, std::pair{4, 36}, std::pair{5, 44}, std::pair{0, 80}}) {
    s.SetAttackDelay(kind);
    EXPECT_EQ(s.nAttackDelay, ticks) << kind;
  }
}

class PlayerShadowMessageTest : public PlayerShadowTest {
 protected:
  void SetUp() override {
    PlayerShadowTest::SetUp();
    PlaceLeftOfOwner(40.0);
    // BroadcastState sends what differs from the last values sent. Making these equal to the
    // present ones means that a test starts with nothing to report.
    shadow_.cSentDirection = shadow_.GetDirection();
    shadow_.fSentMoveSpeed = shadow_.moveSpeed;
  }
  std::vector<uint16_t> Types() {
    std::vector<uint16_t> out;
    // Keeps the messages to the peers, marked 'b', and leaves out the relay's copies, marked 'r'.
    // The type is the little-endian word at byte 2.
    for (const auto& s : sink_.sent)
      if (s.to == 'b') out.push_back(GetLe16(s.bytes.data() + 2));
    return out;
  }
  // Built from shadow_, which belongs to the base class and so exists before the sink and outlives
  // it.
  test::PlayerReportSinkFake sink_{shadow_};
};

TEST_F(PlayerShadowMessageTest, ATurnAtTheSameSpeedSendsOnlyPlayerMove) {
  shadow_.moveSpeed = 3.0f;
  shadow_.fSentMoveSpeed = 3.0f;
  shadow_.SetDirection(-1);
  shadow_.BroadcastState();
  ASSERT_EQ(Types(), std::vector<uint16_t>{385});
  const std::vector<uint8_t>& m = sink_.sent[0].bytes;
  ASSERT_EQ(m.size(), 48u);
  EXPECT_EQ(GetLe16(m.data()), 0x0105);
  EXPECT_EQ(GetLe16(m.data() + 6), 0x02B6);
  EXPECT_EQ(GetLe32(m.data() + 12), 77u);
  // The direction is one signed byte, so -1 appears as 0xFF.
  EXPECT_EQ(m[28], 0xFF);
  EXPECT_EQ(GetLe32(m.data() + 8), 0u) << "peers get serial 0";
  ASSERT_EQ(sink_.sent.size(), 2u);
  EXPECT_EQ(sink_.sent[1].to, 'r');
  EXPECT_EQ(GetLe32(sink_.sent[1].bytes.data() + 8), 77u) << "the relay gets the character id";
  sink_.sent.clear();
  // The first call stored the direction it sent, so a second call finds no difference and stays
  // silent.
  shadow_.BroadcastState();
  EXPECT_TRUE(sink_.sent.empty());
}

TEST_F(PlayerShadowMessageTest, LandingSendsNothingButIsRecorded) {
  // The state sent last was 3 and the present one is 0. Recording the 0 matters: a later jump is
  // noticed by comparing with it.
  shadow_.nJumpStateSent = 3;
  shadow_.m_airState = 0;
  shadow_.BroadcastState();
  EXPECT_TRUE(sink_.sent.empty());
  EXPECT_EQ(shadow_.nJumpStateSent, 0);
}

TEST_F(PlayerShadowMessageTest, AStandingJumpWithAChangeSendsMoveThenJump) {
  shadow_.Jump();
  shadow_.moveSpeed = 2.0f;
  shadow_.m_airborne = 0;  // standing when the report goes out
  shadow_.BroadcastState();
  EXPECT_EQ(Types(), (std::vector<uint16_t>{385, 386}));
  // Entry 2 is the jump, because the move before it took two entries, one for the peers and one
  // for the relay. Byte 16 is the air state and byte 32 the vertical speed as a float.
  EXPECT_EQ(sink_.sent[2].bytes[16], 3);
  uint32_t bits = GetLe32(sink_.sent[2].bytes.data() + 32);
  float vertical = 0.0f;
  std::memcpy(&vertical, &bits, 4);
  EXPECT_FLOAT_EQ(vertical, -10.0f);
}

TEST_F(PlayerShadowMessageTest, KnockBackRecordsMovementWithoutAMessage) {
  shadow_.bKnockBack = 1;
  shadow_.moveSpeed = 6.0f;
  shadow_.BroadcastState();
  EXPECT_TRUE(sink_.sent.empty());
  // The speed counts as sent although nobody was told, so it does not go out late when the
  // knock-back ends.
  EXPECT_FLOAT_EQ(shadow_.fSentMoveSpeed, 6.0f);
}

TEST_F(PlayerShadowMessageTest, AnAttackSerialSendsAttackOrSkillByTheMessageKind) {
  shadow_.m_actionStep = 4;
  shadow_.m_targetKind = 2;
  shadow_.m_targetIds[0] = 10005;
  shadow_.m_attackSkillId = 31001;
  shadow_.BroadcastState();
  ASSERT_EQ(Types(), std::vector<uint16_t>{387});
  const std::vector<uint8_t>& a = sink_.sent[0].bytes;
  EXPECT_EQ(a.size(), 60u);
  EXPECT_EQ(a[17], 4);
  // The attack has one place for a player target, at 18, and one for a monster, at 20. With target
  // kind 2 the first is left at 0xFFFF and the second gets the id.
  EXPECT_EQ(GetLe16(a.data() + 18), 0xFFFF);
  EXPECT_EQ(GetLe16(a.data() + 20), 10005);
  EXPECT_EQ(GetLe32(a.data() + 28), 31001u);
  EXPECT_EQ(GetLe32(a.data() + 56), 0xFFFFFFFFu);

  sink_.sent.clear();
  shadow_.m_actionStep = 5;
  // A spawn mode other than 0 turns the same kind of pending attack into message 388. The mode
  // goes to byte 24 and the serial to byte 25.
  shadow_.m_spawnMode = 1;
  shadow_.m_skillParamF = 2.5f;
  shadow_.BroadcastState();
  ASSERT_EQ(Types(), std::vector<uint16_t>{388});
  EXPECT_EQ(sink_.sent[0].bytes.size(), 92u);
  EXPECT_EQ(sink_.sent[0].bytes[24], 1);
  EXPECT_EQ(sink_.sent[0].bytes[25], 5);
  EXPECT_EQ(GetLe32(sink_.sent[0].bytes.data() + 44), 31001u);
  // The parameter is used up once 388 has carried it, so it cannot leak into the next skill.
  EXPECT_FLOAT_EQ(shadow_.m_skillParamF, 0.0f);
}

TEST_F(PlayerShadowMessageTest, TheWarpIsReportedBeforeAndAfterTheMove) {
  shadow_.SetPos(700.0, kFloorY);
  shadow_.byWarpState = 1;
  shadow_.BroadcastState();
  ASSERT_EQ(Types(), std::vector<uint16_t>{390});
  const std::vector<uint8_t>& first = sink_.sent[0].bytes;
  EXPECT_EQ(first.size(), 28u);
  EXPECT_EQ(first[24], 1);
  uint32_t bits = GetLe32(first.data() + 16);
  float fx = 0.0f;
  std::memcpy(&fx, &bits, 4);
  EXPECT_FLOAT_EQ(fx, 700.0f);

  sink_.sent.clear();
  owner().SetDirection(1);
  shadow_.byWarpState = 2;
  shadow_.BroadcastState();
  ASSERT_EQ(Types(), std::vector<uint16_t>{390});
  bits = GetLe32(sink_.sent[0].bytes.data() + 16);
  std::memcpy(&fx, &bits, 4);
  // The shadow was placed at 700, but this report uses the arrival spot in front of the owner:
  // 1000 + 50, the same place AttachToOwner picks.
  EXPECT_FLOAT_EQ(fx, 1050.0f) << "state 2 carries the place after the warp";
}

TEST_F(PlayerShadowMessageTest, OnTheme0PlayerSpeedReachesOnlyThePeers) {
  shadow_.m_airborne = 1;
  shadow_.m_airState = 3;
  // The jump state already counts as sent, so the new speed is the one difference. In the air that
  // gives message 384, which has no relay copy, unlike the move on the ground.
  shadow_.nJumpStateSent = 3;
  shadow_.moveSpeed = 4.0f;
  shadow_.BroadcastState();
  ASSERT_EQ(sink_.sent.size(), 1u);
  EXPECT_EQ(sink_.sent[0].to, 'b');
  EXPECT_EQ(GetLe16(sink_.sent[0].bytes.data() + 2), 384);
}

// Whole bodies of the shadow's reports: every field of each layout in its place, nothing else.
class PlayerShadowBodyTest : public PlayerShadowMessageTest {
 protected:
  void SetUp() override {
    PlayerShadowMessageTest::SetUp();
    shadow_.m_targetKind = 1;
    // The ids run from 30 to 35, so a slot written to the wrong place shows up as a wrong number.
    for (int i = 0; i < 6; ++i) shadow_.m_targetIds[i] = static_cast<int16_t>(30 + i);
    shadow_.m_effectKind = 1005;
    shadow_.m_effectKind2 = 1006;
    shadow_.m_attackSkillId = 31001;
    shadow_.m_skillId = 2222;
    shadow_.m_skillStage = 4;
    shadow_.m_hitCount = 2;
    shadow_.m_skillLevel = 6;
    shadow_.m_skillParamF = 1.5f;
    shadow_.m_attackKind = 5;
  }
  // Checks that the peers got exactly one message, of this type, and returns its bytes. The
  // reference points into the sink's list, so it must not be used after that list is cleared.
  const std::vector<uint8_t>& Peers(uint16_t type) {
    EXPECT_EQ(Types(), std::vector<uint16_t>{type});
    return sink_.sent.at(0).bytes;
  }
};

TEST_F(PlayerShadowBodyTest, AttackAndSkillOfAnAttackSerial) {
  shadow_.m_actionStep = 3;
  shadow_.BroadcastState();
  using test::ExpectBody;
  // Each entry is offset, width in bytes and expected value. Target kind 1 puts 30 in the player
  // place at 18 and leaves the monster place at 65535.
  ExpectBody(Peers(387), {{12, 4, 77},
                          {16, 1, 5},
                          {17, 1, 3},
                          {18, 2, 30},
                          {20, 2, 65535},
                          {22, 2, 1005},
                          {24, 2, 1006},
                          {28, 4, 31001},
                          {32, 1, 4},
                          {33, 1, 2},
                          {56, 4, 0xFFFFFFFFu}});

  sink_.sent.clear();
  shadow_.m_spawnMode = 2;
  // This time the pending serial is the spell's. It takes byte 25, and the skill id at 20 is
  // m_skillId; the attack serial tested earlier put m_attackSkillId at 44 instead. The 1.5 still
  // arrives at 52, so the 387 before did not use it up.
  shadow_.nSpellSerial = 9;
  shadow_.BroadcastState();
  ExpectBody(Peers(388),
             {{12, 4, 77},          {16, 2, 960},         {18, 2, 300},
              {20, 4, 2222},        {24, 1, 2},           {25, 1, 9},
              {26, 1, 1},           {28, 2, 30},          {30, 2, 31},
              {32, 2, 32},          {34, 2, 33},          {36, 2, 34},
              {38, 2, 35},          {40, 2, 1005},        {42, 2, 1006},
              {48, 1, 4},           {49, 1, 2},           {52, 4, test::FloatWord(1.5f)},
              {56, 1, 6},           {60, 4, 0xFFFFFFFFu}, {72, 4, 0xFFFFFFFFu},
              {76, 4, 0xFFFFFFFFu}, {80, 2, 0xFFFF},      {88, 4, 0xFFFFFFFFu}});
}

TEST_F(PlayerShadowBodyTest, SpellOfASpellSerial) {
  shadow_.m_targetKind = 4;
  // The serial is a signed byte widened to two: 0x85 is -123, which becomes 0xFF85 at offset 32. A
  // value under 0x80 would not show this.
  shadow_.nSpellSerial = 0x85;
  shadow_.BroadcastState();
  test::ExpectBody(
      Peers(389),
      {{12, 4, 77},          {16, 2, 960},        {18, 2, 300},   {20, 2, 30},
       {22, 2, 30},          {24, 2, 1005},       {26, 2, 1006},  {28, 4, 31001},
       {32, 2, 0xFF85},      {34, 2, 4},          {36, 4, 2222},  {40, 4, test::FloatWord(1.5f)},
       {44, 1, 6},           {47, 1, 4},          {48, 2, 65535}, {50, 2, 65535},
       {52, 2, 65535},       {54, 2, 65535},      {56, 2, 65535}, {58, 2, 65535},
       {60, 4, 0xFFFFFFFFu}, {68, 4, 0xFFFFFFFFu}});
}

TEST_F(PlayerShadowBodyTest, SpeedInTheAirAndItsJump) {
  shadow_.m_airborne = 1;
  shadow_.m_airState = 3;
  shadow_.nJumpStateSent = 3;
  shadow_.moveSpeed = 4.0f;
  shadow_.BroadcastState();
  using test::FloatWord;
  test::ExpectBody(Peers(384), {{12, 4, 77},
                                {16, 1, 1},
                                {20, 4, FloatWord(4.0f)},
                                {24, 4, FloatWord(960.0f)},
                                {28, 4, FloatWord(300.0f)}});

  sink_.sent.clear();
  // The air state now differs from the 3 sent before, so a jump goes out. The speed of 4 was
  // recorded by the first report, which is why no second 384 comes with it.
  shadow_.m_airState = 2;
  shadow_.speed = -3.0f;
  shadow_.BroadcastState();
  test::ExpectBody(Peers(386), {{12, 4, 77},
                                {16, 1, 2},
                                {20, 4, FloatWord(960.0f)},
                                {24, 4, FloatWord(300.0f)},
                                {28, 4, FloatWord(4.0f)},
                                {32, 4, FloatWord(-3.0f)}});
}

}  // namespace
}  // namespace vaelmoor
