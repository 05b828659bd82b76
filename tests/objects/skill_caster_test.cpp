/*
 * Tests that one SkillCaster interface works over two player classes which keep their skill state
 * in different fields. The tests set state through the caster or directly on the player, then
 * check the other side, and launches are also checked through the calls recorded by the fake
 * spawner. A caster with no player behind it must stay inert.
 */
#include "objects/skill_caster.h"

#include <gtest/gtest.h>

#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

using Call = SkillEffectSpawnPortFake::Call;

class SkillCasterTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetObjectsState(); }
  void TearDown() override { ResetObjectsState(); }
  SkillEffectSpawnPortFake spawner_;
  jObject_MyPlayer own_;
  jObject_Player other_;
};

TEST_F(SkillCasterTest, EachCasterLaunchesItsPendingKindThroughItsOwnSpawner) {
  SkillCaster own(&own_);
  own.SetPendingEffectKind(1234);
  own.SetPendingAction(31207, 4);
  own_.m_wActionStep = 3;
  // The arguments are the target kind, the target point (300, 200) and then the start point (100,
  // 150).
  jObject_Effect* bolt = own.LaunchPendingEffect(2, 300, 200, 100, 150);
  ASSERT_NE(bolt, nullptr);
  EXPECT_EQ(bolt->typeId, 1234);
  EXPECT_DOUBLE_EQ(bolt->GetX(), 100.0);
  EXPECT_EQ(bolt->targetX, 300.0f);
  EXPECT_EQ(bolt->targetKind, 2);
  EXPECT_EQ(bolt->skillId, 31207);
  EXPECT_EQ(bolt->workA, 100);
  EXPECT_EQ(bolt->moveSpeed, 32.0f);

  SkillCaster other(&other_);
  other.SetPendingEffectKind(1250);
  other.SetPendingAction(32308, 2);
  EXPECT_EQ(other_.m_effectKind2, 1250);
  EXPECT_EQ(other_.m_skillId, 32308);
  // With its flag the launch makes the kind it is given instead of the pending one.
  jObject_Effect* shot = other.LaunchTargetedEffect(1, 42, 10, 20, 1, 32308, 1875);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->typeId, 1875);
  EXPECT_EQ(shot->targetId, 42);
  ASSERT_EQ(spawner_.requests.size(), 2u);
  EXPECT_EQ(spawner_.requests[0].call, Call::kMine);
  EXPECT_EQ(spawner_.requests[1].call, Call::kSkill);
}

TEST_F(SkillCasterTest, TargetListIsReadSignedAndSplitByTheKindByte) {
  struct Case {
    uint8_t kindByte;
    int16_t entry;
    uint8_t kind;
    int16_t id;
  };
  // Only kind byte 4 splits an entry: 10005 becomes kind 2 with id 5, and 42 becomes kind 1 with
  // id 42. Under kind byte 2 the same 10005 passes through whole, and -1 keeps both its kind byte
  // and its value.
  for (const Case& c : {Case{4, 10005, 2, 5}, Case{4, 42, 1, 42}, Case{4, -1, 4, -1},
                        Case{2, 10005, 2, 10005}, Case{0, -1, 0, -1}}) {
    SCOPED_TRACE(c.entry);
    own_.m_targetKind = c.kindByte;
    own_.m_targetIds[0] = c.entry;
    uint8_t kind = 0;
    int16_t id = 0;
    SkillCaster(&own_).FirstTarget(&kind, &id);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(id, c.id);
  }
  EXPECT_EQ(SkillCaster(&own_).TargetEntry(0), -1);  // not 65535
  EXPECT_EQ(SkillCaster(&other_).TargetEntry(6), -1);
  EXPECT_EQ(SkillCaster(&other_).TargetEntry(-1), -1);
}

TEST_F(SkillCasterTest, ActionStepAndLevelValueAreTheCastersOwn) {
  SkillCaster own(&own_);
  // 300 is 256 + 44, so it does not fit in a byte. The own player keeps the full step, while the
  // other player's stage holds just 44; a step below 256 would not show the difference.
  own.SetActionStep(300);
  EXPECT_EQ(own_.m_wActionStep, 300);
  EXPECT_EQ(own.ActionStepLowByte(), 44);
  SkillCaster other(&other_);
  other.SetActionStep(300);
  EXPECT_EQ(other_.m_skillStage, 44);
  EXPECT_EQ(other.ActionStepLowByte(), 44);
  own_.m_fSkillValue = 1.5f;
  other_.m_skillParamF = 2.5f;
  EXPECT_EQ(own.LevelValue(), 1.5f);
  EXPECT_EQ(other.LevelValue(), 2.5f);
}

TEST_F(SkillCasterTest, NoCasterLaunchesNothingAndReadsNothing) {
  // Setters on an empty caster do nothing and its launches return null. Reads give zero, except
  // that a target entry gives -1, the same value as an empty list entry.
  SkillCaster none;
  EXPECT_FALSE(none);
  EXPECT_EQ(none.Object(), nullptr);
  none.SetPendingEffectKind(1234);
  none.SetActionStep(5);
  EXPECT_EQ(none.LaunchPendingEffect(0, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(none.LaunchTargetedEffect(1, 2, 0, 0), nullptr);
  EXPECT_EQ(none.ActionStepLowByte(), 0);
  EXPECT_EQ(none.TargetEntry(0), -1);
  EXPECT_EQ(none.LevelValue(), 0.0f);
  EXPECT_TRUE(spawner_.requests.empty());
}

}  // namespace
}  // namespace vaelmoor::test
