#include <gtest/gtest.h>

#include "gamedata/skill_tables.h"
#include "objects/my_player_test_support.h"
#include "objects/player_skill_file.h"
#include "support/scratch_dir.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

using Call = SkillEffectSpawnPortFake::Call;

// The local player at (300, 200) facing right in motion 25, in the air, with a skill in use at
// level 3 (reported id 777, hit count 2); every motion five frames of delay 4.
class HiddenFallTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    UseFiveFrameSkillMotions();
    player_.SetAction(25);
    player_.m_airState = 1;
  }
  void TearDown() override {
    GetSkillTable().Clear();
    MyPlayerTest::TearDown();
  }
  void Skill(int32_t id, int16_t a = 0, int16_t b = 0) {
    player_.SetPendingAction(id, 3);
    player_.SetPendingSkillA(a);
    player_.SetPendingSkillB(b);
  }
  void Fall(int32_t frame, int32_t delay) {
    player_.SetFrame(frame);
    player_.SetDelay(delay);
    player_.UpdateHiddenFallMotion();
  }
  std::vector<SkillEffectSpawnPortFake::Request> Of(Call call) const { return spawner_.Of(call); }
  size_t RelayMoves() const {
    size_t n = 0;
    for (const auto& [to, type] : sent_.Types()) n += to == 'r' && type == 39 ? 1 : 0;
    return n;
  }

  ScratchDir scratch_;
  SkillEffectSpawnPortFake spawner_;
};

// 33209 leaves a fading afterimage on each of its 12 frames in the air, loops its fall at the
// last frame, then lands into motion 26 with one landing effect A and a relay move.
TEST_F(HiddenFallTest, TheDiveLeavesAfterimagesAndOneLandingEffect) {
  Skill(33209, 1301);
  player_.SetLoop(1);
  for (int i = 0; i < 12; ++i) Fall(i % 5, i % 5 == 4 ? 0 : 2);
  EXPECT_EQ(player_.IsLoop(), 0);  // hidden
  const auto hits = Of(Call::kHit);
  ASSERT_EQ(hits.size(), 12u);
  for (const auto& h : hits) {
    EXPECT_EQ(h.kind, 2757);
    EXPECT_EQ(h.value, 42);
    EXPECT_EQ(h.x, 300);
    EXPECT_EQ(h.y, 200);
    EXPECT_EQ(h.facing, 1);
  }
  for (const auto& e : spawner_.effects) {
    EXPECT_EQ(e->fading, 1);
    EXPECT_FLOAT_EQ(e->alphaStep, -10.0f);
  }
  EXPECT_EQ(player_.GetMotion(), 25);
  EXPECT_TRUE(Of(Call::kMine).empty());

  // The last frame in the air starts the fall again.
  Fall(4, 0);
  EXPECT_EQ(player_.GetFrame(), 0);
  EXPECT_EQ(player_.GetMotion(), 25);

  player_.m_airState = 0;
  player_.speed = 5.0f;
  Fall(1, 2);
  EXPECT_EQ(Of(Call::kHit).size(), 14u);
  const auto mine = Of(Call::kMine);
  ASSERT_EQ(mine.size(), 1u);
  EXPECT_EQ(mine[0].kind, 1301);
  EXPECT_EQ(mine[0].value, 777);
  const jObject_Effect& e = *spawner_.effects.back();
  EXPECT_EQ(e.targetKind, 0);
  EXPECT_EQ(e.targetId, -1);
  EXPECT_DOUBLE_EQ(e.GetX(), 300.0);
  EXPECT_EQ(e.fxState, 2);
  EXPECT_FLOAT_EQ(e.moveSpeed, 0.0f);
  EXPECT_EQ(e.skillId, 33209);
  EXPECT_EQ(e.skillFlag, 3);
  EXPECT_EQ(e.workA, 0);
  EXPECT_EQ(RelayMoves(), 1u);
  EXPECT_EQ(player_.m_effectKind, 0);
  EXPECT_EQ(player_.GetMotion(), 26);
  EXPECT_FLOAT_EQ(player_.speed, 0.0f);
}

// 13108 and its kin land with the skill cleared, so motion 26 places nothing and finishes at its
// end, re-arming the landing test.
TEST_F(HiddenFallTest, SomeDivesLandWithTheSkillCleared) {
  for (int32_t skill : {13108, 14108, 53402}) {
    SCOPED_TRACE(skill);
    spawner_.requests.clear();
    Skill(skill, 1301, 1302);
    player_.SetAction(25);
    player_.m_airState = 0;
    player_.m_bFloorCheck = 0;
    Fall(1, 2);
    EXPECT_EQ(player_.m_nUseSkillId, 0);
    EXPECT_EQ(player_.m_cUseSkillLevel, 1);
    EXPECT_EQ(player_.GetMotion(), 26);
    EXPECT_EQ(player_.m_effectKind, 1301);
    player_.SetFrame(4);
    player_.SetDelay(0);
    player_.UpdateSkillMotion26();
    EXPECT_TRUE(spawner_.requests.empty());
    EXPECT_EQ(player_.GetMotion(), 9);
    EXPECT_EQ(player_.m_effectKind, 0);
    EXPECT_EQ(player_.m_bFloorCheck, 1);
  }
}

// 53505 never falls: its first frame places effect 1887 aimed by target slot 3 and goes to
// motion 26, with its level value and the record's hit parameter when the record exists.
TEST_F(HiddenFallTest, TheStrikeFromAboveAimsBySlotThree) {
  struct Case {
    uint8_t kind;
    int16_t slot3;
    uint8_t wantKind;
    int16_t wantId;
    bool record;
  };
  const Case cases[] = {
      {4, 10012, 4, 12, true}, {4, 12, 4, 12, false}, {4, -1, 0, -1, false}, {2, 9, 2, 9, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.slot3);
    GetSkillTable().Clear();
    if (c.record) LoadSkill(53505, 5, 10.0);
    spawner_.effects.clear();
    Skill(53505, 1301);
    player_.SetAction(25);
    player_.m_airState = 1;
    player_.m_targetKind = c.kind;
    player_.m_targetIds = {1, 2, 3, c.slot3, 5, 6};
    Fall(0, 4);
    ASSERT_EQ(spawner_.effects.size(), 1u);
    const jObject_Effect& e = *spawner_.effects[0];
    EXPECT_EQ(e.typeId, 1887);
    EXPECT_EQ(e.targetKind, c.wantKind);
    EXPECT_EQ(e.targetId, c.wantId);
    EXPECT_FLOAT_EQ(e.fxFloatA, c.record ? 43.0f : 0.0f);  // row 4 at level 3
    EXPECT_EQ(e.fxState, 2);
    EXPECT_EQ(e.workA, 0);
    EXPECT_EQ(e.skillId, 53505);
    EXPECT_EQ(player_.m_effectKind, 0);
    EXPECT_EQ(player_.GetMotion(), 26);
  }
  // Refused, it still goes on to motion 26 with A cleared.
  spawner_.refuse = true;
  Skill(53505, 1301);
  player_.SetAction(25);
  Fall(0, 4);
  EXPECT_EQ(player_.GetMotion(), 26);
  EXPECT_EQ(player_.m_effectKind, 0);
}

// 53402 throws effect 1960 at frame 0 with delay 7 only; 10411 lands with effect B 60 px in
// front at scale 1.2 and clears B even when no effect is made.
TEST_F(HiddenFallTest, TheDiveEffectsOfFiftyThreeFourOhTwoAndTenFourEleven) {
  Skill(53402);
  Fall(0, 6);
  EXPECT_TRUE(spawner_.effects.empty());
  Fall(0, 7);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_EQ(spawner_.effects[0]->typeId, 1960);
  EXPECT_EQ(spawner_.effects[0]->fading, 1);
  EXPECT_FLOAT_EQ(spawner_.effects[0]->alphaStep, 0.0f);
  EXPECT_EQ(spawner_.effects[0]->fxState, 2);

  spawner_.effects.clear();
  player_.SetDirection(-1);
  Skill(10411, 0, 1302);
  player_.SetAction(25);
  player_.m_airState = 0;
  Fall(1, 2);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  const jObject_Effect& e = *spawner_.effects[0];
  EXPECT_EQ(e.typeId, 1302);
  EXPECT_DOUBLE_EQ(e.GetX(), 240.0);
  EXPECT_FLOAT_EQ(e.GetScale(), 1.2f);
  EXPECT_EQ(e.targetId, -1);
  EXPECT_EQ(player_.m_effectKind2, 0);
  EXPECT_EQ(player_.m_nUseSkillId, 10411);  // 10411 keeps its skill into motion 26
  EXPECT_EQ(RelayMoves(), 1u);

  spawner_.refuse = true;
  Skill(10411, 0, 1302);
  player_.SetAction(25);
  Fall(1, 2);
  EXPECT_EQ(player_.m_effectKind2, 0);
  EXPECT_EQ(RelayMoves(), 1u);
}

// Motion 26 of 32601 places effect A once, 60 px in front, then finishes at its end.
TEST_F(HiddenFallTest, TheLandingOfThreeTwoSixOhOnePlacesEffectAOnce) {
  Skill(32601, 1301);
  player_.SetAction(26);
  for (int frame = 0; frame < 3; ++frame) {
    player_.SetFrame(frame);
    player_.SetDelay(2);
    player_.UpdateSkillMotion26();
  }
  ASSERT_EQ(spawner_.effects.size(), 1u);
  EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 360.0);
  EXPECT_EQ(spawner_.effects[0]->targetKind, 0);
  EXPECT_EQ(RelayMoves(), 1u);
  EXPECT_EQ(player_.GetMotion(), 26);
  player_.SetFrame(4);
  player_.SetDelay(0);
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(player_.m_nUseSkillId, 0);
}

}  // namespace
}  // namespace vaelmoor::test
