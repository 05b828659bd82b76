/*
 * Steps placed map objects of kinds 3103019 to 3103025 through ProcessMapObject, one call at a
 * time, to check how they meet, circle and flock. The objects are put straight into the project's
 * pools, and results are read from them and from the skills state, where the ring angle and the
 * flock's step last between calls. The first arrival makes the stage create objects by itself, so
 * the fixture registers type records and resource files for those two kinds beforehand.
 */
#include "skills/combat/map_object_gathering.h"

#include <gtest/gtest.h>

#include "objects/map_object.h"
#include "skills/combat/combat_test_fixture.h"
#include "skills/combat/map_object_behaviours.h"
#include "world/project_file.h"
#include "world/scene_test_support.h"

namespace vaelmoor::test {
namespace {

class MapObjectGatheringTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    motions_ = MakeUniformMotionSet(40);
    sprite_ = MakeSprite({{40, 30}}, nullptr);
    // The two kinds the arrival creates, with their files.
    WriteTestResources("/Data/OBJ/gather");
    g_pProject->baseFolder.Assign(u".");
    for (int32_t kind : {3103024, 3103025}) {
      ObjectTypeRecord type;
      type.typeId = kind;
      type.spriteFile.Assign(u"/Data/OBJ/gather.spr");
      type.motionFile.Assign(u"/Data/OBJ/gather.mot");
      g_pProject->objectTypes.push_back(std::move(type));
    }
    // The count is kept apart from the vector, so it has to be set again after the pushes.
    g_pProject->objectTypeCount = static_cast<int32_t>(g_pProject->objectTypes.size());
  }

  // Reuses the slot in place: a second call for the same pool and slot returns the same object, so
  // objects that must exist together need different ones. Sprite and motion set are borrowed from
  // the fixture, which owns them.
  jObject_Object& Object(int32_t pool, int32_t slot, int32_t kind, double x, double y) {
    jObject_Object& o = (*g_pProject->MapObjectPool(pool))[slot];
    o.Reset();
    o.inUse = 1;
    o.typeId = kind;
    o.sprite = sprite_.get();
    o.motionSet = motions_.get();
    o.SetPos(x, y);
    o.SetAction(0);
    return o;
  }
  void Step(jObject_Object& o, int32_t pool) { ProcessMapObject(*stage_, &o, pool); }
  static std::vector<jObject_Object*> InPool6(int32_t kind) {
    std::vector<jObject_Object*> found;
    for (jObject_Object& o : g_pProject->mapObjects6)
      if (o.inUse != 0 && o.typeId == kind) found.push_back(&o);
    return found;
  }

  std::unique_ptr<jMotionSet> motions_;
  std::unique_ptr<jSprite> sprite_;
};

// A traveller standing on the meeting point ends the travel in its first frame: the four
// travellers go and the carrier comes with six followers in pool 6.
TEST_F(MapObjectGatheringTest, TheFirstArrivalCallsTheGroup) {
  jObject_Object& first = Object(4, 0, 3103020, 1350.0, 680.0);
  jObject_Object& far = Object(5, 0, 3103021, 100.0, 680.0);
  Object(7, 0, 3103022, 200.0, 600.0);
  Object(4, 1, 3103023, 300.0, 600.0);
  // The far traveller goes first because the arrival below removes it. One step takes it from x =
  // 100 to 108, well short of the meeting point, so no group may exist yet.
  Step(far, 5);
  EXPECT_NEAR(far.GetX(), 108.0, 0.01);
  EXPECT_TRUE(InPool6(3103024).empty());
  Step(first, 4);
  for (int32_t pool : {4, 5, 7})
    for (jObject_Object& o : *g_pProject->MapObjectPool(pool)) EXPECT_EQ(o.inUse, 0);
  const std::vector<jObject_Object*> carriers = InPool6(3103024);
  ASSERT_EQ(carriers.size(), 1u);
  EXPECT_DOUBLE_EQ(carriers[0]->GetX(), 1350.0);
  EXPECT_FLOAT_EQ(carriers[0]->moveSpeed, 0.4f);
  const std::vector<jObject_Object*> followers = InPool6(3103025);
  ASSERT_EQ(followers.size(), 6u);
  // Row 1 fades in at scale 2.0; row 5 stands half-transparent.
  EXPECT_FLOAT_EQ(followers[0]->alpha, 0.0f);
  EXPECT_EQ(followers[0]->fading, 1);
  EXPECT_FLOAT_EQ(followers[0]->fadeStep, 3.0f);
  EXPECT_FLOAT_EQ(followers[0]->GetScale(), 2.0f);
  EXPECT_FLOAT_EQ(followers[3]->alpha, 170.0f);
  EXPECT_EQ(followers[3]->fading, 0);
  EXPECT_EQ(followers[3]->IsVisible(), 1);
  EXPECT_FLOAT_EQ(followers[5]->alpha, 150.0f);
}

// The ring angle runs 4, 8, ..., 356, 0; the carrier hovers toward monster 1000002 and the
// halo above it; a follower darkens with its alpha.
TEST_F(MapObjectGatheringTest, TheCarrierCirclesAboveItsMonster) {
  jObject_Object& carrier = Object(6, 0, 3103024, 500.0, 500.0);
  jObject_Object& halo = Object(4, 0, 3103019, 500.0, 300.0);
  halo.alpha = 128.0f;
  Step(halo, 4);
  // Alpha 128 is 0x80, and that byte fills all four bytes of the colour.
  EXPECT_EQ(static_cast<uint32_t>(halo.color), 0x80808080u);
  GetSkillsState().GatheringRingAngle = 0;
  std::vector<int32_t> angles;
  // Entry i holds 4 * (i + 1): index 88 is 356, index 89 reaches 360 and reads 0, and index 90
  // starts again at 4.
  for (int i = 0; i < 91; ++i) {
    Step(carrier, 6);
    angles.push_back(GetSkillsState().GatheringRingAngle);
  }
  EXPECT_EQ(angles.front(), 4);
  EXPECT_EQ(angles[88], 356);
  EXPECT_EQ(angles[89], 0);
  EXPECT_EQ(angles[90], 4);
  Monster(0, 3, 1000002, 500.0, 900.0);
  carrier.moveSpeed = 0.4f;
  // Read after the 91 steps above, which may have moved the carrier. The monster at y = 900 is
  // lower down, so one step toward it has to raise y.
  const double before = carrier.GetY();
  Step(carrier, 6);
  EXPECT_GT(carrier.GetY(), before);
}

// One follower in six steers toward the carrier; the others copy its step.
TEST_F(MapObjectGatheringTest, FollowersMoveAsAFlock) {
  Object(6, 0, 3103024, 1000.0, 500.0);
  jObject_Object& leader = Object(4, 0, 3103025, 1000.0, 600.0);
  jObject_Object& other = Object(4, 1, 3103025, 800.0, 600.0);
  leader.moveSpeed = other.moveSpeed = 0.4f;
  // Counter 0 makes the first follower stepped the one that steers, so the order of the two Step
  // calls matters.
  GetSkillsState().FlockCounter = 0;
  Step(leader, 4);
  // Read between the two calls, so this is the leader's step. The carrier at y = 500 is above the
  // leader at 600, which makes dy negative.
  const float dx = GetSkillsState().FlockStepX, dy = GetSkillsState().FlockStepY;
  EXPECT_NE(dx, 0.0f);
  EXPECT_LT(dy, 0.0f);
  Step(other, 4);
  // This follower starts 200 to the left of the leader, so steering for itself would give another
  // dx; a match shows the copied step.
  EXPECT_NEAR(other.GetX(), 800.0 + dx, 0.2);
  EXPECT_NEAR(other.GetY(), 600.0 + dy, 0.2);
  EXPECT_EQ(GetSkillsState().FlockCounter, 2);
}

}  // namespace
}  // namespace vaelmoor::test
