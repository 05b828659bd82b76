/*
 * Drives StepSoulObjects on a local player that owns one effect in m_soulEffectA and another in
 * m_soulEffectB, and checks when an effect is moved, renewed or released. Soul builds an effect on
 * the shared motion set; a test moves it into a slot, sets its state by hand and steps. The
 * outcome is read from the player's fields, the recorded particles and spawn requests, and a
 * deletion counter. One test goes through Process instead, because it checks where in the frame
 * the soul step runs.
 */
#include <gtest/gtest.h>

#include "counted_effect.h"
#include "objects/my_player_test_support.h"
#include "support/event_map_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor::test {
namespace {

// The local player at (200.04, 300.06) facing left on floor layer 2, with soul effects of two
// frames of delay 2 per motion.
class MySoulEffectsTest : public MyPlayerTest {
 protected:
  using Call = SkillEffectSpawnPortFake::Call;

  void SetUp() override {
    MyPlayerTest::SetUp();
    // The second decimal tells two paths apart: a placed effect lands on tenths, 200.0 and 300.1,
    // while the particles get 200.04 and 300.06 unrounded.
    player_.x = 200.04;
    player_.y = 300.06;
    player_.SetDirection(-1);
    player_.layer = 2;
  }
  // The caller owns the result until it moves it into a slot. A deletions counter has to outlive
  // the effect. The active flag is left as constructed, and the change object does not follow the
  // character until a test sets it to 1.
  std::unique_ptr<jObject_Effect> Soul(int32_t kind, int* deletions = nullptr) {
    std::unique_ptr<jObject_Effect> e = deletions != nullptr
                                            ? std::make_unique<CountedEffect>(deletions)
                                            : std::make_unique<jObject_Effect>();
    e->typeId = kind;
    e->inUse = 1;
    e->motionSet = set_.get();
    e->SetAction(0);
    return e;
  }
  // The effect on its last frame with its delay run out.
  static void AtEnd(jObject_Effect& e) {
    e.SetFrame(1);
    e.SetDelay(0);
  }

  ObjectMapPortFake map_;
  SkillEffectSpawnPortFake spawner_;
  ParticleEmitPortFake particles_;
  EventMapPortFake events_;
};

TEST_F(MySoulEffectsTest, TheEndedSummonEmitsTwoParticlesAndFinishesTheChange) {
  int deletions = 0;
  player_.m_soulEffectA = Soul(1, &deletions);
  AtEnd(*player_.m_soulEffectA);
  player_.m_soulState = 4;
  player_.m_skillState = 3;
  // A global, so it could carry a value over from elsewhere; starting at 0 makes the 1 below this
  // step's work.
  SoulSummonActive = 0;
  player_.StepSoulObjects();
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(player_.m_soulEffectA, nullptr);
  EXPECT_EQ(player_.m_soulState, 5);
  EXPECT_EQ(SoulSummonActive, 1);
  EXPECT_EQ(player_.m_skillState, 0);
  ASSERT_EQ(particles_.emissions.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const ParticleEmitPortFake::Emission& e = particles_.emissions[i];
    EXPECT_EQ(e.kind, 1009);
    EXPECT_EQ(e.motion, 0);
    EXPECT_FLOAT_EQ(e.x, 200.04f);
    EXPECT_FLOAT_EQ(e.y, 300.06f);
    EXPECT_EQ(e.count, 1);
    EXPECT_EQ(e.layer, 2u);
    EXPECT_FLOAT_EQ(e.scale, 1.0f);
    EXPECT_EQ(e.noCull, 0);
  }
  EXPECT_EQ(particles_.emissions[0].facing, 1);
  EXPECT_EQ(particles_.emissions[1].facing, -1);
}

TEST_F(MySoulEffectsTest, TheEndedReturnIdlesTheSoulStateAndOtherKindsOnlyGo) {
  // Both rows start from state 4: kind 2 turns it into -1, kind 7 leaves it. Neither emits
  // particles, unlike kind 1.
  for (const auto& [kind, state] : {std::pair<int32_t, int32_t>{2, -1}, {7, 4}}) {
    SCOPED_TRACE(kind);
    player_.m_soulEffectA = Soul(kind);
    AtEnd(*player_.m_soulEffectA);
    player_.m_soulState = 4;
    player_.StepSoulObjects();
    EXPECT_EQ(player_.m_soulEffectA, nullptr);
    EXPECT_EQ(player_.m_soulState, state);
    EXPECT_TRUE(particles_.emissions.empty());
  }
}

TEST_F(MySoulEffectsTest, AReadyChangeObjectFollowsTheCharacterAndOneNotReadyWaits) {
  player_.m_soulEffectA = Soul(1);
  jObject_Effect& change = *player_.m_soulEffectA;
  change.SetDirection(1);
  player_.StepSoulObjects();
  EXPECT_EQ(change.GetDirection(), 1);  // not ready: untouched
  EXPECT_EQ(change.GetDelay(), 2);
  change.active = 1;
  player_.StepSoulObjects();
  EXPECT_EQ(change.GetDirection(), -1);
  EXPECT_DOUBLE_EQ(change.GetX(), 200.0);
  EXPECT_DOUBLE_EQ(change.GetY(), 300.1);
  EXPECT_EQ(change.GetDelay(), 1);  // it ran
}

TEST_F(MySoulEffectsTest, AFinishedSwingRenewsTheIdleEffectOfTheSoulWeapon) {
  struct Case {
    int32_t weapon;
    int32_t idle;
  };
  // Weapons can share an idle effect: 8843801 and 8843901 both give 150. 8843805 maps to 0, yet
  // the request still goes out and the slot ends up holding kind 0.
  const Case cases[] = {{8843801, 150}, {8843901, 150}, {8843812, 145},
                        {8843803, 146}, {8843814, 147}, {8843902, 144},
                        {8843913, 149}, {8843904, 148}, {8843805, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    spawner_.requests.clear();
    player_.m_soulWeaponId = c.weapon;
    player_.m_soulEffectB = Soul(152);
    // The delay is not run out as in AtEnd: a swing is renewed on reaching its last frame, without
    // waiting for that frame to end.
    player_.m_soulEffectB->SetFrame(1);
    player_.StepSoulObjects();
    ASSERT_EQ(spawner_.requests.size(), 1u);
    EXPECT_EQ(spawner_.requests[0].call, Call::kMineHeldB);
    EXPECT_EQ(spawner_.requests[0].kind, c.idle);
    EXPECT_EQ(spawner_.requests[0].value, 1);  // kept as the soul part's second effect
    ASSERT_NE(player_.m_soulEffectB, nullptr);
    EXPECT_EQ(player_.m_soulEffectB->typeId, c.idle);
  }
  // Each time the renewed swing reaches its last frame it is renewed again; an idle effect is
  // not.
  player_.m_soulWeaponId = 8843801;
  // 161 and 184 renew just as 152 does; 150 sits on the same last frame and asks for nothing.
  for (const int32_t kind : {161, 184, 150}) {
    spawner_.requests.clear();
    player_.m_soulEffectB = Soul(kind);
    player_.m_soulEffectB->SetFrame(1);
    player_.StepSoulObjects();
    EXPECT_EQ(spawner_.requests.size(), kind == 150 ? 0u : 1u) << kind;
  }
}

TEST_F(MySoulEffectsTest, InSoulFormTheWeaponEffectRunsBesideTheCharacter) {
  player_.m_soulForm = 1;
  struct Case {
    int32_t motion;
    double x;
  };
  // Motions 1, 2 and 9 put the effect 30 ahead, which facing left is 200 - 30 = 170. Motion 0 puts
  // it at the body.
  for (const Case& c : {Case{2, 170.0}, Case{9, 170.0}, Case{1, 170.0}, Case{0, 200.0}}) {
    SCOPED_TRACE(c.motion);
    player_.m_soulEffectB = Soul(150);
    player_.SetAction(c.motion);
    player_.StepSoulObjects();
    ASSERT_NE(player_.m_soulEffectB, nullptr);
    EXPECT_DOUBLE_EQ(player_.m_soulEffectB->GetX(), c.x);
    EXPECT_EQ(player_.m_soulEffectB->GetDirection(), -1);
  }
  // Out of soul form it stays where it was.
  player_.m_soulForm = 0;
  player_.m_soulEffectB->SetPos(1.0, 1.0);
  player_.StepSoulObjects();
  EXPECT_DOUBLE_EQ(player_.m_soulEffectB->GetX(), 1.0);
  // One no longer in use is released.
  player_.m_soulForm = 1;
  int deletions = 0;
  player_.m_soulEffectB = Soul(150, &deletions);
  player_.m_soulEffectB->inUse = 0;
  player_.StepSoulObjects();
  EXPECT_EQ(player_.m_soulEffectB, nullptr);
  EXPECT_EQ(deletions, 1);
}

TEST_F(MySoulEffectsTest, OnTheMonsterWhisperBattleMapOnlyRoleSixWithItsFlagKeepsTheWeapon) {
  player_.m_soulForm = 1;
  events_.whisper_battle = true;
  struct Case {
    uint8_t role;
    uint8_t flag;
    bool runs;
  };
  // The last two rows each miss one half of the condition. A refused effect stays in its slot but
  // is not placed, so its x remains the marker 1.0 instead of 200.
  for (const Case& c : {Case{6, 1, true}, Case{6, 0, false}, Case{5, 1, false}}) {
    SCOPED_TRACE(testing::Message() << int(c.role) << "/" << int(c.flag));
    player_.m_battleRole = c.role;
    player_.m_battleRoleFlag = c.flag;
    player_.m_soulEffectB = Soul(150);
    player_.m_soulEffectB->SetPos(1.0, 1.0);
    player_.StepSoulObjects();
    ASSERT_NE(player_.m_soulEffectB, nullptr);
    EXPECT_DOUBLE_EQ(player_.m_soulEffectB->GetX(), c.runs ? 200.0 : 1.0);
  }
}

// The frame update places the soul weapon's effect before the action state machine acts: by the
// motion the frame began with (the stop stance, 30 ahead), not the fall it starts without a floor.
TEST_F(MySoulEffectsTest, TheFrameUpdatePlacesTheWeaponBeforeTheCharacterActs) {
  player_.m_soulForm = 1;
  player_.m_soulEffectB = Soul(150);
  player_.SetAction(9);
  player_.Process();
  const int32_t m = player_.GetMotion();
  // Without this check an x of 170 could also come from the motion after the update, and the order
  // would stay unproven.
  ASSERT_FALSE(m == 1 || m == 2 || m == 9) << m;  // it acted: a motion placed at the body
  ASSERT_NE(player_.m_soulEffectB, nullptr);
  EXPECT_DOUBLE_EQ(player_.m_soulEffectB->GetX(), 170.0);
}

}  // namespace
}  // namespace vaelmoor::test
