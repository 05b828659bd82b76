/*
 * Relays damage records that carry a status kind and checks what the victim gets from them: a
 * stored kind and duration, an attached effect, a knock-back or a started mark. The local player
 * keeps its status in its own fields with a copy in info_->Combat(), while another player keeps it
 * in m_combat, so several tests read both sides. Attached effects are read from the requests
 * recorded by the spawn fake, which pile up until a test clears them.
 */
#include <gtest/gtest.h>

#include "skills/combat/player_combat_fixture.h"
#include "state/own_combat.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kStatusPeer = 21;

class DamageStatusTest : public PlayerCombatTest {
 protected:
  jObject_Player& Victim() { return Character(4, kStatusPeer); }

  // Adds the status words to a plain hit. Element 0x80 asks for the strong variant where a kind
  // has one.
  static PlayerDamageMsg HitWithStatus(int32_t victim, int32_t value, uint8_t kind,
                                       int32_t skill = 0, int8_t level = 1, uint16_t element = 0) {
    PlayerDamageMsg m = Damage(victim, value, 3);
    m.SetU8(damage_at::kStatusKind, kind);
    m.SetU32(damage_at::kSkillId, static_cast<uint32_t>(skill));
    m.SetU8(damage_at::kSkillLevel, static_cast<uint8_t>(level));
    m.SetU16(damage_at::kElementWord, element);
    return m;
  }
  // The status effects attached to the victim (held slot B), in order.
  std::vector<int32_t> Attached(bool local) const {
    // The local player and other players are served by different spawn calls, so a list for one
    // side says nothing about the other.
    std::vector<int32_t> kinds;
    for (const auto& r : sparks_.Of(local ? SkillEffectSpawnPortFake::Call::kMineHeldB
                                          : SkillEffectSpawnPortFake::Call::kHeldB))
      kinds.push_back(r.kind);
    return kinds;
  }
};

// The timed rows of the table, on the local player and on another player; the strong variants
// are scaled 1.3.
TEST_F(DamageStatusTest, TimedKindsSetDurationAndAttachTheirEffect) {
  // The element changes the effect and its scale but not the time: kind 4 gives 2110 at 1.0
  // without 0x80 and 2547 at 1.3 with it, for 200 frames in both rows. Kind 12 has a scale of 1.33
  // without the element.
  struct Case {
    uint8_t kind;
    uint16_t element;
    int16_t duration;
    int32_t effect;
    float scale;
  };
  const Case cases[] = {
      {1, 0, 200, 2107, 1.0f},     {2, 0, 800, 2108, 1.0f},   {3, 0, 200, 2106, 1.0f},
      {67, 0, 200, 2106, 1.0f},    {4, 0, 200, 2110, 1.0f},   {4, 0x80, 200, 2547, 1.3f},
      {5, 0x80, 200, 2546, 1.3f},  {8, 0, 400, 2910, 1.0f},   {9, 0, 800, 2909, 1.0f},
      {11, 0x80, 200, 2545, 1.3f}, {12, 0, 400, 2912, 1.33f}, {19, 0, 800, 2913, 1.0f},
      {25, 0, 400, 2615, 1.0f},    {26, 0, 200, 2113, 1.0f},  {28, 0, 400, 2914, 1.0f},
      {35, 0, 200, 2915, 1.0f},    {39, 0, 40, 2916, 1.0f},
  };
  for (bool local : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << int{c.kind} << (local ? " local" : " other"));
      // Old requests and held effects have to go, or the previous row's effect would be found
      // again.
      sparks_.requests.clear();
      jObject_Player& other = Victim();
      other.m_attachedEffectB.reset();
      own_->m_attachedEffectB.reset();
      Relay(HitWithStatus(local ? kOwnId : kStatusPeer, 30, c.kind, 0, 1, c.element));
      EXPECT_EQ(Attached(local), std::vector<int32_t>{c.effect});
      const auto& held = local ? own_->m_attachedEffectB : other.m_attachedEffectB;
      ASSERT_NE(held, nullptr);
      EXPECT_FLOAT_EQ(held->GetScale(), c.scale);
      if (local) {
        EXPECT_EQ(own_->m_nCondition, c.kind);
        EXPECT_EQ(own_->m_wConditionFrames, c.duration);
        EXPECT_EQ(info_->Combat().statusKind, c.kind);
        EXPECT_EQ(info_->Combat().statusTime, c.duration);
      } else {
        EXPECT_EQ(other.m_combat.statusKind, c.kind);
        EXPECT_EQ(other.m_combat.statusDuration, c.duration);
      }
    }
  }
}

// Kinds 37 and 68, a miss and a zero hit apply nothing and leave the own state alone.
TEST_F(DamageStatusTest, IgnoredKindsAndHitsTouchNothing) {
  struct Case {
    int32_t value;
    uint8_t kind;
  } cases[] = {{30, 37}, {30, 68}, {0, 1}, {-1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " kind " << int{c.kind});
    // 99 is a marker that no row sends, so even a stored 0 would show. This is where an ignored
    // hit differs from immunity, which does store 0.
    info_->Combat().statusKind = 99;
    own_->m_nCondition = 0;
    sparks_.requests.clear();
    Relay(HitWithStatus(kOwnId, c.value, c.kind));
    EXPECT_EQ(own_->m_nCondition, 0);
    EXPECT_EQ(info_->Combat().statusKind, 99);
    EXPECT_TRUE(Attached(true).empty());
  }
}

TEST_F(DamageStatusTest, ImmunityStoresKindZeroAndMirrorsTheOldDuration) {
  own_->m_combat.statusImmunity = 1;
  own_->m_wConditionFrames = 55;
  info_->Combat().statusTime = 0;
  // Without immunity kind 2 brings 800 frames and effect 2108. Here the kind becomes 0, the
  // running 55 frames stay, and the copy goes from 0 to 55 because the duration is mirrored even
  // so.
  Relay(HitWithStatus(kOwnId, 30, 2));
  EXPECT_EQ(own_->m_nCondition, 0);
  EXPECT_EQ(own_->m_wConditionFrames, 55);
  EXPECT_TRUE(Attached(true).empty());
  EXPECT_EQ(info_->Combat().statusKind, 0);
  EXPECT_EQ(info_->Combat().statusTime, 55);

  jObject_Player& other = Victim();
  other.m_combat.statusImmunity = 1;
  Relay(HitWithStatus(kStatusPeer, 30, 2));
  EXPECT_EQ(other.m_combat.statusKind, 0);
  EXPECT_TRUE(Attached(false).empty());
}

TEST_F(DamageStatusTest, Kind11StrengthIsTheHitValueAtLeast25) {
  jObject_Player& other = Victim();
  for (auto [value, strength] : {std::pair{10, 25}, std::pair{40, 40}}) {
    Relay(HitWithStatus(kStatusPeer, value, 11));
    EXPECT_EQ(other.m_combat.statusStrength, strength);
    Relay(HitWithStatus(kOwnId, value, 11));
    EXPECT_EQ(info_->Combat().statusStrength, strength);
  }
}

// Kinds 16 to 18 take their time from column 4 of the skill; the two special skills take 400.
TEST_F(DamageStatusTest, SkillTimedKinds) {
  // The column is cut to a whole number and then multiplied by 40: 3.7 becomes 3 and gives 120
  // frames, while 0.5 becomes 0 and gives no status.
  LoadSkillFile({{31404, {{4, 3.7f}}}, {32312, {{4, 0.5f}}}, {31405, {{3, 9.0f}}}});
  struct Case {
    uint8_t kind;
    int32_t skill;
    int8_t level;
    uint16_t element;
    int16_t duration;  // 0: nothing applied
    int32_t effect;
    float scale;
  } cases[] = {
      {16, 31404, 5, 0, 120, 2112, 1.0f}, {16, 31404, 40, 0, 0, 0, 0.0f},
      {16, 32312, 5, 0, 0, 0, 0.0f},      {16, -978, 1, 0x80, 400, 2548, 1.3f},
      {16, -978, 1, 0, 400, 2112, 1.0f},  {17, -979, 1, 0x80, 400, 2549, 1.3f},
      {16, 31405, 5, 0, 0, 0, 0.0f},  // not a skill of kind 16
      {18, 31405, 5, 0, 0, 0, 0.0f},  // a record without column 4 counts as none
      {18, 61203, 5, 0, 0, 0, 0.0f},  // no record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.kind} << " skill " << c.skill);
    sparks_.requests.clear();
    jObject_Player& other = Victim();
    other.m_combat.statusDuration = 0;
    other.m_attachedEffectB.reset();
    Relay(HitWithStatus(kStatusPeer, 30, c.kind, c.skill, c.level, c.element));
    // The kind is stored even in the rows where no time results; there the duration of 0 and the
    // missing effect are what show that nothing was applied.
    EXPECT_EQ(other.m_combat.statusKind, c.kind);
    EXPECT_EQ(other.m_combat.statusDuration, c.duration);
    if (c.effect == 0) {
      EXPECT_TRUE(Attached(false).empty());
    } else {
      EXPECT_EQ(Attached(false), std::vector<int32_t>{c.effect});
      EXPECT_FLOAT_EQ(other.m_attachedEffectB->GetScale(), c.scale);
    }
  }
}

// Kind 6 knocks back with 2.5 times the skill's column; unlisted skills with 15.0.
TEST_F(DamageStatusTest, Kind6KnockBackBySkill) {
  // Worked speeds: 51403 gives 4.0 * 2.5 = 10, and 91015 reads the record of 92004, 2.0 * 2.5 = 5.
  // 10405 reaches 6.0 * 2.5 = 15, the same number as an unlisted skill; its refusal at level 40
  // tells the two apart.
  LoadSkillFile({{51403, {{4, 4.0f}}}, {92004, {{1, 2.0f}}}, {10405, {{3, 6.0f}}}});
  struct Case {
    // The level limit depends on the victim: 51403 at level 25 knocks another player back but not
    // the local one, who is still moved at level 20.
    bool local;
    int32_t skill;
    int8_t level;
    bool knocked;
    float speed;
  } cases[] = {
      {false, 51403, 25, true, 10.0f}, {true, 51403, 25, false, 0.0f},
      {true, 51403, 20, true, 10.0f},  {false, 91015, 5, true, 5.0f},
      {false, 91015, 11, false, 0.0f}, {false, 10405, 39, true, 15.0f},
      {false, 10405, 40, false, 0.0f}, {false, 31207, 5, false, 0.0f},  // no record
      {true, 77777, 0, true, 15.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.skill << " level " << int{c.level} << (c.local ? " local" : " other"));
    jObject_Player& other = Victim();
    // The heavy hit's own knock-back is 8.0; a status step that does nothing leaves it.
    Relay(HitWithStatus(c.local ? kOwnId : kStatusPeer, 90, 6, c.skill, c.level));
    const uint8_t flag = c.local ? own_->m_bBraking : other.m_sliding;
    const float speed = c.local ? own_->m_fBrakeSpeed : other.m_slideSpeed;
    // The status step has to come after the hit's own knock-back, or 8.0 would replace its speed.
    // The flag is not checked for refused rows, since the heavy hit brings a knock-back of its
    // own.
    if (c.knocked) {
      EXPECT_EQ(flag, 1);
      EXPECT_FLOAT_EQ(speed, c.speed);
    } else {
      EXPECT_FLOAT_EQ(speed, 8.0f);
    }
  }
}

TEST_F(DamageStatusTest, Kind66And38SetTheKnockBackSpeed) {
  LoadSkillFile({{31603, {}}});
  jObject_Player& other = Victim();
  other.m_sliding = 0;
  Relay(HitWithStatus(kStatusPeer, 90, 66));
  EXPECT_FLOAT_EQ(other.m_slideSpeed, 15.0f);
  Relay(HitWithStatus(kStatusPeer, 90, 38, 31603, 5));
  EXPECT_EQ(other.m_sliding, 1);
  EXPECT_EQ(other.m_combat.kind38Flag, 1);
  // Cleared by hand, so that the flag left from level 5 is not mistaken for one set at level 40.
  other.m_combat.kind38Flag = 0;
  Relay(HitWithStatus(kStatusPeer, 90, 38, 31603, 40));
  EXPECT_EQ(other.m_combat.kind38Flag, 0);
}

// Skills 31211 and 32211 set off the first waiting mark that someone else left on the victim.
TEST_F(DamageStatusTest, MarkTriggerStartsTheFirstWaitingMark) {
  Victim();
  auto mark = [](int32_t slot, int32_t owner, int32_t type, int16_t link) -> jObject_Effect& {
    jObject_Effect& e = g_pProject->effects[slot];
    e.inUse = 1;
    e.serverId = owner;
    e.typeId = type;
    e.SetTargetId(link);
    // Starting a mark sets this to 0, so a 9 that remains shows an untouched mark.
    e.workA = 9;
    return e;
  };
  jObject_Effect& own_mark = mark(0, kStatusPeer, 1492, kStatusPeer);  // the victim's own
  jObject_Effect& elsewhere = mark(1, 5, 1492, 30);
  jObject_Effect& first = mark(2, 5, 1493, kStatusPeer);
  jObject_Effect& second = mark(3, 5, 1492, kStatusPeer);
  for (jObject_Effect* e : {&own_mark, &elsewhere, &first, &second})
    e->motionSet = character_motions_.get();
  // Status kind 0 leaves the skill as the trigger. Slot 0 is passed over because the victim owns
  // it and slot 1 because it points at 30; slot 2 starts, and slot 3 keeps waiting because one hit
  // starts one mark.
  Relay(HitWithStatus(kStatusPeer, 30, 0, 31211));
  EXPECT_EQ(own_mark.workA, 9);
  EXPECT_EQ(elsewhere.workA, 9);
  EXPECT_EQ(first.workA, 0);
  EXPECT_EQ(first.GetMotion(), 1);
  EXPECT_EQ(second.workA, 9);
  EXPECT_EQ(second.GetMotion(), 0);
}

}  // namespace
}  // namespace vaelmoor::test
