#include <gtest/gtest.h>

#include "skills/combat/own_echo.h"
#include "skills/combat/player_combat_fixture.h"
#include "state/my_info_state.h"

namespace vaelmoor::test {
namespace {

class OwnEchoTest : public PlayerCombatTest {
 protected:
  void SetUp() override {
    PlayerCombatTest::SetUp();
    own_->SetAction(0);
    own_->m_nUseSkillId = 555;
    own_->m_cUseSkillLevel = 4;
  }

  // An attack echo from `player` aimed at player 12, skill 10101, step 3.
  static std::vector<uint8_t> Attack(int32_t player) {
    namespace at = attack_echo_at;
    std::vector<uint8_t> m = Message(43, 60);
    PutLe32(m.data() + at::kPlayer, static_cast<uint32_t>(player));
    m[at::kHandShot] = 1;
    m[at::kStep] = 3;
    PutLe16(m.data() + at::kPlayerTarget, 12);
    PutLe16(m.data() + at::kMonsterTarget, 65535);
    PutLe16(m.data() + at::kEffectA, 301);
    PutLe16(m.data() + at::kEffectB, 302);
    PutLe32(m.data() + at::kSkillId, 10101);
    m[at::kActionStep] = 6;
    m[at::kSkillState] = 2;
    return m;
  }

  // A skill use from `player`: skill `skill` of attack kind `kind`, step 2, on monsters 10003
  // and 10004.
  static std::vector<uint8_t> SkillUse(int32_t player, int32_t skill, uint8_t kind = 1) {
    namespace at = skill_use_at;
    std::vector<uint8_t> m = Message(49, 92);
    PutLe32(m.data() + at::kPlayer, static_cast<uint32_t>(player));
    PutLe32(m.data() + at::kUseSkillId, static_cast<uint32_t>(skill));
    m[at::kAttackKind] = kind;
    m[at::kStep] = 2;
    m[at::kTargetKind] = 2;
    for (size_t i = 0; i < 6; ++i) PutLe16(m.data() + at::kTargetIds + 2 * i, 65535);
    PutLe16(m.data() + at::kTargetIds, 10003);
    PutLe16(m.data() + at::kTargetIds + 2, 10004);
    PutLe16(m.data() + at::kEffectA, 401);
    PutLe16(m.data() + at::kEffectB, 402);
    PutLe32(m.data() + at::kSkillId, static_cast<uint32_t>(skill + 1));
    m[at::kActionStep] = 5;
    m[at::kSkillState] = 1;
    PutF32(m, at::kValue, 2.5f);
    m[at::kSkillLevel] = 9;
    PutLe32(m.data() + at::kTempWeaponId, 7001);
    return m;
  }
};

TEST_F(OwnEchoTest, OwnAttackEchoStartsTheWindUp) {
  own_->m_nSpellSerial = 4;
  own_->m_nHideState = 2;
  Relay(Attack(kOwnId));
  EXPECT_EQ(own_->GetMotion(), 10);
  EXPECT_EQ(own_->m_bHandShot, 1);
  EXPECT_EQ(own_->m_targetKind, 1);
  EXPECT_EQ(own_->m_targetIds[0], 12);
  EXPECT_EQ(own_->m_targetIds[1], -1);
  EXPECT_EQ(own_->GetSkillStep(), 3);
  EXPECT_EQ(own_->GetSkillId(), 10101);
  EXPECT_EQ(own_->m_wActionStep, 6);
  EXPECT_EQ(own_->m_effectKind, 301);
  EXPECT_EQ(own_->m_effectKind2, 302);
  EXPECT_EQ(own_->m_hitCount, 2);
  EXPECT_EQ(own_->m_nSpellSerial, 0);
  EXPECT_EQ(own_->m_nHideState, 0);
  // The skill in use stays as the local start set it.
  EXPECT_EQ(own_->m_nUseSkillId, 555);
  EXPECT_EQ(own_->m_cUseSkillLevel, 4);
}

TEST_F(OwnEchoTest, OwnSkillUseCopiesTheSkillAndStartsItsMotion) {
  Relay(SkillUse(kOwnId, 10101));
  EXPECT_EQ(own_->GetMotion(), 10);
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(own_->m_targetIds[0], 10003);
  EXPECT_EQ(own_->m_targetIds[1], 10004);
  EXPECT_EQ(own_->m_targetIds[5], -1);
  EXPECT_EQ(own_->GetSkillId(), 10102);
  EXPECT_EQ(own_->m_wActionStep, 5);
  EXPECT_EQ(own_->m_effectKind, 401);
  EXPECT_EQ(own_->m_effectKind2, 402);
  EXPECT_EQ(own_->m_hitCount, 1);
  EXPECT_EQ(own_->m_nUseSkillId, 10101);
  EXPECT_EQ(own_->m_cUseSkillLevel, 9);
  EXPECT_EQ(own_->m_bFrameEffectMode, 1);
  EXPECT_FLOAT_EQ(own_->m_fSkillValue, 2.5f);
  EXPECT_EQ(own_->m_tempWeaponId, 7001);
  EXPECT_EQ(own_->GetSkillStep(), 2);
}

// The motion and the charge by skill, attack kind and the selected skill.
TEST_F(OwnEchoTest, SkillUseMotionBySkill) {
  struct Case {
    int32_t skill;
    uint8_t kind;
    int32_t selected;
    int32_t motion;
    int32_t charge;
    int32_t skillStep;
    int32_t spellSerial;
  };
  const Case cases[] = {
      {10101, 1, 0, 10, 0, 2, 0},      {10111, 1, 0, 10, 20, 2, 0},     {11511, 1, 0, 10, 20, 2, 0},
      {10101, 1, 10101, 10, 10, 2, 0}, {10111, 1, 10111, 10, 10, 2, 0}, {29999, 1, 0, 28, 0, 2, 0},
      {10101, 2, 0, 18, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << " kind " << int{c.kind});
    own_->SetAction(0);
    own_->m_nChargeFrames = 0;
    own_->SetSkillStep(7);
    own_->m_nSpellSerial = 7;
    info_->selectedSkillId() = c.selected;
    Relay(SkillUse(kOwnId, c.skill, c.kind));
    EXPECT_EQ(own_->GetMotion(), c.motion);
    EXPECT_EQ(own_->m_nChargeFrames, c.charge);
    EXPECT_EQ(own_->GetSkillStep(), c.skillStep);
    EXPECT_EQ(own_->m_nSpellSerial, c.spellSerial);
  }
  info_->selectedSkillId() = 0;
}

// Another player's echoes and the spirit's skill use leave the local player alone (they have no
// handler yet).
TEST_F(OwnEchoTest, OthersEchoesLeaveTheLocalPlayerAlone) {
  Character(3, 21);
  std::vector<uint8_t> spirit = SkillUse(kOwnId, 10101);
  spirit[skill_use_at::kSummon] = 1;
  for (const std::vector<uint8_t>& m : {Attack(21), SkillUse(21, 10101), spirit}) Relay(m);
  EXPECT_EQ(own_->GetMotion(), 0);
  EXPECT_EQ(own_->GetSkillId(), 0);
  EXPECT_EQ(own_->m_nUseSkillId, 555);
}

// An own echo shorter than its layout is dropped: no motion.
TEST_F(OwnEchoTest, ShortOwnEchoesAreRefused) {
  std::vector<uint8_t> attack = Attack(kOwnId);
  attack.resize(40);
  WriteFieldMsgHeader(attack.data(), 43, 40, 0);
  std::vector<uint8_t> skill = SkillUse(kOwnId, 10101);
  skill.resize(60);
  WriteFieldMsgHeader(skill.data(), 49, 60, 0);
  for (const std::vector<uint8_t>& m : {attack, skill}) Relay(m);
  EXPECT_EQ(own_->GetMotion(), 0);
  EXPECT_EQ(own_->GetSkillId(), 0);
  // Handed over directly with too few bytes.
  const std::vector<uint8_t> full = Attack(kOwnId);
  EXPECT_TRUE(OnOwnAttackEcho(*g_pMyStage, full.data(), 59));
  EXPECT_EQ(own_->GetMotion(), 0);
  EXPECT_TRUE(OnOwnAttackEcho(*g_pMyStage, full.data(), full.size()));
  EXPECT_EQ(own_->GetMotion(), 10);
}

}  // namespace
}  // namespace vaelmoor::test
