#include <gtest/gtest.h>

#include "gamedata/skill_tables.h"
#include "objects/my_player_test_support.h"
#include "objects/player_skill_file.h"
#include "support/effect_steering_port_fake.h"
#include "support/scratch_dir.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

using Call = SkillEffectSpawnPortFake::Call;

// The local player at (300, 200) facing right with a skill in use at level 3 (reported id 777,
// hit count 2); every motion five frames of delay 4.
class VolleyTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    UseFiveFrameSkillMotions();
  }
  void TearDown() override {
    GetSkillTable().Clear();
    MyPlayerTest::TearDown();
  }
  void Skill(int32_t id, int32_t motion, int16_t a = 0, int16_t b = 0, uint16_t step = 1) {
    player_.SetPendingAction(id, 3);
    player_.SetPendingSkillA(a);
    player_.SetPendingSkillB(b);
    player_.m_wActionStep = step;
    player_.SetAction(motion);
  }
  void Run(int32_t motion, int32_t frame, int32_t delay) {
    player_.SetFrame(frame);
    player_.SetDelay(delay);
    if (motion == 29) {
      player_.UpdateSkillMotion29();
    } else {
      player_.UpdateSkillMotion31();
    }
  }
  // The hand shots (effect B 1300) thrown so far.
  size_t Shots() const {
    size_t n = 0;
    for (const auto& r : spawner_.Of(Call::kMine)) n += r.kind == 1300 ? 1 : 0;
    return n;
  }

  ScratchDir scratch_;
  SkillEffectSpawnPortFake spawner_;
  EffectSteeringPortFake steering_;
};

// The timed volleys fire on their hold values only: 32504 at 19 and 1 of its 20-tick hold,
// 32502 at 19, 10 and 1; each shot 40 px in front of the character and 35 above its feet.
TEST_F(VolleyTest, TheTimedVolleysFireAtTheirHoldValues) {
  struct Case {
    int32_t skill;
    int32_t motion;
    int32_t hold;
    std::vector<int32_t> fired;
  };
  const Case cases[] = {{32504, 29, 2, {19, 1}}, {32502, 31, 1, {19, 10, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    spawner_.requests.clear();
    spawner_.effects.clear();
    Skill(c.skill, c.motion, 0, 1300);
    std::vector<int32_t> fired;
    for (int32_t h = 20; h >= 0; --h) {
      const size_t before = Shots();
      player_.m_frameHolds[static_cast<size_t>(c.hold)] = h;
      Run(c.motion, c.hold, 2);
      if (Shots() > before) fired.push_back(h);
    }
    EXPECT_EQ(fired, c.fired);
    ASSERT_FALSE(spawner_.effects.empty());
    EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 340.0);
    EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetY(), 165.0);
  }
}

// The shot's target from the linked kind and the first linked id.
TEST_F(VolleyTest, TheVolleyShotAimsByTheLinkedKind) {
  struct Case {
    uint8_t kind;
    int16_t id;
    uint8_t wantKind;
    int16_t wantId;
  };
  const Case cases[] = {{4, 10007, 2, 7}, {4, 7, 1, 7},   {4, -1, 0, -1},  {0, 5, 0, -1},
                        {2, 9, 2, 9},     {1, -3, 0, -1}, {0x80, 5, 0, -1}};
  Skill(32502, 31, 0, 1300);
  player_.SetDirection(-1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.id);
    spawner_.effects.clear();
    player_.m_targetKind = c.kind;
    player_.m_targetIds[0] = c.id;
    player_.FireVolleyShot();
    ASSERT_EQ(spawner_.effects.size(), 1u);
    EXPECT_EQ(spawner_.effects[0]->targetKind, c.wantKind);
    EXPECT_EQ(spawner_.effects[0]->targetId, c.wantId);
    EXPECT_DOUBLE_EQ(spawner_.effects[0]->GetX(), 260.0);
  }
}

// The fan of 31510 at frame 1, delay 1: effect A, then three hidden B effects 60, 30 and 0 px
// above the feet with travels 7, 0 and 13, each aimed at its own id or the first one.
TEST_F(VolleyTest, TheFanTakesItsOwnIdsOrTheFirst) {
  Skill(31510, 29, 2101, 2102, 3);
  player_.m_targetKind = 2;
  player_.m_targetIds = {11, -1, -1, -1, -1, -1};
  Run(29, 1, 1);
  const auto hits = spawner_.Of(Call::kHit);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].kind, 2101);
  ASSERT_EQ(spawner_.effects.size(), 4u);
  EXPECT_EQ(spawner_.effects[0]->workA, 100);
  EXPECT_EQ(spawner_.effects[0]->targetKind, 0);
  const int32_t travel[] = {7, 0, 13};
  for (size_t k = 0; k < 3; ++k) {
    const jObject_Effect& e = *spawner_.effects[k + 1];
    EXPECT_EQ(e.typeId, 2102);
    EXPECT_EQ(e.targetKind, 2);
    EXPECT_EQ(e.targetId, 11);
    EXPECT_DOUBLE_EQ(e.GetX(), 345.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 200.0 - 30.0 * (2 - static_cast<double>(k)));
    EXPECT_EQ(e.workA, travel[k]);
    EXPECT_EQ(e.workB, travel[k]);
    EXPECT_EQ(e.IsLoop(), 0);
    EXPECT_EQ(e.skillId, 31510);
  }

  spawner_.effects.clear();
  player_.m_targetIds = {11, 12, 13, -1, -1, -1};
  Run(29, 1, 1);
  ASSERT_EQ(spawner_.effects.size(), 4u);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(spawner_.effects[k + 1]->targetId, 11 + int(k));

  // With a delay of 0 only effect A; at another frame nothing.
  spawner_.effects.clear();
  Run(29, 1, 0);
  EXPECT_EQ(spawner_.effects.size(), 1u);
  Run(29, 2, 1);
  EXPECT_EQ(spawner_.effects.size(), 1u);
}

// 31504's throw on the first tick of its hold: effect A by its step length, then the second
// effect, placed above the reach when the chase finds no target.
TEST_F(VolleyTest, TheThrowPlacesEffectAAndTheFallingSecondEffect) {
  struct Case {
    uint16_t step;
    int16_t b;
    int32_t travel;
    float speed;
  };
  const Case cases[] = {{1, 0, 0, 0.0f}, {3, 0, 100, 20.0f}, {3, 1300, 100, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.b);
    spawner_.effects.clear();
    Skill(31504, 29, 1301, c.b, c.step);
    player_.m_frameHolds[0] = 11;
    Run(29, 0, 2);
    ASSERT_FALSE(spawner_.effects.empty());
    const jObject_Effect& a = *spawner_.effects[0];
    EXPECT_EQ(a.typeId, 1301);
    EXPECT_EQ(a.workA, c.travel);
    EXPECT_FLOAT_EQ(a.moveSpeed, c.speed);
    EXPECT_EQ(a.fading, 0);
    EXPECT_EQ(player_.m_effectKind, 0);
  }

  // Step low byte 2, no target found: at (int)(X + 130) - 300, 14 above the feet, moving down to
  // the character's height.
  spawner_.effects.clear();
  Skill(31504, 29, 1301, 1300, 0x0102);
  player_.m_frameHolds[0] = 11;
  Run(29, 0, 2);
  ASSERT_EQ(spawner_.effects.size(), 2u);
  const jObject_Effect& e = *spawner_.effects[1];
  EXPECT_EQ(e.typeId, 1300);
  EXPECT_DOUBLE_EQ(e.GetX(), 130.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 186.0);
  EXPECT_FLOAT_EQ(e.targetX, 130.0f);
  EXPECT_FLOAT_EQ(e.targetY, 200.0f);
  EXPECT_EQ(e.workA, 0);
  EXPECT_EQ(e.targetKind, 0);
  EXPECT_EQ(e.GetDirection(), 1);

  // A found target leaves the chase's place; the linked target is taken from slot 0.
  spawner_.effects.clear();
  steering_.found = true;
  Skill(31504, 29, 1301, 1300, 2);
  player_.m_targetKind = 4;
  player_.m_targetIds[0] = 10005;
  player_.m_frameHolds[0] = 11;
  Run(29, 0, 2);
  ASSERT_EQ(spawner_.effects.size(), 2u);
  EXPECT_EQ(spawner_.effects[1]->targetKind, 4);
  EXPECT_EQ(spawner_.effects[1]->targetId, 5);
  EXPECT_NE(spawner_.effects[1]->GetX(), 130.0);

  // Not on the other ticks of the hold.
  spawner_.effects.clear();
  player_.m_frameHolds[0] = 10;
  Run(29, 0, 2);
  EXPECT_TRUE(spawner_.effects.empty());
}

// 31504 falls back to the hit-effect spawner for A; when both refuse A stays and the second
// effect is still asked for.
TEST_F(VolleyTest, TheThrowFallsBackToAHitEffect) {
  Skill(31504, 29, 2101, 1300, 1);
  player_.m_frameHolds[0] = 11;
  Run(29, 0, 2);
  const auto hits = spawner_.Of(Call::kHit);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].kind, 2101);
  EXPECT_EQ(player_.m_effectKind, 0);

  spawner_.requests.clear();
  spawner_.refuse = true;
  Skill(31504, 29, 1301, 1300, 1);
  player_.m_frameHolds[0] = 11;
  Run(29, 0, 2);
  EXPECT_EQ(player_.m_effectKind, 1301);
  EXPECT_EQ(spawner_.Of(Call::kMine).size(), 2u);
}

// 31511 and 32511 place 1535 and 1539 35 px above the feet, with the record's level value when
// there is one; both motions brake and end the skill at their end.
TEST_F(VolleyTest, MotionThirtyOnePlacesItsEffectAndBothEndTheSkill) {
  LoadSkill(31511, 4, 10.0);
  for (int32_t skill : {31511, 32511}) {
    SCOPED_TRACE(skill);
    spawner_.effects.clear();
    Skill(skill, 31);
    player_.m_targetKind = 2;
    player_.SetPos(300.7, 200.9);
    Run(31, 1, 2);
    EXPECT_TRUE(spawner_.effects.empty());
    Run(31, 1, 1);
    ASSERT_EQ(spawner_.effects.size(), 1u);
    const jObject_Effect& e = *spawner_.effects[0];
    EXPECT_EQ(e.typeId, skill == 31511 ? 1535 : 1539);
    EXPECT_DOUBLE_EQ(e.GetX(), 300.0);
    EXPECT_DOUBLE_EQ(e.GetY(), 165.0);
    EXPECT_FLOAT_EQ(e.fxFloatA, skill == 31511 ? 33.0f : 0.0f);  // row 3 at level 3
    EXPECT_EQ(e.targetKind, 2);
    EXPECT_EQ(e.targetId, -1);
    EXPECT_EQ(e.fxState, 2);
  }
  for (int32_t motion : {29, 31}) {
    SCOPED_TRACE(motion);
    Skill(32504, motion);
    player_.StartBraking(2.0f);
    player_.moveSpeed = 2.0f;
    Run(motion, 2, 2);
    EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 1.5f);
    EXPECT_EQ(player_.GetMotion(), motion);
    player_.SetFrame(4);
    player_.SetDelay(0);
    player_.UpdateAction();
    EXPECT_EQ(player_.m_nUseSkillId, 0);
    EXPECT_NE(player_.GetMotion(), motion);
  }
}

}  // namespace
}  // namespace vaelmoor::test
