#include <gtest/gtest.h>

#include "objects/my_player_test_support.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

using Call = SkillEffectSpawnPortFake::Call;

// A local player facing left with a pending step of effect B 1300, skill 500 at level 3, a hit
// count of 2, a reported skill id of 777 and an action step of 2.
class HandProjectileTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    player_.SetPos(300.0, 200.0);
    player_.SetDirection(-1);
    player_.m_skillId = 777;
    player_.SetPendingAction(500, 3);
    player_.SetPendingSkillB(1300);
    player_.SetSkillStateByte(2);
    player_.m_wActionStep = 2;
  }
  jObject_Effect* Throw(uint8_t kind = 0, uint16_t id = 65535) {
    return player_.SpawnHandProjectile(kind, id, 120, 80, 0, 0, 0, 0);
  }
  std::vector<SkillEffectSpawnPortFake::Request> Follows() const {
    return spawner_.Of(Call::kFollow);
  }

  SkillEffectSpawnPortFake spawner_;
};

// The projectile stands at the point given with the target, the hit count, the link and both
// side values; without a target it keeps the spawner's facing, with one it faces right.
TEST_F(HandProjectileTest, TheProjectileCarriesThePointTargetHitsLinkAndSides) {
  player_.m_teamA = 3;
  player_.m_sideByte = -1;
  jObject_Effect* e = Throw();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(spawner_.requests.at(0).kind, 1300);
  EXPECT_EQ(spawner_.requests.at(0).value, 777);
  EXPECT_DOUBLE_EQ(e->GetX(), 120.0);
  EXPECT_DOUBLE_EQ(e->GetY(), 80.0);
  EXPECT_EQ(e->targetKind, 0);
  EXPECT_EQ(e->targetId, -1);
  EXPECT_EQ(e->fxState, 2);
  EXPECT_EQ(e->skillId, 500);
  EXPECT_EQ(e->skillFlag, 3);
  EXPECT_EQ(e->fxIntF, 3);
  EXPECT_EQ(e->teamB, -1);  // sign-extended
  EXPECT_EQ(e->GetDirection(), -1);

  e = Throw(2, 17);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->targetKind, 2);
  EXPECT_EQ(e->targetId, 17);
  EXPECT_EQ(e->GetDirection(), 1);
}

// A step length of 1 stands still and 2 flies 50 at 20; 32504 always flies at 3 and 53103 at 10.
TEST_F(HandProjectileTest, TravelAndSpeedFollowTheStepLengthAndTwoSkills) {
  struct Case {
    int32_t skill;
    uint16_t step;
    int32_t travel;
    float speed;
  };
  const Case cases[] =
      {
          {500, 1, 0, 0.0f},         {500, 2, 50, 20.0f},   {500, 4, 150, 20.0f},
          {32504, 1, 0, 3.0f},       {32504, 3, 100, 3.0f}, {53103, 1, 0, 10.0f},
          {500, 0xFFFF, -100, 0.0f},  // a signed step of -1
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " " << c.step);
    player_.SetPendingAction(c.skill, 3);
    player_.m_wActionStep = c.step;
    jObject_Effect* e = Throw();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->workA, c.travel);
    EXPECT_EQ(e->workB, c.travel);
    EXPECT_FLOAT_EQ(e->moveSpeed, c.speed);
  }
}

// The follow-up sprite by skill, with the element rule and the shot variant of the plain shots.
TEST_F(HandProjectileTest, TheFollowUpComesFromTheSkillInUse) {
  struct Case {
    int32_t skill;
    int16_t b;
    uint8_t element;
    int32_t follow;  // 0 none
    uint8_t variant;
  };
  const Case cases[] = {
      {0, 1300, 2, 2541, 0},     {10209, 1300, 9, 2031, 0}, {14107, 1125, 3, 0, 0},
      {11106, 1112, 1, 0, 0},    {10203, 1300, 0, 2032, 0}, {11104, 1300, 0, 2032, 0},
      {10204, 1300, 0, 2034, 0}, {10503, 1300, 0, 2522, 0}, {10505, 1300, 0, 2523, 0},
      {10511, 1300, 0, 1336, 0}, {13502, 1300, 0, 1579, 0}, {13506, 1300, 0, 1599, 0},
      {13509, 1300, 0, 1818, 0}, {32504, 1300, 0, 2537, 0}, {500, 1300, 0, 0, 0},
      {6, 1473, 0, 0, 3},        {8, 1470, 0, 0, 0},        {10, 1475, 0, 0, 5},
      {9, 1480, 0, 0, 255},      {6, 1469, 0, 0, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skill << " " << c.b);
    spawner_.requests.clear();
    player_.SetPendingAction(c.skill, 3);
    player_.SetPendingSkillB(c.b);
    player_.m_nSkillOption1 = c.element;
    jObject_Effect* e = Throw();
    ASSERT_NE(e, nullptr);
    const auto follows = Follows();
    if (c.follow == 0) {
      EXPECT_TRUE(follows.empty());
      EXPECT_EQ(e->followEffect, nullptr);
    } else {
      ASSERT_EQ(follows.size(), 1u);
      EXPECT_EQ(follows[0].kind, c.follow);
      EXPECT_EQ(follows[0].motion, 0);
      ASSERT_NE(e->followEffect, nullptr);
      EXPECT_EQ(e->followEffect->GetDirection(), -1);  // the projectile's facing
    }
    if (c.skill >= 6 && c.skill <= 10) {
      EXPECT_EQ(e->fxFlagG, c.variant);
    }
  }
}

// 32504's follow-up stands 50 right of where it was attached; with a target the follow-up faces
// right as the projectile does.
TEST_F(HandProjectileTest, FollowUpPlacementAndFacing) {
  player_.SetPendingAction(32504, 3);
  jObject_Effect* e = Throw();
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->followEffect, nullptr);
  EXPECT_DOUBLE_EQ(e->followEffect->GetX(), 50.0);  // the fake attaches at (0, 0)

  player_.SetPendingAction(10203, 3);
  e = Throw(1, 4);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->followEffect, nullptr);
  EXPECT_EQ(e->followEffect->GetDirection(), 1);
  EXPECT_DOUBLE_EQ(e->followEffect->GetX(), 0.0);
}

// Effects 1222..1227 and 1319..1321 clear the skill in use to -1 (the frame update then waits),
// so even 10203 hangs no follow-up; the link still names the skill.
TEST_F(HandProjectileTest, SomeProjectilesClearTheSkillInUse) {
  struct Case {
    int16_t b;
    bool cleared;
  };
  const Case cases[] = {{1221, false}, {1222, true}, {1224, true}, {1227, true},
                        {1228, false}, {1319, true}, {1321, true}, {1322, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    spawner_.requests.clear();
    player_.SetPendingAction(10203, 3);
    player_.SetPendingSkillB(c.b);
    jObject_Effect* e = Throw();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->skillId, 10203);
    EXPECT_EQ(player_.m_nUseSkillId, c.cleared ? -1 : 10203);
    EXPECT_EQ(Follows().size(), c.cleared ? 0u : 1u);
  }
  player_.SetPendingAction(-1, 3);
  EXPECT_FALSE(player_.UpdateAction());
}

// With a given effect the projectile is of that id and carries the given value; only chain
// skills 13207 and 14107 take the element rule, still judged by effect B.
TEST_F(HandProjectileTest, AGivenEffectTakesOnlyTheChainSkillsElement) {
  struct Case {
    int32_t chain;
    int16_t b;
    int32_t follow;
  };
  const Case cases[] = {
      {13207, 1125, 0}, {13207, 1200, 2542}, {14107, 1200, 2542}, {10203, 1200, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chain << " " << c.b);
    spawner_.requests.clear();
    player_.SetPendingAction(0, 3);  // would give the element rule without a given effect
    player_.SetPendingSkillB(c.b);
    player_.m_nSkillOption1 = 3;
    jObject_Effect* e = player_.SpawnHandProjectile(0, 65535, 10, 20, 1, c.chain, 1401, 99);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(spawner_.requests.at(0).kind, 1401);
    EXPECT_EQ(e->GetReportValue(), 99);
    const auto follows = Follows();
    EXPECT_EQ(follows.size(), c.follow == 0 ? 0u : 1u);
    if (!follows.empty()) {
      EXPECT_EQ(follows[0].kind, c.follow);
    }
  }
}

// A refused spawn gives null, asks for no follow-up and leaves the skill in use alone.
TEST_F(HandProjectileTest, ARefusedSpawnGivesNull) {
  player_.SetPendingAction(10203, 3);
  player_.SetPendingSkillB(2500);  // no own skill effect
  EXPECT_EQ(Throw(), nullptr);
  EXPECT_TRUE(Follows().empty());
  EXPECT_EQ(player_.m_nUseSkillId, 10203);

  player_.SetPendingSkillB(1300);
  spawner_.refuse = true;
  EXPECT_EQ(Throw(), nullptr);
}

// The second effect stands at its point heading for the target with one hit, the link and the
// sides; a step of 2 travels 50 at 32, a step of 1 stands still; it faces right unless it is 1644.
TEST_F(HandProjectileTest, TheSecondStepEffectTravelsToItsTarget) {
  struct Case {
    uint16_t step;
    int16_t b;
    int32_t travel;
    float speed;
    int8_t facing;
  };
  const Case cases[] = {{2, 1300, 50, 32.0f, 1}, {1, 1300, 0, 0.0f, 1}, {3, 1644, 100, 32.0f, -1}};
  player_.m_teamA = 4;
  player_.m_sideByte = -2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.b);
    spawner_.requests.clear();
    player_.SetPendingSkillB(c.b);
    player_.m_wActionStep = c.step;
    jObject_Effect* e = player_.SpawnSecondStepEffect(2, 640, 90, 110, 70);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(spawner_.requests.size(), 1u);
    EXPECT_EQ(spawner_.requests[0].kind, c.b);
    EXPECT_EQ(spawner_.requests[0].value, 777);
    EXPECT_DOUBLE_EQ(e->GetX(), 110.0);
    EXPECT_DOUBLE_EQ(e->GetY(), 70.0);
    EXPECT_EQ(e->targetKind, 2);
    EXPECT_FLOAT_EQ(e->targetX, 640.0f);
    EXPECT_FLOAT_EQ(e->targetY, 90.0f);
    EXPECT_EQ(e->fxState, 1);  // one hit, not the step's hit count of 2
    EXPECT_EQ(e->skillId, 500);
    EXPECT_EQ(e->skillFlag, 3);
    EXPECT_EQ(e->fxIntF, 4);
    EXPECT_EQ(e->teamB, -2);
    EXPECT_EQ(e->workA, c.travel);
    EXPECT_EQ(e->workB, c.travel);
    EXPECT_FLOAT_EQ(e->moveSpeed, c.speed);
    EXPECT_EQ(e->GetDirection(), c.facing);  // the fake spawns facing the player (-1)
    EXPECT_TRUE(Follows().empty());
  }
  spawner_.refuse = true;
  EXPECT_EQ(player_.SpawnSecondStepEffect(2, 0, 0, 0, 0), nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
