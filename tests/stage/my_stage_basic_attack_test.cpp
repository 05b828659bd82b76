// The basic attack handed to the player object: the prepared attack carries the own state's
// reach byte in the player's action step.
#include <gtest/gtest.h>

#include <memory>

#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"

namespace vaelmoor::test {
namespace {

class BasicAttackStageTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    info_->loaded = 1;
    info_->Stats().hp = 100;
    g_pMyInfoState = info_.get();
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    StageTest::TearDown();
  }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jObject_MyPlayer player_;
};

TEST_F(BasicAttackStageTest, ThePreparedAttackSetsTheActionStepToTheReachByte) {
  struct Case {
    const char* what;
    int32_t weapon;
    int8_t reach;
    uint16_t action_step;
    bool starts;  // a sword without a weapon class is prepared but not started
  };
  const Case cases[] = {
      {"no weapon, no reach", 0, 0, 0, true},
      {"a plain weapon", 8010001, 3, 3, true},
      {"a negative reach is sign-extended", 8010001, -2, 0xFFFE, true},
      {"the sword 9300031 reaches 9 whatever the byte", 9300031, 2, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    info_->Pockets().equipment[0].itemId = c.weapon;
    info_->Combat().attackReach = c.reach;
    info_->Combat().attackDelay = 0;
    player_.SetSkillStep(0);
    player_.m_wActionStep = 77;
    player_.m_hitCount = 0;
    BasicAttack(*stage_, player_);
    ASSERT_TRUE(stage_->Actions().LastBasicAttack.prepare);
    EXPECT_EQ(player_.GetSkillStep() != 0, c.starts);
    EXPECT_EQ(player_.m_hitCount, 1) << "the skill state byte";
    EXPECT_EQ(player_.m_wActionStep, c.action_step);
  }
}

TEST_F(BasicAttackStageTest, AnAttackThatIsNotReadyLeavesTheActionStep) {
  info_->Pockets().equipment[0].itemId = 8010001;
  info_->Combat().attackReach = 3;
  info_->Combat().attackDelay = 5;  // the delay has not run out
  player_.m_wActionStep = 77;
  BasicAttack(*stage_, player_);
  EXPECT_EQ(player_.GetSkillStep(), 0);
  EXPECT_EQ(player_.m_wActionStep, 77);
}

// With the cash shop open, the own soul dress (the second-form byte) reaches the attack: a plain
// weapon then swings the second form's attack instead of its own.
TEST_F(BasicAttackStageTest, TheSoulDressReachesTheAttackWhileTheCashShopIsOpen) {
  info_->Pockets().equipment[0].itemId = 8010001;
  stage_->WindowsData().CashShopOpen = 1;
  stage_->Actions().CashShopTrialItem = 0;
  for (uint8_t tryOn : {0, 1}) {
    SCOPED_TRACE(int{tryOn});
    player_.m_soulPartsHidden = tryOn;
    info_->Combat().attackDelay = 0;
    player_.SetSkillStep(0);
    BasicAttack(*stage_, player_);
    const int32_t motion = stage_->Actions().LastBasicAttack.motion;
    if (tryOn != 0)
      EXPECT_TRUE(motion == 1075 || motion == 1076) << motion;
    else
      EXPECT_TRUE(motion >= 1001 && motion <= 1003) << motion;
    EXPECT_NE(player_.GetSkillStep(), 0);
  }
}

}  // namespace
}  // namespace vaelmoor::test
