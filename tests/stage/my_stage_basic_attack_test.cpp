// The basic attack handed to the player object: the prepared attack carries the own state's
// reach byte in the player's action step.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gamedata/keyed_tables.h"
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

// With the cash shop open, a try-on the worn shooter weapon takes (its accessory list permits it)
// is the shooter's own attack: prepared, step 21, the mode-4 target tests and no value. A try-on
// the weapon refuses is the plain attack with a value.
TEST_F(BasicAttackStageTest, ATryOnTheShooterWeaponTakesIsTheShootersAttack) {
  ItemFileWriter file;
  file.Add(ItemRecordWriter(0, 7935000).Field(4, 5), 0);  // a shooter weapon of class 5
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  std::array<uint8_t, 20> accessory{};
  accessory[0] = 0x55;  // accessory 7410005 (0x711155), little-endian
  accessory[1] = 0x11;
  accessory[2] = 0x71;
  accessory[8 + 8] = 1;  // permission 8: class 5's shooter band
  BuildWeaponAccList({accessory});
  info_->Pockets().equipment[0].itemId = 7935000;
  stage_->WindowsData().CashShopOpen = 1;
  for (const int32_t trial : {7410005, 7410006}) {
    SCOPED_TRACE(trial);
    const bool taken = trial == 7410005;
    stage_->Actions().CashShopTrialItem = trial;
    info_->Combat().attackDelay = 0;
    player_.SetSkillStep(0);
    BasicAttack(*stage_, player_);
    const BasicAttackPlan& plan = stage_->Actions().LastBasicAttack;
    if (taken) {
      EXPECT_EQ(player_.GetSkillStep(), 21);
      EXPECT_TRUE(plan.prepare);
      EXPECT_FALSE(plan.setValue);
      EXPECT_EQ(plan.flag, 1);
      EXPECT_EQ(plan.targets, AttackTargets::kMonstersAThenPlayers);
      EXPECT_EQ(plan.targetMode, 4);
    } else {
      EXPECT_TRUE(plan.setValue);
      EXPECT_TRUE(plan.motion >= 1001 && plan.motion <= 1003) << plan.motion;
      EXPECT_EQ(plan.targets, AttackTargets::kNone);
    }
  }
  stage_->WindowsData().CashShopOpen = 0;
  stage_->Actions().CashShopTrialItem = 0;
  BuildWeaponAccList({});
  ResetGameDataState();
}

// On the Whisper-of-Monster battle map the map's own attack starts within the attack delay; the
// costume-weapon attack and the cash shop's try-on, which come before it, wait for the delay as
// everywhere else.
TEST_F(BasicAttackStageTest, OnlyTheBattleMapsOwnAttackStartsWithinTheDelay) {
  GetStageState().CurrentTheme = 103;
  GetStageState().CurrentStage = 12;
  struct Case {
    const char* what;
    int32_t weapon, costume;
    uint8_t shop;
    int32_t trial;
    bool starts;
  };
  const Case cases[] = {
      {"a plain weapon", 8010001, 0, 0, 0, true},
      {"only a costume weapon", 0, 7410002, 0, 0, false},
      {"the cash shop's try-on", 8010001, 0, 1, 7410005, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    info_->Pockets().equipment[0].itemId = c.weapon;
    info_->Pockets().equipment[20].itemId = c.costume;
    stage_->WindowsData().CashShopOpen = c.shop;
    stage_->Actions().CashShopTrialItem = c.trial;
    info_->Combat().attackDelay = 5;  // the delay has not run out
    player_.SetSkillStep(0);
    BasicAttack(*stage_, player_);
    EXPECT_EQ(player_.GetSkillStep() != 0, c.starts);
  }
  info_->Pockets().equipment[20].itemId = 0;
  stage_->WindowsData().CashShopOpen = 0;
  stage_->Actions().CashShopTrialItem = 0;
}

}  // namespace
}  // namespace vaelmoor::test
