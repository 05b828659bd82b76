/*
 * Sends condition messages of type 727 through the relay dispatcher and checks what the status
 * kinds leave behind. On another player the result is read from m_combat and the slide fields, on
 * the local player mainly from the own state in info_. Within a test the messages reach the same
 * character one after another, so values are reset or set to markers between steps.
 */
#include "skills/combat/player_condition.h"

#include <gtest/gtest.h>

#include "skills/combat/player_combat_fixture.h"
#include "state/own_combat.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kConditionPeer = 24;

class PlayerConditionTest : public PlayerCombatTest {
 protected:
  static std::vector<uint8_t> Condition(int32_t id, int16_t kind, uint32_t duration = 0,
                                        int32_t strength = 0, int32_t skill = 0, int8_t level = 1) {
    std::vector<uint8_t> m = Message(727, 36);
    PutLe32(m.data() + condition_at::kCharacter, static_cast<uint32_t>(id));
    PutLe16(m.data() + condition_at::kStatusKind, static_cast<uint16_t>(kind));
    PutLe32(m.data() + condition_at::kDuration, duration);
    PutLe32(m.data() + condition_at::kStrength, static_cast<uint32_t>(strength));
    PutLe32(m.data() + condition_at::kCauseSkill, static_cast<uint32_t>(skill));
    m[condition_at::kCauseLevel] = static_cast<uint8_t>(level);
    return m;
  }
};

TEST_F(PlayerConditionTest, KindsOnAnotherPlayer) {
  LoadSkillFile({{31404, {{4, 3.7f}}}, {32312, {{4, 0.5f}}}, {10405, {{3, 6.0f}}}});
  jObject_Player& p = Character(3, kConditionPeer);
  Relay(Condition(kConditionPeer, 5, 0x12345));
  EXPECT_EQ(p.m_combat.statusKind, 5);
  // The duration is cut to its low 16 bits, so 0x12345 is stored as 0x2345.
  EXPECT_EQ(p.m_combat.statusDuration, 0x2345);
  EXPECT_EQ(p.m_attachedEffectB->typeId, 2109);
  // Strength 10 is raised to 25 while the 40 below stays, so 25 is a lower bound for kind 11.
  Relay(Condition(kConditionPeer, 11, 0, 10));
  EXPECT_EQ(p.m_combat.statusStrength, 25);
  Relay(Condition(kConditionPeer, 11, 0, 40));
  EXPECT_EQ(p.m_combat.statusStrength, 40);
  Relay(Condition(kConditionPeer, 16, 0, 0, 31404, 5));
  // The 3.7 is cut to 3 before it is multiplied by 40 ticks, or the result would be 148. By the
  // same cut 0.5 becomes 0, and then the old duration stays.
  EXPECT_EQ(p.m_combat.statusDuration, 120);
  p.m_combat.statusDuration = 7;
  Relay(Condition(kConditionPeer, 16, 0, 0, 32312, 5));
  EXPECT_EQ(p.m_combat.statusDuration, 7);
  Relay(Condition(kConditionPeer, 16, 0, 0, -978, 5));  // only the hit reports know -978
  EXPECT_EQ(p.m_combat.statusDuration, 7);

  p.m_sliding = 0;
  p.m_slideSpeed = 0.0f;
  Relay(Condition(kConditionPeer, 6, 0, 0, 10405, 40));
  EXPECT_EQ(p.m_sliding, 0);
  Relay(Condition(kConditionPeer, 6, 0, 0, 10405, 39));
  EXPECT_EQ(p.m_sliding, 1);
  EXPECT_FLOAT_EQ(p.m_slideSpeed, 15.0f);  // 2.5 x 6.0
  // Just the slide flag is reset, so the 15.0 still there afterwards shows that kind 66 writes
  // neither field.
  p.m_sliding = 0;
  Relay(Condition(kConditionPeer, 66));
  EXPECT_EQ(p.m_sliding, 0);
  EXPECT_FLOAT_EQ(p.m_slideSpeed, 15.0f);
  Relay(Condition(kConditionPeer, 6, 0, 0, 4242));  // unlisted, not in the table
  EXPECT_EQ(p.m_sliding, 1);
}

TEST_F(PlayerConditionTest, TheLocalPlayerMirrorsIntoTheOwnState) {
  for (int16_t kind : {68, 0, -1}) {
    info_->Combat().statusKind = 99;
    Relay(Condition(kOwnId, kind));
    EXPECT_EQ(info_->Combat().statusKind, 99) << kind;
  }
  own_->m_wConditionFrames = 77;
  own_->m_combat.statusImmunity = 1;
  // Immunity refuses the condition, yet the own state is still written from the object: its kind
  // goes from 99 to 0 and its time takes over the 77 frames.
  Relay(Condition(kOwnId, 1));
  EXPECT_EQ(own_->m_nCondition, 0);
  EXPECT_EQ(info_->Combat().statusKind, 0);
  EXPECT_EQ(info_->Combat().statusTime, 77);
  EXPECT_TRUE(sparks_.Of(SkillEffectSpawnPortFake::Call::kMineHeldB).empty());
  own_->m_combat.statusImmunity = 0;
  Relay(Condition(kOwnId, 2));
  EXPECT_EQ(info_->Combat().statusKind, 2);
  EXPECT_EQ(info_->Combat().statusTime, 800);
  Relay(Condition(kOwnId, 11, 0, 10));
  EXPECT_EQ(info_->Combat().statusStrength, 25);
}

// A condition about a player shadow's id does not reach the shadow.
TEST_F(PlayerConditionTest, ShadowsAreNotSearched) {
  jObject_PlayerShadow& s = Shadow(1, kConditionPeer);
  Relay(Condition(kConditionPeer, 1));
  EXPECT_EQ(s.m_combat.statusKind, 0);
}

}  // namespace
}  // namespace vaelmoor::test
