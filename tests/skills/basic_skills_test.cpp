/*
 * Runs basic skills one at a time and checks what they leave behind. A test sets skill values,
 * charges or equipment, builds a SkillCase and passes it to PerformBasicSkill. That call returns
 * true for refused skills too; c.performed tells whether the skill really ran. Results are then
 * read from the player's steps and effect kinds, from damage_, from the notices, and from the hit
 * tests recorded in tests_.calls.
 */
#include "skills/basic_skills.h"

#include <gtest/gtest.h>

#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "skill_case_fixture.h"
#include "stage/my_stage_combat.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/state_test_items.h"
#include "support/dialog_rules_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

using Call = TargetTestPortFake::Call;

class BasicSkillsTest : public SkillCaseTest {
 protected:
  // The charge dialog with its three marks shown.
  void AddChargeDialog() {
    charges_.id = kEnergyBlastDialogId;
    for (uint32_t i = 0; i < 3; ++i) {
      // A failed ASSERT leaves only this helper, not the test that called it.
      ASSERT_TRUE(
          charges_.AddStatic(kEnergyBlastFirstChargeMark + i, 0, 0, nullptr, 0, 0, &marks_[i]));
      marks_[i]->visible = 1;
    }
    // The manager's list gets the address of a fixture member, which is why TearDown has to empty
    // the list before the fixture goes.
    GUIManager.dialogList.Add(&charges_);
  }
  void TearDown() override {
    // The manager keeps no owner of its dialogs: a list left holding this fixture's dialog would
    // hand the next test a freed one.
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    SkillCaseTest::TearDown();
  }

  CGUIDialog charges_;
  // Null until AddChargeDialog has run, so a test that reads the marks must call it first.
  CGUIStatic* marks_[3] = {};
};

TEST_F(BasicSkillsTest, SkillFourTakesItsStepFromTheLowByteAndItsRangeFromTheFloat) {
  SetValue(1, 50.0f);
  // Two results come from this one value. The step cuts 300.7 to 300 and keeps the low byte, 300 -
  // 256 = 44. The range multiplies the uncut float by 50, giving 15035; from the step it would be
  // only 2200.
  SetValue(3, 300.7f);
  // A value the skill would not leave by chance, so that a write to it would show.
  SkillRelayKind(*own_) = 9;
  SkillCase c = Case(4);
  ASSERT_TRUE(PerformBasicSkill(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(GetActionStep(*own_), 44);
  EXPECT_EQ(own_->m_effectKind, 1201);
  EXPECT_EQ(SkillRelayKind(*own_), 9);  // not written
  EXPECT_EQ(SkillActState(*own_), 1);
  EXPECT_EQ(damage_, 50);
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 15035, 3, 50, -70, -1, 0},
                                             {"HitTestPlayers", 15035, 3, 50, -70, -1, 0}}));
}

TEST_F(BasicSkillsTest, TwoRollStrikeTakesRollBWhenTheRollsAreEqual) {
  SetValue(1, 10.0f);
  SetValue(2, 40.0f);
  // With equal rolls of 100 the two outcomes still differ, 10 from value 1 and 40 from value 2, so
  // the damage shows which roll was taken.
  rollA_ = rollB_ = 100;
  SkillCase c = Case(7);
  ASSERT_TRUE(PerformBasicSkill(c));
  EXPECT_EQ(damage_, 40);
  EXPECT_EQ(own_->m_effectKind, 1999);
}

TEST_F(BasicSkillsTest, WherePlayersMayBeFoughtOneCombinedTestRuns) {
  AllowPlayerFights();
  // This answer is not asked for: the combined test takes the place of both HitTestMonstersA and
  // HitTestPlayers. Its range is 2.0 * 50 = 100.
  tests_.answers["HitTestMonstersA"] = true;
  SetValue(3, 2.0f);
  SkillCase c = Case(4);
  ASSERT_TRUE(PerformBasicSkill(c));
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersB", 100, 3, 50, -70, -1, 1}}));
}

TEST_F(BasicSkillsTest, ChargeStrikeWithTwoChargesHidesTwoMarksAndPlaysItsSound) {
  RecordingSoundPlayer sounds({"sound/Skill_Effect/con_use_1.wav"});
  AddChargeDialog();
  // The strike takes its damage and step from the record of skill 8, so both the loaded table and
  // the player's skill list need an entry for it. The second column holds the values that count
  // here: 30 for the damage, 2 for the step.
  ASSERT_TRUE(LoadTestSkills("M000011.spr", {{.id = 8, .rows = {{0, 30.0f}, {0, 0}, {0, 2.0f}}}}));
  info_->Skills().skillTab3[0] = SkillData{.id = 8, .level = kLevel};
  info_->skillChargeCount() = 2;
  SkillCase c = Case(8);
  ASSERT_TRUE(PerformBasicSkill(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(own_->m_effectKind, 1902);
  EXPECT_EQ(own_->m_effectKind2, 1905);
  EXPECT_EQ(marks_[0]->visible, 0);
  EXPECT_EQ(marks_[1]->visible, 0);
  EXPECT_EQ(marks_[2]->visible, 1);
  EXPECT_EQ(SkillRelayFlag(*own_), 1);
  EXPECT_EQ(SkillRelayKind(*own_), 1);
  EXPECT_EQ(own_->GetSkillStep(), 3);
  EXPECT_EQ(GetActionStep(*own_), 2);
  EXPECT_EQ(damage_, 30);  // roll A with value 0 of the table's record
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 694);
  EXPECT_EQ(sounds.Started()[0].path, "sound/Skill_Effect/con_use_1.wav");
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"HitTestMonstersA", 100, 0, 50, -70, -1, 0},
                                             {"HitTestPlayers", 100, 0, 50, -70, -1, 0}}));
}

TEST_F(BasicSkillsTest, ChargeStrikeWithoutChargesShowsItsNoticeAndHidesNothing) {
  StringTableFixture strings({160007});
  RecordingSoundPlayer sounds({"sound/Skill_Effect/con_use_1.wav"});
  AddChargeDialog();
  // Having no charges is found out before the marks and the sound are touched, so a refusal here
  // changes nothing on the dialog.
  info_->skillChargeCount() = 0;
  SkillCase c = Case(6);
  ASSERT_TRUE(PerformBasicSkill(c));
  EXPECT_FALSE(c.performed);
  ASSERT_EQ(NoticeRecords().size(), 1u);
  const NoticeRecord notice = NoticeRecords()[0];
  EXPECT_EQ(notice.text, u"T160007");
  EXPECT_EQ(notice.r, 255);
  EXPECT_EQ(notice.g, 0);
  EXPECT_EQ(notice.b, 0);
  EXPECT_EQ(notice.life, 1500);
  for (CGUIStatic* mark : marks_) EXPECT_EQ(mark->visible, 1);
  EXPECT_TRUE(sounds.Started().empty());
}

TEST_F(BasicSkillsTest, ChargeStrikeRefusedForItsActStateKeepsItsMarksHidden) {
  AddChargeDialog();
  info_->skillChargeCount() = 3;
  // The refusal comes after the marks are hidden and does not bring them back. Three charges hide
  // all three marks.
  own_->m_airState = 2;
  SkillCase c = Case(9);
  ASSERT_TRUE(PerformBasicSkill(c));
  EXPECT_FALSE(c.performed);
  for (CGUIStatic* mark : marks_) EXPECT_EQ(mark->visible, 0);
}

// With a charge but no entry for skill 8 in the player's list, the strike stops with quietEnd set
// instead of being performed.
TEST_F(BasicSkillsTest, ChargeStrikeWithoutItsRecordEndsQuietly) {
  info_->skillChargeCount() = 1;
  SkillCase c = Case(10);
  ASSERT_TRUE(PerformBasicSkill(c));
  EXPECT_FALSE(c.performed);
  EXPECT_TRUE(c.quietEnd);
}

TEST_F(BasicSkillsTest, ChargeStrikeAtLevelFortyReadsNoValueBeyondTheRow) {
  ASSERT_TRUE(LoadTestSkills("M000011.spr", {{.id = 8, .rows = {{0, 30.0f}, {0, 0}, {0, 2.0f}}}}));
  // The rows hold two columns, so level 40 lies far past their end. Such a read counts as 0, which
  // gives damage 0 and step 0 while the strike is still performed. No charge dialog is added here,
  // and the strike does not need one.
  info_->Skills().skillTab3[0] = SkillData{.id = 8, .level = 40};
  info_->skillChargeCount() = 1;
  skill_.level = 40;
  SkillCase c = Case(8);
  ASSERT_TRUE(PerformBasicSkill(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(damage_, 0);
  EXPECT_EQ(GetActionStep(*own_), 0);
  EXPECT_EQ(tests_.calls[0].range, 100);  // the range reads the skill's own column
}

// The conditions are lifted one by one: account level, toggled skill, pending combat. The first
// refusal is silent, the next two show their own notice.
TEST_F(BasicSkillsTest, GameMasterFormOnlyForGameMastersAndNotBesideAToggledSkill) {
  StringTableFixture strings({1090070, 1065057});
  SkillCase player = Case(1001);
  ASSERT_TRUE(PerformBasicSkill(player));
  EXPECT_FALSE(player.performed);
  EXPECT_TRUE(NoticeRecords().empty());

  AccountLevel = 1;
  info_->Skills().skillTab3[0] = SkillData{.id = 13211, .level = 1, .on = 1};
  SkillCase toggled = Case(1001);
  ASSERT_TRUE(PerformBasicSkill(toggled));
  EXPECT_FALSE(toggled.performed);
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1090070"}));

  info_->Skills().skillTab3[0].on = 0;
  stage_->Combat().PlayerCombatPending = 1;
  SkillCase fight = Case(1001);
  ASSERT_TRUE(PerformBasicSkill(fight));
  EXPECT_FALSE(fight.performed);
  // The notice of the earlier refusal is still in the list, so only the last text belongs to this
  // case.
  EXPECT_EQ(NoticeTexts().back(), u"T1065057");

  stage_->Combat().PlayerCombatPending = 0;
  SkillCase form = Case(1001);
  ASSERT_TRUE(PerformBasicSkill(form));
  EXPECT_TRUE(form.performed);
  EXPECT_TRUE(info_->Combat().specialForm);
  EXPECT_EQ(SkillRelayKind(*own_), 2);
  // Nothing is reset in between, so the second request meets the state the first one left and is
  // refused.
  SkillCase again = Case(1001);
  ASSERT_TRUE(PerformBasicSkill(again));
  EXPECT_FALSE(again.performed);
}

TEST_F(BasicSkillsTest, WeaponClassStrikeReachIsTheSignedLowByte) {
  struct Row {
    float value;
    int16_t step;
    int32_t range;
  };
  info_->Pockets().equipment[0].itemId = 8040001;  // class 1101 without ammunition
  // Unlike skill 4, the range here is built from the step. 3.9 becomes 3 and reaches 3 * 50 = 150.
  // 200 does not fit a signed byte and becomes 200 - 256 = -56, so the range is -2800.
  for (const Row row : {Row{3.9f, 3, 150}, Row{200.0f, -56, -2800}}) {
    // Without clearing, calls[0] below would still be the first row's hit test.
    tests_.calls.clear();
    own_->SetSkillStep(0);
    SetValue(2, row.value);
    SkillCase c = Case(1003);
    ASSERT_TRUE(PerformBasicSkill(c));
    EXPECT_TRUE(c.performed);
    EXPECT_EQ(GetActionStep(*own_), row.step);
    ASSERT_FALSE(tests_.calls.empty());
    EXPECT_EQ(tests_.calls[0], (Call{"HitTestMonstersA", row.range, 3, 50, -70, -1, 2}));
    EXPECT_EQ(own_->m_effectKind, 2614);
    EXPECT_EQ(own_->m_effectKind2, 1545);
  }
}

TEST_F(BasicSkillsTest, WeaponClassStrikeTakesTheSecondWeaponOrRefuses) {
  // The main weapon must not fit, or the strike would have no need to turn to the second one in
  // slot 21.
  mainFits_ = false;
  subFits_ = true;
  info_->Pockets().equipment[21].itemId = 7930011;
  SkillCase second = Case(13210);
  ASSERT_TRUE(PerformBasicSkill(second));
  EXPECT_TRUE(second.performed);
  EXPECT_EQ(own_->m_effectKind, 2729);
  EXPECT_EQ(own_->m_effectKind2, 1810);

  own_->SetSkillStep(0);
  subFits_ = false;
  SkillCase none = Case(13210);
  ASSERT_TRUE(PerformBasicSkill(none));
  EXPECT_FALSE(none.performed);
}

TEST_F(BasicSkillsTest, TransformedStrikeOutsideTheFormIsRefusedAfterItsDamage) {
  SkillCase c = Case(105);
  ASSERT_TRUE(PerformBasicSkill(c));
  EXPECT_FALSE(c.performed);
  // A damage other than -7 shows that it was worked out although the strike was then refused.
  EXPECT_NE(damage_, -7);
  own_->m_soulForm = 1;
  // The step is kept to 16 bits here, not to a byte: 70000 - 65536 = 4464.
  SetValue(2, 70000.0f);
  SkillCase form = Case(106);
  ASSERT_TRUE(PerformBasicSkill(form));
  EXPECT_TRUE(form.performed);
  EXPECT_EQ(own_->GetSkillStep(), 7);
  EXPECT_EQ(own_->m_wActionStep, 70000 & 0xFFFF);
  EXPECT_EQ(own_->m_effectKind, 1078);
}

TEST_F(BasicSkillsTest, PlainMotionsAndTheirRefusals) {
  StringTableFixture strings({1082015});
  DialogRulesPortFake rules;
  // 130 is past the signed byte's 127, so the step reads as 130 - 256 = -126.
  SetValue(1, 130.0f);
  SkillCase motion = Case(115);
  ASSERT_TRUE(PerformBasicSkill(motion));
  EXPECT_TRUE(motion.performed);
  EXPECT_EQ(GetActionStep(*own_), -126);
  EXPECT_EQ(own_->m_effectKind, 2602);
  EXPECT_EQ(SkillActState(*own_), 2);
  EXPECT_EQ(SkillRelayKind(*own_), 2);

  // The motion before left the act state at 2. It has to be cleared, or that state would refuse
  // the next skill before the inventory could be the reason.
  SkillActState(*own_) = 0;
  rules.inventory_busy = 1;
  SkillCase refused = Case(115);
  ASSERT_TRUE(PerformBasicSkill(refused));
  EXPECT_FALSE(refused.performed);
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1082015"}));
  SkillCase other = Case(111);  // only 115 asks the property inventory
  ASSERT_TRUE(PerformBasicSkill(other));
  EXPECT_TRUE(other.performed);
  EXPECT_EQ(own_->m_effectKind, 2600);

  SkillCase idle = Case(112);
  ASSERT_TRUE(PerformBasicSkill(idle));
  EXPECT_FALSE(idle.performed);  // the act state of 111 is still set
}

}  // namespace
}  // namespace vaelmoor::test
