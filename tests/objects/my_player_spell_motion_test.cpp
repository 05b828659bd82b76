#include <gtest/gtest.h>

#include "objects/my_player_test_support.h"
#include "support/particle_emit_port_fake.h"

namespace vaelmoor::test {
namespace {

using Echo = jObject_MyPlayer::OwnSpellEcho;

// A local player at (300, 200), every motion five frames of delay 4.
class SpellMotionTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    UseFiveFrameSkillMotions();
    player_.inUse = 1;
  }
  static Echo SpellOf(int32_t phase, int32_t skillId = 4) {
    Echo echo;
    echo.phase = phase;
    echo.skillDamage = 120;
    echo.x = 310.0;
    echo.y = 190.0;
    echo.targetKind = 2;
    echo.targetIds = {8, -1, -1, -1, -1, -1};
    echo.counterState = 2;
    echo.effectA = 1201;
    echo.skillId = skillId;
    echo.skillLevel = 3;
    return echo;
  }

  ParticleEmitPortFake particles_;
};

TEST_F(SpellMotionTest, TheEchoCopiesTheSpellAndPlaysTheMotionOfItsPhase) {
  for (const auto& [phase, motion] :
       {std::pair{1, 17}, std::pair{2, 18}, std::pair{3, 19}, std::pair{0, 0}}) {
    player_.SetSkillStep(6);
    player_.m_nHitState = 2;
    player_.SetAction(9);
    player_.StartOwnSpellEcho(SpellOf(phase));
    EXPECT_EQ(player_.m_nSpellSerial, phase);
    EXPECT_EQ(player_.GetMotion(), motion) << phase;
    EXPECT_EQ(player_.GetSkillId(), 120);
    EXPECT_DOUBLE_EQ(player_.GetX(), 310.0);
    EXPECT_EQ(player_.m_targetKind, 2);
    EXPECT_EQ(player_.m_targetIds[0], 8);
    EXPECT_EQ(player_.m_wActionStep, 2);
    EXPECT_EQ(player_.m_effectKind, 1201);
    EXPECT_EQ(player_.m_nUseSkillId, 4);
    EXPECT_EQ(player_.m_cUseSkillLevel, 3);
    EXPECT_EQ(player_.GetSkillStep(), 0);
    EXPECT_EQ(player_.m_nHitState, 0);
  }
  // Dead: nothing.
  player_.SetAction(20);
  player_.StartOwnSpellEcho(SpellOf(1, 77));
  EXPECT_EQ(player_.m_nUseSkillId, 4);
  EXPECT_EQ(player_.GetMotion(), 20);
}

TEST_F(SpellMotionTest, PhaseZeroStandsWalksOrRunsByTheSpeed) {
  struct Row {
    float move;
    int32_t motion;
  };
  for (const Row r : {Row{0.0f, 0}, Row{5.0f, 1}, Row{9.5f, 2}, Row{12.0f, 9}}) {
    player_.SetAction(9);
    player_.moveSpeed = r.move;
    player_.StartOwnSpellEcho(SpellOf(0));
    EXPECT_EQ(player_.GetMotion(), r.motion) << r.move;
  }
  player_.moveSpeed = 3.0f;
  player_.m_airState = 1;
  player_.speed = -2.0f;
  player_.StartOwnSpellEcho(SpellOf(0));
  EXPECT_EQ(player_.GetMotion(), 3) << "still rising: the jump";
}

TEST_F(SpellMotionTest, MotionSeventeenFinishesTheSpellAtTheEndOfItsAnimation) {
  player_.StartOwnSpellEcho(SpellOf(1));
  player_.m_bFrameEffectMode = 1;
  player_.m_hitCount = 3;
  player_.SetSkillStep(5);
  player_.SetFrame(4);
  player_.SetDelay(1);
  player_.UpdateSpellMotion17();
  EXPECT_EQ(player_.m_nSpellSerial, 1) << "not at the end yet";
  player_.SetDelay(0);
  player_.UpdateSpellMotion17();
  EXPECT_EQ(player_.m_nSpellSerial, 0);
  EXPECT_EQ(player_.m_bFrameEffectMode, 0);
  EXPECT_EQ(player_.m_targetKind, 0);
  EXPECT_EQ(player_.m_targetIds[0], -1);
  EXPECT_EQ(player_.m_hitCount, 0);
  EXPECT_EQ(player_.m_nUseSkillId, 0);
  EXPECT_EQ(player_.m_cUseSkillLevel, 1);
  EXPECT_EQ(player_.m_effectKind, 0);
  EXPECT_EQ(player_.GetSkillStep(), 5) << "the skill step is not the spell's";
  EXPECT_EQ(player_.GetMotion(), 9) << "standing still: the stop stance";
}

TEST_F(SpellMotionTest, ASoulFormSpellWaitsForItsChargeAndTwoSpellsEmitTheirParticle) {
  player_.StartOwnSpellEcho(SpellOf(1, 2011));
  EXPECT_EQ(player_.m_nChargeFrames, 20);
  player_.m_nChargeFrames = 3;
  player_.SetFrame(4);
  player_.SetDelay(0);
  player_.UpdateSpellMotion17();
  EXPECT_EQ(player_.m_nSpellSerial, 1);
  player_.m_nChargeFrames = 0;
  player_.UpdateSpellMotion17();
  EXPECT_EQ(player_.m_nSpellSerial, 0);

  player_.StartOwnSpellEcho(SpellOf(1, 10306));
  player_.SetDelay(3);
  player_.UpdateSpellMotion17();
  ASSERT_EQ(particles_.emissions.size(), 1u);
  EXPECT_EQ(particles_.emissions[0].kind, 1015);
  EXPECT_FLOAT_EQ(particles_.emissions[0].scale, 0.7f);
  player_.SetDelay(2);
  player_.UpdateSpellMotion17();
  player_.SetFrame(1);
  player_.SetDelay(3);
  player_.UpdateSpellMotion17();
  EXPECT_EQ(particles_.emissions.size(), 1u) << "only with delay 3 on the first frame";
}

TEST_F(SpellMotionTest, LeavingTheRestOfATimedBuffFinishesItsSpell) {
  player_.StartOwnSpellEcho(SpellOf(3));
  ASSERT_EQ(player_.GetMotion(), 19);
  player_.StartOwnSpellEcho(SpellOf(3));
  EXPECT_EQ(player_.m_nSpellSerial, 3) << "a second rest echo keeps the pose and its counter";
  player_.SetAction(1);
  EXPECT_EQ(player_.m_nSpellSerial, 0) << "walking off ends the buff's spell";
  // A spell echoed out of the rest keeps its own counter, and so does any other counter.
  player_.StartOwnSpellEcho(SpellOf(3));
  player_.StartOwnSpellEcho(SpellOf(1));
  EXPECT_EQ(player_.m_nSpellSerial, 1);
  EXPECT_EQ(player_.GetMotion(), 17);
  player_.SetAction(19);
  player_.m_nSpellSerial = 2;
  player_.SetAction(0);
  EXPECT_EQ(player_.m_nSpellSerial, 2);
}

}  // namespace
}  // namespace vaelmoor::test
