/*
 * Casts passive marks and timed buffs through PerformPassiveOrBuff and checks the timers, buff
 * bars, notices and the message sent to the field server. Accepted, refused and passive casts
 * alike return true and leave c.performed false, so the tests tell them apart by their effects.
 * The fixture supplies a map, the two buff bars, a cool-down and a duration row; tests that look
 * at the message connect a loopback server first.
 */
#include "skills/passive_marks_and_buffs.h"

#include <gtest/gtest.h>

#include "../field/field_test_support.h"
#include "field/field_server.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "skill_case_fixture.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/own_skills.h"
#include "support/field_own_player_port_fake.h"
#include "support/loopback_server.h"
#include "support/string_table_fixture.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// A map 2000 pixels wide, the two buff bars and the learned skill at (3, 5) on the own state.
class PassiveMarksAndBuffsTest : public SkillCaseTest {
 protected:
  void SetUp() override {
    SkillCaseTest::SetUp();
    g_pProject->mapView = std::make_unique<jMapView>();
    g_pProject->mapView->worldRect = Rect{0, 0, 2000, 640};
    buffBar_.id = kBuffBarDialogId;
    skillBar_.id = kSkillBuffBarDialogId;
    // The list gets the address of a fixture member, so the dialogs have to outlive their use by
    // the GUI.
    GUIManager.dialogList.Add(&buffBar_);
    GUIManager.dialogList.Add(&skillBar_);
    // Times become ticks at 40 to the unit: this cool-down gives 80, and the 5.0 in row two gives
    // a duration of 200.
    record_.coolDown = 2.0f;
    SetValue(2, 5.0f);
    info_->Skills().skillTab3[kIndex] = SkillData{.id = 21104, .level = 7};
  }
  void TearDown() override {
    GetFieldServer().Disconnect();
    // Reset while the two bars still exist, since the dialog list was given their addresses.
    ResetGuiState();
    SkillCaseTest::TearDown();
  }

  CGUIDialog buffBar_;
  CGUIDialog skillBar_;
};

TEST_F(PassiveMarksAndBuffsTest, TimedBuffStartsItsTimersMessageAndIconsButIsNotPerformed) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server));
  SendSerial = 300;
  FieldOwnPlayerPortFake position;
  position.player = FieldOwnPlayer{.x = 400.0f, .y = 300.0f, .direction = 1};
  SkillCase c = Case(21104);
  ASSERT_TRUE(PerformPassiveOrBuff(c));
  EXPECT_FALSE(c.performed);
  // The A timers hold the cool-down and the B timers the duration, each kept as an equal pair.
  EXPECT_EQ(skill_.timerA, 80);
  EXPECT_EQ(skill_.timerA2, 80);
  EXPECT_EQ(skill_.timerB, 200);
  EXPECT_EQ(skill_.timerB2, 200);
  EXPECT_EQ(skill_.on, 1);
  EXPECT_EQ(SkillActState(*own_), 3);
  EXPECT_EQ(own_->m_nUseSkillId, 21104);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[1], 200);
  EXPECT_EQ(stage_->BuffBarsData().SkillBuffTimes[1], 200);
  const auto sent = SentBeforeMarker(server);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 32u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 118);
  // The third byte matches the level 7 of the skill that SetUp put into the own state.
  EXPECT_EQ(std::vector<uint8_t>(sent[0].begin() + 12, sent[0].begin() + 18),
            (std::vector<uint8_t>{kTab, kIndex, 7, 3, 1, 0}));
}

TEST_F(PassiveMarksAndBuffsTest, TimedBuffRefusedAtTheMapEdgesSendsNothing) {
  LoopbackServer server;
  ASSERT_NO_FATAL_FAILURE(ConnectFieldServer(server));
  SendSerial = 300;
  struct Place {
    double x, y;
  };
  // The left edge, a place too near the top, and the right edge of the 2000 pixel map. Each cast
  // returns true, yet starts neither buff nor cool-down.
  for (const Place place : {Place{0.0, 300.0}, Place{400.0, 60.0}, Place{2000.0, 300.0}}) {
    own_->SetPos(place.x, place.y);
    SkillCase c = Case(21104);
    ASSERT_TRUE(PerformPassiveOrBuff(c));
    EXPECT_EQ(skill_.on, 0) << place.x << "," << place.y;
    EXPECT_EQ(skill_.timerA, 0);
  }
  // One look after the loop covers all three casts.
  EXPECT_TRUE(SentBeforeMarker(server).empty());
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[1], 0);
}

TEST_F(PassiveMarksAndBuffsTest, CharacterStateRefusalNamesTheSkill) {
  StringTableFixture strings({1090102, 1090106, 1090103});
  // This condition refuses the three skills alike; only the text depends on the skill id.
  own_->m_nCondition = 25;
  for (const auto& [id, text] :
       {std::pair{108, u"T1090102"}, std::pair{21104, u"T1090106"}, std::pair{3, u"T1090103"}}) {
    // Emptied on each pass, so that exactly one record means one notice from this cast.
    MainNoticeLines = CNoticeLines{};
    SkillCase c = Case(id);
    ASSERT_TRUE(PerformPassiveOrBuff(c));
    ASSERT_EQ(NoticeRecords().size(), 1u) << id;
    EXPECT_EQ(NoticeRecords()[0].text, text);
    EXPECT_EQ(NoticeRecords()[0].g, 255);
    EXPECT_EQ(NoticeRecords()[0].life, 1000);
  }
  EXPECT_EQ(skill_.on, 0);
  EXPECT_EQ(skill_.timerA, 0);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[1], 0);
}

TEST_F(PassiveMarksAndBuffsTest, RunningBuffAndABusyPlayerAreRefusedSilently) {
  skill_.on = 1;
  SkillCase running = Case(21104);
  ASSERT_TRUE(PerformPassiveOrBuff(running));
  EXPECT_EQ(skill_.timerA, 0);
  // Switched off again, so the second refusal can only come from the air state.
  skill_.on = 0;
  own_->m_airState = 1;  // not 0
  SkillCase busy = Case(21104);
  ASSERT_TRUE(PerformPassiveOrBuff(busy));
  EXPECT_EQ(skill_.on, 0);
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST_F(PassiveMarksAndBuffsTest, DurationRowOneForLine52AndSkill53201RowTwoFor53101) {
  SetValue(1, 3.0f);
  // Row one gives 3 * 40 = 120 ticks and row two, still 5.0 from SetUp, gives 200, so the number
  // shows which row was read.
  for (const auto& [id, ticks] :
       {std::pair{52301, 120}, std::pair{53201, 120}, std::pair{53101, 200}}) {
    // A fresh record, because a buff that is still on would be refused without a word and leave
    // the timer alone.
    skill_ = SkillData{.level = kLevel};
    // The buff before left its act state here, so it is cleared for the next one.
    SkillActState(*own_) = 0;
    SkillCase c = Case(id);
    ASSERT_TRUE(PerformPassiveOrBuff(c));
    EXPECT_EQ(skill_.timerB, ticks) << id;
  }
}

TEST_F(PassiveMarksAndBuffsTest, GroupFiveModeOneIsRefusedWithTheLinesText) {
  StringTableFixture strings({1015436, 1015437});
  own_->m_nModeCode = 1;
  for (const auto& [id, text] : {std::pair{51401, u"T1015436"}, std::pair{53401, u"T1015437"}}) {
    MainNoticeLines = CNoticeLines{};
    SkillCase c = Case(id);
    ASSERT_TRUE(PerformPassiveOrBuff(c));
    ASSERT_EQ(NoticeRecords().size(), 1u);
    EXPECT_EQ(NoticeRecords()[0].text, text);
    EXPECT_EQ(NoticeRecords()[0].r, 255);
    // The colour differs from the character state notice, where this part is 255.
    EXPECT_EQ(NoticeRecords()[0].g, 50);
  }
  EXPECT_EQ(skill_.on, 0);
}

TEST_F(PassiveMarksAndBuffsTest, PassiveMarkStartsNoCoolDownAndIsNeverPerformed) {
  CGUIDialog panel;
  panel.id = kSkillIconStripDialogId;
  for (uint32_t id : {18611u, 18612u, 18613u}) {
    CGUISlot* slot = nullptr;
    ASSERT_TRUE(panel.AddSlot(id, 0, 0, 0, 32, 32, 0, &slot));
    // The first cell holds a different mark, while the other two already hold the one about to be
    // cast.
    slot->ContentId = id == kSkillIconStripFirstCell ? 40001 : 21103;
  }
  GUIManager.dialogList.Add(&panel);
  SkillCase c = Case(21103);
  ASSERT_TRUE(PerformPassiveOrBuff(c));
  EXPECT_FALSE(c.performed);
  // The record does have a cool-down of 2.0, so a 0 here shows that the mark never started it.
  EXPECT_EQ(skill_.timerA, 0);
  // An id without a case returns false, unlike a refusal.
  SkillCase other = Case(2);
  EXPECT_FALSE(PerformPassiveOrBuff(other));
}

}  // namespace
}  // namespace vaelmoor::test
