/*
 * Checks skills that start an action or a toggle, and the conditions that refuse them.
 * PerformSkillAction returns true for the ids it handles, and c.performed tells whether the skill
 * went through; a success stores the skill id and relay kind on the player, and usually an action
 * state and an effect kind. Refusals depend on the place, events, cool-downs, life, job and
 * toggles already on, and some show a notice while others are silent. The tests change shared
 * stage state and the notice lines, so they reset them between cases to make one condition answer
 * at a time.
 */
#include "skills/skill_actions.h"

#include <gtest/gtest.h>

#include "skill_case_fixture.h"
#include "stage/my_stage_combat.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "support/event_games_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

class SkillActionsTest : public SkillCaseTest {
 protected:
  // Each listed id gets the text "T" plus its number, so a notice can be matched to its string id.
  StringTableFixture strings_{
      {1074394, 1015440, 1090130, 1090121, 1090072, 1074418, 1100062, 1065057, 1030027}};
};

TEST_F(SkillActionsTest, SkillActionSetsItsStateKindAndRelay) {
  SkillCase c = Case(13111);
  ASSERT_TRUE(PerformSkillAction(c));
  EXPECT_TRUE(c.performed);
  EXPECT_EQ(SkillActState(*own_), 2);
  EXPECT_EQ(own_->m_effectKind, 2703);
  EXPECT_EQ(own_->m_effectKind2, 0);
  EXPECT_EQ(GetActionStep(*own_), 0);
  EXPECT_EQ(SkillRelayKind(*own_), 2);
  EXPECT_EQ(own_->m_nUseSkillId, 13111);
}

TEST_F(SkillActionsTest, ReadinessAct0AndStdDiffer) {
  // Air state 1 refuses 10107 but not 10605, so the two use different readiness tests.
  own_->m_airState = 1;
  SkillCase act0 = Case(10107);
  ASSERT_TRUE(PerformSkillAction(act0));
  EXPECT_FALSE(act0.performed);
  SkillCase std = Case(10605);
  ASSERT_TRUE(PerformSkillAction(std));
  EXPECT_TRUE(std.performed);
  EXPECT_EQ(own_->m_effectKind, 2642);
}

TEST_F(SkillActionsTest, PlaceAndFateWarRefusalsWithTheirColours) {
  GetStageState().CurrentTheme = 102;
  struct Row {
    int32_t id;
    std::u16string text;
    int32_t g;
  };
  for (const Row& row :
       {Row{10104, u"T1074394", 0}, Row{13404, u"T1074394", 255}, Row{13301, u"T1015440", 0}}) {
    // The lines are emptied for each row, because a notice left by the row before would break the
    // count of one.
    MainNoticeLines = CNoticeLines{};
    SkillCase c = Case(row.id);
    ASSERT_TRUE(PerformSkillAction(c));
    EXPECT_FALSE(c.performed) << row.id;
    ASSERT_EQ(NoticeRecords().size(), 1u) << row.id;
    EXPECT_EQ(NoticeRecords()[0].text, row.text);
    EXPECT_EQ(NoticeRecords()[0].r, 255);
    EXPECT_EQ(NoticeRecords()[0].g, row.g);
    EXPECT_EQ(NoticeRecords()[0].life, 1600);
  }
  SkillCase twin = Case(13401);  // the same case without the place test
  ASSERT_TRUE(PerformSkillAction(twin));
  EXPECT_TRUE(twin.performed);

  // A theme without the place refusal is chosen, so that the notice below can come only from the
  // fate war. The action state is cleared because the skill just performed has set it.
  GetStageState().CurrentTheme = 10;
  SkillActState(*own_) = 0;
  EventGamesPortFake events;
  events.fate_war = true;
  MainNoticeLines = CNoticeLines{};
  SkillCase war = Case(10409);
  ASSERT_TRUE(PerformSkillAction(war));
  EXPECT_FALSE(war.performed);
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1015440"}));
}

TEST_F(SkillActionsTest, NoCoolDownTestFor13304AndTheLifeTestOf10104) {
  skill_.timerA = 30;
  SkillCase c = Case(13304);
  ASSERT_TRUE(PerformSkillAction(c));
  EXPECT_TRUE(c.performed);

  skill_.timerA = 0;
  SkillActState(*own_) = 0;
  // Value 0 is the life the skill asks for, and the player must have more than that: 100 against
  // 100 is refused, 101 passes.
  SetValue(0, 100.0f);  // the HP is 100: equal is refused
  SkillCase equal = Case(10104);
  ASSERT_TRUE(PerformSkillAction(equal));
  EXPECT_FALSE(equal.performed);
  info_->Stats().hp = 101;
  SkillCase more = Case(11108);
  ASSERT_TRUE(PerformSkillAction(more));
  EXPECT_TRUE(more.performed);
}

TEST_F(SkillActionsTest, ToggleFamilyRefusalsInOrder) {
  struct Row {
    int32_t theme, stage;
    std::u16string text;
    int32_t actStateAfter;
  };
  for (const Row& row : {Row{23, 16, u"T1090121", 0}, Row{1911, 1, u"T1090072", 0},
                         Row{35, 3, u"T1074418", 0}, Row{110, 63, u"T1100062", 5}}) {
    MainNoticeLines = CNoticeLines{};
    GetStageState().CurrentTheme = row.theme;
    GetStageState().CurrentStage = row.stage;
    // 5 is a marker that tells a cleared state from an untouched one. Three of these refusals set
    // it to 0, while the one for theme 110 returns with 5 still in place.
    SkillActState(*own_) = 5;
    SkillCase c = Case(10207);
    ASSERT_TRUE(PerformSkillAction(c));
    EXPECT_FALSE(c.performed);
    EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{row.text}));
    EXPECT_EQ(NoticeRecords()[0].g, 255);
    EXPECT_EQ(SkillActState(*own_), row.actStateAfter);
  }
  GetStageState().CurrentTheme = 23;
  // The same theme was refused above at stage 16, so the stage counts as well as the theme.
  GetStageState().CurrentStage = 18;  // not refused by the places
  SkillActState(*own_) = 0;
  stage_->Combat().PlayerCombatOn = 1;
  MainNoticeLines = CNoticeLines{};
  SkillCase fight = Case(10207);
  ASSERT_TRUE(PerformSkillAction(fight));
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1065057"}));
  // Each condition is switched off before the next is tried, so that a notice has a single
  // possible cause.
  stage_->Combat().PlayerCombatOn = 0;
  GetSkillsState().EventMode = 1;
  MainNoticeLines = CNoticeLines{};
  SkillCase event = Case(10207);
  ASSERT_TRUE(PerformSkillAction(event));
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1030027"}));
  // -1 is the value that lets the toggle through, whereas 1 refused it.
  GetSkillsState().EventMode = -1;
  SkillCase ok = Case(13211);
  ASSERT_TRUE(PerformSkillAction(ok));
  EXPECT_TRUE(ok.performed);
  EXPECT_EQ(own_->m_effectKind, 2730);
}

TEST_F(SkillActionsTest, GameMasterUsesAnotherJobsToggleWithoutTheActionState) {
  // A value1 of 9 makes the skill belong to another job, which stops an ordinary player but not
  // account level 2.
  record_.value1 = 9;
  SkillCase player = Case(11209);
  ASSERT_TRUE(PerformSkillAction(player));
  EXPECT_FALSE(player.performed);
  AccountLevel = 2;
  // 77 is a marker: it survives, so the effect kind is not written on this path, although the
  // relay kind and the skill id are.
  own_->m_effectKind = 77;
  SkillCase master = Case(11209);
  ASSERT_TRUE(PerformSkillAction(master));
  EXPECT_TRUE(master.performed);
  EXPECT_EQ(SkillActState(*own_), 0);
  EXPECT_EQ(own_->m_effectKind, 77);
  EXPECT_EQ(SkillRelayKind(*own_), 2);
  EXPECT_EQ(own_->m_nUseSkillId, 11209);
}

TEST_F(SkillActionsTest, ToggleRefusedWhileItsStateCoolDownRunsOrAToggleIsOn) {
  // This timer is separate from timerA, which the other cool-down tests use.
  skill_.timerB2 = 1;
  SkillCase cooling = Case(14211);
  ASSERT_TRUE(PerformSkillAction(cooling));
  EXPECT_FALSE(cooling.performed);
  skill_.timerB2 = 0;
  own_->m_byToggleState = 1;
  SkillCase on = Case(14211);
  ASSERT_TRUE(PerformSkillAction(on));
  EXPECT_FALSE(on.performed);
  own_->m_byToggleState = 0;
  info_->Skills().skillTab3[0] = SkillData{.id = 1001, .level = 1, .on = 1};
  SkillCase form = Case(14211);
  ASSERT_TRUE(PerformSkillAction(form));
  EXPECT_FALSE(form.performed);
  // The notice lines are not emptied in between, so a single text shows that the first two
  // refusals were silent and only the active entry in tab 3 gave a notice.
  EXPECT_EQ(NoticeTexts(), (std::vector<std::u16string>{u"T1090130"}));
}

}  // namespace
}  // namespace vaelmoor::test
