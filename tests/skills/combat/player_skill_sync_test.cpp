#include "skills/combat/player_skill_sync.h"

#include <gtest/gtest.h>

#include "skills/combat/player_combat_fixture.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kCaster = 23;

class PlayerSkillSyncTest : public PlayerCombatTest {
 protected:
  static std::vector<uint8_t> Skill(uint16_t type, int32_t caster, int32_t skill, uint8_t kind,
                                    int8_t step = 0) {
    PlayerSkillMsg init;
    init.Init();
    std::vector<uint8_t> m = Message(type, 92);
    std::copy(init.data() + 12, init.data() + 92, m.begin() + 12);
    PutLe32(m.data() + skill_msg_at::kCaster, static_cast<uint32_t>(caster));
    PutLe16(m.data() + skill_msg_at::kX, 500);
    PutLe16(m.data() + skill_msg_at::kY, 320);
    PutLe32(m.data() + skill_msg_at::kSkillId, static_cast<uint32_t>(skill));
    m[skill_msg_at::kActionKind] = kind;
    m[skill_msg_at::kStep] = static_cast<uint8_t>(step);
    return m;
  }
  static std::vector<uint8_t> Spell(uint16_t type, int32_t caster, int32_t skill, int16_t phase,
                                    int16_t player = -1, int16_t monster = -1) {
    PlayerSpellMsg init;
    init.Init();
    std::vector<uint8_t> m = Message(type, 72);
    std::copy(init.data() + 12, init.data() + 72, m.begin() + 12);
    PutLe32(m.data() + spell_msg_at::kCaster, static_cast<uint32_t>(caster));
    PutLe32(m.data() + spell_msg_at::kSkillId, static_cast<uint32_t>(skill));
    PutLe16(m.data() + spell_msg_at::kPhase, static_cast<uint16_t>(phase));
    PutLe16(m.data() + spell_msg_at::kPlayerTarget, static_cast<uint16_t>(player));
    PutLe16(m.data() + spell_msg_at::kMonsterTarget, static_cast<uint16_t>(monster));
    return m;
  }
};

TEST_F(PlayerSkillSyncTest, ASkillActionCopiesTheSkillAndPlaysMotion10) {
  LoadSkillFile({{31207, {}}});
  jObject_Player& p = Character(3, kCaster);
  p.m_combat.hitValue = 40;
  p.m_untargetable = 3;
  p.m_repeatCount = 5;
  std::vector<uint8_t> m = Skill(49, kCaster, 31207, 1, 4);
  m[skill_msg_at::kTargetMode] = 2;
  PutLe16(m.data() + skill_msg_at::kTargetEntries, 7);
  PutLe32(m.data() + skill_msg_at::kSkillDamage, 321);
  m[skill_msg_at::kSkillLevel] = 9;
  PutF32(m, skill_msg_at::kEffectValue, 2.5f);
  Relay(m);
  EXPECT_EQ(p.GetMotion(), 10);
  EXPECT_DOUBLE_EQ(p.GetX(), 500.0);
  EXPECT_DOUBLE_EQ(p.GetY(), 320.0);
  EXPECT_EQ(p.m_skillId, 31207);
  EXPECT_EQ(p.m_skillLevel, 9);
  EXPECT_EQ(p.m_attackSkillId, 321);
  EXPECT_EQ(p.m_targetKind, 2);
  EXPECT_EQ(p.m_targetIds[0], 7);
  EXPECT_EQ(p.m_actionStep, 4);
  EXPECT_FLOAT_EQ(p.m_skillParamF, 2.5f);
  EXPECT_EQ(p.m_combat.hitValue, 0);
  EXPECT_EQ(p.m_untargetable, 0);
  EXPECT_EQ(p.m_repeatCount, 0);
}

// The done-when: 31304 with effect value -1.0 and action kind 2 sets the special flag, leaves
// the effect value 0.0 and holds for 200.
TEST_F(PlayerSkillSyncTest, HoldSkillSetsTheSpecialFlag) {
  LoadSkillFile({{31304, {}}});
  jObject_Player& p = Character(3, kCaster);
  std::vector<uint8_t> m = Skill(49, kCaster, 31304, 2, 3);
  PutF32(m, skill_msg_at::kEffectValue, -1.0f);
  Relay(m);
  EXPECT_EQ(p.GetSpecialFlag(), 1);
  EXPECT_FLOAT_EQ(p.m_skillParamF, 0.0f);
  EXPECT_EQ(p.GetMotion(), 18);
  EXPECT_EQ(p.m_combat.skillPhase, 3);
  EXPECT_EQ(p.m_combat.holdCountdown, 200);
  PutF32(m, skill_msg_at::kEffectValue, 0.0f);
  Relay(m);
  EXPECT_EQ(p.GetSpecialFlag(), 0);
  EXPECT_EQ(p.m_combat.holdCountdown, 20);
}

// Unknown skills are dropped; the own index on 49 never reaches a pooled player; 388 searches
// the shadows; the shadow copy keeps the repeat counter.
TEST_F(PlayerSkillSyncTest, PoolsAndDrops) {
  LoadSkillFile({{31207, {}}});
  jObject_Player& p = Character(3, kCaster);
  jObject_Player& same_as_own = Character(4, kOwnId);
  jObject_PlayerShadow& s = Shadow(2, kCaster);
  Relay(Skill(49, kCaster, 55555, 1));
  EXPECT_NE(p.GetMotion(), 10);
  Relay(Skill(49, kOwnId, 31207, 1));
  EXPECT_NE(same_as_own.GetMotion(), 10);
  s.m_repeatCount = 4;
  Relay(Skill(388, kCaster, 31207, 1));
  EXPECT_EQ(s.GetMotion(), 10);
  EXPECT_EQ(s.m_repeatCount, 4);
  EXPECT_NE(p.GetMotion(), 10);
}

TEST_F(PlayerSkillSyncTest, SpellTargetsAndPhases) {
  jObject_Player& p = Character(3, kCaster);
  // Player 0 wins over monster 5.
  Relay(Spell(46, kCaster, 0, 1, 0, 5));
  EXPECT_EQ(p.m_targetKind, 1);
  EXPECT_EQ(p.m_targetIds[0], 0);
  EXPECT_EQ(p.m_hitCount, 1);
  EXPECT_EQ(p.GetMotion(), 17);
  // Both negative keep the kind and first entry, and clear the rest.
  p.SetTargetId(3, 9);
  Relay(Spell(46, kCaster, 0, 2));
  EXPECT_EQ(p.m_targetKind, 1);
  EXPECT_EQ(p.m_targetIds[0], 0);
  EXPECT_EQ(p.m_targetIds[3], -1);
  EXPECT_EQ(p.GetMotion(), 18);
  Relay(Spell(46, kCaster, 0, 3, -1, 6));
  EXPECT_EQ(p.m_targetKind, 2);
  EXPECT_EQ(p.GetMotion(), 19);
  // Phase 0 standing still: motion 0.
  p.moveSpeed = 0.0f;
  p.SetAction(5);
  Relay(Spell(46, kCaster, 0, 0));
  EXPECT_EQ(p.GetMotion(), 0);
  // A spell the table lacks is dropped.
  Relay(Spell(46, kCaster, 99999, 2));
  EXPECT_EQ(p.GetMotion(), 0);
}

}  // namespace
}  // namespace vaelmoor::test
