#include "skills/combat/player_skill_sync.h"

#include <gtest/gtest.h>

#include "objects/item_object.h"
#include "objects/seance_object.h"
#include "resources/resource_id_maps.h"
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
  // A spirit's skill of the caster: action kind `kind`, step 6, repetition `repeat`.
  static std::vector<uint8_t> SpiritSkill(int32_t caster, int32_t skill, uint8_t kind,
                                          int32_t repeat) {
    std::vector<uint8_t> m = Skill(49, caster, skill, kind, 6);
    m[skill_msg_at::kBySpirit] = 1;
    PutLe32(m.data() + skill_msg_at::kRepeatIndex, static_cast<uint32_t>(repeat));
    return m;
  }
  // The spirit of `owner` in spirit slot `slot` (0 is the own character's).
  jObject_Seance& Spirit(int32_t slot, jObject& owner) {
    jObject_Seance& s = g_pProject->seances[slot];
    s.inUse = 1;
    s.owner = &owner;
    s.ownerId = owner.serverId;
    s.motionSet = character_motions_.get();
    s.SetAction(0);
    return s;
  }
  // The icon and the flight motions of the spirit's pick item.
  static void LoadPickItem() {
    WriteBytes("items.csp", SpritePackBytes({{0, 0, {9900004}, PlainSpriteRecord("icon", 1)}}));
    WriteBytes("items.cmo", MotionPackBytes({{0, 0, {9900004}, ItemMotionRecord("icon")}}));
    ASSERT_TRUE(LoadItemIconGroup(0, u"./items.csp", u"./items.cmo"));
    ASSERT_TRUE(LoadItemIconGroup(23, u"./items.csp", u"./items.cmo"));
  }
  static std::vector<jObject_Item*> Items() {
    std::vector<jObject_Item*> found;
    for (jObject_Item& item : g_pProject->items)
      if (item.inUse != 0) found.push_back(&item);
    return found;
  }
};

TEST_F(PlayerSkillSyncTest, ASkillActionCopiesTheSkillAndPlaysMotion10) {
  LoadSkillFile({{31207, {}}});
  jObject_Player& p = Character(3, kCaster);
  p.m_combat.hitValue = 40;
  p.m_untargetable = 3;
  p.m_repeatCount = 5;
  p.SetShotCount(3);  // the last use's shots
  std::vector<uint8_t> m = Skill(49, kCaster, 31207, 1, 4);
  m[skill_msg_at::kTargetMode] = 2;
  PutLe16(m.data() + skill_msg_at::kTargetEntries, 7);
  PutLe32(m.data() + skill_msg_at::kSkillDamage, 321);
  m[skill_msg_at::kSkillLevel] = 9;
  PutF32(m, skill_msg_at::kEffectValue, 2.5f);
  m[skill_msg_at::kCounterState] = 10;  // the caster's action step
  Relay(m);
  EXPECT_EQ(p.GetMotion(), 10);
  EXPECT_EQ(p.m_skillStage, 10) << "the stage the launches range by";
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
  EXPECT_EQ(p.m_shotCount, 0) << "a new use counts its shots afresh";
}

// The stage byte is signed, and a shadow's copy (388) carries it as well.
TEST_F(PlayerSkillSyncTest, TheStageIsTheSignedStepByteForPlayersAndShadows) {
  LoadSkillFile({{31207, {}}});
  jObject_Player& p = Character(3, kCaster);
  std::vector<uint8_t> m = Skill(49, kCaster, 31207, 1, 4);
  m[skill_msg_at::kCounterState] = 0xFE;
  Relay(m);
  EXPECT_EQ(p.m_skillStage, -2);
  jObject_PlayerShadow& shadow = Shadow(2, kCaster);
  std::vector<uint8_t> copy = Skill(388, kCaster, 31207, 1, 4);
  copy[skill_msg_at::kCounterState] = 6;
  Relay(copy);
  EXPECT_EQ(shadow.m_skillStage, 6);
  EXPECT_EQ(p.m_skillStage, -2);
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

// Another player's spirit takes the announced action; the caster keeps its own skill and motion
// and only clears its hit. The last repetition of a repeating skill plays motion 3.
TEST_F(PlayerSkillSyncTest, ASpiritSkillGoesToTheCastersSpirit) {
  LoadSkillFile({{91003, {}}, {91004, {}}}, {{91003, 3}});
  jObject_Player& p = Character(3, kCaster);
  p.m_skillId = 12;
  p.m_combat.hitValue = 40;
  p.SetAction(5);
  jObject_Seance& s = Spirit(1, p);
  std::vector<uint8_t> m = SpiritSkill(kCaster, 91003, 1, 1);
  m[skill_msg_at::kTargetMode] = 2;
  PutLe16(m.data() + skill_msg_at::kTargetEntries + 2, 9);
  PutLe16(m.data() + skill_msg_at::kEffectA, 8006);
  PutLe32(m.data() + skill_msg_at::kSkillDamage, 77);
  m[skill_msg_at::kCounterState] = 4;
  m[skill_msg_at::kTargetCount] = 2;
  m[skill_msg_at::kSkillLevel] = 0;
  PutF32(m, skill_msg_at::kEffectValue, 1.5f);
  m[skill_msg_at::kSpiritByte] = 2;
  PutLe32(m.data() + skill_msg_at::kSpiritValue, 92004);
  Relay(m);
  EXPECT_DOUBLE_EQ(s.GetX(), 500.0);
  EXPECT_DOUBLE_EQ(s.GetY(), 320.0);
  EXPECT_EQ(s.relayMode, 1);
  EXPECT_EQ(s.actionId, 6);
  EXPECT_EQ(s.targetKind, 2);
  EXPECT_EQ(s.targetIds[1], 9);
  EXPECT_EQ(s.relayKind, 8006);
  EXPECT_EQ(s.actionValue, 77);
  EXPECT_EQ(s.skillLevel, 4);
  EXPECT_EQ(s.effectState, 2);
  EXPECT_EQ(s.effectSkillId, 91003);
  EXPECT_EQ(s.effectSkillFlag, 0);
  EXPECT_FLOAT_EQ(s.effectFloat, 1.5f);
  EXPECT_EQ(s.effectMode, 2);
  EXPECT_EQ(s.linkedSkillId, 92004);
  EXPECT_EQ(s.GetMotion(), 2);
  EXPECT_EQ(p.GetMotion(), 5);
  EXPECT_EQ(p.m_skillId, 12);
  EXPECT_EQ(p.m_combat.hitValue, 0);

  struct Case {
    int32_t skill;
    uint8_t kind;
    int32_t repeat;
    int32_t motion;
  };
  // Repetition index 2 of three is the last; 91004 does not repeat; action kind 3 moves nothing.
  for (const Case& c :
       {Case{91003, 2, 2, 3}, Case{91003, 1, 0, 2}, Case{91004, 1, 2, 2}, Case{91003, 3, 2, 0}}) {
    SCOPED_TRACE(c.skill * 100 + c.kind * 10 + c.repeat);
    s.SetAction(0);
    Relay(SpiritSkill(kCaster, c.skill, c.kind, c.repeat));
    EXPECT_EQ(s.GetMotion(), c.motion);
  }
  // A skill the table lacks still fills the spirit but moves it not.
  s.SetAction(0);
  Relay(SpiritSkill(kCaster, 91999, 1, 2));
  EXPECT_EQ(s.effectSkillId, 91999);
  EXPECT_EQ(s.GetMotion(), 0);
}

// The own spirit's relay comes back through the loopback: it reaches the own spirit, never a
// pooled character with the own id.
TEST_F(PlayerSkillSyncTest, TheOwnSpiritsEchoMovesTheOwnSpirit) {
  LoadSkillFile({{91003, {}}, {31304, {}}}, {{91003, 1}});
  own_->serverId = kOwnId;
  own_->m_combat.hitValue = 30;
  own_->m_nHitState = 2;
  jObject_Seance& mine = Spirit(0, *own_);
  jObject_Player& same_id = Character(4, kOwnId);
  jObject_Seance& theirs = Spirit(1, same_id);
  Relay(SpiritSkill(kOwnId, 91003, 2, 0));
  EXPECT_EQ(mine.GetMotion(), 3);
  EXPECT_EQ(mine.effectSkillId, 91003);
  EXPECT_EQ(own_->m_combat.hitValue, 0);
  EXPECT_EQ(own_->m_nHitState, 0);
  EXPECT_EQ(theirs.GetMotion(), 0);
  EXPECT_EQ(theirs.effectSkillId, 0);
  // A hold skill through the spirit sets the own special flag.
  std::vector<uint8_t> hold = SpiritSkill(kOwnId, 31304, 1, 0);
  PutF32(hold, skill_msg_at::kEffectValue, -1.0f);
  Relay(hold);
  EXPECT_EQ(own_->GetSpecialFlag(), 1);
  EXPECT_FLOAT_EQ(own_->m_fSkillValue, 0.0f);
}

// The done-when: 91005 with ids 3, 3 gives two items at monster 3 flying to the caster; a
// fading monster gets none, nor does an id outside the pool slots, nor 91005 without the spirit.
TEST_F(PlayerSkillSyncTest, TheSpiritsPickFloatsItemsFromTheListedMonsters) {
  ASSERT_NO_FATAL_FAILURE(LoadPickItem());
  LoadSkillFile({{91005, {}}});
  jObject_Player& p = Character(3, kCaster);
  Spirit(1, p);
  Monster(0, 3, 1001001, 420.7, 310.4);
  Monster(1, 4, 1001001).alpha = 254.0f;
  Monster(2, 5, 1001001).dying = 1;
  Monster(3, -2, 1001001);
  std::vector<uint8_t> m = SpiritSkill(kCaster, 91005, 2, 0);
  const int8_t ids[] = {3, 3, 4, 5, -2, -1};
  for (size_t i = 0; i < sizeof ids; ++i)
    m[skill_msg_at::kMonsterIds + i] = static_cast<uint8_t>(ids[i]);
  std::vector<uint8_t> plain = m;
  plain[skill_msg_at::kBySpirit] = 0;
  Relay(plain);
  EXPECT_TRUE(Items().empty());
  Relay(m);
  const std::vector<jObject_Item*> items = Items();
  ASSERT_EQ(items.size(), 2u);
  for (const jObject_Item* item : items) {
    EXPECT_EQ(item->typeId, 9900004);
    EXPECT_DOUBLE_EQ(item->GetX(), 420.0);
    EXPECT_DOUBLE_EQ(item->GetY(), 280.0);
    EXPECT_EQ(item->linkA, kCaster);
    EXPECT_EQ(item->GetMotion(), 2);
    EXPECT_FLOAT_EQ(item->scale, 0.05f);
    EXPECT_FLOAT_EQ(item->moveSpeed, 4.0f);
    EXPECT_EQ(item->lifetime, 400);
    EXPECT_FLOAT_EQ(item->accel, 1.0f);
  }
}

}  // namespace
}  // namespace vaelmoor::test
