// The player shadows' view of the own character state: what UseSkill lends and restores, the
// shadow's own values, the skill records and the answers without a state.
#include "state/state_shadow_own_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/state_wiring.h"

namespace vaelmoor {
namespace {

// The fixture owns the state and lends it through the global pointer, which TearDown clears before
// the member is destroyed. The tests call their own port object directly; only the last one goes
// through the installed port.
class StateShadowOwnStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = std::make_unique<MyInfoState>();
    state_->OnStageEnter();
    g_pMyInfoState = state_.get();
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    SetShadowOwnStatePort(nullptr);
  }
  std::unique_ptr<MyInfoState> state_;
  StateShadowOwnState port_;
};

TEST_F(StateShadowOwnStateTest, AttackValuesAreLentAndPutBackAsAWhole) {
  MyInfoState& s = *state_;
  s.Combat().attack = {10, 11, 12, 13, 14, 15, 16, 17};
  s.Buffs().mpBonusA.bonus = 21;
  s.Buffs().hpBonusA.bonus = 22;
  // The four buff values come from three places: the two bonuses, then the first two words here.
  // The third word, 25, is not lent and must survive both writes.
  s.Buffs().slot975.words = {23, 24, 25};
  s.Pockets().equipment[0].itemId = 8030002;
  s.Combat().fieldValues = {5, 6, 7, 8};
  // The negative entry tests the sign: -1 is stored in the unsigned bonus as 0xFFFF and must read
  // back as -1.
  s.Combat().fieldValuesB = {-1, 2, 3, 4};

  const ShadowOwnStatePort::AttackValues own = port_.GetAttackValues();
  EXPECT_EQ(own.attack, (std::array<int32_t, 4>{10, 11, 12, 13}));
  EXPECT_EQ(own.buff, (std::array<int16_t, 4>{21, 22, 23, 24}));
  EXPECT_EQ(own.weaponItemId, 8030002);
  const ShadowOwnStatePort::AttackValues shadow = port_.GetShadowAttackValues();
  EXPECT_EQ(shadow.attack, (std::array<int32_t, 4>{5, 6, 7, 8}));
  EXPECT_EQ(shadow.buff, (std::array<int16_t, 4>{-1, 2, 3, 4}));

  port_.SetAttackValues(shadow);
  EXPECT_EQ(s.Combat().attack, (std::array<uint32_t, 8>{5, 6, 7, 8, 14, 15, 16, 17}))
      << "only the first four values are lent";
  EXPECT_EQ(s.Buffs().mpBonusA.bonus, 0xFFFFu);
  EXPECT_EQ(s.Buffs().slot975.words, (std::array<uint16_t, 3>{3, 4, 25}));
  // Putting back the values saved before the loan must restore every field, so the caller has to
  // read them before it writes the shadow's.
  port_.SetAttackValues(own);
  EXPECT_EQ(s.Combat().attack, (std::array<uint32_t, 8>{10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(s.Buffs().mpBonusA.bonus, 21u);
  EXPECT_EQ(s.Buffs().hpBonusA.bonus, 22u);
  EXPECT_EQ(s.Buffs().slot975.words, (std::array<uint16_t, 3>{23, 24, 25}));
  EXPECT_EQ(+s.Pockets().equipment[0].itemId, 8030002);  // a packed field, read by value
}

TEST_F(StateShadowOwnStateTest, TabRecordsAnswerInsideTheirTwentyRecordsOnly) {
  state_->loaded = 1;
  // This points at the state's own record, so what is written through it shows in the port's
  // answers and the port's timer write shows here.
  SkillData* record = state_->GetSlot(1, 4);
  ASSERT_NE(record, nullptr);
  record->id = 1101;
  record->level = 3;
  record->on = 1;
  EXPECT_EQ(port_.TabSkillId(1, 4), 1101);
  port_.SetTabTimerA2(1, 4, 33);
  EXPECT_EQ(record->timerA2, 33);
  EXPECT_EQ(port_.TabTimerA2(1, 4), 33);
  // The two nearest bad indexes: one below the first record and one past the last.
  for (int32_t index : {-1, ShadowOwnStatePort::kTabRecords}) {
    EXPECT_EQ(port_.TabSkillId(1, index), 0) << index;
    port_.SetTabTimerA2(1, index, 9);  // refused, no record touched
    EXPECT_EQ(port_.TabTimerA2(1, index), 0) << index;
  }
  // The search takes only the skill id, no tab or index, and copies the record's values into the
  // caller's entry.
  ShadowOwnStatePort::SkillEntry found;
  ASSERT_TRUE(port_.FindSkill(1101, &found));
  EXPECT_EQ(found.id, 1101);
  EXPECT_EQ(found.level, 3);
  EXPECT_EQ(found.on, 1);
  EXPECT_FALSE(port_.FindSkill(1, &found)) << "no skill 1: the shadow takes the walk speed";
}

TEST_F(StateShadowOwnStateTest, WithoutAStateItAnswersAsTheNullTwinAndInstallConnectsIt) {
  g_pMyInfoState = nullptr;
  EXPECT_FLOAT_EQ(port_.GetMoveSpeed(), ShadowOwnStatePort::kWalkSpeed);
  EXPECT_FLOAT_EQ(port_.GetMoveSpeedB(), ShadowOwnStatePort::kWalkSpeed);
  EXPECT_FALSE(port_.FindSkill(1, nullptr));
  EXPECT_EQ(port_.TabSkillId(1, 0), 0);
  EXPECT_EQ(port_.GetAttackValues().weaponItemId, 0);
  // Nothing to compare here: without a state, both calls just have to return.
  port_.SetAttackValues({});
  port_.RollAttackDamage();

  InstallState();
  // The state is set after the install, so the installed port has to look up the global pointer at
  // each call; one that kept the null from install time would fail below.
  g_pMyInfoState = state_.get();
  state_->Combat().fieldValues = {1, 2, 3, 4};
  EXPECT_EQ(GetShadowOwnStatePort().GetShadowAttackValues().attack,
            (std::array<int32_t, 4>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace vaelmoor
