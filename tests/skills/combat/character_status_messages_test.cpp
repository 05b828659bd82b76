/*
 * Feeds server messages about a character's condition, stance and aura to their handlers and
 * checks the state they leave behind. Small helpers build each message at its byte offsets and
 * pass it on with its full length. The index in a message selects the own character or other
 * player slots, and for the own character the handlers also update the own state behind info_: the
 * shown condition time, the toggled skills and the special form. Auras are observed through the
 * recorded sparks and effects.
 */
#include "skills/combat/character_status_messages.h"

#include <gtest/gtest.h>

#include "objects/effect_object.h"
#include "skills/combat/combat_messages.h"
#include "skills/combat/player_combat_fixture.h"
#include "skills/skill_case.h"
#include "state/own_combat.h"
#include "state/own_display.h"
#include "state/own_skills.h"

namespace vaelmoor::test {
namespace {

// Index shared by the other characters in these tests. It differs from kOwnId, so the own and the
// foreign path can be told apart.
constexpr int32_t kStatusPeer = 21;

class CharacterStatusTest : public PlayerCombatTest {
 protected:
  static void EndCondition(int32_t who, uint16_t code) {
    ConditionEndMsg m;
    m.Init();
    m.SetU32(12, static_cast<uint32_t>(who));
    m.SetU16(16, code);
    CombatMessages().OnConditionEnd(m.data(), ConditionEndMsg::kBytes);
  }
  // The word at 14 is the new stance value, where 0 means off; the skill id at 16 matters for
  // ending the own toggle.
  static void Toggle(int32_t who, uint16_t on_word, int32_t skill) {
    ToggleSkillStateMsg m;
    m.Init();
    m.SetU16(12, static_cast<uint16_t>(who));
    m.SetU16(14, on_word);
    m.SetU32(16, static_cast<uint32_t>(skill));
    CombatMessages().OnToggleSkillState(m.data(), ToggleSkillStateMsg::kBytes);
  }
  static void Aura(int32_t who, int32_t code) {
    AuraEffectMsg m;
    m.Init();
    m.SetU16(12, static_cast<uint16_t>(who));
    m.SetU32(20, static_cast<uint32_t>(code));
    OnAuraEffectMessage(m.data(), AuraEffectMsg::kBytes);
  }
  // A tab-0 skill record, switched on, with toggle ticks left.
  SkillData& OwnSkill(size_t index, int32_t id, uint8_t on) {
    SkillData& record = info_->Skills().skillTab0[index];
    record.id = id;
    record.level = 1;
    record.on = on;
    StateCooldown(record) = 50;
    return record;
  }
};

TEST_F(CharacterStatusTest, AConditionEndsWhenItsCodeMatchesOrTheCodeIsZero) {
  jObject_Player& peer = Character(3, kStatusPeer);
  struct Case {
    uint8_t condition;
    uint16_t code;
    bool ends;
  };
  // A condition of 5 ends on code 5 or on code 0, while code 6 leaves it running.
  for (const Case c : {Case{5, 5, true}, Case{5, 0, true}, Case{5, 6, false}, Case{0, 0, true}}) {
    SCOPED_TRACE(::testing::Message() << int(c.condition) << " / " << c.code);
    own_->m_nCondition = c.condition;
    own_->m_wConditionFrames = 300;
    // The own duration is held twice, in the character and in the own display state. Both have to
    // be cleared together.
    info_->Display().modeValue = 40;
    peer.m_stanceKind = c.condition;
    peer.m_stanceTimer = 300;
    EndCondition(kOwnId, c.code);
    EndCondition(kStatusPeer, c.code);
    EXPECT_EQ(own_->m_wConditionFrames, c.ends ? 0 : 300);
    EXPECT_EQ(info_->Display().modeValue, c.ends ? 0 : 40) << "the own state's copy";
    EXPECT_EQ(peer.m_stanceTimer, c.ends ? 0 : 300);
    EXPECT_EQ(own_->m_nCondition, c.condition) << "only the duration ends";
  }
  // A player slot not in use is not the character the message names.
  peer.inUse = 0;
  peer.m_stanceTimer = 300;
  EndCondition(kStatusPeer, 0);
  EXPECT_EQ(peer.m_stanceTimer, 300);
}

TEST_F(CharacterStatusTest, TheStanceGoesToEveryPlayerSlotAndTheOwnToggleRunsOut) {
  jObject_Player& a = Character(3, kStatusPeer);
  // Same index in a second slot, then taken out of use. Unlike the end of a condition, the stance
  // is written there too.
  jObject_Player& b = Character(9, kStatusPeer);
  b.inUse = 0;
  Toggle(kStatusPeer, 4, 0);
  EXPECT_EQ(a.m_combat.stanceByte, 4);
  EXPECT_EQ(b.m_combat.stanceByte, 4) << "slots in use or not";
  EXPECT_EQ(own_->m_stanceByte, 0);

  SkillData& toggled = OwnSkill(0, 13211, 1);
  // Skill 1001 runs beside the named toggle, to show that ending one leaves the other's 50 ticks
  // and the special form alone.
  SkillData& form = OwnSkill(1, 1001, 1);
  info_->Combat().specialForm = true;
  Toggle(kOwnId, 3, 13211);
  EXPECT_EQ(own_->m_stanceByte, 3);
  EXPECT_EQ(StateCooldown(toggled), 50) << "a stance that stays on keeps the toggle";
  // Only a stance of 0 runs the toggle out. The earlier message with 3 changed the stance byte and
  // kept the ticks.
  Toggle(kOwnId, 0, 13211);
  EXPECT_EQ(own_->m_stanceByte, 0);
  EXPECT_EQ(StateCooldown(toggled), 0) << "the toggled-skill pass ends it";
  EXPECT_EQ(StateCooldown(form), 50);
  EXPECT_TRUE(info_->Combat().specialForm);

  // A toggle that is off, or a skill not in the list, falls back to skill 1001.
  toggled.on = 0;
  StateCooldown(toggled) = 50;
  Toggle(kOwnId, 0, 13211);
  EXPECT_EQ(StateCooldown(toggled), 50);
  EXPECT_EQ(StateCooldown(form), 0);
  EXPECT_FALSE(info_->Combat().specialForm) << "skill 1001 may start again";
  StateCooldown(form) = 50;
  // An id that is in no record takes the same fallback; the ticks were refilled above so that the
  // clearing shows.
  Toggle(kOwnId, 0, 22222);
  EXPECT_EQ(StateCooldown(form), 0);
}

TEST_F(CharacterStatusTest, AnAuraShowsOnceAtTheCharacterUnfadedAboveItsSpot) {
  jObject_Player& peer = Character(3, kStatusPeer, 600.0, 300.0);
  // Zero and negative codes name no skill and must produce neither a spark nor an effect.
  for (const int32_t code : {0, -3}) Aura(kOwnId, code);
  Aura(kOwnId, 40000);  // a skill without an aura: kind 0 makes nothing
  EXPECT_TRUE(SparksOfKind(2509).empty());
  EXPECT_TRUE(sparks_.effects.empty());

  Aura(kOwnId, 31306);
  // Skill 31306 maps to aura kind 2509 and skill 32306 to kind 2511, so the two characters' auras
  // can be counted apart.
  const auto own_auras = SparksOfKind(2509);
  ASSERT_EQ(own_auras.size(), 1u);
  EXPECT_EQ(own_auras[0].value, kOwnId);
  EXPECT_EQ(own_auras[0].x, 400);
  ASSERT_EQ(sparks_.effects.size(), 1u);
  const jObject_Effect* effect = sparks_.effects[0].get();
  // 30 above the character's y of 300.
  EXPECT_DOUBLE_EQ(effect->GetY(), 270.0);
  EXPECT_FLOAT_EQ(effect->GetScale(), 2.0f);
  EXPECT_EQ(effect->fading, 0);
  EXPECT_EQ(effect->GetTimer(), 100);

  Aura(kStatusPeer, 32306);
  ASSERT_EQ(SparksOfKind(2511).size(), 1u);
  EXPECT_EQ(SparksOfKind(2511)[0].value, kStatusPeer);
  EXPECT_EQ(SparksOfKind(2511)[0].x, 600);

  // A character already showing that aura gets none.
  own_->m_combat.auraKind = 2509;
  peer.m_combat.auraKind = 2511;
  Aura(kOwnId, 31306);
  Aura(kStatusPeer, 32306);
  EXPECT_EQ(SparksOfKind(2509).size(), 1u);
  EXPECT_EQ(SparksOfKind(2511).size(), 1u);
}

}  // namespace
}  // namespace vaelmoor::test
