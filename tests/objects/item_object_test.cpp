/*
 * Checks field items from drop to pick-up, with the kind number in typeId selecting the behaviour.
 * Motion 0 is an item in the air, 1 one lying on a floor line and 2 one flying to whoever picked
 * it up. Process drives everything, asking the fakes for floor lines, the picker, the stage and
 * the pocket contents, while particle output is collected for comparison. The picker's id, the
 * stage settings and the random sequence therefore have to be in place before the step that reads
 * them.
 */
#include "objects/item_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/field_state.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/own_pocket_port_fake.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;
using test::MakeSprite;

constexpr int32_t kGroundItemA = 1100001;
constexpr int32_t kGroundItemB = 9800001;
constexpr int32_t kFloatingItem = 9900001;

class ItemObjectTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // MyCharacterId and the random sequence live outside the fixture, so values set by one test
    // would carry over into the next. Seed 1 is the one C's rand starts from.
    ResetObjectsState();
    ResetFieldState();
    CrtSrand(1);
  }

  // Each item is allocated separately, so the returned reference stays valid when a later call
  // makes the vector grow. The motion set has to be attached before SetAction, which looks up the
  // motion in it.
  jObject_Item& Make(int32_t kind, double x, double y) {
    items_.push_back(std::make_unique<jObject_Item>());
    jObject_Item& item = *items_.back();
    item.motionSet = set_.get();
    item.sprite = sprite_.get();
    item.typeId = kind;
    item.inUse = 1;
    item.active = 1;
    item.layer = 1;
    item.SetAction(0);
    item.SetPos(x, y);
    return item;
  }

  std::unique_ptr<jMotionSet> set_ = MakeMotionSet(
      {{u"air", {Frame(2), Frame(2)}}, {u"lie", {Frame(2)}}, {u"fly", {Frame(2), Frame(2)}}});
  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jSprite> sprite_ = MakeSprite({{20, 20}}, &calls_);
  std::vector<std::unique_ptr<jObject_Item>> items_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pools_;
  test::ObjectStagePortFake stage_;
  test::ParticleEmitPortFake particles_;
};

TEST_F(ItemObjectTest, LifetimeStartsTheFadeOnItsLastFrameAndThe43rdStepFreesIt) {
  // Items rest one unit above a floor line, so y 300 over a line at 301 is already the resting
  // height.
  map_.AddFloor(1, 0, 2000, 301);
  jObject_Item& item = Make(kGroundItemA, 500.0, 300.0);
  for (int frame = 1; frame < 1400; ++frame) item.Process();
  EXPECT_EQ(item.fading, 0);
  item.Process();  // frame 1400
  EXPECT_EQ(item.fading, 1);
  EXPECT_EQ(item.lifetime, 0);
  // The fade takes its first step in the same frame that starts it: 255 - 6 = 249.
  EXPECT_FLOAT_EQ(item.alpha, 249.0f);
  // After 42 steps alpha is 255 - 42 * 6 = 3 and the item is still in use. The 43rd step takes it
  // below zero and frees it.
  for (int step = 2; step <= 42; ++step) item.Process();
  EXPECT_EQ(item.inUse, 1);
  item.Process();
  EXPECT_EQ(item.inUse, 0);

  jObject_Item& forever = Make(kGroundItemA, 500.0, 300.0);
  // A lifetime of -1 is not counted down, so the item outlasts the 1400 frames.
  forever.lifetime = -1;
  for (int frame = 0; frame < 1500; ++frame) forever.Process();
  EXPECT_EQ(forever.fading, 0);
  EXPECT_EQ(forever.inUse, 1);
}

TEST_F(ItemObjectTest, WorldBoundsMoveOrFreeTheItem) {
  struct Case {
    double x, y;
    double ex;
    uint8_t inUse;
  };
  // World 2048 x 1024.
  for (const Case c : {Case{10.0, 100.0, 15.0, 1}, Case{2040.0, 100.0, 2033.0, 1},
                       Case{500.0, -1.0, 500.0, 0}, Case{500.0, 1015.0, 500.0, 0}}) {
    jObject_Item& item = Make(5, c.x, c.y);  // no behaviour of its own
    item.Process();
    // Sideways the item is pulled back to 15 units from the edge: 15 on the left and 2048 - 15 =
    // 2033 on the right. Above the top, or at 1015 near the bottom, it is freed and its x is left
    // alone.
    EXPECT_DOUBLE_EQ(item.GetX(), c.ex) << c.x << "," << c.y;
    EXPECT_EQ(item.inUse, c.inUse) << c.x << "," << c.y;
  }
}

TEST_F(ItemObjectTest, DroppedItemSpinsFallsAndLands) {
  map_.AddFloor(1, 0, 2000, 320);
  jObject_Item& item = Make(kGroundItemA, 500.0, 300.0);
  item.workFlagC = 1;
  item.workFlagD = 1;
  item.speed = -12.0f;
  item.Process();
  EXPECT_DOUBLE_EQ(item.GetY(), 288.0);
  EXPECT_FLOAT_EQ(item.angle, 15.0f);
  // The limit of 40 keeps the test finite if the item never lands, and the motion check below then
  // reports it.
  for (int frame = 0; frame < 40 && item.GetMotion() == 0; ++frame) item.Process();
  EXPECT_EQ(item.GetMotion(), 1);
  // Landing puts the item at 320 - 1, however far the last step went past the line.
  EXPECT_DOUBLE_EQ(item.GetY(), 319.0);
  item.Process();  // lying: the spin stops
  EXPECT_FLOAT_EQ(item.angle, 0.0f);
  EXPECT_DOUBLE_EQ(item.GetY(), 319.0);
}

TEST_F(ItemObjectTest, FallingItemWithoutSidewaysSpeedSwitchesToTheOtherLayersLine) {
  // The item starts on layer 1, and the only floor is on layer 2. Falling from 300 by 6 crosses
  // the line at 305, so the item changes layer and is set down at 304.
  map_.AddFloor(2, 0, 2000, 305);
  jObject_Item& item = Make(kGroundItemA, 500.0, 300.0);
  item.workFlagC = 1;
  item.workFlagD = 1;
  item.speed = 6.0f;
  item.Process();
  EXPECT_EQ(item.layer, 2);
  EXPECT_DOUBLE_EQ(item.GetY(), 304.0);
}

TEST_F(ItemObjectTest, PickedUpItemFliesToItsPicker) {
  // An item's linkA names its picker. Since it equals this id, the flight target is the local
  // player held by the pool fake.
  MyCharacterId = 8;
  pools_.has_my_player = true;
  pools_.my_player.inUse = 1;
  pools_.my_player.active = 1;
  pools_.my_player.SetPos(600.0, 300.0);
  for (const int32_t kind : {kGroundItemA, kGroundItemB}) {
    jObject_Item& item = Make(kind, 500.0, 300.0);
    item.linkA = 8;
    item.SetAction(2);
    item.moveSpeed = 2.0f;
    item.Process();
    EXPECT_GT(item.GetX(), 500.0) << kind;
    // The flight gathers speed, so the item covers the 100 units in fewer steps than its starting
    // speed of 2 would need.
    EXPECT_GT(item.moveSpeed, 2.0f) << kind;
    for (int frame = 0; frame < 60 && item.fading == 0; ++frame) item.Process();
    // Flight A fades on arrival; flight B leaves that to the pick-up's own fade.
    EXPECT_EQ(item.fading, kind == kGroundItemA ? 1 : 0) << kind;
  }
}

TEST_F(ItemObjectTest, MissingPetPickerFadesOrHoldsOrFreesByClass) {
  struct Case {
    int32_t kind;
    uint8_t fading, inUse;
  };
  for (const Case c :
       {Case{kGroundItemA, 1, 1}, Case{kGroundItemB, 0, 1}, Case{kFloatingItem, 0, 0}}) {
    jObject_Item& item = Make(c.kind, 500.0, 300.0);
    // The pool fake holds no pet for owner 44, so the flight has no target. One kind starts to
    // fade, one waits unchanged and the floating kind is freed at once without a fade.
    item.petOwnerId = 44;
    item.SetAction(2);
    item.Process();
    EXPECT_EQ(item.fading, c.fading) << c.kind;
    EXPECT_EQ(item.inUse, c.inUse) << c.kind;
  }
  EXPECT_EQ(pools_.asked_pet_owners, (std::vector<int32_t>{44, 44, 44}));
}

TEST_F(ItemObjectTest, FloatingItemBobsAndLeavesATrail) {
  jObject_Item& item = Make(kFloatingItem, 500.0, 300.0);
  item.moveSpeed = 1.4f;
  item.bobOffset = 3.0f;
  item.accel = 1.0f;
  item.Process();
  EXPECT_FLOAT_EQ(item.bobOffset, 2.0f);
  ASSERT_EQ(particles_.emissions.size(), 1u);
  EXPECT_EQ(particles_.emissions[0].kind, 1001);
  // accel acts as the direction of the bobbing. At 1 the offset shrinks, as from 3 to 2 above. An
  // offset of 11 with accel at 0 turns round within the step: accel becomes 1 and the offset
  // already drops to 10.
  item.bobOffset = 11.0f;
  item.accel = 0.0f;
  item.Process();
  EXPECT_FLOAT_EQ(item.accel, 1.0f);
  EXPECT_FLOAT_EQ(item.bobOffset, 10.0f);
}

TEST_F(ItemObjectTest, CharmItemGatheredByTheLocalPlayerFlashesTheReadyCharms) {
  test::OwnPocketPortFake pockets;
  pockets.held = {{4, 8950608}};
  MyCharacterId = 8;
  pools_.has_my_player = true;
  pools_.my_player.inUse = 1;
  pools_.my_player.active = 1;
  pools_.my_player.layer = 2;
  pools_.my_player.SetPos(520.0, 330.0);
  jObject_Item& item = Make(9900004, 500.0, 300.0);
  item.linkA = 8;
  item.SetAction(2);
  item.moveSpeed = 1.0f;
  // The item is freed when it arrives, and that ends the loop. The limit of 200 only matters if it
  // never gets there.
  for (int frame = 0; frame < 200 && item.inUse != 0; ++frame) item.Process();
  ASSERT_EQ(item.inUse, 0);
  std::vector<test::ParticleEmitPortFake::Emission> charms;
  for (const auto& e : particles_.emissions) {
    if (e.kind == 1035) charms.push_back(e);
  }
  ASSERT_EQ(charms.size(), 1u);
  // The flash belongs to the player and not to the item: it appears at the player's x, 330 - 90 =
  // 240 in height, and on the player's layer 2, although the item was on layer 1.
  EXPECT_FLOAT_EQ(charms[0].x, 520.0f);
  EXPECT_FLOAT_EQ(charms[0].y, 240.0f);
  EXPECT_EQ(charms[0].layer, 2u);
  // Both ids are asked for once and in this order, so the pocket is not searched on each step of
  // the flight. Only the held one, 8950608, produces a flash.
  EXPECT_EQ(pockets.asked, (std::vector<std::pair<int32_t, int32_t>>{{4, 8950601}, {4, 8950608}}));
  // Every other emission is the flight's trail.
  for (const auto& e : particles_.emissions) EXPECT_TRUE(e.kind == 1035 || e.kind == 1001);
}

TEST_F(ItemObjectTest, SparklingKindsAreQuietDuringEventModeThirteen) {
  int emitted = 0;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    // The first number of the sequence is looked at in advance, then the seed is set again so that
    // the item draws the same one. A multiple of 3 means one emission. An additional draw ahead of
    // the item's own would break this prediction.
    CrtSrand(seed);
    const bool draws = CrtRand() % 3 == 0;
    CrtSrand(seed);
    particles_.emissions.clear();
    jObject_Item& item = Make(8990078, 500.0, 300.0);
    item.Process();
    ASSERT_EQ(particles_.emissions.size(), draws ? 1u : 0u) << seed;
    if (draws) {
      ++emitted;
      EXPECT_EQ(particles_.emissions[0].kind, 1029);
    }
  }
  // Guards against a run in which no seed hits and the emission branch is never checked.
  EXPECT_GT(emitted, 0);
  stage_.event_mode_b = 13;
  particles_.emissions.clear();
  for (int i = 0; i < 30; ++i) Make(8990078, 500.0, 300.0).Process();
  EXPECT_TRUE(particles_.emissions.empty());
}

TEST_F(ItemObjectTest, ThemeItemsShowerParticlesOnlyOnTheirMap) {
  Make(8990067, 500.0, 300.0).Process();
  EXPECT_TRUE(particles_.emissions.empty());
  // A new item of the same kind now emits four particles in a single step, where the stage's
  // default values gave none.
  stage_.theme = 23;
  stage_.stage = 17;
  Make(8990067, 500.0, 300.0).Process();
  ASSERT_EQ(particles_.emissions.size(), 4u);
  EXPECT_EQ(particles_.emissions[3].kind, 1042);
  EXPECT_FLOAT_EQ(particles_.emissions[3].scale, 0.4f);
}

TEST_F(ItemObjectTest, DrawIsNeverMirroredAndUsesTheGivenColour) {
  jObject_Item& item = Make(5, 500.0, 300.0);
  item.direction = -1;
  item.Draw(Rect{0, 0, 1024, 768}, 0x7FFFFFFF);
  ASSERT_EQ(calls_.size(), 1u);
  // Facing left does not mirror the image, and the colour given to Draw arrives unchanged.
  EXPECT_EQ(calls_[0].mirror, 1);
  EXPECT_EQ(calls_[0].colour, 0x7FFFFFFFu);
}

}  // namespace
}  // namespace vaelmoor
