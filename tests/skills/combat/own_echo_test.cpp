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

  // A spell from `player`: skill `skill` in `phase`, aimed at (`playerTarget`, `monsterTarget`).
  static std::vector<uint8_t> Spell(int32_t player, int32_t skill, int16_t phase,
                                    int16_t playerTarget = -1, int16_t monsterTarget = 9) {
    namespace at = spell_at;
    std::vector<uint8_t> m = Message(46, 72);
    PutLe32(m.data() + at::kPlayer, static_cast<uint32_t>(player));
    PutLe16(m.data() + at::kX, 320);
    PutLe16(m.data() + at::kY, 210);
    PutLe16(m.data() + at::kPlayerTarget, static_cast<uint16_t>(playerTarget));
    PutLe16(m.data() + at::kMonsterTarget, static_cast<uint16_t>(monsterTarget));
    PutLe16(m.data() + at::kEffectA, 1201);
    PutLe32(m.data() + at::kSkillDamage, 64);
    PutLe16(m.data() + at::kPhase, static_cast<uint16_t>(phase));
    m[at::kCounterState] = 2;
    PutLe32(m.data() + at::kSkillId, static_cast<uint32_t>(skill));
    m[at::kSkillLevel] = 1;
    m[at::kTargetMode] = 2;
    for (size_t i = 0; i < 6; ++i) PutLe16(m.data() + at::kTargetEntries + 2 * i, 40 + i);
    return m;
  }
};

// The own spell comes back through the relay: its counter plays motion 17.
TEST_F(OwnEchoTest, OwnSpellEchoPlaysTheSpellAndItsEndClearsTheCounter) {
  own_->m_nSpellSerial = 1;
  Relay(Spell(kOwnId, 4, 1));
  EXPECT_EQ(own_->GetMotion(), 17);
  EXPECT_EQ(own_->m_nSpellSerial, 1);
  EXPECT_EQ(own_->m_nUseSkillId, 4);
  EXPECT_EQ(own_->GetSkillId(), 64);
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(own_->m_targetIds[0], 9);
  EXPECT_EQ(own_->m_targetIds[1], -1);
  EXPECT_EQ(own_->m_wActionStep, 2);
  EXPECT_DOUBLE_EQ(own_->GetX(), 320.0);
  // Motion 17's end (the objects' tests play it) clears the counter; phase 0 then stands.
  Relay(Spell(kOwnId, 4, 0));
  EXPECT_EQ(own_->m_nSpellSerial, 0);
  EXPECT_EQ(own_->GetMotion(), 0);
}

TEST_F(OwnEchoTest, OwnSpellEchoDerivesItsTarget) {
  struct Row {
    int16_t player, monster;
    uint8_t kind;
    int16_t first;
  };
  for (const Row r : {Row{0, 0, 0, -1}, Row{5, 9, 1, 5}, Row{-1, 9, 2, 9}, Row{-1, -1, 4, 77}}) {
    own_->m_targetKind = 4;
    own_->m_targetIds = {77, 7, 7, 7, 7, 7};
    Relay(Spell(kOwnId, 4, 0, r.player, r.monster));
    EXPECT_EQ(own_->m_targetKind, r.kind) << r.player << "," << r.monster;
    EXPECT_EQ(own_->m_targetIds[0], r.first) << r.player << "," << r.monster;
    EXPECT_EQ(own_->m_targetIds[5], -1);
  }
  Relay(Spell(kOwnId, 2011, 0));
  EXPECT_EQ(own_->m_targetKind, 2) << "a listed spell carries its own list";
  EXPECT_EQ(own_->m_targetIds[5], 45);
}

TEST_F(OwnEchoTest, OthersAndShortSpellsLeaveTheLocalPlayerAlone) {
  Relay(Spell(21, 4, 1));
  std::vector<uint8_t> short_spell = Spell(kOwnId, 4, 1);
  short_spell.resize(60);
  WriteFieldMsgHeader(short_spell.data(), 46, 60, 0);
  Relay(short_spell);
  EXPECT_EQ(own_->GetMotion(), 0);
  EXPECT_EQ(own_->m_nUseSkillId, 555);
}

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

// The sender writes its signed action step and step as bytes; the echo reads them back signed,
// so a step of -56 (value 200.0 cut to a signed byte) does not come back as 200.
TEST_F(OwnEchoTest, OwnSkillUseReadsItsActionStepAndStepSigned) {
  std::vector<uint8_t> m = SkillUse(kOwnId, 10101);
  m[skill_use_at::kActionStep] = 0xC8;
  m[skill_use_at::kStep] = 0xFF;
  Relay(m);
  EXPECT_EQ(own_->GetMotion(), 10);
  EXPECT_EQ(static_cast<int16_t>(own_->m_wActionStep), -56);
  EXPECT_EQ(own_->GetSkillStep(), -1);
}

// The echo puts the character where the sender stood, whole units.
TEST_F(OwnEchoTest, OwnSkillUsePutsTheCharacterWhereItWasSent) {
  own_->SetPos(100.75, 50.5);
  std::vector<uint8_t> m = SkillUse(kOwnId, 10101);
  PutLe16(m.data() + skill_use_at::kX, 320);
  PutLe16(m.data() + skill_use_at::kY, 210);
  Relay(m);
  EXPECT_EQ(own_->GetMotion(), 10);
  EXPECT_DOUBLE_EQ(own_->GetX(), 320.0);
  EXPECT_DOUBLE_EQ(own_->GetY(), 210.0);
}

// A dead character, or one not in use, stays as it is: no motion, no skill, no move.
TEST_F(OwnEchoTest, OwnSkillUseLeavesADeadOrUnusedCharacterAlone) {
  for (const bool dead : {true, false}) {
    SCOPED_TRACE(dead ? "dead" : "not in use");
    own_->inUse = 1;
    own_->SetAction(dead ? 20 : 0);
    if (!dead) own_->inUse = 0;
    own_->SetPos(100.0, 50.0);
    std::vector<uint8_t> m = SkillUse(kOwnId, 10101);
    PutLe16(m.data() + skill_use_at::kX, 320);
    PutLe16(m.data() + skill_use_at::kY, 210);
    Relay(m);
    EXPECT_EQ(own_->GetMotion(), dead ? 20 : 0);
    EXPECT_EQ(own_->m_nUseSkillId, 555);
    EXPECT_DOUBLE_EQ(own_->GetX(), 100.0);
  }
  own_->inUse = 1;
}

// The attack echo's step travels as a signed byte, and the echo clears the hit value.
TEST_F(OwnEchoTest, OwnAttackEchoReadsItsStepSignedAndClearsTheHitValue) {
  own_->m_combat.hitValue = 7;
  std::vector<uint8_t> m = Attack(kOwnId);
  m[attack_echo_at::kStep] = 0xC8;
  Relay(m);
  EXPECT_EQ(own_->GetMotion(), 10);
  EXPECT_EQ(own_->GetSkillStep(), -56);
  EXPECT_EQ(own_->m_combat.hitValue, 0);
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
